#!/usr/bin/env bash
# Builds the third-party libraries of the web build (SDL2, SDL2_ttf, SDL2_image, SDL2_mixer,
# freetype, Box2D, SQLite) from Debian's source packages with emscripten, once per machine, into
# a prefix under the user's cache folder. Nothing is downloaded from anywhere but Debian.
# Called by scripts/web.sh; prints the prefix on its last line.
set -euo pipefail

cache=${BURST_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/burstrunner-web}
src=$cache/src
prefix=$cache/prefix
stamp=$prefix/.built-v1
jobs=$(nproc)

if [ -f "$stamp" ]; then
  echo "web-deps: libraries already built in $prefix"
  echo "$prefix"
  exit 0
fi

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# apt-get source needs a deb-src entry: a copy of the Debian sources file with another type.
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  echo "web-deps: adding a deb-src entry for apt-get source"
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      as_root tee /etc/apt/sources.list.d/burstrunner-deb-src.sources >/dev/null
  else
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      as_root tee /etc/apt/sources.list.d/burstrunner-deb-src.list >/dev/null
  fi
  as_root apt-get update -qq
fi

mkdir -p "$src" "$prefix"
cd "$src"
for p in libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer freetype box2d sqlite3; do
  if ! ls -d "$p"-[0-9]* >/dev/null 2>&1; then
    echo "web-deps: fetching the Debian source of $p"
    apt-get source -qq "$p" >/dev/null 2>&1 || apt-get source "$p"
  fi
done
dir_of() { ls -d "$src/$1"-[0-9]* | head -n 1; }

cmake_lib() {  # name, source dir, cmake options...
  local name=$1 dir=$2
  shift 2
  echo "web-deps: building $name"
  emcmake cmake -S "$dir" -B "$cache/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build-$name.log" 2>&1 ||
    { tail -n 30 "$cache/build-$name.log"; exit 1; }
  cmake --build "$cache/build/$name" -j "$jobs" >>"$cache/build-$name.log" 2>&1 &&
    cmake --install "$cache/build/$name" >>"$cache/build-$name.log" 2>&1 ||
    { tail -n 30 "$cache/build-$name.log"; exit 1; }
}

# Box2D and SQLite do not need SDL: build them while SDL's slow, serial configure runs.
(
  cmake_lib box2d "$(dir_of box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  echo "web-deps: building sqlite"
  sq=$(dir_of sqlite3)
  mkdir -p "$cache/build/sqlite"
  if [ ! -f "$cache/build/sqlite/sqlite3.c" ]; then
    (cd "$cache/build/sqlite" && "$sq/configure" >/dev/null && make sqlite3.c >/dev/null)
  fi
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$cache/build/sqlite/sqlite3.c" \
    -o "$cache/build/sqlite/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$cache/build/sqlite/sqlite3.o"
  mkdir -p "$prefix/include"
  cp "$cache/build/sqlite/sqlite3.h" "$prefix/include/"
) &
side=$!

cmake_lib freetype "$(dir_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib sdl2 "$(dir_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
cmake_lib sdl2_ttf "$(dir_of libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
cmake_lib sdl2_image "$(dir_of libsdl2-image)" -DSDL2IMAGE_VENDORED=ON -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF
cmake_lib sdl2_mixer "$(dir_of libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF
wait "$side"

# nlohmann-json is header-only: the toolchain looks for packages only inside the prefix.
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

touch "$stamp"
echo "web-deps: libraries built in $prefix"
echo "$prefix"
