#pragma once

// A figure and its floor timed in the same loop, alternately, so that both see the same load
// of a shared machine.  The figure's time is the benchmark's time; the medians of both and the
// ratio go into counters that the closing table reads.

#include <benchmark/benchmark.h>

#include <functional>

#include "oran_tablosu.h"

// hazırla, when given, runs untimed before each figure (to undo what the last one did), and
// arada between the figure and its floor (to finish what the figure left to do later, which
// would otherwise fall into the floor's time).
void YanYanaÖlç(benchmark::State& durum, const std::function<void()>& figür,
                const std::function<void()>& taban, ZamanHedefi hedef,
                const std::function<void()>& hazırla = {}, const std::function<void()>& arada = {});

// Registers a side-by-side benchmark with manual time, reported in microseconds.
benchmark::internal::Benchmark* YanYanaKaydet(const char* ad,
                                              std::function<void(benchmark::State&)> işlev);
