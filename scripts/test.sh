#!/usr/bin/env bash
# Installs what is missing, checks the code style, builds Molvik with its
# tests and runs them all:
# the toolkit-free tests once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, the window under Xvfb, sound on a PulseAudio
# null sink; then the Windows build's tests under Wine, on the same X server
# and sound server. Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOLVIK_WERROR=ON >/dev/null
cmake --build build-test -j "$jobs"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMOLVIK_LOGIC_ONLY=ON \
  -DMOLVIK_SANITIZE=ON -DMOLVIK_WERROR=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
scripts/windows-build.sh all

source scripts/test-env.sh

status=0
echo "== code style (.clang-format)"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror && echo "every source in style" || status=1
echo "== toolkit-free tests under ASan and UBSan"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" || status=1
echo "== all tests"
# In parallel: the tests that share the display or the sink take turns
# (RESOURCE_LOCK), the others run beside them.
ctest --test-dir build-test --output-on-failure -j "$jobs" || status=1
echo "== the Windows build's tests under Wine"
source scripts/wine-env.sh
ctest --test-dir build-windows --output-on-failure -j "$jobs" || status=1
exit $status
