#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process comparison of tarnwick-scan with the cheapest loop and general tools,
# on a warm 500,000-entry tree with 2% hidden entries, and peak memory of tarnwick-scan
# on 100,000 against 500,000 entries.
#
#   bench/compare.sh                  # uses build/default
#   BUILD_DIR=build/other bench/compare.sh
#
# Settings (environment):
#   BUILD_DIR  build folder holding cli/tarnwick-scan and bench/ (default: build/default)
#   WORK_DIR   where the trees are made and kept (default: /tmp/tarnwick-bench)
#   RUNS       hyperfine runs per command (default: 10)
#   WARMUP     hyperfine warm-up runs per command (default: 3)
#
# The trees are built once with tarnwick-make-tree (seed 1, fan-out 4, 10% directories)
# and reused while their ".ready" stamp exists; delete the tree and stamp to rebuild.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")
build=${BUILD_DIR:-$repo/build/default}
case $build in /*) ;; *) build=$repo/$build ;; esac
work=${WORK_DIR:-/tmp/tarnwick-bench}
runs=${RUNS:-10}
warmup=${WARMUP:-3}

scan=$build/cli/tarnwick-scan
make_tree=$build/bench/tarnwick-make-tree
cheapest=$build/bench/tarnwick-cheapest-loop

for tool in "$scan" "$make_tree" "$cheapest"; do
  if [ ! -x "$tool" ]; then
    echo "compare.sh: $tool is missing; build first:" >&2
    echo "  cmake --preset default && cmake --build --preset default" >&2
    exit 2
  fi
done
for tool in hyperfine bfs fdfind getfattr find jq /usr/bin/time; do
  if ! command -v "$tool" >/dev/null; then
    echo "compare.sh: $tool is missing (Debian: apt-get install hyperfine bfs fd-find attr findutils jq time)" >&2
    exit 2
  fi
done

# Builds the tree of $2 entries at $1 unless it is there already.
ensure_tree() {
  local tree=$1 entries=$2
  if [ ! -e "$tree.ready" ]; then
    rm -rf "$tree"
    mkdir -p "$(dirname "$tree")"
    echo "Building $tree ($entries entries)..." >&2
    "$make_tree" --entries "$entries" --fanout 4 --dir-share 0.1 --hidden 0.02 --seed 1 "$tree" >&2
    touch "$tree.ready"
  fi
}

tree=$work/tree-500k
small=$work/tree-100k
ensure_tree "$tree" 500000
ensure_tree "$small" 100000

# Warm the dentry and inode caches (the values live in the inodes) with every reader once.
for t in "$small" "$tree"; do
  find "$t" >/dev/null
  "$cheapest" "$t" >/dev/null
  "$scan" "$t" >/dev/null 2>&1
done

# The loop and the scan must agree: without filters every hidden entry is one row.
expected=$("$cheapest" "$tree")
counters=$("$scan" "$tree" 2>&1 >/dev/null | tail -n 1)
echo "cheapest loop: $expected"
echo "tarnwick-scan: $counters"
loop_hidden=$(sed -E 's/.*hidden ([0-9]+).*/\1/' <<<"$expected")
scan_rows=$(sed -E 's/.*Hidden Files: ([0-9]+), System Files: ([0-9]+), Directories: ([0-9]+).*/\1+\2+\3/' <<<"$counters")
if [ "$loop_hidden" != "$((scan_rows))" ]; then
  echo "compare.sh: the loop finds $loop_hidden hidden entries, tarnwick-scan $((scan_rows)) rows" >&2
  exit 1
fi

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

echo
echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(uname -sr), tree $tree"
hyperfine --style basic --warmup "$warmup" --runs "$runs" \
  --export-json "$results/run.json" --export-markdown "$results/run.md" \
  -n tarnwick-scan "'$scan' '$tree' >/dev/null 2>&1" \
  -n tarnwick-scan-1-reader "TARNWICK_READERS=1 '$scan' '$tree' >/dev/null 2>&1" \
  -n cheapest-loop "'$cheapest' '$tree' >/dev/null" \
  -n find "find '$tree' >/dev/null" \
  -n fdfind-H-I "fdfind -H -I . '$tree' >/dev/null" \
  -n bfs-xattrname "bfs '$tree' -xattrname user.DOSATTRIB >/dev/null" \
  -n getfattr-R "getfattr -R --absolute-names -n user.DOSATTRIB '$tree' >/dev/null 2>&1"

echo
# Wall time is what a user waits for; CPU time (user + system) is what the command itself
# spent, and holds steadier when other work shares the cores.
echo "| command | wall mean ± σ (s) | min … max (s) | wall ÷ cheapest loop | CPU user+sys (s) | CPU ÷ cheapest loop |"
echo "| --- | --- | --- | --- | --- | --- |"
jq -r '
  (.results[] | select(.command == "cheapest-loop")) as $base
  | .results[]
  | [.command, .mean, .stddev, .min, .max, .mean / $base.mean,
     .user + .system, (.user + .system) / ($base.user + $base.system)]
  | @tsv
' "$results/run.json" |
  awk -F'\t' '{ printf "| `%s` | %.3f ± %.3f | %.3f … %.3f | %.2f | %.3f | %.2f |\n", $1, $2, $3, $4, $5, $6, $7, $8 }'

echo
echo "Peak memory of tarnwick-scan (maximum resident set size):"
for t in "$small" "$tree"; do
  kib=$(/usr/bin/time -v "$scan" "$t" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}')
  echo "  $(basename "$t"): $kib KiB"
done
