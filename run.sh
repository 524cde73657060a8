#!/usr/bin/env bash
# Sets up what is missing, builds ZorvChess and starts it. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release

exec build/release/window/ZorvChess "$@"
