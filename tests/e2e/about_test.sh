#!/usr/bin/env bash
# The About window of the real program on an X server of its own (Xvfb, no window manager): "About..."
# shows it borderless, modal and centred over the main window; its links hand their addresses to the
# desktop's opener (a recording xdg-open here) and leave it open; "[X]" closes it and the game goes on.
# Usage: about_test.sh GAME CAPTION.
# With VALIMBO_SHOTS=DIR, keeps its screenshot of the About window over the main window there.
# shellcheck disable=SC2154 # the golden_* variables come from the golden table the build makes
set -euo pipefail

game=$1
caption=$2
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
# The addresses as the desktop's opener receives them: the quotes of the mail subject encoded.
web=$golden_web_url
mail=${golden_mail_url//\"/%22}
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
about_title=${golden_ru[about_caption]}
about=$(window_named "$about_title") || fail "no About window after \"About...\""
# Centred over the main window, which has no frame here.
expected=$(about_place_over "$left" "$top" "$width" "$height")
[ "$(geometry_of "$about")" = "$expected" ] ||
    fail "the About window is at $(geometry_of "$about"), not at $expected (left top width height)"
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
read -r about_left about_top about_width about_height < <(geometry_of "$about")
about_up() {
    local inside=$(((about_width - 4) * (about_height - 4)))
    [ "$(colour_in $((about_left - left + 2)) $((about_top - top + 2)) $((about_width - 4)) $((about_height - 4)) \
        "rgb(${golden_panel_face// /,})")" -gt $((inside * 3 / 4)) ]
}
until_seen "the About window's face over the main window" about_up
keep_shot about-over-main

# Blocked while the About window is up; the X server keeps the order of events, so by the time the
# opener has been run this click has been dealt with.
click_case 1

still_open() {
    [ "$(xdotool search --onlyvisible --name "$(title_pattern "$about_title")")" = "$about" ] ||
        fail "the About window closed $1"
}
# Clicks a few pixels into the About window's control of this name; what says what has come before.
click_about() { click_in_about "$about" "$1" 2>/dev/null || still_open "$2"; }
# The opener has been handed exactly these arguments, over all its runs so far, and the About window
# is still open.
opened_exactly() {
    still_open "before the opener ran"
    [ "$(cat "$opened")" = "$(printf '%s\n' "$@")" ]
}
until_opened() { wait_for "the opener handed exactly [$*]" opened_exactly "$@"; }

# Keys first, none of the window's own: the opener's run then shows that they have been dealt with too.
xdotool key a Left Down
click_about ZavriURLLabel2 "after keys that are none of its own"
until_opened "$mail"
still_open "after a click on the mail link"
click_about ZavriURLLabel1 "after a click on the mail link"
until_opened "$mail" "$web"
still_open "after a click on the web link"

click_about Label2 "after a click on the web link"
until_seen "the About window closed by \"${golden_ru[about_close]}\"" window_gone "$about_title"
until_seen "the game as it was: the click on case 1 blocked" dealt
click_case 1
until_seen "case 1 picked after the About window" picked_and_opened 1
[ "$(cat "$opened")" = "$(printf '%s\n' "$mail" "$web")" ] || fail "the opener ran again: $(cat "$opened")"

exit_game
echo "PASS"
