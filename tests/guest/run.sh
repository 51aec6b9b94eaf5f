#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command inside a small QEMU guest that boots the distribution's own
# kernel, so that tests reach real kernel drivers this machine may lack
# (vfat, msdos, exfat, ntfs3, cifs, loop).
#
#   tests/guest/run.sh -- COMMAND [ARG...]
#
# The guest sees this machine's root read-only (9p) and runs COMMAND there,
# chrooted, with a fresh tmpfs on /tmp, /run, /var/tmp and Samba's state
# folders, and no network device but its own loopback. The command's output
# goes to the serial console; its exit status comes back on one marker line.
#
# Exit status: 0 when COMMAND succeeded in the guest, 1 when it failed or the
# guest gave no result (crash, timeout), 77 when QEMU or a kernel is missing.
#
# Environment: TARNWICK_GUEST_KERNEL (a kernel release; the newest with an image
# and modules is taken otherwise, the cache's before the machine's), TARNWICK_GUEST_TIMEOUT
# (seconds, default 900), TARNWICK_GUEST_KEEP (keep the work folder).
set -euo pipefail

skip() { echo "SKIP: $*"; exit 77; }

[[ "${1:-}" == "--" ]] || { echo "usage: $0 -- COMMAND [ARG...]" >&2; exit 2; }
shift
(($# > 0)) || { echo "usage: $0 -- COMMAND [ARG...]" >&2; exit 2; }

qemu=$(command -v qemu-system-x86_64 || true)
[[ -n "$qemu" ]] || skip "qemu-system-x86_64 is not installed (package qemu-system-x86)"
busybox=/bin/busybox
# grep reads the whole list: with -q it could stop early and, under pipefail,
# busybox's broken pipe would read as "no busybox".
[[ -x "$busybox" ]] && "$busybox" --list 2>/dev/null | grep -x insmod >/dev/null ||
  skip "no static busybox at $busybox (package busybox-static)"
command -v cpio >/dev/null || skip "cpio is not installed"

# The kernel: a release with both its image and its modules, first from the
# project's cache (scripts/guest-kernel.sh unpacks it there), then from the
# machine's own /boot and /lib/modules.
kernel_roots=("$("$(dirname "$0")/../../scripts/guest-kernel.sh" --print-dir)" "")
kernel_release=${TARNWICK_GUEST_KERNEL:-}
kernel_root=
found=no
for candidate_root in "${kernel_roots[@]}"; do
  for dir in $(ls -d "$candidate_root"/lib/modules/*/ 2>/dev/null | sort -V -r); do
    release=$(basename "$dir")
    [[ -z "$kernel_release" || "$release" == "$kernel_release" ]] || continue
    if [[ -r "$candidate_root/boot/vmlinuz-$release" && -r "$dir/modules.dep" ]]; then
      kernel_release=$release
      kernel_root=$candidate_root
      found=yes
      break 2
    fi
  done
done
[[ "$found" == yes ]] ||
  skip "no kernel image with modules (scripts/guest-kernel.sh unpacks one into the cache)"
vmlinuz=$kernel_root/boot/vmlinuz-$kernel_release
moddir=$kernel_root/lib/modules/$kernel_release
[[ -r "$vmlinuz" && -r "$moddir/modules.dep" ]] || skip "kernel $kernel_release is not complete"

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-guest.XXXXXX")
cleanup() { [[ -n "${TARNWICK_GUEST_KEEP:-}" ]] || rm -rf "$work"; }
trap cleanup EXIT

# --- the initramfs: busybox, the modules with their dependencies, /init ---
root=$work/initramfs
mkdir -p "$root"/{bin,dev,proc,sys,host,lib/modules}
cp "$busybox" "$root/bin/busybox"
ln -s busybox "$root/bin/sh"

# The modules the guest needs, as paths relative to $moddir, dependencies
# first; a name that is built in (or absent) needs nothing.
declare -A loaded=()
order=()
add_module_path() {
  local path=$1 dep
  [[ -z "${loaded[$path]:-}" ]] || return 0
  loaded[$path]=1
  for dep in $(awk -v p="$path:" '$1 == p { for (i = 2; i <= NF; i++) print $i }' "$moddir/modules.dep"); do
    add_module_path "$dep"
  done
  order+=("$path")
}
add_module() {
  local name=$1 path soft
  path=$(awk -F: -v n="$name" '{ f = $1; sub(".*/", "", f); sub("\\.ko(\\.[a-z]+)?$", "", f);
                                 gsub("-", "_", f); if (f == n) { print $1; exit } }' "$moddir/modules.dep")
  [[ -n "$path" ]] || return 0
  # Soft dependencies: the crypto the cifs client asks for when it signs.
  for soft in $(awk -v n="$name" '$1 == "softdep" && $2 == n { for (i = 3; i <= NF; i++) if ($i !~ /:$/) print $i }' \
      "$moddir/modules.softdep" 2>/dev/null); do
    add_module "$soft"
  done
  add_module_path "$path"
}
# gcm(aes) needs ghash and seqiv: the cifs client sets up SMB3 encryption on every mount.
for m in virtio_pci 9pnet_virtio 9p overlay loop fat vfat msdos exfat ntfs3 nls_utf8 nls_cp437 nls_ascii \
         nls_iso8859_1 ghash_generic seqiv cifs; do
  add_module "$m"
done
: > "$root/modules"
for path in "${order[@]}"; do
  out=$root/lib/modules/$(basename "$path" | sed -E 's/\.(xz|zst|gz)$//')
  case "$path" in
    *.xz) xz -dc "$moddir/$path" > "$out" ;;
    *.zst) zstd -qdc "$moddir/$path" > "$out" ;;
    *.gz) gzip -dc "$moddir/$path" > "$out" ;;
    *) cp "$moddir/$path" "$out" ;;
  esac
  echo "/lib/modules/$(basename "$out")" >> "$root/modules"
done

# The command, quoted for the guest's shell.
printf '%q ' "$@" > "$root/command"
printf '%q' "$PWD" > "$root/workdir"

cat > "$root/init" <<'EOF'
#!/bin/sh
# The guest's first process: load the drivers, reach the host's root, run the
# command in it, report its status on the console and power off.
/bin/busybox --install -s /bin
export PATH=/bin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
while read -r module; do insmod "$module" 2>/dev/null || echo "guest: cannot load $module"; done < /modules
# Only the loopback interface exists; it is the guest's whole network.
ip link set lo up
mount -t 9p -o ro,trans=virtio,version=9p2000.L,cache=loose,msize=512000 hostroot /host
mount -t proc proc /host/proc
mount -t sysfs sysfs /host/sys
mount -t devtmpfs devtmpfs /host/dev
mkdir -p /host/dev/pts /host/dev/shm 2>/dev/null
mount -t devpts devpts /host/dev/pts 2>/dev/null
mount -t tmpfs -o mode=1777 tmpfs /host/dev/shm
# /tmp, /run and /var/tmp become writable over what the host has there, so a
# checkout or build that lies in them stays visible: an overlay with its upper
# layer in the guest's memory, or a plain tmpfs where overlays are missing.
mkdir -p /scratch
mount -t tmpfs -o size=1g tmpfs /scratch
for entry in /tmp:1777 /run:0755 /var/tmp:1777; do
  dir=${entry%%:*} mode=${entry##*:}
  [ -d "/host$dir" ] || continue
  layer=/scratch$dir
  mkdir -p "$layer/upper" "$layer/work"
  chmod "$mode" "$layer/upper"
  mount -t overlay overlay -o "lowerdir=/host$dir,upperdir=$layer/upper,workdir=$layer/work" "/host$dir" ||
    mount -t tmpfs -o "mode=$mode,size=1g" tmpfs "/host$dir"
done
for dir in /var/lib/samba /var/cache/samba /var/log/samba; do
  [ -d "/host$dir" ] && mount -t tmpfs -o mode=0755 tmpfs "/host$dir"
done
cmd=$(cat /command)
workdir=$(cat /workdir)
chroot /host /bin/bash -c "cd $workdir 2>/dev/null; export HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin TMPDIR=/tmp; $cmd" < /dev/console
status=$?
sync
echo "tarnwick-guest-status: $status"
poweroff -f
EOF
chmod +x "$root/init"
(cd "$root" && find . | cpio -o -H newc --quiet) > "$work/initramfs.cpio"

# --- the machine ---
# no_timer_check: an emulated machine on a busy host is slow to show its timer
# interrupt, and the kernel would give up on booting.
accel=(-accel tcg,thread=multi -cpu max)
if [[ -r /dev/kvm && -w /dev/kvm ]]; then accel=(-accel kvm -cpu host); fi
console=$work/console.log
status=0
timeout --foreground -k 10 "${TARNWICK_GUEST_TIMEOUT:-900}" \
  "$qemu" -nodefaults -no-user-config -machine pc "${accel[@]}" -smp 2 -m 1536 \
    -display none -nic none -no-reboot -serial stdio \
    -kernel "$vmlinuz" -initrd "$work/initramfs.cpio" \
    -append "console=ttyS0 quiet loglevel=3 panic=-1 no_timer_check rdinit=/init" \
    -virtfs local,path=/,mount_tag=hostroot,security_model=none,readonly=on,multidevs=remap \
    < /dev/null | tr -d '\r' | tee "$console" || status=$?

result=$(sed -n 's/^tarnwick-guest-status: \([0-9]*\)$/\1/p' "$console" | tail -n 1)
if [[ -z "$result" ]]; then
  echo "FAIL: the guest gave no result (QEMU exit $status)"
  exit 1
fi
if [[ "$result" != 0 ]]; then
  echo "FAIL: the command failed in the guest (exit $result)"
  exit 1
fi
echo "PASS: the command succeeded in the guest"
