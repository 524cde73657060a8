#!/usr/bin/env bash
# Sets up what is missing, builds ZorvChess and starts it. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release

if [[ -x build/release/gui/zorvchess ]]; then
    exec build/release/gui/zorvchess "$@"
fi
# Until the game window exists, the command-line engine is the program.
exec build/release/tools/zorv-engine "${@:-help}"
