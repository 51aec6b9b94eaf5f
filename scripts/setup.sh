#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Tarnwick needs to build, run and test on Debian 12, when it is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libmount-dev libblkid-dev qt6-base-dev libgl-dev qt6-svg-dev libqt6svg6
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 attr ntfs-3g xvfb xauth xdotool imagemagick
  desktop-file-utils appstream dpkg-dev file lintian
  g++-mingw-w64-x86-64 g++-mingw-w64-i686 wine64 wine googletest fonts-wine
  qemu-system-x86 busybox-static cpio xz-utils dosfstools exfatprogs mtools
  samba cifs-utils python3-samba ccache clang-format
  python3 bash-completion zsh
  nsis
  # The UI tests' private session bus, with a stand-in file manager on it.
  dbus-daemon
  # scripts/build-qt-mingw.sh: Qt's sources unpacked, its build scripts, and
  # the host's Qt tools (moc, rcc, uic) that the cross build uses.
  perl xz-utils qt6-base-dev-tools qt6-svg-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  # Samba comes only for the test guest, which starts its own smbd on the
  # guest's loopback: the install must not start servers on this machine.
  policy=/usr/sbin/policy-rc.d
  if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' | "${sudo_cmd[@]}" tee "$policy" >/dev/null
    "${sudo_cmd[@]}" chmod 755 "$policy"
    trap '"${sudo_cmd[@]}" rm -f "$policy"' EXIT
  fi
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The test guest (tests/guest) boots Debian's own kernel under QEMU. Debian 12's
# kernel has no ntfs3 driver; the backported one has. The guest makes its own
# initramfs (INITRD=No), and no boot loader is installed or touched: the
# kernel is only a file for QEMU here.
have_ntfs3_kernel() {
  local dir
  for dir in /lib/modules/*/; do
    [ -r "/boot/vmlinuz-$(basename "$dir")" ] && [ -n "$(find "$dir" -name 'ntfs3.ko*' -print -quit 2>/dev/null)" ] && return 0
  done
  return 1
}
if ! have_ntfs3_kernel; then
  echo "Installing: linux-image-amd64 from bookworm-backports (the test guest's kernel)"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  backports=/etc/apt/sources.list.d/debian-backports.sources
  if ! grep -rqs bookworm-backports /etc/apt/sources.list /etc/apt/sources.list.d/; then
    # The machine's own Debian mirror, the one its bookworm packages come from.
    mirror=$(grep -hoE 'https?://[^ ]+/debian/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/* 2>/dev/null |
      head -n 1 | tr -d ' ')
    printf '%s\n' 'Types: deb' "URIs: $mirror" 'Suites: bookworm-backports' \
      'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
      "${sudo_cmd[@]}" tee "$backports" > /dev/null
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" env INITRD=No DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends -t bookworm-backports linux-image-amd64
fi
