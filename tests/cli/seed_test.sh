#!/usr/bin/env bash
# The real program on an X server: two runs with --seed 42 deal the same boards, the first deal and
# the one after "New game", and --seed 43 deals another. The boards are compared as painted.
# Usage: seed_test.sh GAME CAPTION
# shellcheck disable=SC2154 # the golden_* variables come from the golden table the build makes
set -euo pipefail

game=$1
caption=$2
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
start_x

# The board as painted: the cases and the prize board, above the buttons.
read -r _ _ main_width _ <<<"$golden_main_window"
read -r _ buttons_top _ <<<"${golden_buttons[1]}"
board() { convert "$shot" -crop "${main_width}x$((buttons_top - 8))+$left+$top" +repage "$work/$1.png"; }
differs_from() { dealt && [ "$(compare -metric AE "$work/$1.png" "$shot" null: 2>&1)" != 0 ]; }

# Leaves the first two deals of a run with this seed in NAME-1.png and NAME-2.png.
deals() {
    start_game "$caption" "$game" --seed "$2"
    until_seen "the first deal of seed $2" dealt
    board "$1-1"
    click_button 1
    until_seen "the deal after \"New game\" with seed $2" differs_from "$1-1"
    board "$1-2"
    exit_game
}
same() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1)" = 0 ]; }

deals first 42
deals again 42
deals other 43
same first-1 again-1 || fail "seed 42 dealt two different first boards"
same first-2 again-2 || fail "seed 42 dealt two different boards after \"New game\""
if same first-1 other-1; then fail "seeds 42 and 43 dealt the same first board"; fi
