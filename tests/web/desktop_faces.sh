#!/usr/bin/env bash
# Prints, for each seed given, a line of the desktop game's first deal: its face numbers, slot 1
# first, as the real program names its cases on an X server of its own over the accessibility bus.
# Usage: desktop_faces.sh GAME CAPTION SEED...
set -euo pipefail

game=$1
caption=$2
shift 2
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
# shellcheck disable=SC2154 # from the golden table that x_session.sh sources
name=${golden_ru[about_title]}  # the main window's accessible name: the game's name
private_runtime_dir
start_x
start_accessibility_bus
for seed in "$@"; do
    start_game "$caption" "$game" --seed "$seed"
    /usr/bin/python3 "$(dirname "$0")/desktop_faces.py" "$name" || fail "the faces of seed $seed"
    kill "$player"
    wait "$player" || true
    player=""
done
