#!/usr/bin/env bash
# Builds Molvik, for Linux and for Windows, and runs every benchmark under
# bench/ headless (Xvfb and a PulseAudio null sink, as the tests use, and
# Wine for the Windows program), printing each one's figures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOLVIK_TESTS=OFF >/dev/null
cmake --build build-bench -j "$(nproc)"
scripts/windows-build.sh
source scripts/test-env.sh
source scripts/wine-env.sh
export MOLVIK_BUILD="$PWD/build-bench" MOLVIK_WINDOWS_BUILD="$PWD/build-windows"
for run in bench/*/run.sh; do
  echo "== ${run%/run.sh}"
  bash "$run"
done
