#!/usr/bin/env bash
# The real program under a real window manager, openbox on Xvfb: the frame at the window's place around
# a client area that can be neither resized nor maximised; what every window asks of any window
# manager (Motif hints without minimise or maximise, boxes transient for the main window and modal, a
# frameless About window centred on the main window's frame); and closing as a user does, by Alt+F4
# and by the frame's close button, with and without a question or the About window up.
# Usage: openbox_test.sh GAME CAPTION WM-MESSAGE. With VALIMBO_SHOTS=DIR, keeps its screenshots there.
# shellcheck disable=SC2154 # the golden_* variables come from the golden table the build makes
set -euo pipefail

game=$1
caption=$2
wm_message=$3
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
bank=${golden_ru[offer_caption]}
exchange=${golden_ru[exchange_caption]}
winnings=${golden_ru[winnings_caption]}
about_title=${golden_ru[about_caption]}
start_x
start_window_manager
# The first deal of this seed has no bearing on what is checked; it only keeps runs alike.
start_game "$caption" "$game" --seed 42
read -r frame_left frame_right frame_top frame_bottom < <(frame_extents "$main")
outer_left=$((left - frame_left))
outer_top=$((top - frame_top))
outer_width=$((width + frame_left + frame_right))
outer_height=$((height + frame_top + frame_bottom))

state_has() { xprop -id "$1" _NET_WM_STATE | grep -qw "$2"; }
# openbox has handled every request and event sent before this, once it has handled a state change
# asked now and taken it back.
wm_caught_up() {
    "$wm_message" "$main" add _NET_WM_STATE_ABOVE
    wait_for "openbox keeping the main window above" state_has "$main" _NET_WM_STATE_ABOVE
    "$wm_message" "$main" remove _NET_WM_STATE_ABOVE
    wait_for "openbox no longer keeping the main window above" eval "! state_has $main _NET_WM_STATE_ABOVE"
}

# The Motif hints give the functions and the decorations, and neither has all, minimise or maximise.
motif_hints() { xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = //p'; }
no_minimise_or_maximise() {
    local flags functions decorations
    IFS=', ' read -r flags functions decorations _ < <(motif_hints "$1")
    [ -n "$decorations" ] || fail "$2 has no Motif hints"
    ((flags & 1 && flags & 2)) || fail "$2's Motif hints $(motif_hints "$1") give not both functions and decorations"
    ((functions & (1 | 8 | 16))) && fail "$2's Motif hints $(motif_hints "$1") allow minimise or maximise"
    ((decorations & (1 | 32 | 64))) && fail "$2's Motif hints $(motif_hints "$1") ask for a minimise or maximise box"
    return 0
}

# A message box with this title: transient for the main window, modal, without minimise or maximise.
# Leaves it in box.
check_box() {
    box=$(window_named "$1") || fail "no message box \"$1\""
    xprop -id "$box" WM_TRANSIENT_FOR | grep -q "window id # $(printf '0x%x' "$main")$" ||
        fail "the box \"$1\" is not transient for the main window"
    wait_for "the box \"$1\" modal" state_has "$box" _NET_WM_STATE_MODAL
    no_minimise_or_maximise "$box" "the box \"$1\""
}
answer_box() {
    xdotool key "$2"
    until_seen "the box \"$1\" answered" window_gone "$1"
}

# The frame's close button, at the right end of the title bar.
click_close_button() { xdotool mousemove $((outer_left + outer_width - 11)) $((outer_top + 9)) click 1; }
# Who has the keys and which of the game's windows show, for a failure to say where a key went.
window_state() {
    printf 'active %s, focus %s, the game %s, its windows: ' "$(xdotool getactivewindow 2>/dev/null)" \
        "$(xdotool getwindowfocus 2>/dev/null)" "$(kill -0 "$player" 2>/dev/null && echo running || echo gone)"
    local id
    for id in $(xdotool search --onlyvisible --pid "$player" 2>/dev/null); do printf '%s "%s" ' "$id" "$(xdotool getwindowname "$id")"; done
    printf '(main %s, box %s)' "$main" "$box"
}
# The close button clicked while a question or the About window is up, and all that follows it done:
# openbox answers the click with messages to the game (the close request, a ping, the focus), and the
# game answers those with requests of its own (the keys handed back to the modal window). So openbox
# has handled the click, the game what openbox sent it, and openbox what the game asked in turn.
click_close_button_settled() {
    click_close_button
    wm_caught_up
    caught_up || fail "the game ended after the close button with $1 up"
    wm_caught_up
}
# The window that takes the keys now: a key such as Alt+F4 goes to it.
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
main_shown() { xdotool search --onlyvisible --name "$(title_pattern "$caption")" | grep -qx "$main"; }
still_playing() {
    kill -0 "$player" 2>/dev/null || fail "the game ended after $1"
    main_shown || fail "the main window is gone after $1"
}

# The main window: fixed size by its hints, no minimise or maximise asked for.
xprop -id "$main" WM_NORMAL_HINTS >"$work/hints"
read -r _ _ client_width client_height <<<"$golden_main_window"
if ! grep -q "program specified minimum size: $client_width by $client_height" "$work/hints" ||
    ! grep -q "program specified maximum size: $client_width by $client_height" "$work/hints"; then
    fail "the size hints are not min = max = $client_width x $client_height: $(cat "$work/hints")"
fi
no_minimise_or_maximise "$main" "the main window"
until_seen "the dealt board" dealt
keep_shot openbox-main

# Resizing by a program, maximising by a pager and by a double click on the title bar change nothing.
xdotool windowsize "$main" 800 700
"$wm_message" "$main" add _NET_WM_STATE_MAXIMIZED_VERT _NET_WM_STATE_MAXIMIZED_HORZ
xdotool mousemove $((outer_left + 100)) $((outer_top + 9)) click --repeat 2 --delay 80 1
wm_caught_up
[ "$(geometry_of "$main")" = "$left $top $width $height" ] ||
    fail "the main window is now $(geometry_of "$main"), not $left $top $width $height"
if state_has "$main" _NET_WM_STATE_MAXIMIZED_VERT || state_has "$main" _NET_WM_STATE_MAXIMIZED_HORZ; then
    fail "the main window is maximised"
fi

# A bank question: a close of the main window is refused while it is up, and Alt+F4, which goes to
# the question, answers it as Escape does.
click_case 1
for n in 2 3 4 5; do click_case "$n"; done
check_box "$bank"
take_shot
keep_shot openbox-question
click_close_button_settled "a bank question"
wait_for "the bank question taking the keys" active "$box"
before_key=$(window_state)
xdotool key alt+F4
until_seen "the bank question answered by Alt+F4 (before the key: $before_key)" window_gone "$bank"
still_playing "closing during a bank question"
until_seen "case 5 opened after the question" picked_and_opened 1 2 3 4 5

# The other questions and the winnings, each answered No by Escape, up to the exchange and the end.
for n in $(seq 6 22); do
    click_case "$n"
    case $n in
    8 | 11 | 14 | 17 | 20)
        check_box "$bank"
        answer_box "$bank" Escape
        ;;
    22)
        check_box "$exchange"
        answer_box "$exchange" Escape
        ;;
    esac
done
until_seen "every other case opened" picked_and_opened 1 $(seq 2 22)
read -r x y w h <<<"$golden_player_case_lying"
xdotool mousemove --window "$main" $((x + w / 2)) $((y + h / 2)) click 1
check_box "$winnings"
answer_box "$winnings" Return
until_seen "a new deal after the winnings" dealt

# The About window: no frame, modal over the main window, centred on its frame.
click_button 2
about=$(window_named "$about_title") || fail "no About window"
wait_for "openbox taking on the About window" framed "$about"
[ "$(frame_extents "$about")" = "0 0 0 0" ] || fail "the About window has a frame: $(frame_extents "$about")"
IFS=', ' read -r flags _ decorations _ < <(motif_hints "$about")
if ! ((flags & 2)) || [ "$decorations" != 0x0 ]; then
    fail "the About window asks for decorations: $(motif_hints "$about")"
fi
xprop -id "$about" WM_TRANSIENT_FOR | grep -q "window id # $(printf '0x%x' "$main")$" ||
    fail "the About window is not transient for the main window"
wait_for "the About window modal" state_has "$about" _NET_WM_STATE_MODAL
expected=$(about_place_over "$outer_left" "$outer_top" "$outer_width" "$outer_height")
[ "$(geometry_of "$about")" = "$expected" ] ||
    fail "the About window is at $(geometry_of "$about"), not $expected (the frame $outer_left,$outer_top," \
        "$outer_width x $outer_height)"
take_shot
keep_shot openbox-about

# The main window's close button does nothing while the About window is up; its "[X]" closes it.
click_close_button_settled "the About window"
click_in_about "$about" Label2
until_seen "the About window closed by \"${golden_ru[about_close]}\"" window_gone "$about_title"
still_playing "the close button with the About window up"

# Alt+F4 on the About window closes it as "[X]" does, and the game goes on.
click_button 2
about=$(window_named "$about_title") || fail "no About window the second time"
wait_for "the About window taking the keys" active "$about"
xdotool key alt+F4
until_seen "the About window closed by Alt+F4" window_gone "$about_title"
still_playing "Alt+F4 on the About window"
until_seen "the board unchanged after the About window" dealt

# Alt+F4 on the main window ends the program with status 0.
wait_for "the main window active again" active "$main"
xdotool key alt+F4
ends_cleanly_after Alt+F4

# The frame's close button does the same.
start_game "$caption" "$game" --seed 42
click_close_button
ends_cleanly_after 'the close button'
echo "PASS"
