#!/usr/bin/env bash
# The main window's shortcuts on the real program under openbox, typed through the X server: Ctrl+N
# and F2 deal anew mid-game, none of Ctrl+N, F2 and Ctrl+Q acts while a bank question or the About
# window is up, and Ctrl+Q ends the game. Usage: shortcuts_test.sh GAME.
# shellcheck disable=SC2154 # the golden_* variables come from the golden table the build makes
set -euo pipefail

game=$1
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
caption=$golden_caption bank=${golden_ru[offer_caption]} about=${golden_ru[about_caption]}
start_x
start_window_manager
start_game "$caption" "$game" --seed 7
until_seen "the dealt board" dealt

for keys in ctrl+n F2; do
    click_case 1
    click_case 2
    until_seen "case 1 picked and case 2 opened" picked_and_opened 1 2
    xdotool key "$keys"
    until_seen "a new deal by $keys" dealt
done

# All three keys go to the window that has the keyboard, which is the one up; once the game has
# handled them, it is still up over the game as it was.
keys_do_nothing_over() {
    local title=$1 window
    window=$(window_named "$title") || fail "no window \"$title\""
    wait_for "the window \"$title\" taking the keyboard" eval "[ \"\$(xdotool getactivewindow)\" = $window ]"
    xdotool key ctrl+n F2 ctrl+q
    caught_up || fail "the game ended on Ctrl+Q over \"$title\""
    window_named "$title" >/dev/null || fail "the window \"$title\" went away on the keys"
}

click_case 1
for n in 2 3 4; do click_case "$n"; done
until_seen "case 1 picked and 2 to 4 opened" picked_and_opened 1 2 3 4
click_case 5
keys_do_nothing_over "$bank"
xdotool key Escape
until_seen "the bank question answered" window_gone "$bank"
until_seen "case 5 opened after No, with no new deal" picked_and_opened 1 2 3 4 5

click_button 2
keys_do_nothing_over "$about"
xdotool mousemove --window "$(window_named "$about")" 331 14 click 1
until_seen "the About window closed by \"[X]\"" window_gone "$about"
caught_up || fail "the game ended after the About window"
until_seen "the game as it was after the About window" picked_and_opened 1 2 3 4 5

main_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ]; }
wait_for "the main window active again" main_active
xdotool key ctrl+q
ends_cleanly_after "Ctrl+Q"
echo "PASS"
