#!/usr/bin/env bash
# The desktop that test scripts start for themselves: X server, openbox, accessibility bus and the game
# come up as the helper promises (the frame at the window's place, the game known to the accessibility
# registry), the X server keeps what its clients leave on it, and every process of it ends with the
# script, whether it exits or is killed as ctest does.
# Usage: x_session_test.sh GAME IDENTITY_SH
set -euo pipefail

game=$1
# shellcheck source=/dev/null
source "$2"
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d /tmp/valimbo-x-session-test.XXXXXX)
trap 'rm -rf "$out"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The session as a test script starts it; it says what it started, then exits or waits to be killed.
# shellcheck disable=SC2016 # expanded by the script that runs it
session='
    set -euo pipefail
    source "$1/x_session.sh"
    start_x
    start_window_manager
    start_accessibility_bus
    start_game "$3" "$4"
    names=$(/usr/bin/python3 "$atspi" apps | tr "\n" " ")
    [[ " $names " == *" $5 "* ]] || fail "the accessibility registry lists [$names], not $5"
    printf "%s\n" "${session_pids[@]}" "$player" >"$2/pids"
    echo "$work" >"$2/work"
    case $6 in
    killed) read -r _ <"$2/hold" ;;
    # A test that fails once the game has gone.
    failed) kill "$player"; wait_for "the game gone" game_ended; fail "the game is gone" ;;
    esac
'
arguments=("$here" "$out" "$VALIMBO_CAPTION" "$game" "$VALIMBO_NAME")

# Whether a process still runs; a zombie that nobody reaps has ended.
runs() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
    [[ "$state" != Z* ]]
}

left_behind() {
    local pid
    while read -r pid; do
        if runs "$pid"; then echo "$pid $(ps -o args= -p "$pid")"; fi
    done <"$out/pids"
    if [ -e "$(cat "$out/work")" ]; then echo "the directory $(cat "$out/work")"; fi
}

# shellcheck source=wait.sh
source "$here/wait.sh"

# All gone, soon: the helper takes them down at once, and its watchdog within a second or so.
nothing_left() { [ -z "$(left_behind)" ]; }
all_gone() {
    if ! (wait_for "nothing left" nothing_left) 2>/dev/null; then fail "$1 left behind: $(left_behind | tr '\n' ';')"; fi
}

# The session's X server does not reset when its last client leaves, which would close every
# connection it is still setting up then: what a client left on it is still there for the next.
# shellcheck disable=SC2016 # expanded by the script that runs it
kept='
    set -euo pipefail
    source "$1/x_session.sh"
    start_x
    xprop -root -f _VALIMBO_KEPT 8s -set _VALIMBO_KEPT kept
    xprop -root _VALIMBO_KEPT | grep -qF "= \"kept\"" || fail "the X server reset when its last client left"
'
bash -c "$kept" session "$here" || fail "the session's X server does not keep what its clients leave"

bash -c "$session" session "${arguments[@]}" exits
[ "$(wc -l <"$out/pids")" -eq 5 ] || fail "the session did not start all it should: $(cat "$out/pids")"
all_gone "a script that ended"

if bash -c "$session" session "${arguments[@]}" failed 2>"$out/failed.log"; then fail "the failing script passed"; fi
grep -qx 'FAIL: the game is gone' "$out/failed.log" || fail "the failing script said: $(cat "$out/failed.log")"
all_gone "a script that failed after the game had gone"

rm -f "$out/pids" "$out/work"
mkfifo "$out/hold"
bash -c "$session" session "${arguments[@]}" killed &
script=$!
came_up() {
    kill -0 "$script" 2>/dev/null || fail "the session did not come up"
    [ -s "$out/work" ]
}
wait_within 30 "the session coming up" came_up
# ctest ends a test that runs too long with SIGKILL, which no trap sees.
{
    kill -KILL "$script"
    wait "$script" || true
} 2>/dev/null
all_gone "a script that was killed"
echo "PASS"
