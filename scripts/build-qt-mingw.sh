#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt 6's base module for 64-bit Windows with Debian's mingw-w64
# compilers, from Debian's own source of the host's Qt version, so that the
# host's moc, rcc and uic serve the cross build. Only what the program needs:
# Core, Gui, Widgets, Test, the windows and offscreen platform plugins. The
# window's SVG pictures reach Windows as PNGs rendered on the host, so Qt SVG
# is not built.
#
#   build-qt-mingw.sh                 builds into the cache unless it is there
#   build-qt-mingw.sh --print-prefix  prints where the cache is (built or not)
#
# The cache is ~/.cache/tarnwick/qt-<version>-mingw64-<hash of the options>,
# with the link ~/.cache/tarnwick/qt-<version>-mingw64 to the current one,
# which the windows-x64 build looks for. TARNWICK_CACHE moves the cache.
set -euo pipefail

cache=${TARNWICK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarnwick}
jobs=${TARNWICK_QT_JOBS:-$(nproc)}
triple=x86_64-w64-mingw32

host_base_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) || {
  echo "build-qt-mingw.sh: qt6-base-dev is not installed (scripts/setup.sh installs it)" >&2
  exit 1
}
# 6.4.2+dfsg-10 -> 6.4.2
qt_version=${host_base_version%%[+-]*}

# Everything that changes the built Qt goes into the cache's name.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
  # Debian's source leaves out the Wintab header the tablet support needs.
  -DFEATURE_tabletevent=OFF
  # Without it the windows plugin still reaches for the dynamic-GL code.
  -DFEATURE_dynamicgl=OFF
)
options_hash=$(printf '%s\n' "$triple-posix" "$host_base_version" "${qt_options[@]}" | sha256sum | cut -c1-10)
prefix="$cache/qt-$qt_version-mingw64-$options_hash"
link="$cache/qt-$qt_version-mingw64"

if [ "${1:-}" = --print-prefix ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/qt-mingw64.lock"
flock 9 # a second run waits for the first and then finds its result

point_link() { ln -sfn "$(basename "$prefix")" "$link"; }
if [ -e "$prefix/.tarnwick-complete" ]; then
  point_link
  echo "Qt $qt_version for $triple: cached in $prefix"
  exit 0
fi

started=$(date +%s)
say() { echo "[build-qt-mingw $(($(date +%s) - started))s] $*"; }

# --- The source: Debian's, of the host's version -------------------------
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
src="$cache/src"
mkdir -p "$src"
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q "^Version: $host_base_version\$"; then
  # deb-src lines for the same mirrors and suites as the configured deb ones.
  say "enabling deb-src for the configured mirrors"
  list=/etc/apt/sources.list.d/tarnwick-deb-src.sources
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && [ "$f" != "$list" ] || continue
    awk 'BEGIN { RS=""; ORS="\n\n" } /(^|\n)Types:[^\n]*deb([ \t\n]|$)/ && !/Types:[^\n]*deb-src/ {
           sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" >>"$tmp"
  done
  if [ -e /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >"$tmp.list"
    if [ -s "$tmp.list" ]; then
      "${sudo_cmd[@]}" cp "$tmp.list" /etc/apt/sources.list.d/tarnwick-deb-src.list
    fi
    rm -f "$tmp.list"
  fi
  if [ -s "$tmp" ]; then "${sudo_cmd[@]}" cp "$tmp" "$list"; fi
  rm -f "$tmp"
  "${sudo_cmd[@]}" apt-get update -qq
fi
say "downloading the qt6-base $host_base_version source"
(cd "$src" && apt-get source --download-only -qq "qt6-base=$host_base_version")

source_tarball() { # source_tarball base: prints the module's source tarball
  compgen -G "$src/qt6-$1_$qt_version*.orig.tar.*"
}
unpack() { # unpack ORIG_TARBALL DIR
  rm -rf "$2.tmp" && mkdir -p "$2.tmp"
  tar -xf "$1" -C "$2.tmp" --strip-components=1
  rm -rf "$2" && mv "$2.tmp" "$2"
}
work="$cache/build-$qt_version-mingw64-$options_hash"
mkdir -p "$work"
unpack_module() { # unpack_module base
  local tarball
  if [ ! -e "$work/qt$1-src/.unpacked" ]; then
    tarball=$(source_tarball "$1" | head -1)
    say "unpacking $(basename "$tarball")"
    unpack "$tarball" "$work/qt$1-src"
    touch "$work/qt$1-src/.unpacked"
  fi
}
unpack_module base

# --- The toolchain: the posix-thread compilers, Qt and its runtime shared --
cat >"$work/toolchain.cmake" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $triple-gcc-posix)
set(CMAKE_CXX_COMPILER $triple-g++-posix)
set(CMAKE_RC_COMPILER $triple-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$triple)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

# --- qtbase ------------------------------------------------------------------
if [ ! -e "$work/qtbase-build/build.ninja" ]; then
  say "configuring qtbase"
  cmake -S "$work/qtbase-src" -B "$work/qtbase-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${qt_options[@]}" >"$work/qtbase-configure.log" 2>&1 || {
    tail -40 "$work/qtbase-configure.log" >&2
    exit 1
  }
fi
say "building qtbase (-j$jobs)"
cmake --build "$work/qtbase-build" -j "$jobs"
cmake --install "$work/qtbase-build" >/dev/null
say "qtbase installed"

touch "$prefix/.tarnwick-complete"
point_link
# The build trees are large; the installed prefix is all later builds need.
if [ -z "${TARNWICK_QT_KEEP_BUILD:-}" ]; then rm -rf "$work"; fi
say "Qt $qt_version for $triple installed in $prefix (wall time $(($(date +%s) - started)) s)"
