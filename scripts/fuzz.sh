#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer on)
# into the given folder and runs each for a bounded time on its corpus in fuzz/corpus/<target>/.
# FUZZ_SECONDS (default 60) is the time per target; FUZZ_TARGETS picks some of them.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
targets=(${FUZZ_TARGETS:-sorgu_fuzz desen_fuzz sayi_okuma_fuzz satir_okuma_fuzz arapca_katlama_fuzz
  ayet_referansi_fuzz okuyucu_aktarimi_fuzz})
jobs=${JOBS:-$(nproc)}

# clang and its libFuzzer runtime come with scripts/setup.sh (make fuzz runs it first).
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DSELVARAN_SANITIZE=ON -DSELVARAN_FUZZ=ON
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

# The source-line target writes a file per input: memory-backed files keep it fast.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
summary=()
status=0
for t in "${targets[@]}"; do
  corpus=fuzz/corpus/$t
  found=$build/fuzz-findings/$t
  mkdir -p "$corpus" "$found"
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  log=$build/fuzz-$t.log
  echo "== $t: ${seconds}s"
  # New inputs go to a scratch folder; only those that add coverage are merged into the corpus.
  scratch=$build/fuzz-new/$t
  rm -rf "$scratch" && mkdir -p "$scratch"
  if "$build/bin/$t" "$scratch" "$corpus" "${dict[@]}" -max_total_time="$seconds" \
    -artifact_prefix="$found/" -print_final_stats=1 >"$log" 2>&1; then
    "$build/bin/$t" -merge=1 "$corpus" "$scratch" >>"$log" 2>&1
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    summary+=("$t: ${runs:-?} executions, corpus $(ls "$corpus" | wc -l) inputs")
  else
    status=1
    tail -40 "$log"
    summary+=("$t: FAILED (artifacts in $found, log $log)")
  fi
done
echo
printf '%s\n' "${summary[@]}"
exit $status
