#!/usr/bin/env bash
# The screen-reader test beside a person's own screen reader: a stand-in for theirs (a desktop of its own
# with Orca speaking, its process named "orca" as a person's Orca names itself) runs first, and the
# test's environment is that desktop's, as in a terminal of theirs. The whole test by ear then passes,
# and afterwards the stand-in's Orca and every server of its desktop are the same processes, and its
# Orca still speaks: it reads the game's window, opened there then.
# Usage: beside_another_orca.sh GAME CAPTION
set -euo pipefail

game=$1
caption=$2
here=$(dirname "$0")
# shellcheck source=../support/x_session.sh
source "$here/../support/x_session.sh"
# shellcheck source=screen_reader_session.sh
source "$here/screen_reader_session.sh"

# A process of the stand-in's, by id and the name it had at the start, is the same running process.
running() { [ "$(ps -o comm=,stat= -p "${1%% *}" | awk '$2 !~ /^Z/ {print $1}')" = "${1#* }" ]; }
# Orca has spoken the main window's accessible name, the game's name, since its log had this many lines.
# shellcheck disable=SC2154 # golden_en comes from the golden table that x_session.sh sources
spoke_name_since() {
    tail -n "+$(($1 + 1))" "$orca_log" | grep "SPEECH OUTPUT:" | grep -qF "${golden_en[about_title]}"
}

start_screen_reader_session --process-name=orca
pgrep -u "$(id -u)" -x orca | grep -qx "$orca_pid" || fail "the stand-in's Orca is not one that Orca looks for"
stand_in=()
for pid in "${session_pids[@]}"; do stand_in+=("$pid $(ps -o comm= -p "$pid")"); done

bash "$here/orca_test.sh" "$game" "$caption" || fail "the test by ear, beside another Orca"

for process in "${stand_in[@]}"; do
    running "$process" || fail "the stand-in's ${process#* } (${process%% *}) has ended"
done
spoken=$(wc -l <"$orca_log")
start_game "$caption" "$game" --seed 20261225
wait_for "the stand-in's Orca reading the game's window" spoke_name_since "$spoken"
echo "PASS: the test by ear beside another Orca, which still runs and speaks"
