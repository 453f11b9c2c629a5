#!/usr/bin/env bash
# Builds the Windows program, cross-compiled with MinGW-w64: installs what is
# missing and builds or reuses the cached libraries (scripts/windows-deps.sh).
# The program lands in build-windows/app/molvik.exe and needs only the
# system's own DLLs.
#   scripts/windows-build.sh          the program alone
#   scripts/windows-build.sh all      the program and its tests
set -euo pipefail
cd "$(dirname "$0")/.."
deps=$(scripts/windows-deps.sh)
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOLVIK_WERROR=ON -DMOLVIK_BENCH=OFF \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DMOLVIK_WINDOWS_DEPS="$deps" \
  -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/lib/wine/wine64 >/dev/null
if [ "${1:-}" = all ]; then
  cmake --build build-windows -j "${MOLVIK_JOBS:-$(nproc)}"
else
  cmake --build build-windows -j "${MOLVIK_JOBS:-$(nproc)}" --target molvik
fi
echo "Windows program: $PWD/build-windows/app/molvik.exe"
