#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Tarnwick needs on Debian 12, when it is missing.
#
#   setup.sh          what building and running the program needs
#   setup.sh --tests  that, and what the tests need besides: the Windows
#                     cross compilers and Wine, QEMU and the volume tools of
#                     the test guest, Samba, NSIS, the packaging checkers;
#                     and the test guest's kernel, unpacked into the cache
#
# It never touches the machine's boot: the guest's kernel is a file for QEMU
# in ~/.cache/tarnwick (TARNWICK_CACHE moves it), not an installed package.
# It may run as root or through sudo, any number of times.
set -euo pipefail

with_tests=no
case "${1:-}" in
  "") ;;
  --tests) with_tests=yes ;;
  *)
    echo "usage: $0 [--tests]" >&2
    exit 2
    ;;
esac

program_packages=(
  g++ cmake ninja-build pkg-config
  libmount-dev libblkid-dev qt6-base-dev libgl-dev qt6-svg-dev libqt6svg6
  # The layout is measured in Liberation (the metric twin of Arial).
  fonts-liberation2
  # The translations: lupdate and lrelease with their CMake functions, Qt's
  # own texts in each language, and the fonts for the scripts Liberation
  # lacks (Noto for Arabic and Devanagari, Noto CJK for Chinese).
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-noto-core fonts-noto-cjk
  # cpack -G DEB finds the libraries' packages with dpkg-shlibdeps.
  dpkg-dev file
)
# Without a display, scripts/run.sh starts the program on a virtual one.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  program_packages+=(xvfb xauth)
fi

test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev googletest
  ccache clang-format python3 bash-completion zsh
  attr ntfs-3g e2fsprogs mount xvfb xauth xdotool imagemagick
  # The UI tests' private session bus, with a stand-in file manager on it.
  dbus-daemon
  # The package and its checkers.
  desktop-file-utils appstream lintian
  # Windows: the cross compilers, Wine to run the tests, NSIS for the installer.
  g++-mingw-w64-x86-64 g++-mingw-w64-i686 wine64 wine fonts-wine nsis
  # scripts/build-qt-mingw.sh: Qt's sources unpacked, its build scripts, and
  # the host's Qt tools (moc, rcc, uic) that the cross build uses.
  perl xz-utils qt6-base-dev-tools
  # The test guest: QEMU, its initramfs, the volumes it makes and their peers;
  # depmod indexes the unpacked kernel's modules.
  qemu-system-x86 busybox-static cpio kmod dosfstools exfatprogs mtools
  samba cifs-utils python3-samba
  # A second reader of the shortcut files the tests write.
  liblnk-utils
  # The check of a new machine builds a fresh Debian root.
  mmdebstrap
)

packages=("${program_packages[@]}")
if [ "$with_tests" = yes ]; then packages+=("${test_packages[@]}"); fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The same name may stand in both lists.
if ((${#missing[@]})); then
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
fi

# Set-ups before this one added a backports source only for the test guest's
# kernel; that source is the project's own, so it goes, once the exact text
# it wrote is found. A kernel they installed stays: see the README.
old_backports=/etc/apt/sources.list.d/debian-backports.sources
apt_sources_changed=no
if [ -f "$old_backports" ] && [ "$(grep -c . "$old_backports")" -eq 5 ] &&
  grep -qx 'Suites: bookworm-backports' "$old_backports" &&
  grep -qx 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' "$old_backports"; then
  echo "Removing $old_backports (written by an earlier set-up)"
  "${sudo_cmd[@]}" rm -f "$old_backports"
  apt_sources_changed=yes
fi

if ((${#missing[@]})) || [ "$apt_sources_changed" = yes ]; then
  "${sudo_cmd[@]}" apt-get update -qq
fi
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  # Samba comes only for the test guest, which starts its own smbd on the
  # guest's loopback: the install must not start servers on this machine.
  policy=/usr/sbin/policy-rc.d
  if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' | "${sudo_cmd[@]}" tee "$policy" >/dev/null
    "${sudo_cmd[@]}" chmod 755 "$policy"
    trap '"${sudo_cmd[@]}" rm -f "$policy"' EXIT
  fi
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$with_tests" = yes ]; then
  "$(dirname "$0")/guest-kernel.sh"
fi
