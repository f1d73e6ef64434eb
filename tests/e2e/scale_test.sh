#!/usr/bin/env bash
# The real program on an X server at QT_SCALE_FACTOR=2, dealt with a fixed seed: the window at twice
# its place and size, each case's number drawn at the screen's pixels, not as the 1x glyphs doubled,
# and the focus mark on a case; then "Exit". Usage: scale_test.sh GAME CAPTION. With
# VALIMBO_SHOTS=DIR, keeps there the screenshot of the board's top-left corner as scale-2.png, and
# the screen with the focus mark as scale-2-focus-mark.png.
# shellcheck disable=SC2154 # the golden_* variables come from the golden table the build makes
set -euo pipefail

game=$1
caption=$2
scale=2
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
start_x 2048x1536x24
read -r main_left main_top main_width main_height <<<"$golden_main_window"
game_place="$((main_left * scale)),$((main_top * scale)) $((main_width * scale)) x $((main_height * scale))"
start_game "$caption" env QT_SCALE_FACTOR=$scale "$game" --seed 13

# The white square of a case's number, in screen pixels.
read -r square_left square_top square_width square_height <<<"$golden_face_square"
square() {
    local x y
    read -r x y _ < <(case_place "$1")
    convert "$shot" -crop "$((square_width * scale))x$((square_height * scale))+$((left + (x + square_left) * scale))+$((top + (y + square_top) * scale))" \
        +repage "$work/square-$1.png"
}
# Dark pixels in the square.
ink() { convert "$work/square-$1.png" -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:; }
white_corner() {
    [ "$(convert "$work/square-$1.png" -format '%[fx:p{0,0}.r+p{0,0}.g+p{0,0}.b==3]' info:)" = 1 ]
}
# The square's pixels that differ from it sampled once per logical pixel and enlarged again: none
# for a 1x picture doubled.
finer_than_logical() {
    convert "$work/square-$1.png" -sample "$((100 / scale))%" -sample "$((100 * scale))%" "$work/doubled-$1.png"
    compare -metric AE "$work/square-$1.png" "$work/doubled-$1.png" null: 2>&1 || true
}
numbered() { square "$1" && white_corner "$1" && [ "$(ink "$1")" -gt $((5 * scale * scale)) ]; }
all_numbered() {
    local n
    for n in 1 11 12 22; do numbered "$n" || return 1; done
}

until_seen "the dealt board at scale $scale" all_numbered
for n in 1 11 12 22; do
    split=$(finer_than_logical "$n")
    [ "$split" -gt 0 ] || fail "case $n's number is the 1x glyphs doubled"
    echo "case $n: $(ink "$n") dark pixels, $split of its square's pixels finer than a logical pixel"
done
if [ -n "${VALIMBO_SHOTS:-}" ]; then
    convert "$shot" -crop "$((200 * scale))x$((64 * scale))+$left+$top" +repage "$VALIMBO_SHOTS/scale-$scale.png"
fi

# Shift+Tab from "New game" enters the board at case 1: its focus mark, two logical pixels wide over
# the edge of the lying picture, lies whole on the screen's pixels and on no other case, and the
# number inside it is drawn as before. (The highlight of Qt's own palette.)
xdotool key shift+Tab
read -r _ _ case_width case_height <<<"${golden_cases[1]}"
read -r _ buttons_top _ <<<"${golden_buttons[1]}"
mark=$(((case_width * case_height - (case_width - 4) * (case_height - 4)) * scale * scale))
marked() {
    [ "$(colour_in 0 0 $((main_width * scale)) $((buttons_top * scale)) 'rgb(48,140,198)')" -eq "$mark" ]
}
until_seen "the focus mark on case 1 at scale $scale" marked
numbered 1 || fail "case 1's number is spoilt under the focus mark"
[ "$(finer_than_logical 1)" -gt 0 ] || fail "case 1's number under the focus mark is the 1x glyphs doubled"
keep_shot "scale-$scale-focus-mark"

# "Exit" at its place, twice as far from the corner.
read -r x y w h <<<"${golden_buttons[3]}"
xdotool mousemove --window "$main" $(((x + w / 2) * scale)) $(((y + h / 2) * scale)) click 1
ends_cleanly_after '"Exit"'
echo "PASS"
