#!/usr/bin/env bash
# Plays whole games on the real program with keys alone, sent through an X server under a window
# manager, and reads over the accessibility bus what a screen reader is told after each key (see
# screen_reader.py). Then the focused case's mark on the screen, and "Exit" by keys.
# Usage: keyboard_test.sh GAME CAPTION. With VALIMBO_SHOTS=DIR, keeps the screenshot with the focus
# mark there; with VALIMBO_TRANSCRIPT=FILE, the transcript of what was read.
# shellcheck disable=SC2154 # the golden_* variables come from the golden table the build makes
set -euo pipefail

game=$1
caption=$2
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
start_x
start_window_manager
start_accessibility_bus
start_game "$caption" "$game" --seed 20261224

/usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$caption" >"$work/transcript.txt" ||
    fail "the keyboard game as a screen reader heard it: $(cat "$work/transcript.txt")"
cat "$work/transcript.txt"
if [ -n "${VALIMBO_TRANSCRIPT:-}" ]; then cp "$work/transcript.txt" "$VALIMBO_TRANSCRIPT"; fi

# The game ended on a new deal with the focus on a case: its mark, a frame two pixels wide in the
# highlight colour over the edge of one lying picture, is on the screen and on no other case.
# (The highlight of Qt's own palette, which no desktop theme changes here.)
read -r _ _ case_width case_height <<<"${golden_cases[1]}"
read -r _ _ main_width _ <<<"$golden_main_window"
read -r _ buttons_top _ <<<"${golden_buttons[1]}"
marked() {
    [ "$(colour_in 0 0 "$main_width" "$buttons_top" 'rgb(48,140,198)')" -eq $((2 * (case_width + case_height) * 2 - 16)) ]
}
until_seen "the focus mark on one case" marked
keep_shot focus-mark

# Shift+Tab from the board is "Exit", and Return presses it.
xdotool key shift+Tab Return
ends_cleanly_after '"Exit" by keys'
echo "PASS: whole games by keys alone, as a screen reader hears them"
