#!/usr/bin/env bash
# Builds Molvik and runs every benchmark under bench/ headless (Xvfb and a
# PulseAudio null sink, as the tests use), printing each one's figures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOLVIK_TESTS=OFF >/dev/null
cmake --build build-bench -j "$(nproc)"
source scripts/test-env.sh
export MOLVIK_BUILD="$PWD/build-bench"
for run in bench/*/run.sh; do
  echo "== ${run%/run.sh}"
  bash "$run"
done
