#!/usr/bin/env bash
# The machine's print system as a test run could change it: the system's scheduler, its queues
# and default destination, and the files under /etc/cups.  "kaydet FILE" records it before the
# tests; "karsilastir FILE" records it again after them and fails on any difference.
set -uo pipefail

# Schedulers of the machine, not the private ones tests start in temporary folders.
sistem_zamanlayicilari() {
  ps -C cupsd -o args= 2>/dev/null | grep -v '/selvaran-cups-' | sort
}

durum() {
  echo "## scheduler"
  sistem_zamanlayicilari
  # Asked only of a scheduler already running: asking wakes one that starts on demand.
  if [ -n "$(sistem_zamanlayicilari)" ]; then
    echo "## destinations"
    env -u CUPS_SERVER -u CUPS_SERVERROOT -u PRINTER -u LPDEST lpstat -v -d 2>&1 | sort
  fi
  echo "## /etc/cups"
  find /etc/cups -printf '%p %M %u %g %s %T@\n' 2>&1 | sort
}

case "${1:-}" in
  kaydet)
    durum >"$2"
    ;;
  karsilastir)
    if ! diff -u "$2" <(durum); then
      echo "The tests changed the machine's print system (above: before, after)." >&2
      exit 1
    fi
    ;;
  *)
    echo "usage: $0 kaydet|karsilastir FILE" >&2
    exit 2
    ;;
esac
