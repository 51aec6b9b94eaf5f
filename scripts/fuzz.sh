#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang into fuzz-build/ and runs one of them.
# Usage: scripts/fuzz.sh [seconds] [target]   (default 600, pe_version)
#   target: pe_version (the version-resource reader) or shell_link (shortcuts)
# New inputs collect in fuzz-build/corpus-<target>; crashes land in fuzz-build/artifacts.
set -eu

seconds=${1:-600}
target=${2:-pe_version}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/fuzz-build"
case "$target" in
  pe_version) seeds="$root/fuzz/corpus" ;;
  shell_link) seeds="$root/fuzz/corpus-shell-link" ;;
  *) echo "fuzz.sh: unknown target '$target' (pe_version or shell_link)" >&2; exit 2 ;;
esac

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARNWICK_WERROR=ON >/dev/null
cmake --build "$build" --target "${target}_fuzz"

mkdir -p "$build/corpus-$target" "$build/artifacts"
# The first corpus folder takes what the run finds; the checked-in seeds stay as they are.
# An input that runs 10 s counts as a hang; 2 GB of memory as a runaway allocation.
exec "$build/${target}_fuzz" \
  -max_total_time="$seconds" \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -print_final_stats=1 \
  -dict="$root/fuzz/$target.dict" \
  -artifact_prefix="$build/artifacts/" \
  "$build/corpus-$target" "$seeds"
