#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The idle cost of `tarnwick --watch`: CPU time and wake-ups over a quiet
# minute, with a private session bus and the offscreen platform (no tray, so
# the notifications would go over the bus, as on a desktop without one).
#
#   bench/watch_idle.sh TARNWICK_EXE [SECONDS]
#
# Wake-ups are the context switches of all the process's threads: each time a
# thread that waits (in poll) is woken, it counts one voluntary switch.
set -euo pipefail
exe=${1:?usage: watch_idle.sh TARNWICK_EXE [SECONDS]}
seconds=${2:-60}
work=$(mktemp -d)
trap 'kill "$watcher" "$bus" 2>/dev/null || true; rm -rf "$work"' EXIT
cat > "$work/bus.conf" <<'CONF'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>
<allow own="*"/></policy></busconfig>
CONF
dbus-daemon --nofork --print-address=1 --config-file="$work/bus.conf" > "$work/address" 2> /dev/null &
bus=$!
for _ in $(seq 50); do [ -s "$work/address" ] && break; sleep 0.1; done
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/address")
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$work/config
"$exe" --watch 2> "$work/stderr" &
watcher=$!
sleep 3  # start-up done
if ! kill -0 "$watcher" 2> /dev/null; then
  echo "tarnwick --watch ended: $(cat "$work/stderr")" >&2
  exit 1
fi

tick=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$watcher/stat"; }
switches() {
  cat /proc/"$watcher"/task/*/status |
    awk '/^voluntary_ctxt_switches/ {v += $2} /^nonvoluntary_ctxt_switches/ {n += $2} END {print v, n}'
}
# Mount-table changes wake the watcher by design: they are counted beside.
findmnt --poll -n -o ACTION,TARGET > "$work/mounts" 2> /dev/null &
poller=$!
cpu0=$(cpu); read -r vol0 nonvol0 < <(switches)
sleep "$seconds"
cpu1=$(cpu); read -r vol1 nonvol1 < <(switches)
kill "$poller" 2> /dev/null || true
threads=$(ls /proc/"$watcher"/task | wc -l)
rss=$(awk '/^VmRSS/ {print $2}' /proc/"$watcher"/status)
echo "idle seconds:            $seconds"
echo "CPU time (user+system):  $(( (cpu1 - cpu0) * 1000 / tick )) ms"
echo "wake-ups (voluntary):    $(( vol1 - vol0 ))"
echo "involuntary switches:    $(( nonvol1 - nonvol0 ))"
echo "mount-table changes:      $(grep -c . "$work/mounts" || true)"
echo "threads:                 $threads"
echo "resident memory:         $rss KiB"
