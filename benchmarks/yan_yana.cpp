/*
 * Times the figure and its floor one after the other within each iteration. hazırla and arada run
 * outside both timed spans. Only the figure's time is handed to the benchmark as manual time. The
 * medians of both go to the counters only after the loop ends.
 */
#include "yan_yana.h"

#include <chrono>
#include <vector>

namespace {
using Saat = std::chrono::steady_clock;

double saniye(Saat::duration süre) { return std::chrono::duration<double>(süre).count(); }
}  // namespace

void YanYanaÖlç(benchmark::State& durum, const std::function<void()>& figür,
                const std::function<void()>& taban, ZamanHedefi hedef,
                const std::function<void()>& hazırla, const std::function<void()>& arada) {
  std::vector<double> figürler;
  std::vector<double> tabanlar;
  for (auto _ : durum) {
    if (hazırla) hazırla();
    const auto t0 = Saat::now();
    figür();
    const auto t1 = Saat::now();
    // arada runs between t1 and t2, so its work is counted in neither span.
    if (arada) arada();
    const auto t2 = Saat::now();
    taban();
    const auto t3 = Saat::now();
    durum.SetIterationTime(saniye(t1 - t0));
    figürler.push_back(saniye(t1 - t0));
    tabanlar.push_back(saniye(t3 - t2));
  }
  ZamanSayaçlarınıYaz(durum, Ortanca(figürler), Ortanca(tabanlar), hedef);
}

benchmark::internal::Benchmark* YanYanaKaydet(const char* ad,
                                              std::function<void(benchmark::State&)> işlev) {
  // UseManualTime is what makes SetIterationTime's figure the reported time.
  return benchmark::RegisterBenchmark(ad, std::move(işlev))
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
}
