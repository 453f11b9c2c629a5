#!/usr/bin/env bash
# The recipe of the Windows build's libraries, run by scripts/windows-deps.sh
# (which caches its result under a key made of the versions and this file's
# hash): fetches the pinned Debian source packages and cross-builds them
# into PREFIX. wxWidgets: MSW, static, base and core. SDL2 and SDL2_mixer:
# static, SDL2_mixer with its built-in decoders only.
#   windows-libraries.sh PREFIX TRIPLE WX_VERSION SDL_VERSION MIXER_VERSION
# MOLVIK_JOBS sets the parallel jobs (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=$1 triple=$2 wx_version=$3 sdl_version=$4 mixer_version=$5
jobs=${MOLVIK_JOBS:-4}
toolchain="$PWD/cmake/mingw-w64.cmake"

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
log() { echo "windows-libraries: $*" >&2; }

work=$(mktemp -d /tmp/molvik-windows-libraries.XXXXXX)
trap 'rm -rf "$work"' EXIT
src="$work/src"
mkdir -p "$src" "$prefix"

# Fetches one pinned source package from bookworm main and unpacks it with
# Debian's patches applied.
fetch_source() {
  local package=$1 version=$2
  (cd "$src" && apt-get source -qq --download-only "$package=$version" &&
    dpkg-source -x "${package}_${version#*:}.dsc" "$package" >/dev/null)
}

# The deb-src entry is there only meanwhile; the listing goes with it, or apt
# keeps offering sources that no entry names any more.
sources_list=/etc/apt/sources.list.d/molvik-bookworm-src.sources
"${sudo[@]}" tee "$sources_list" >/dev/null <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
fetched=0
{
  "${sudo[@]}" apt-get update -qq &&
    fetch_source libsdl2 "$sdl_version" &&
    fetch_source libsdl2-mixer "$mixer_version" &&
    fetch_source wxwidgets3.2 "$wx_version" && fetched=1
} || true
"${sudo[@]}" rm -f "$sources_list"
"${sudo[@]}" apt-get update -qq || true
[ $fetched = 1 ] || { log "could not fetch the source packages"; exit 1; }

cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain"
  -DMOLVIK_WINDOWS_DEPS="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix")
# Runs a step with its output kept, shown only when the step fails.
quietly() {
  local name=$1
  shift
  "$@" >"$work/$name.log" 2>&1 || { tail -40 "$work/$name.log" >&2; exit 1; }
}

log "SDL2"
# Video stays on: SDL's Windows event and window code is what its static
# library expects to find at link time.
quietly sdl-configure cmake -S "$src/libsdl2" -B "$work/sdl" "${cmake_common[@]}" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
quietly sdl-build cmake --build "$work/sdl" -j "$jobs"
quietly sdl-install cmake --install "$work/sdl"

log "SDL2_mixer"
quietly mixer-configure cmake -S "$src/libsdl2-mixer" -B "$work/mixer" "${cmake_common[@]}" \
  -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=ON -DSDL2MIXER_FLAC_DRFLAC=ON -DSDL2MIXER_FLAC_LIBFLAC=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF
quietly mixer-build cmake --build "$work/mixer" -j "$jobs"
quietly mixer-install cmake --install "$work/mixer"

log "wxWidgets"
# Debian's source has no bundled png, zlib, jpeg, tiff or expat: the
# program needs none of them, so they are off with what depends on them.
mkdir -p "$work/wx"
quietly wx-configure bash -c 'cd "$1" && shift && "$@"' _ "$work/wx" "$src/wxwidgets3.2/configure" \
  --host="$triple" --build="$(gcc -dumpmachine)" \
  --prefix="$prefix" --with-msw --disable-shared --enable-unicode --disable-debug_flag \
  --without-libpng --without-libjpeg --without-libtiff --without-zlib --without-expat \
  --without-liblzma --without-regex --without-opengl --disable-svg \
  --disable-xrc --disable-html --disable-webview --disable-stc --disable-aui \
  --disable-ribbon --disable-propgrid --disable-richtext --disable-mediactrl --disable-sockets \
  --disable-webrequest --disable-tests \
  CC="$triple-gcc-posix" CXX="$triple-g++-posix" AR="$triple-gcc-ar-posix" RANLIB="$triple-gcc-ranlib-posix"
quietly wx-build make -C "$work/wx" -j "$jobs"
quietly wx-install make -C "$work/wx" install
