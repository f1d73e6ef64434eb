#!/usr/bin/env bash
# Plays the real program on an X server of its own (Xvfb, no window manager) with real mouse and key
# events: the window at its place, the dealt board, Enter on the focused "New game", a pick, openings,
# the bank's call answered by key, "New game", an accepted offer to the winnings, and "Exit".
# Usage: play_test.sh GAME CAPTION. With VALIMBO_SHOTS=DIR, keeps its screenshots there.
# shellcheck disable=SC2154 # the golden_* variables come from the golden table the build makes
set -euo pipefail

game=$1
caption=$2
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
start_x
start_game "$caption" "$game"

answer_box() {
    local title=$1 key=$2 box
    box=$(window_named "$title") || fail "no message box \"$title\""
    xprop -id "$box" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$main")" ||
        fail "the box \"$title\" does not belong to the main window"
    take_shot
    keep_shot "e2e-$3"
    xdotool key "$key"
    until_seen "the box \"$title\" closed" window_gone "$title"
}

until_seen "the dealt board: 22 numbered cases and the prompt" dealt
keep_shot e2e-start
cp "$shot" "$work/start.png"

# The keyboard starts on "New game": Enter deals anew, and the cases get other numbers.
redealt() { dealt && [ "$(compare -metric AE "$work/start.png" "$shot" null: 2>&1)" != 0 ]; }
xdotool key Return
until_seen "a new deal by Enter on \"New game\"" redealt

# A pick and three openings, two of them by double-click, which counts once.
double_click_case 1
until_seen "case 1 picked" picked_and_opened 1
click_case 2
click_case 12
double_click_case 22
until_seen "cases 2, 12 and 22 opened" picked_and_opened 1 2 12 22
closed 3 || fail "case 3 opened early"

click_case 3
answer_box "${golden_ru[offer_caption]}" Escape bank
until_seen "case 3 opened after No" picked_and_opened 1 2 3 12 22
keep_shot e2e-opened

click_button 1
until_seen "a new deal after \"New game\"" dealt

click_case 11
click_case 4
click_case 5
click_case 6
until_seen "case 11 picked, 4 to 6 opened" picked_and_opened 11 4 5 6
click_case 7
answer_box "${golden_ru[offer_caption]}" Return bank-again
answer_box "${golden_ru[winnings_caption]}" Return winnings
until_seen "a new deal after the winnings" dealt

exit_game
echo "PASS"
