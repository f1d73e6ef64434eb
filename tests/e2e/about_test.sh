#!/usr/bin/env bash
# The About window of the real program on an X server of its own (Xvfb, no window manager): "About..."
# shows it borderless, modal and centred over the main window; its links hand their addresses to the
# desktop's opener (a recording xdg-open here) and leave it open; "[X]" closes it and the game goes on.
# Usage: about_test.sh GAME CAPTION WEB-ADDRESS MAIL-ADDRESS, the addresses as the opener receives them.
# With VALIMBO_SHOTS=DIR, keeps its screenshot of the About window over the main window there.
set -euo pipefail

game=$1
caption=$2
web=$3
mail=$4
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
start_x

# The opener that the game finds first on its PATH writes down each argument it gets, one per line.
opened="$work/opened"
mkdir "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
touch "$opened"
start_game "$caption" env PATH="$work/bin:$PATH" "$game"
until_seen "the dealt board" dealt

click_button 2
about=$(window_named Form2) || fail "no About window after \"About...\""
read -r about_left about_top about_width about_height < <(geometry_of "$about")
# Centred over the main window: 254 + (577 - 352) / 2, 97 + (576 - 152) / 2.
[ "$about_left,$about_top $about_width x $about_height" = "366,309 352 x 152" ] ||
    fail "the About window is at $about_left,$about_top, $about_width x $about_height, not at 366,309, 352 x 152"
xwininfo -id "$about" | grep -q 'Border width: 0$' || fail "the About window has a border"
xwininfo -id "$about" | grep -q 'Override Redirect State: no$' || fail "the About window bypasses the window manager"
# The Motif hints are flags, functions, decorations, ...: the decorations are in force (flag 2), and none.
hints=$(xprop -id "$about" _MOTIF_WM_HINTS)
if ! [[ "$hints" =~ =\ (0x[0-9a-f]+),\ 0x[0-9a-f]+,\ 0x0, ]] || ! ((BASH_REMATCH[1] & 2)); then
    fail "the About window asks for decorations: $hints"
fi
xprop -id "$about" WM_TRANSIENT_FOR | grep -q "$(printf '0x%x' "$main")\$" ||
    fail "the About window does not belong to the main window"
xprop -id "$about" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || fail "the About window is not modal"

# The About window lies over the main window: its panel's face where the main window's cream was.
about_up() { [ "$(colour_in 114 214 348 148 'rgb(232,232,232)')" -gt 40000 ]; }
until_seen "the About window's face over the main window" about_up
keep_shot about-over-main

# Blocked while the About window is up; the X server keeps the order of events, so by the time the
# opener has been run this click has been dealt with.
click_case 1

still_open() {
    [ "$(xdotool search --onlyvisible --name '^Form2$')" = "$about" ] || fail "the About window closed $1"
}
# Clicks a few pixels into the About window's control at x y; what says what has come before.
click_about() {
    xdotool mousemove --window "$about" $(($1 + 4)) $(($2 + 4)) click 1 2>/dev/null || still_open "$3"
}
# Waits until the opener has been handed exactly these arguments, over all its runs so far.
until_opened() {
    local expected
    expected=$(printf '%s\n' "$@")
    for _ in $(seq 50); do
        [ "$(cat "$opened")" = "$expected" ] && return 0
        sleep 0.1
    done
    still_open "before the opener ran"
    fail "the opener was handed [$(tr '\n' ' ' <"$opened")], not [$*]"
}

# Keys first: the opener's run then shows that they have been dealt with too.
xdotool key Escape Return KP_Enter
click_about 100 117 "after Escape or Enter"
until_opened "$mail"
still_open "after a click on the mail link"
click_about 100 100 "after a click on the mail link"
until_opened "$mail" "$web"
still_open "after a click on the web link"

click_about 312 2 "after a click on the web link"
until_seen "the About window closed by \"[X]\"" window_gone Form2
until_seen "the game as it was: the click on case 1 blocked" dealt
click_case 1
until_seen "case 1 picked after the About window" picked_and_opened 1
[ "$(cat "$opened")" = "$(printf '%s\n' "$mail" "$web")" ] || fail "the opener ran again: $(cat "$opened")"

exit_game
echo "PASS"
