#!/usr/bin/env bash
# Runs the fuzz targets of the fuzz build (preset fuzz, in build/fuzz) coverage-guided, all at once, for
# SECONDS each (60 unless told), each on a copy of its corpus in build/fuzz/runs (the corpus in the
# repository is only read). Fails on any crash, time-out or failed expectation, printing that target's
# report; on success prints one line a target. Names after SECONDS run those targets alone:
#   bash tests/fuzz/run.sh 3600 presenter
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-60}
targets=("${@:2}")
[ ${#targets[@]} -gt 0 ] || targets=(saved_game seed presenter)
runs=build/fuzz/runs
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
rm -rf "$runs"
mkdir -p "$runs"

pids=()
for target in "${targets[@]}"; do
    cp -r "tests/fuzz/corpus/$target" "$runs/$target"
    mkdir "$runs/$target.found"
    "build/fuzz/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$runs/$target.found/" "$runs/$target" >"$runs/$target.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    log=$runs/$target.log
    if wait "${pids[$i]}"; then
        # libFuzzer's last line: "#<runs> DONE cov: <edges> ft: <features> corp: <inputs>/<size> ... exec/s: <rate>".
        grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 | awk -v target="$target" -v seconds="$seconds" '{
            for (i = 3; i < NF; i += 2) value[$i] = $(i + 1)
            split(value["corp:"], corpus, "/")
            printf "fuzz %s: %s runs in %s s (%s/s), %s edges and %s features covered, corpus %s inputs\n",
                target, substr($1, 2), seconds, value["exec/s:"], value["cov:"], value["ft:"], corpus[1]
        }'
    else
        failed=1
        echo "fuzz $target FAILED; its input is in $runs/$target.found/, its log's end:" >&2
        tail -n 40 "$log" >&2
    fi
done
exit "$failed"
