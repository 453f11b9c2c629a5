#!/usr/bin/env bash
# Installs what the Windows build needs from Debian (MinGW-w64 with the posix
# thread model, 64-bit Wine) and its libraries, cross-built from Debian's
# source packages by scripts/windows-libraries.sh, then prints their prefix.
#   scripts/windows-deps.sh          install and build what is missing
#   scripts/windows-deps.sh prefix   only print where the prefix is (or would be)
# The built prefix is cached outside the checkout under a key made of the
# pinned versions and the hashes of the recipe and the toolchain file, so it
# is rebuilt only on a new machine or when one of them changes.
set -euo pipefail
cd "$(dirname "$0")/.."

triple=x86_64-w64-mingw32
wx_version=3.2.2+dfsg-2
sdl_version=2.26.5+dfsg-1
mixer_version=2.6.2+dfsg-2
cache_root=${MOLVIK_WINDOWS_CACHE:-/var/cache/molvik/windows-deps}
recipe_hash=$(cat scripts/windows-libraries.sh cmake/mingw-w64.cmake | sha256sum | cut -c1-12)
key="$triple-wx$wx_version-sdl$sdl_version-mixer$mixer_version-$recipe_hash"
prefix="$cache_root/$key"

if [ "${1:-}" = prefix ]; then
  echo "$prefix"
  exit 0
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
log() { echo "windows-deps: $*" >&2; }
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

windows_packages=(
  gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine wine64 dpkg-dev xz-utils
)
missing_packages() {
  local p
  for p in "${windows_packages[@]}"; do installed "$p" || echo "$p"; done
}

missing=($(missing_packages))
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo[@]}" apt-get update -qq
  log "installing: ${missing[*]}"
  # Never let this remove a package: the Linux build uses them.
  plan=$(DEBIAN_FRONTEND=noninteractive apt-get -s install -y --no-install-recommends "${missing[@]}")
  if grep -q '^Remv' <<<"$plan"; then
    log "installing these would remove packages; refusing:"
    grep '^Remv' <<<"$plan" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -d "$prefix" ]; then
  start=$(date +%s)
  log "building the libraries into $prefix (${MOLVIK_JOBS:-4} jobs)"
  "${sudo[@]}" mkdir -p "$cache_root"
  "${sudo[@]}" rm -rf "$prefix.tmp"
  # Built in place under a temporary name and renamed once complete, so an
  # interrupted build is never taken for a finished one.
  "${sudo[@]}" mkdir -p "$prefix.tmp"
  "${sudo[@]}" chown "$(id -u):$(id -g)" "$prefix.tmp"
  scripts/windows-libraries.sh "$prefix.tmp" "$triple" "$wx_version" "$sdl_version" "$mixer_version"
  # wx-config, sdl2-config and the pkg-config files name the prefix, and
  # links (wx-config's) point into it.
  grep -rlIF "$prefix.tmp" "$prefix.tmp" | while read -r f; do sed -i "s|$prefix.tmp|$prefix|g" "$f"; done
  find "$prefix.tmp" -type l | while read -r link; do
    target=$(readlink "$link")
    case $target in
      "$prefix.tmp"/*) ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$target")" "$link" ;;
    esac
  done
  "${sudo[@]}" mv "$prefix.tmp" "$prefix"
  log "built in $(( $(date +%s) - start )) s"
fi

# Everything both builds need must be installed at the end, whatever order
# the two set-ups ran in.
scripts/deps.sh test
missing=($(missing_packages))
if [ ${#missing[@]} -gt 0 ]; then
  log "missing after the set-up: ${missing[*]}"
  exit 1
fi
echo "$prefix"
