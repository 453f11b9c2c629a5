#!/usr/bin/env bash
# Installs the Debian 12 packages that Molvik needs, if any is missing.
#   scripts/deps.sh run    what building and running the program needs
#   scripts/deps.sh test   that, plus what the tests and benchmarks need
set -euo pipefail

run_packages=(
  build-essential cmake ninja-build pkg-config
  libwxgtk3.2-dev libgtk-3-dev libsdl2-mixer-dev libsdl2-mixer-2.0-0 libmpg123-dev libasound2-dev
  fonts-liberation2
)
test_packages=(
  googletest libgtest-dev libgmock-dev
  xvfb xauth xdotool x11-utils imagemagick
  pulseaudio pulseaudio-utils sox libsox-fmt-all mpg123 lame flac vorbis-tools
  binutils-mingw-w64-x86-64 libxml2-utils clang-format
)

packages=("${run_packages[@]}")
if [ "${1:-run}" = test ]; then
  packages+=("${test_packages[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
