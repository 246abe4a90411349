#pragma once

// A figure and its floor timed in the same loop, alternately, so that both see the same load
// of a shared machine.  The figure's time is the benchmark's time; the medians of both and the
// ratio go into counters that the closing table reads.

#include <benchmark/benchmark.h>

#include <functional>

#include "oran_tablosu.h"

// hazırla, when given, runs untimed before each figure (to undo what the last one did).
void YanYanaÖlç(benchmark::State& durum, const std::function<void()>& figür,
                const std::function<void()>& taban, ZamanHedefi hedef,
                const std::function<void()>& hazırla = {});

// Registers a side-by-side benchmark with manual time, reported in microseconds.
benchmark::internal::Benchmark* YanYanaKaydet(const char* ad,
                                              std::function<void(benchmark::State&)> işlev);
