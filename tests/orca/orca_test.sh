#!/usr/bin/env bash
# Whole games played by keys alone on the real program, under a window manager, with the real screen
# reader (Orca, speaking through speech-dispatcher and espeak-ng) in the locale of the game's language,
# followed by what it spoke (see play_by_ear.py); then "Exit" by keys.
# Usage: orca_test.sh GAME CAPTION [LANGUAGE], the language ru (unless told) or de. With
# VALIMBO_TRANSCRIPT=FILE, keeps there what the screen reader said, key by key.
set -euo pipefail

game=$1
caption=$2
language=${3:-ru}
here=$(dirname "$0")
# shellcheck source=../support/x_session.sh
source "$here/../support/x_session.sh"
# shellcheck source=screen_reader_session.sh
source "$here/screen_reader_session.sh"

start_screen_reader_session --language="$language"
start_game "$caption" "$game" --seed 20261225

/usr/bin/python3 "$here/play_by_ear.py" "$orca_log" "$work/transcript.txt" "$language" ||
    fail "the game by ear: $(cat "$work/transcript.txt")"
cat "$work/transcript.txt"
if [ -n "${VALIMBO_TRANSCRIPT:-}" ]; then cp "$work/transcript.txt" "$VALIMBO_TRANSCRIPT"; fi

xdotool key Return
ends_cleanly_after '"Exit" by keys'
echo "PASS: whole games by keys, followed by what the screen reader said"
