#!/usr/bin/env bash
# The real program under openbox on a screen of the given size and scale: the main window, frame
# included, where the player sees it. PLACE is the frame's top-left corner in screen pixels where the
# window is to stay or go, or "inside" where it must move just enough to lie whole on the screen.
# Usage: screen_place_test.sh GAME WIDTHxHEIGHT SCALE PLACE. With VALIMBO_SHOTS=DIR, keeps the screen
# there as place-WIDTHxHEIGHT-SCALE.png.
# shellcheck disable=SC2154 # the golden_* variables come from the golden table the build makes
set -euo pipefail

game=$1
screen=$2
scale=$3
expected=$4
screen_width=${screen%x*}
screen_height=${screen#*x}
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
start_x "${screen}x24"
start_window_manager

env QT_SCALE_FACTOR="$scale" "$game" --seed 5 2>"$work/game.log" &
player=$!
main=$(window_named "$golden_caption") || fail "no window with the caption \"$golden_caption\""
wait_for "the openbox frame around the main window" framed "$main"

# The frame's left, top, width and height, in screen pixels.
outer() {
    local frame_left frame_right frame_top frame_bottom
    read -r left top width height < <(geometry_of "$main")
    read -r frame_left frame_right frame_top frame_bottom < <(frame_extents "$main")
    echo "$((left - frame_left)) $((top - frame_top)) $((width + frame_left + frame_right))" \
        "$((height + frame_top + frame_bottom))"
}
# Where the window should be: at its place, or whole on the screen with its right and bottom edges
# at most a logical pixel inside the screen's (the window hung off both at its designed place).
placed() {
    local x y w h
    read -r x y w h < <(outer)
    if [ "$expected" = inside ]; then
        ((x >= 0 && y >= 0 && x + w <= screen_width && y + h <= screen_height)) &&
            ((screen_width - (x + w) < scale && screen_height - (y + h) < scale))
    else
        [ "$x,$y" = "$expected" ]
    fi
}
wait_for "the main window's frame $expected on the $screen screen at scale $scale" placed

# A right click on the client area's corner, which no control takes and which lies on the screen
# wherever the window is, answered once Qt has read it.
round_trip_at_corner() {
    local before poll
    before=$(user_time "$main")
    xdotool mousemove --window "$main" 2 2 click 3
    for ((poll = 0; poll < 500; ++poll)); do
        [ "$(user_time "$main")" = "$before" ] || return 0
        sleep 0.02
    done
    fail "the game does not answer a click"
}
# Nothing moves the window once the game has handled all that came after the frame.
round_trip_at_corner && round_trip_at_corner && round_trip_at_corner
placed || fail "the main window moved on to $(outer) (left, top, width, height)"
take_shot
keep_shot "place-$screen-$scale"
echo "the frame at $(outer) (left, top, width, height) on $screen at scale $scale"

# Ctrl+Q ends the game, where the "Exit" button may be off the screen.
xdotool key ctrl+q
ends_cleanly_after "Ctrl+Q"
echo "PASS"
