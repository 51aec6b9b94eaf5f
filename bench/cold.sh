#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cold-cache comparison on real devices: a loop-mounted ext4 image and a
# loop-mounted ntfs-3g image of 100,000 entries each, with the kernel's caches
# dropped before every run. Needs root (mount, drop_caches).
#
#   sudo bench/cold.sh                  # uses build/default
#   BUILD_DIR=build/release sudo -E bench/cold.sh
#
# Settings (environment):
#   BUILD_DIR  build folder holding cli/tarnwick-scan and bench/ (default: build/default)
#   WORK_DIR   where the images are made, kept and mounted (default: /tmp/tarnwick-bench/cold)
#   RUNS       hyperfine runs per command (default: 5)
#   ENTRIES    entries of each tree (default: 100000)
#
# The images are built once and reused while their ".ready" stamp exists.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(dirname "$here")
build=${BUILD_DIR:-$repo/build/default}
case $build in /*) ;; *) build=$repo/$build ;; esac
work=${WORK_DIR:-/tmp/tarnwick-bench/cold}
runs=${RUNS:-5}
entries=${ENTRIES:-100000}

scan=$build/cli/tarnwick-scan
make_tree=$build/bench/tarnwick-make-tree
cheapest=$build/bench/tarnwick-cheapest-loop

if [ "$(id -u)" -ne 0 ]; then
  echo "cold.sh: run as root (it mounts images and drops the kernel's caches)" >&2
  exit 2
fi
for tool in "$scan" "$make_tree" "$cheapest"; do
  [ -x "$tool" ] || { echo "cold.sh: $tool is missing; build first" >&2; exit 2; }
done
for tool in hyperfine bfs fdfind find jq mkfs.ext4 mkntfs ntfs-3g; do
  command -v "$tool" >/dev/null || {
    echo "cold.sh: $tool is missing (Debian: apt-get install hyperfine bfs fd-find jq e2fsprogs ntfs-3g)" >&2
    exit 2
  }
done

mkdir -p "$work"
mounted=()
cleanup() { for m in "${mounted[@]}"; do umount "$m" 2>/dev/null || true; done; }
trap cleanup EXIT

# prepare KIND: makes (once) and mounts the image of file system KIND; sets $tree to the tree in it.
prepare() {
  local kind=$1 image="$work/$1.img" mnt="$work/$1"
  mkdir -p "$mnt"
  if [ ! -e "$image.ready" ]; then
    rm -f "$image"
    truncate -s 2G "$image"
    case $kind in
      ext4) mkfs.ext4 -q -F "$image" ;;
      ntfs) mkntfs -q -F -f "$image" >/dev/null ;;
    esac
  fi
  case $kind in
    ext4) mount -o loop "$image" "$mnt" ;;
    ntfs) ntfs-3g -o loop,streams_interface=xattr "$image" "$mnt" ;;
  esac
  mounted+=("$mnt")
  if [ ! -e "$image.ready" ]; then
    echo "Building the $kind tree ($entries entries)..." >&2
    "$make_tree" --entries "$entries" --fanout 4 --dir-share 0.1 --hidden 0.02 --seed 1 "$mnt/tree" >&2
    sync
    touch "$image.ready"
  fi
  tree=$mnt/tree
}

results=$(mktemp -d)
trap 'cleanup; rm -rf "$results"' EXIT
drop="sync; echo 3 > /proc/sys/vm/drop_caches"

echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(uname -sr)"
for kind in ext4 ntfs; do
  prepare "$kind"
  echo
  echo "== $kind, caches dropped before every run: $tree"
  hyperfine --style basic --runs "$runs" --prepare "$drop" \
    --export-json "$results/$kind.json" \
    -n tarnwick-scan "'$scan' '$tree' >/dev/null 2>&1" \
    -n tarnwick-scan-1-reader "TARNWICK_READERS=1 '$scan' '$tree' >/dev/null 2>&1" \
    -n cheapest-loop "'$cheapest' '$tree' >/dev/null" \
    -n find "find '$tree' >/dev/null" \
    -n fdfind-H-I "fdfind -H -I . '$tree' >/dev/null" \
    -n bfs-xattrname "bfs '$tree' -xattrname user.DOSATTRIB >/dev/null" >/dev/null
  echo "| command | wall mean ± σ (s) | min … max (s) | wall ÷ cheapest loop |"
  echo "| --- | --- | --- | --- |"
  jq -r '
    (.results[] | select(.command == "cheapest-loop")) as $base
    | .results[] | [.command, .mean, .stddev, .min, .max, .mean / $base.mean] | @tsv
  ' "$results/$kind.json" |
    awk -F'\t' '{ printf "| `%s` | %.3f ± %.3f | %.3f … %.3f | %.2f |\n", $1, $2, $3, $4, $5, $6 }'
done
