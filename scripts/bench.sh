#!/usr/bin/env bash
# Builds the benchmarks (Release) into the given folder, runs every benchmark program and prints
# the table: each figure beside its floor measured in the same run, the ratio, the goal and
# whether the figure met it.
# BENCH_ARGS are passed to every program (for example --benchmark_repetitions=3).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-bench}
jobs=${JOBS:-2}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSELVARAN_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j "$jobs" --target selvaran_benchmarks

machine() {
  local cpu
  cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')
  echo "machine: $cpu, $(nproc) cores, $(free -m | awk '/^Mem:/ {print $2}') MiB," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg), $(uname -sr)"
}

machine
tables=()
for b in "$build"/bench/*_bench; do
  echo "== $(basename "$b")"
  log=$(mktemp)
  QT_QPA_PLATFORM=offscreen "$b" ${BENCH_ARGS:-} | tee "$log"
  tables+=("$(sed -n '/^figure /,$p' "$log")")
  rm -f "$log"
done

echo
echo "== all figures"
machine
all=$(first=1
  for t in "${tables[@]}"; do
    if [ $first = 1 ]; then echo "$t"; first=0; else echo "$t" | tail -n +2; fi
  done)
echo "$all"
met=$(echo "$all" | grep -c ' met$' || true)
total=$(echo "$all" | tail -n +2 | grep -c . || true)
echo "goals met: $met of $total"
