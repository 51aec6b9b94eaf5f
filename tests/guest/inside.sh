#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the guest's test binary inside the test guest (see run.sh): starts a
# Samba server on the guest's loopback address only, with a share that keeps
# DOS attributes, then runs the tests. Its exit status is theirs.
#
#   inside.sh GUEST_TESTS [GTEST-ARGS...]
set -euo pipefail

tests=$1
shift

samba=/tmp/tarnwick-samba
share=/tmp/tarnwick-share
mkdir -p "$samba"/{private,lock,state,cache,run,ncalrpc} "$share"
cat > "$samba/smb.conf" <<CONF
[global]
  interfaces = 127.0.0.1
  bind interfaces only = yes
  smb ports = 445
  disable netbios = yes
  server role = standalone server
  passdb backend = tdbsam
  private dir = $samba/private
  lock directory = $samba/lock
  state directory = $samba/state
  cache directory = $samba/cache
  pid directory = $samba/run
  ncalrpc dir = $samba/ncalrpc
  log file = $samba/log
  load printers = no
  printcap name = /dev/null
  disable spoolss = yes
[tarnwick]
  path = $share
  read only = no
  store dos attributes = yes
  map hidden = no
  map system = no
  map archive = no
  map readonly = no
CONF

smbd_pid=
if command -v smbd >/dev/null && command -v mount.cifs >/dev/null; then
  printf 'tarnwick\ntarnwick\n' | smbpasswd -c "$samba/smb.conf" -s -a root >/dev/null
  # A session of its own: smbd's end never reaches this script.
  setsid smbd --foreground --no-process-group --configfile="$samba/smb.conf" < /dev/null > "$samba/smbd.out" 2>&1 &
  smbd_pid=$!
  for _ in $(seq 1 100); do
    if (echo > /dev/tcp/127.0.0.1/445) 2>/dev/null; then break; fi
    sleep 0.2
  done
  export TARNWICK_GUEST_SHARE=$share TARNWICK_GUEST_SHARE_UNC=//127.0.0.1/tarnwick
else
  echo "inside.sh: smbd or mount.cifs is missing: the share's tests skip"
fi

status=0
TARNWICK_GUEST=1 "$tests" "$@" || status=$?
if [[ -n "$smbd_pid" ]]; then
  kill "$smbd_pid" 2>/dev/null || true
  if ((status != 0)); then echo "--- smbd log"; tail -n 30 "$samba/log" 2>/dev/null || true; fi
fi
exit "$status"
