#!/usr/bin/env bash
# Setup's choice of Debian packages, run against a stand-in dpkg-query and apt-get that record
# what they are asked: the machine's own packages are never touched.
# usage: debian_packages_test.sh SCRIPT
set -uo pipefail
script="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL [$case_name]: $*"; failures=$((failures + 1)); }

# A PATH holding only what the script may use, and the stand-ins.
bin="$work/bin"
mkdir -p "$bin"
for tool in bash grep sed awk cat; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
cat >"$bin/dpkg-query" <<'STUB'
#!/bin/bash
pkg="${!#}"
grep -qx -- "$pkg" "$FAKE_DIR/installed" || exit 1
printf 'install ok installed'
STUB
cat >"$bin/apt-get" <<'STUB'
#!/bin/bash
echo "$*" >>"$FAKE_DIR/apt.log"
[ "$1" = install ] || [[ " $* " == *" install "* ]] || exit 0
for a in "$@"; do
  if grep -qx -- "$a" "$FAKE_DIR/refused"; then
    echo "Some packages could not be installed."
    echo " $a : Conflicts: something-installed"
    echo "E: Packages need to be removed but remove is disabled."
    exit 100
  fi
done
STUB
printf '#!/bin/bash\necho 0\n' >"$bin/id"
chmod +x "$bin"/*

# run_case NAME PURPOSE "installed packages" "refused packages" [soffice]
run_case() {
  case_name="$1"
  export FAKE_DIR="$work/$1"
  mkdir -p "$FAKE_DIR/bin"
  printf '%s\n' $3 >"$FAKE_DIR/installed"
  printf '%s\n' $4 >"$FAKE_DIR/refused"
  : >"$FAKE_DIR/apt.log"
  for tool in node npm ${5:-}; do printf '#!/bin/bash\n' >"$FAKE_DIR/bin/$tool"; done
  chmod +x "$FAKE_DIR/bin"/*
  PATH="$bin:$FAKE_DIR/bin" WAYLAND_DISPLAY= "$bin/bash" "$script" "$2" \
    >"$FAKE_DIR/out" 2>"$FAKE_DIR/err"
  status=$?
  installs=$(grep -E '(^| )install ' "$FAKE_DIR/apt.log")
  # Every package apt was asked for, one a line.
  asked=$(printf '%s\n' "$installs" | tr ' ' '\n' | grep -v -e '^-' -e '^install$' -e '^$' | sort -u)
  if grep -qvE '(^| )(install|update)( |$)' "$FAKE_DIR/apt.log"; then
    fail "apt-get was asked for more than update and install: $(cat "$FAKE_DIR/apt.log")"
  fi
  if [ -n "$(grep -v -- '--no-remove' <<<"$installs")" ]; then
    fail "an install without --no-remove: $installs"
  fi
}
asked_for() { grep -qx -- "$1" <<<"$asked"; }
expect_asked() { for p in "$@"; do asked_for "$p" || fail "$p not installed"; done; }
expect_not_asked() { for p in "$@"; do ! asked_for "$p" || fail "$p installed"; done; }

test_tools=(libgtest-dev xdotool openbox weston lintian cups-daemon poppler-utils imagemagick
  python3-pyatspi at-spi2-core dbus-daemon)
run_needs=(qt6-base-dev libsqlite3-dev libsodium-dev fonts-hosny-amiri librsvg2-bin cmake
  qt6-translations-l10n)

run_case run-fresh run "" ""
[ $status -eq 0 ] || fail "exit $status"
expect_asked "${run_needs[@]}"
expect_not_asked "${test_tools[@]}" libreoffice-writer-nogui libbenchmark-dev clang qt6-wayland

run_case test-fresh test "" ""
[ $status -eq 0 ] || fail "exit $status"
expect_asked "${run_needs[@]}" "${test_tools[@]}" qt6-wayland libreoffice-writer-nogui

# The desktop's LibreOffice Writer, its window-less one, The Document Foundation's packages or
# a soffice on the PATH: each is used as it is.
for lo in libreoffice-writer libreoffice-writer-nogui libreoffice-core; do
  run_case "test-with-$lo" test "$lo" ""
  [ $status -eq 0 ] || fail "exit $status"
  expect_asked "${test_tools[@]}"
  expect_not_asked libreoffice-writer-nogui libreoffice-writer libreoffice-core
done
run_case test-with-soffice-on-path test "" "" soffice
expect_not_asked libreoffice-writer-nogui

all=$("$bin/bash" "$script" test --list)
run_case test-all-there test "$all" ""
[ -s "$FAKE_DIR/apt.log" ] && fail "apt-get called with everything installed: $(cat "$FAKE_DIR/apt.log")"
[ $status -eq 0 ] || fail "exit $status"

# apt refuses one test tool: the rest is installed, the refusal named with apt's reason.
run_case test-tool-refused test "" "weston"
[ $status -eq 0 ] || fail "exit $status"
expect_asked lintian xdotool
grep -q 'Could not install weston' "$FAKE_DIR/err" || fail "refusal not named: $(cat "$FAKE_DIR/err")"
grep -q 'Conflicts: something-installed' "$FAKE_DIR/err" || fail "apt's reason not shown"
grep -q 'Not installed (tests that need them are skipped): weston$' "$FAKE_DIR/err" ||
  fail "summary missing: $(cat "$FAKE_DIR/err")"

# A build need refused: setup stops.
run_case run-need-refused run "" "qt6-base-dev"
[ $status -ne 0 ] || fail "setup went on without qt6-base-dev"
grep -q 'cannot be built without them: qt6-base-dev' "$FAKE_DIR/err" || fail "$(cat "$FAKE_DIR/err")"

if [ $failures -ne 0 ]; then echo "$failures failure(s)"; exit 1; fi
echo "all cases passed"
