#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and plays it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target pony-care
exec build/platform/desktop/pony-care "$@"
