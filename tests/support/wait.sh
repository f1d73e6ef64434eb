#!/usr/bin/env bash
# Sourced by the test scripts: the one way they wait for a sign. wait_for WHAT CHECK... runs the check
# until it succeeds, every 50 ms for 10 seconds at most (wait_within SECONDS WHAT CHECK... for longer),
# else fails the script, through the fail it defines, with what it waited for.

wait_within() {
    local tries=$(($1 * 20)) what=$2 try
    shift 2
    for ((try = 0; try < tries; ++try)); do
        "$@" && return 0
        sleep 0.05
    done
    fail "never saw: $what"
}

wait_for() { wait_within 10 "$@"; }
