#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the README's front door on a machine that has never seen the project:
# a minimal Debian 12 root (mmdebstrap --variant=minbase, from this machine's
# own mirror, with Debian 12's default deb822 sources and nothing else: no
# sources.list, no deb-src, no kernel), the checkout copied in, and a command
# run there with chroot.
#
#   check-new-machine.sh                set-up, build and start the program
#                                       as scripts/run.sh does
#   check-new-machine.sh --tests        the whole test command there
#   --setup-script FILE                 FILE in place of scripts/setup.sh
#                                       (to show that a set-up that forgets
#                                       a package fails here)
#
# By default it also checks that nothing installed a kernel package or wrote
# to /boot. Needs root (mmdebstrap, chroot, bind mounts); exits 77 without it,
# and inside a root it made itself. The bootstrapped root is cached in
# ~/.cache/tarnwick/new-root (TARNWICK_CACHE moves it), so a run costs the
# installs, not the bootstrap; each run starts from a fresh copy of it.
set -euo pipefail

mode=program
setup_script=
while (($#)); do
  case "$1" in
    --tests) mode=tests ;;
    --setup-script)
      setup_script=$(realpath "$2")
      shift
      ;;
    *)
      echo "usage: $0 [--tests] [--setup-script FILE]" >&2
      exit 2
      ;;
  esac
  shift
done

skip() {
  echo "SKIP: the new-machine check: $*"
  exit 77
}
[ -z "${TARNWICK_IN_NEW_ROOT:-}" ] || skip "already inside a new root"
[ "$(id -u)" -eq 0 ] || skip "it needs root (mmdebstrap, chroot and bind mounts)"
command -v mmdebstrap >/dev/null || skip "mmdebstrap is not installed (scripts/setup.sh --tests installs it)"

checkout=$(cd "$(dirname "$0")/.." && pwd)
cache=${TARNWICK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarnwick}/new-root
mkdir -p "$cache"
exec 9>"$cache/lock"
flock 9 # one check at a time: they share the bootstrap and the work folder

started=$(date +%s)
say() { echo "[check-new-machine $(($(date +%s) - started))s] $*"; }

# This machine's mirrors, from whichever form its sources are in.
uris=$(
  shopt -s nullglob
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
    [ -r "$f" ] || continue
    sed -nE -e 's/^[[:space:]]*URIs:[[:space:]]*//p' \
      -e 's/^[[:space:]]*deb[[:space:]]+(\[[^]]*\][[:space:]]+)?//p' "$f" | tr ' \t' '\n\n'
  done
)
mirror=$(grep -E '^https?://.*/debian/?$' <<<"$uris" | head -n 1 || true)
security=$(grep -E '^https?://.*/debian-security/?$' <<<"$uris" | head -n 1 || true)
[ -n "$mirror" ] || {
  echo "check-new-machine.sh: no Debian mirror in this machine's apt sources" >&2
  exit 1
}

base=$cache/bookworm-minbase.tar
if [ ! -s "$base" ]; then
  say "bootstrapping a minimal Debian 12 root from $mirror"
  sources=$(mktemp)
  {
    printf 'Types: deb\nURIs: %s\nSuites: bookworm bookworm-updates\nComponents: main\n' "$mirror"
    printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
    if [ -n "$security" ]; then
      printf '\nTypes: deb\nURIs: %s\nSuites: bookworm-security\nComponents: main\n' "$security"
      printf 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n'
    fi
  } >"$sources"
  # How this machine reaches its mirror (a proxy, a snapshot's dates) holds
  # for the new root too.
  aptopts=()
  for f in /etc/apt/apt.conf.d/*; do
    grep -qE '^[[:space:]]*Acquire::(http|https|Check-Valid-Until|Check-Date)' "$f" 2>/dev/null &&
      aptopts+=(--aptopt="$f")
  done
  mmdebstrap --variant=minbase --format=tar --quiet "${aptopts[@]}" \
    --customize-hook='rm -f "$1/etc/apt/sources.list"' \
    --customize-hook="upload $sources /etc/apt/sources.list.d/debian.sources" \
    --customize-hook='chmod 644 "$1/etc/apt/sources.list.d/debian.sources"' \
    bookworm "$base.tmp" "deb $mirror bookworm main" "deb $mirror bookworm-updates main"
  mv "$base.tmp" "$base"
  rm -f "$sources"
fi

root=$cache/root
mounts=()
unbind() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount -R "${mounts[$i]}" 2>/dev/null || umount -lR "${mounts[$i]}" 2>/dev/null || true
  done
  mounts=()
}
trap unbind EXIT
# A run that was killed may have left its mounts: never delete through them.
if [ -d "$root" ]; then
  while read -r target; do umount -lR "$target" 2>/dev/null || true; done < <(
    findmnt -rn -o TARGET | grep -F "$root/" | sort -r
  )
  if findmnt -rn -o TARGET | grep -qF "$root/"; then
    echo "check-new-machine.sh: $root still has mounts" >&2
    exit 1
  fi
  rm -rf --one-file-system "$root"
fi
mkdir -p "$root"
tar -xf "$base" -C "$root"

say "copying the checkout into the new root"
mkdir -p "$root/src/tarnwick"
(cd "$checkout" && git ls-files -z -co --exclude-standard | tar --null -T - --ignore-failed-read -cf -) |
  tar -xf - -C "$root/src/tarnwick"
if [ -n "$setup_script" ]; then
  install -m 755 "$setup_script" "$root/src/tarnwick/scripts/setup.sh"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
touch "$root/etc/tarnwick-new-root"

bind() { # bind SOURCE TARGET_IN_ROOT
  mkdir -p "$root$2"
  mount --rbind "$1" "$root$2"
  mount --make-rslave "$root$2"
  mounts+=("$root$2")
}
bind /proc /proc
bind /sys /sys
bind /dev /dev
# Downloaded packages are kept between runs: the mirror's files, not the machine's state.
mkdir -p "$cache/archives"
bind "$cache/archives" /var/cache/apt/archives

case "$mode" in
  program)
    # What scripts/run.sh does, with the program's start bounded: it must
    # still be running after ten seconds on the virtual display.
    command='scripts/setup.sh
      cmake --preset program >/dev/null
      cmake --build --preset program
      status=0
      timeout 10 xvfb-run -a build/program/ui/tarnwick || status=$?
      if [ "$status" -ne 124 ]; then echo "tarnwick ended with status $status" >&2; exit 1; fi
      build/program/cli/tarnwick-scan --drives >/dev/null'
    ;;
  tests) command='scripts/test.sh' ;;
esac

say "running in the new root: ${command//$'\n'/; }"
status=0
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 TERM=dumb TARNWICK_IN_NEW_ROOT=1 \
  /bin/bash -c "set -euo pipefail; cd /src/tarnwick; $command" || status=$?

if [ "$status" -eq 0 ]; then
  # Set-up never touches the machine's boot.
  kernels=$(chroot "$root" dpkg-query -W -f='${Package} ${Status}\n' 'linux-image-*' 2>/dev/null |
    grep ' installed$' || true)
  if [ -n "$kernels" ] || [ -n "$(ls -A "$root/boot" 2>/dev/null)" ]; then
    echo "check-new-machine.sh: the set-up installed a kernel or wrote to /boot: $kernels" >&2
    ls -A "$root/boot" >&2 || true
    status=1
  fi
fi
unbind
say "done: status $status"
exit "$status"
