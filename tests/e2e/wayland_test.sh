#!/usr/bin/env bash
# The real program on Wayland (Qt's wayland platform on a headless weston), as the protocol log, the
# accessibility bus and the compositor's screenshots show it: the main window with its caption and a
# fixed client area, drawn; a bank question and the frameless About window as children of
# it; and "Exit" ending the program with status 0, with nothing from Qt on stderr but the protocol.
# Usage: wayland_test.sh GAME IDENTITY_SH. With VALIMBO_SHOTS=DIR, keeps its screenshots there.
# shellcheck disable=SC2154 # the golden_* variables come from the golden table the build makes
set -euo pipefail

game=$1
# shellcheck source=/dev/null
source "$2"
caption=$VALIMBO_CAPTION
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
start_wayland
start_accessibility_bus

# Qt goes to X unless told otherwise, so with no X server the game says how to start it here instead,
# in English where the player reads English (LANGUAGE, which gettext reads under C.UTF-8).
status=0
env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE=en "$game" \
    >"$work/stdout" 2>"$work/stderr" || status=$?
if [ "$status" != 1 ] || [ -s "$work/stdout" ] || [ "$(wc -l <"$work/stderr")" != 2 ] ||
    ! grep -qF "A Wayland compositor answers: start the game there with QT_QPA_PLATFORM=wayland" "$work/stderr"; then
    fail "without an X server and told nothing, the game ended with status $status and said: $(cat "$work/stderr")"
fi

# The first row of this seed's first deal: slot 1 shows 8, slot 2 15, and so on.
# In the sanitizer build, a leak is known by the libraries on its stack, and Mesa's driver keeps no
# frame pointers: the slow unwinder finds them.
WAYLAND_DEBUG=1 QT_QPA_PLATFORM=wayland LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0" \
    "$game" --seed 42 2>"$work/game.log" &
player=$!
protocol=$work/game.log

# The client's requests for the window with this title, the newest first: "TOPLEVEL XDG_SURFACE
# SURFACE", the objects' numbers.
window_titled() {
    awk -v title="$1" '
        / -> xdg_wm_base@[0-9]+\.get_xdg_surface\(/ {
            match($0, /xdg_surface@[0-9]+/); s = substr($0, RSTART + 12, RLENGTH - 12)
            match($0, /wl_surface@[0-9]+\)/); surface[s] = substr($0, RSTART + 11, RLENGTH - 12)
        }
        / -> xdg_surface@[0-9]+\.get_toplevel\(/ {
            match($0, /xdg_surface@[0-9]+/); s = substr($0, RSTART + 12, RLENGTH - 12)
            match($0, /xdg_toplevel@[0-9]+\)/); t = substr($0, RSTART + 13, RLENGTH - 14)
            xdg[t] = s
        }
        / -> xdg_toplevel@[0-9]+\.set_title\(/ && index($0, ".set_title(\"" title "\")") {
            match($0, /xdg_toplevel@[0-9]+/); t = substr($0, RSTART + 13, RLENGTH - 13)
            found = t " " xdg[t] " " surface[xdg[t]]
        }
        END { if (found != "") print found }' "$protocol"
}
titled() { [ -n "$(window_titled "$1")" ]; }
requested() { grep -qF -- " -> $1" "$protocol"; }
# A buffer attached to the surface and committed after it.
drawn() { awk -v s="$1" 'index($0, " -> wl_surface@" s ".attach(wl_buffer@") { a = 1 }
                         a && index($0, " -> wl_surface@" s ".commit()") { d = 1 } END { exit !d }' "$protocol"; }

# The compositor's screen, with weston's screenshooter.
take_shot() {
    mkdir -p "$work/shots"
    rm -f "$work/shots"/*.png
    (cd "$work/shots" && timeout 10 weston-screenshooter) || fail "weston took no screenshot"
    mv "$work/shots"/*.png "$shot"
}
# Pixels of this colour on the screen.
on_screen() {
    convert "$shot" -fill black +opaque "$1" -fill white -opaque "$1" -format '%[fx:round(mean*w*h)]' info:
}
shows() { [ "$(on_screen "$1")" -gt "$2" ]; }

wait_for "the main window with its caption" titled "$caption"
read -r main_toplevel _ main_surface < <(window_titled "$caption")
read -r _ _ main_width main_height <<<"$golden_main_window"
for request in "xdg_toplevel@$main_toplevel.set_min_size($main_width, $main_height)" \
    "xdg_toplevel@$main_toplevel.set_max_size($main_width, $main_height)"; do
    requested "$request" || fail "the main window did not ask $request"
done
wait_for "the main window drawn" drawn "$main_surface"
size=$(/usr/bin/python3 "$atspi" size "$VALIMBO_NAME" "$VALIMBO_NAME") || fail "no main window on the accessibility bus"
[ "$size" = "$main_width $main_height" ] || fail "the main window's client area is $size, not $main_width $main_height"
# The pick prompt is the one pure red of the board.
until_seen "the dealt board on the compositor's screen" shows "rgb(${golden_prompt_red// /,})" 200
keep_shot wayland-main

# A pick, three openings and the bank's call: a box of the main window's, answered No.
for face in 8 15 22 1 14; do /usr/bin/python3 "$atspi" press "$VALIMBO_NAME" "$face"; done
bank=${golden_ru[offer_caption]}
wait_for "the bank question" titled "$bank"
read -r box_toplevel _ box_surface < <(window_titled "$bank")
requested "xdg_toplevel@$box_toplevel.set_parent(xdg_toplevel@$main_toplevel)" ||
    fail "the bank question is not a child of the main window"
wait_for "the bank question drawn" drawn "$box_surface"
/usr/bin/python3 "$atspi" press "$VALIMBO_NAME" "${golden_ru[no_button]//&/}"
wait_for "the bank question gone" requested "xdg_toplevel@$box_toplevel.destroy()"

# The About window: a child of the main window without Qt's frame, so its window is its client area.
/usr/bin/python3 "$atspi" press "$VALIMBO_NAME" "${golden_ru[about]}"
about_title=${golden_ru[about_caption]}
wait_for "the About window" titled "$about_title"
read -r about_toplevel about_xdg about_surface < <(window_titled "$about_title")
requested "xdg_toplevel@$about_toplevel.set_parent(xdg_toplevel@$main_toplevel)" ||
    fail "the About window is not a child of the main window"
wait_for "the About window drawn" drawn "$about_surface"
read -r _ _ about_width about_height <<<"$golden_about_window"
requested "xdg_surface@$about_xdg.set_window_geometry(0, 0, $about_width, $about_height)" ||
    fail "the About window's window is not its client area of $about_width x $about_height:" \
        "$(grep -F "xdg_surface@$about_xdg.set_window_geometry" "$protocol")"
# Its title, in navy.
until_seen "the About window on the compositor's screen" shows "rgb(${golden_link_navy// /,})" 300
keep_shot wayland-about
/usr/bin/python3 "$atspi" press "$VALIMBO_NAME" "${golden_ru[close_name]}"
wait_for "the About window gone" requested "xdg_toplevel@$about_toplevel.destroy()"

/usr/bin/python3 "$atspi" press "$VALIMBO_NAME" "${golden_ru[exit]}"
ends_cleanly_after '"Exit"'
if grep -v '^\[' "$protocol" >"$work/messages"; then fail "the game said more than the protocol: $(cat "$work/messages")"; fi
echo "PASS"
