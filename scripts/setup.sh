#!/usr/bin/env bash
# Installs what one purpose needs (run, test, bench or fuzz; see debian_packages.sh): the
# missing Debian packages through apt, then the Quran data packages through npm from the
# lockfile.  Quick when everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/debian_packages.sh "${1:-run}"

stamp=node_modules/.selvaran-lock
if [ ! -f "$stamp" ] || ! cmp -s package-lock.json "$stamp"; then
  echo "Installing the data packages (npm ci)"
  npm ci --no-audit --no-fund --loglevel=error
  cp package-lock.json "$stamp"
fi
