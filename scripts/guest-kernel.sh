#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the test guest's kernel into the project's cache: Debian 12's backported
# kernel (6.12, which has the ntfs3 driver Debian 12's own kernel lacks),
# downloaded as a package and unpacked, never installed. Nothing is written to
# /boot, /lib/modules or the machine's apt sources.
#
#   guest-kernel.sh              unpacks it unless it is there
#   guest-kernel.sh --print-dir  prints where it is (unpacked or not)
#
# The kernel lands in ~/.cache/tarnwick/guest-kernel/{boot,lib/modules};
# TARNWICK_CACHE moves the cache. tests/guest/run.sh boots it from there.
set -euo pipefail

cache=${TARNWICK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarnwick}
dest=$cache/guest-kernel

if [ "${1:-}" = --print-dir ]; then
  echo "$dest"
  exit 0
fi
if [ -e "$dest/.tarnwick-complete" ]; then
  exit 0
fi

# The machine's own Debian mirror, the one its bookworm packages come from,
# from the deb822 sources, the classic list, or both; either may be missing.
mirror=$(
  shopt -s nullglob
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
    [ -r "$f" ] || continue
    sed -nE -e 's/^[[:space:]]*URIs:[[:space:]]*//p' \
      -e 's/^[[:space:]]*deb[[:space:]]+(\[[^]]*\][[:space:]]+)?//p' "$f" | tr ' \t' '\n\n'
  done | grep -E '^https?://.*/debian/?$' | head -n 1 || true
)
if [ -z "$mirror" ]; then
  echo "guest-kernel.sh: no Debian mirror found in /etc/apt/sources.list{,.d}" >&2
  exit 1
fi

# An apt of its own for this one download: its own source list, package lists
# and cache, so the machine's sources stay as they are.
apt_dir=$cache/guest-kernel-apt
rm -rf "$apt_dir" && mkdir -p "$apt_dir"/{parts,lists/partial,cache/archives/partial,download}
echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm-backports main" \
  >"$apt_dir/sources.list"
apt_options=(
  -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts="$apt_dir/parts"
  -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
  -o Debug::NoLocking=1
)
# apt's unprivileged download user cannot reach a cache in root's home.
if [ "$(id -u)" -eq 0 ]; then apt_options+=(-o APT::Sandbox::User=root); fi

echo "Downloading the test guest's kernel (linux-image-amd64 from bookworm-backports) into $dest"
apt-get "${apt_options[@]}" update -qq
# The meta package names the versioned image; that one holds the kernel.
image=$(apt-cache "${apt_options[@]}" depends linux-image-amd64 |
  sed -nE 's/^[[:space:]]*Depends:[[:space:]]*(linux-image-[0-9][^[:space:]]*)$/\1/p' | head -n 1)
if [ -z "$image" ]; then
  echo "guest-kernel.sh: bookworm-backports names no kernel image for linux-image-amd64" >&2
  exit 1
fi
(cd "$apt_dir/download" && apt-get "${apt_options[@]}" download -qq "$image")

unpacked=$dest.tmp
rm -rf "$unpacked" && mkdir -p "$unpacked"
dpkg-deb -x "$apt_dir"/download/*.deb "$unpacked"
release=
for dir in "$unpacked"/lib/modules/*/; do release=$(basename "$dir"); done
if [ -z "$release" ] || [ ! -r "$unpacked/boot/vmlinuz-$release" ]; then
  echo "guest-kernel.sh: $image holds no kernel image with modules" >&2
  exit 1
fi
# The package leaves the module index to its install script; make it here.
depmod_cmd=$(command -v depmod || echo /sbin/depmod)
"$depmod_cmd" -b "$unpacked" "$release"
echo "$release" >"$unpacked/.tarnwick-complete"
rm -rf "$dest" && mv "$unpacked" "$dest"
rm -rf "$apt_dir"
echo "Test guest kernel $release unpacked into $dest"
