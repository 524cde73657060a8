#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs every test: the normal build with the
# format check and all tests, then all tests under AddressSanitizer + UBSan, the core tests
# under ThreadSanitizer and a minute of fuzzing the game-record loader. ZORV_QUICK=1 skips the
# sanitizer builds and the fuzzing.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh

echo "== format check"
git ls-files '*.cpp' '*.h' | xargs -r clang-format --dry-run --Werror

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/zorv-runtime-$(id -u)}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# The sound tests play into and query a private sound server with only a null sink.
PULSE_SERVER=$(scripts/sound-server.sh start)
export PULSE_SERVER
trap 'scripts/sound-server.sh stop' EXIT

run_preset() # preset, ctest arguments...
{
    local preset=$1
    shift
    echo "== $preset build"
    cmake --preset "$preset" -DZORV_WERROR=ON >/dev/null
    cmake --build --preset "$preset"
    echo "== $preset tests"
    ctest --test-dir "build/$preset" --output-on-failure -j 2 "$@"
}

run_preset dev
if [[ "${ZORV_QUICK:-0}" != 1 ]]; then
    run_preset asan -LE benchmark
    run_preset tsan -L core -LE benchmark
    echo "== fuzzing the game-record loader"
    scripts/fuzz-records.sh 60
fi
