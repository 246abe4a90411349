#include "yan_yana.h"

#include <chrono>

#include "oran_tablosu.h"

namespace {
using Saat = std::chrono::steady_clock;

double saniye(Saat::duration süre) { return std::chrono::duration<double>(süre).count(); }
}  // namespace

void YanYanaÖlç(benchmark::State& durum, const std::function<void()>& figür,
                const std::function<void()>& taban, double hedef,
                const std::function<void()>& hazırla) {
  double figürToplam = 0;
  double tabanToplam = 0;
  for (auto _ : durum) {
    if (hazırla) hazırla();
    const auto t0 = Saat::now();
    figür();
    const auto t1 = Saat::now();
    taban();
    const auto t2 = Saat::now();
    durum.SetIterationTime(saniye(t1 - t0));
    figürToplam += saniye(t1 - t0);
    tabanToplam += saniye(t2 - t1);
  }
  const double n = static_cast<double>(durum.iterations());
  ZamanSayaçlarınıYaz(durum, figürToplam / n, tabanToplam / n, hedef);
}

benchmark::internal::Benchmark* YanYanaKaydet(const char* ad,
                                              std::function<void(benchmark::State&)> işlev) {
  return benchmark::RegisterBenchmark(ad, std::move(işlev))
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
}
