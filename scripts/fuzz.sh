#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the version-reader fuzz target with clang into fuzz-build/ and runs it.
# Usage: scripts/fuzz.sh [seconds]        (default 600)
# New inputs collect in fuzz-build/corpus; crashes land in fuzz-build/artifacts.
set -eu

seconds=${1:-600}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/fuzz-build"

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARNWICK_WERROR=ON >/dev/null
cmake --build "$build"

mkdir -p "$build/corpus" "$build/artifacts"
# The first corpus folder takes what the run finds; the checked-in seeds stay as they are.
# An input that runs 10 s counts as a hang; 2 GB of memory as a runaway allocation.
exec "$build/pe_version_fuzz" \
  -max_total_time="$seconds" \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -print_final_stats=1 \
  -dict="$root/fuzz/pe_version.dict" \
  -artifact_prefix="$build/artifacts/" \
  "$build/corpus" "$root/fuzz/corpus"
