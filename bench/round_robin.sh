#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Warm-tree comparison run round robin: every command once per round, so a
# busy spell on a shared machine lands on all of them alike instead of on the
# one command hyperfine happens to be running.
#
#   BUILD_DIR=build/release bench/round_robin.sh [TREE]
#
# Settings (environment):
#   BUILD_DIR  build folder holding cli/tarnwick-scan and bench/ (default: build/default)
#   ROUNDS     rounds after one warm-up round (default: 10)
#
# TREE defaults to /tmp/tarnwick-bench/tree-500k (compare.sh builds it).
# Prints a Markdown table: median and spread of the wall time, the median
# against the cheapest loop, the median CPU time (user + system) and the
# peak resident memory, from GNU time.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")
build=${BUILD_DIR:-$repo/build/default}
case $build in /*) ;; *) build=$repo/$build ;; esac
rounds=${ROUNDS:-10}
tree=${1:-/tmp/tarnwick-bench/tree-500k}

scan=$build/cli/tarnwick-scan
cheapest=$build/bench/tarnwick-cheapest-loop
for tool in "$scan" "$cheapest"; do
  [ -x "$tool" ] || { echo "round_robin.sh: $tool is missing; build first" >&2; exit 2; }
done
for tool in fdfind bfs python3 /usr/bin/time; do
  command -v "$tool" >/dev/null || {
    echo "round_robin.sh: $tool is missing (Debian: apt-get install fd-find bfs python3 time)" >&2
    exit 2
  }
done
[ -d "$tree" ] || { echo "round_robin.sh: no tree at $tree (bench/compare.sh builds it)" >&2; exit 2; }

names=(tarnwick-scan tarnwick-scan-1-reader cheapest-loop fdfind-H-I find bfs-xattrname)
# command_of NAME: sets `cmd` to the command line of NAME.
command_of() {
  case $1 in
    tarnwick-scan) cmd=("$scan" "$tree") ;;
    tarnwick-scan-1-reader) cmd=(env TARNWICK_READERS=1 "$scan" "$tree") ;;
    cheapest-loop) cmd=("$cheapest" "$tree") ;;
    fdfind-H-I) cmd=(fdfind -H -I . "$tree") ;;
    find) cmd=(find "$tree") ;;
    bfs-xattrname) cmd=(bfs "$tree" -xattrname user.DOSATTRIB) ;;
  esac
}

results=$(mktemp)
one=$(mktemp)
trap 'rm -f "$results" "$one"' EXIT

for name in "${names[@]}"; do
  command_of "$name"
  "${cmd[@]}" >/dev/null 2>&1 || true
done
for _ in $(seq "$rounds"); do
  for name in "${names[@]}"; do
    command_of "$name"
    # GNU time runs the command itself, so the memory is the command's, not a shell's.
    /usr/bin/time -o "$one" -f "%e %U %S %M" "${cmd[@]}" >/dev/null 2>&1 || true
    echo "$name $(tail -1 "$one")" >>"$results"
  done
done

echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(uname -sr), $rounds rounds: $tree"
python3 - "$results" <<'EOF'
import collections, statistics, sys

runs = collections.defaultdict(list)
for line in open(sys.argv[1]):
    name, wall, user, system, rss = line.split()
    runs[name].append((float(wall), float(user) + float(system), int(rss)))
loop = statistics.median(w for w, _, _ in runs["cheapest-loop"])
print("| command | wall median (s) | min … max (s) | wall ÷ cheapest loop | CPU median (s) | peak RSS (KiB) |")
print("| --- | --- | --- | --- | --- | --- |")
for name, values in runs.items():
    walls = [w for w, _, _ in values]
    median = statistics.median(walls)
    cpu = statistics.median(c for _, c, _ in values)
    rss = max(r for _, _, r in values)
    print(f"| `{name}` | {median:.3f} | {min(walls):.3f} … {max(walls):.3f} | "
          f"{median / loop:.2f} | {cpu:.2f} | {rss:,} |")
EOF
