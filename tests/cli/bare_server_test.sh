#!/usr/bin/env bash
# The real program starting on a bare X server, one that resets when its last client leaves, as
# xvfb-run gives: its check that the display answers must not leave the server without clients before
# Qt's own connection is made, or the server resets and closes that connection while it sets it up (the
# game then aborts, on a slow machine now and then). No other client comes to the server meanwhile;
# the server reports every connection made and closed.
# Usage: bare_server_test.sh GAME
set -euo pipefail

game=$1
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
xvfb_options=(-audit 4)
start_x

"$game" 2>"$work/game.log" &
player=$!
audit="$work/xvfb.log"

# The clients connected after each line of the report that changes their number, one number a line.
clients() {
    awk '/: client [0-9]+ connected / {print ++n} /: client [0-9]+ disconnected/ {print --n}' "$audit"
}
# Qt's connection is made and the check's closed (two of the game's connections, and one closed), or
# the game has ended.
started() {
    game_ended && return 0
    [ "$(grep -c "connected from .* pid=$player )" "$audit")" -ge 2 ] &&
        grep -q ': client [0-9]* disconnected' "$audit"
}
wait_within 30 "the game's connection to the server" started
if clients | grep -qx 0; then
    fail "the game left the X server without clients as it started; the server's report:" \
        "$(grep ': client ' "$audit" | tr '\n' ';')"
fi
game_ended && fail "the game ended as it started"
echo "PASS: the game keeps a connection to a bare X server while it starts"
