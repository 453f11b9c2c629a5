#!/usr/bin/env bash
# Installs what is missing, builds Molvik and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOLVIK_TESTS=OFF -DMOLVIK_BENCH=OFF >/dev/null
cmake --build build-release --target molvik
exec build-release/app/molvik
