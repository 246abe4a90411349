#!/usr/bin/env bash
# Installs the Debian packages one purpose needs and are missing:
#   run    building and running the program (`make run`, `make install`)
#   test   run, plus what the tests and the package checks use (`make test`, `make test-san`)
#   bench  run, plus Google Benchmark
#   fuzz   run, plus clang and its libFuzzer runtime
# --list prints the packages a machine without any of them would get, and changes nothing.
#
# It never removes or replaces an installed package: apt is told to refuse rather than remove
# (--no-remove), and the installed LibreOffice (with a window or without) serves the tests; the
# window-less Writer is installed only where no LibreOffice is.  What apt refuses is named with
# apt's reason; a missing build need stops setup, a missing test tool only skips its tests.
set -euo pipefail

usage() { echo "usage: $0 run|test|bench|fuzz [--list]" >&2; exit 2; }
purpose="${1:-run}"
list_only=false
[ "${2:-}" = --list ] && list_only=true

run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libsqlite3-dev libsodium-dev libfontconfig-dev
  librsvg2-bin fonts-hosny-amiri qt6-translations-l10n
)
test_packages=(
  libgtest-dev libgmock-dev
  xvfb xauth fonts-dejavu-core xdotool x11-apps x11-utils imagemagick openbox
  weston qt6-wayland
  cups-daemon cups-client poppler-utils
  desktop-file-utils appstream lintian man-db
  dbus-daemon at-spi2-core python3-pyatspi
)
bench_packages=(libbenchmark-dev)
fuzz_packages=(clang libclang-rt-14-dev)

installed() {
  $list_only && return 1
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Any LibreOffice a user may have: the desktop's, the window-less one, or one of The Document
# Foundation's own packages or a tarball that put soffice on the PATH.
libreoffice_present() {
  $list_only && return 1
  local p
  for p in libreoffice-writer libreoffice-writer-nogui libreoffice-core libreoffice-core-nogui; do
    installed "$p" && return 0
  done
  command -v soffice >/dev/null 2>&1 || command -v libreoffice >/dev/null 2>&1
}

wanted=("${run_packages[@]}")
# A Wayland desktop runs the program natively with Qt's Wayland plugin.
[ -n "${WAYLAND_DISPLAY:-}" ] && wanted+=(qt6-wayland)
if ! $list_only; then
  command -v node >/dev/null 2>&1 || wanted+=(nodejs)
  command -v npm >/dev/null 2>&1 || wanted+=(npm)
else
  wanted+=(nodejs npm)
fi
case "$purpose" in
  run) ;;
  test)
    wanted+=("${test_packages[@]}")
    libreoffice_present || wanted+=(libreoffice-writer-nogui)
    ;;
  bench) wanted+=("${bench_packages[@]}") ;;
  fuzz) wanted+=("${fuzz_packages[@]}") ;;
  *) usage ;;
esac

if $list_only; then
  printf '%s\n' "${wanted[@]}" | awk '!seen[$0]++'
  exit 0
fi

missing=()
for p in "${wanted[@]}"; do
  installed "$p" || [[ " ${missing[*]} " == *" $p "* ]] || missing+=("$p")
done
((${#missing[@]})) || exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
apt_install() {
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends \
    --no-remove "$@"
}

echo "Installing Debian packages: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq || echo "apt-get update failed; trying the package lists as they are" >&2
apt_install "${missing[@]}" && exit 0

# apt refused the set: one at a time, so that each refusal is named with its reason.
failed_required=()
failed_other=()
for p in "${missing[@]}"; do
  if reason=$(apt_install "$p" 2>&1); then continue; fi
  echo "Could not install $p:" >&2
  printf '%s\n' "$reason" | grep -E '^(E:|W:| )' | sed 's/^/    /' >&2
  is_required=false
  for r in "${run_packages[@]}" nodejs npm; do [ "$r" = "$p" ] && is_required=true; done
  if $is_required; then failed_required+=("$p"); else failed_other+=("$p"); fi
done
if ((${#failed_other[@]})); then
  echo "Not installed (tests that need them are skipped): ${failed_other[*]}" >&2
fi
if ((${#failed_required[@]})); then
  echo "Not installed, and the program cannot be built without them: ${failed_required[*]}" >&2
  exit 1
fi
