#!/usr/bin/env bash
# Fuzzes the game-record loader for SECONDS (default 60) with libFuzzer, AddressSanitizer and
# UBSan, on a copy of the corpus of real records, and prints how many inputs it ran and how
# fast. Fails on a crash, a leak or an input slower than 5 seconds; the input that did it is kept
# in build/fuzz/findings/. Extra arguments go to libFuzzer (e.g. -runs=10000000).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true

cmake --preset fuzz -DZORV_WERROR=ON >/dev/null
cmake --build --preset fuzz >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp tools/fuzz-records/corpus/* "$work/"
findings=build/fuzz/findings
mkdir -p "$findings"

status=0
build/fuzz/tools/zorv-fuzz-records -max_total_time="$seconds" -timeout=5 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$@" "$work" >"$work/log" 2>&1 || status=$?

executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log")
echo "fuzz-records: ${executions:-?} executions, ${speed:-?} per second"
if [[ $status -ne 0 ]]; then
    grep -E '^(==[0-9]+==|SUMMARY|artifact_prefix|Test unit written|ALARM)' "$work/log" || tail -40 "$work/log"
    echo "fuzz-records: failed (exit $status); the input is in $findings/" >&2
    exit 1
fi
