#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing (scripts/setup.sh --tests), checks the set-up on a
# new Debian 12 root, then builds and runs every test twice: a normal build
# and an AddressSanitizer + UndefinedBehaviorSanitizer build; then the walk's
# tests under ThreadSanitizer, and the Release build (-O3) of every target,
# with its engine and command-line tests.
# Where Wine and the mingw-w64 cross compilers are installed, it also builds
# for Windows: the 64-bit build's tests run under Wine, the 32-bit release is
# built only.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
jobs=$(nproc)

echo "=== layout of the C++ sources (clang-format) ==="
scripts/check-format.sh

# The front door on a machine that has never seen the project: a new Debian 12
# root, where the set-up must build and start the program (and a set-up that
# forgets a package must fail). It needs root; inside such a root it is the
# whole test command that runs, so it is not repeated there.
echo "=== set-up on a new Debian 12 root ==="
status=0
tests/setup/new_machine_test.sh || status=$?
case "$status" in
  0) ;;
  77) echo "=== the new-root check was skipped (see the line above) ===" ;;
  *) exit "$status" ;;
esac

# A compiler cache, where one is installed, makes a second run of this command
# (another clone on the same machine included) rebuild only what changed. The
# cache keys use paths relative to this checkout, so clones share it.
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
fi

windows=yes
if ! command -v wine64 >/dev/null && [ ! -x /usr/lib/wine/wine64 ]; then windows=no; fi
for compiler in x86_64-w64-mingw32-g++ i686-w64-mingw32-g++; do
  command -v "$compiler" >/dev/null || windows=no
done
if [ "$windows" = yes ]; then
  # The Windows builds come first: the Linux builds' interoperation tests run
  # the 64-bit programs under Wine and read the 32-bit program's file.
  # The window for Windows needs Qt built for mingw-w64 (scripts/build-qt-mingw.sh,
  # 35-45 minutes once on a quiet machine, then cached). Where that cache is
  # complete, the window is built and tested under Wine; TARNWICK_WINDOWS_UI=yes
  # builds the cache first when it is not, TARNWICK_WINDOWS_UI=no leaves the
  # window out.
  windows_ui=OFF
  qt_mingw=$(scripts/build-qt-mingw.sh --print-prefix)
  case "${TARNWICK_WINDOWS_UI:-auto}" in
    yes)
      echo "=== Qt for mingw-w64 (cached after the first build) ==="
      scripts/build-qt-mingw.sh
      windows_ui=ON
      ;;
    no) ;;
    *)
      if [ -e "$qt_mingw/.tarnwick-complete" ]; then
        windows_ui=ON
      else
        echo "=== no Qt for mingw-w64 in $qt_mingw: the window for Windows is left out" \
          "(TARNWICK_WINDOWS_UI=yes builds it) ==="
      fi
      ;;
  esac
  for preset in windows-x64 windows-x86; do
    echo "=== ${preset} build ==="
    if [ "$preset" = windows-x64 ]; then
      cmake --preset "$preset" -DTARNWICK_BUILD_UI="$windows_ui" >/dev/null
    else
      cmake --preset "$preset" >/dev/null
    fi
    cmake --build --preset "$preset" -j "$jobs"
  done
  # The Wine server of the tests' prefix ends on its own a few seconds after
  # the last Windows program; do not leave it to that.
  trap 'cmake/wine-run.sh --stop build/windows-x64/wine-prefix' EXIT
else
  echo "=== no wine64 or mingw-w64 compilers: the Windows builds are left out ==="
fi

for preset in default asan; do
  echo "=== ${preset} build ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

# The walk reads ahead on several threads: its tests run once more under
# ThreadSanitizer (the platform suite alone is built).
echo "=== tsan build (the walk's tests) ==="
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs"

# The Release build as a distribution makes it (-O3), every target with the
# tests, here with warnings as errors: what builds so builds without them too.
# Its engine and command-line tests run, where the optimiser's work shows; the
# rest ran twice above.
echo "=== release build ==="
cmake --preset release -DTARNWICK_WERROR=ON >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs" -L '^(core_tests|cli_tests)$'

if [ "$windows" = yes ]; then
  echo "=== windows-x64 tests under Wine ==="
  ctest --preset windows-x64 -j "$jobs"
fi
