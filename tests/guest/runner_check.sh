#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The guest runner must never pass silently: a command that fails inside the
# guest, and a guest that powers off without reporting, are both failures.
set -uo pipefail
here=$(dirname "$(readlink -f "$0")")
failures=0

expect_failure() {
  local what=$1
  shift
  "$here/run.sh" -- "$@" > /tmp/tarnwick-runner-check.log 2>&1
  local status=$?
  if ((status == 77)); then
    cat /tmp/tarnwick-runner-check.log
    exit 77
  fi
  if ((status != 1)); then
    echo "FAIL: $what: the runner answered $status, not 1"
    cat /tmp/tarnwick-runner-check.log
    failures=$((failures + 1))
  else
    echo "ok: $what: $(tail -n 1 /tmp/tarnwick-runner-check.log)"
  fi
}

expect_failure "a failing command" sh -c 'echo "[  FAILED  ] Inner.Test"; exit 1'
# Power off at once, before the guest's init can report anything.
expect_failure "a guest that never reports" sh -c 'echo o > /proc/sysrq-trigger; sleep 60'
rm -f /tmp/tarnwick-runner-check.log
exit $((failures > 0))
