#!/usr/bin/env bash
# The tests that wait on the real screen reader, X servers and browsers, run on a busy machine: every
# core kept busy by stress-ng and, beside them, a second real-Orca game played by keys on an X display of
# its own, again and again, for ROUNDS rounds of the tests. Prints each round's runs and failures, then
# the totals, the failed tests and the slowest test; ends with a failing status if any test failed.
# Usage: tests/load.sh [ROUNDS] (3 unless told), from a built build/test (bash scripts/test, or its
# preset). VALIMBO_LOAD_TESTS: the ctest regex of the tests (the screen reader's, the X tests and the
# browsers'); VALIMBO_LOAD_CPUS: stress-ng's busy workers (one for each core unless told); VALIMBO_JOBS:
# tests at once (8 unless told). The outputs stay in build/load/.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
tests=${VALIMBO_LOAD_TESTS:-'^(orca|e2e|cli|random|web)\.'}
cpus=${VALIMBO_LOAD_CPUS:-$(nproc)}
jobs=${VALIMBO_JOBS:-8}
build=build/test
out=build/load
[ -x "$build/src/desktop/valimbo" ] || { echo "no $build: build the preset test first" >&2; exit 2; }
[[ $rounds =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [ROUNDS]" >&2; exit 2; }
command -v stress-ng >/dev/null || { echo "stress-ng is missing: bash scripts/deps test" >&2; exit 2; }
rm -rf "$out"
mkdir -p "$out"

# The second game and the load end with this script, by the ids they were started with.
beside=""
stress=""
# shellcheck disable=SC2317 # called by the trap
stop_load() {
    if [ -n "$beside" ]; then kill -- "-$beside" 2>/dev/null || true; fi
    if [ -n "$stress" ]; then kill "$stress" 2>/dev/null || true; fi
    wait 2>/dev/null || true
}
trap stop_load EXIT
trap 'exit 1' INT TERM

# What ctest gives every test script, for the game beside them.
# shellcheck source=/dev/null # made by the build
source "$build/generated/identity.sh"
export VALIMBO_GOLDEN_SH=$PWD/$build/generated/golden.sh VALIMBO_GOLDEN_JSON=$PWD/$build/generated/golden.json
export LANG=C.UTF-8
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d /tmp/valimbo-runtime.XXXXXX)
    export XDG_RUNTIME_DIR
fi

stress-ng --cpu "$cpus" --quiet >"$out/stress.log" 2>&1 &
stress=$!
# In a process group of its own (its id is the group's), so that the game under way ends with it.
# shellcheck disable=SC2016 # expanded by that shell
setsid bash -c '
    game=$1 caption=$2 out=$3
    for ((n = 1; ; ++n)); do
        if bash tests/orca/orca_test.sh "$game" "$caption" >"$out/beside-$n.log" 2>&1; then
            echo pass >>"$out/beside.results"
        else
            echo "fail $out/beside-$n.log" >>"$out/beside.results"
        fi
    done' beside "$build/src/desktop/valimbo" "$VALIMBO_CAPTION" "$out" </dev/null >/dev/null 2>&1 &
beside=$!

echo "Load: stress-ng --cpu $cpus and a second real-Orca game beside the tests ($tests), $jobs at once"
for ((round = 1; round <= rounds; ++round)); do
    ctest --test-dir "$build" -R "$tests" -j "$jobs" --output-on-failure >"$out/round-$round.log" 2>&1 || true
    # ctest's line for each test: "n/N Test #k: NAME .......   Passed   12.34 sec" (or ***Failed ...)
    awk '/ Test +#[0-9]+: / && $NF == "sec" {
        for (i = 1; i < NF; i++) if ($i ~ /^#[0-9]+:$/) name = $(i + 1)
        status = $(NF - 2)
        gsub(/[.*]/, "", status)
        print name, status, $(NF - 1)
    }' "$out/round-$round.log" >"$out/round-$round.results"
    runs=$(wc -l <"$out/round-$round.results")
    failed=$(awk '$2 != "Passed"' "$out/round-$round.results" | wc -l)
    echo "round $round: $runs runs, $failed failed$(awk '$2 != "Passed" {printf " %s", $1}' "$out/round-$round.results")"
done

cat "$out"/round-*.results >"$out/all.results"
echo "tests: $(wc -l <"$out/all.results") runs in $rounds rounds, $(awk '$2 != "Passed"' "$out/all.results" | wc -l) failed"
awk '$2 != "Passed" {print "  failed: " $1 " (" $2 ")"}' "$out/all.results" | sort | uniq -c
sort -k3 -g "$out/all.results" | tail -n 1 | awk '{print "slowest: " $1 ", " $3 " s"}'
touch "$out/beside.results"
echo "the game beside them: $(grep -c '^pass' "$out/beside.results") passed, $(grep -c '^fail' "$out/beside.results") failed" \
    "$(grep '^fail' "$out/beside.results" | cut -d' ' -f2 | tr '\n' ' ')"
! awk '$2 != "Passed" {found = 1} END {exit !found}' "$out/all.results"
