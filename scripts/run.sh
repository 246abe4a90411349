#!/usr/bin/env bash
# Starts the program, or says plainly why it cannot be shown.
set -euo pipefail
program="$1"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'MSG'
Selvaran bir masaüstü programıdır ve bir ekran (DISPLAY) gerektirir.
Selvaran is a desktop program and needs a display: no DISPLAY or WAYLAND_DISPLAY is set.
To run it without a screen, use a virtual one:
    xvfb-run -a make run
MSG
  exit 1
fi
exec "$program" "${@:2}"
