/*
 * Collects the counters each benchmark writes and, after Google Benchmark's own console output,
 * prints one table line per goal. ZamanSayaçlarınıYaz and BellekSayaçlarınıYaz store values under
 * counter names that topla reads back by the same spelling, so a key renamed on one side only
 * yields no row. ReportRuns gathers the rows as runs arrive, and Finalize prints them in that
 * order. A run that failed still gets a row, shown as "failed".
 */
#include "oran_tablosu.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

enum class Tür { Oran, Süre, BellekFarkı };

struct Satır {
  std::string ad;
  std::string birim;
  double figür;
  double taban;
  Tür tür;
  double hedef;
};

// Returns -1 for an absent counter. Since topla adds a row only for a goal above 0, an absent goal
// adds no row.
double sayaç(const benchmark::BenchmarkReporter::Run& koşu, const char* ad) {
  const auto yer = koşu.counters.find(ad);
  return yer == koşu.counters.end() ? -1 : yer->second.value;
}

class Raportör : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& koşular) override {
    for (const Run& koşu : koşular) topla(koşu);
    ConsoleReporter::ReportRuns(koşular);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-48s %12s %12s %8s %9s  %s\n", "figure", "value", "floor", "ratio", "goal",
                "result");
    for (const Satır& s : satırlar_) yaz(s);
    std::fflush(stdout);
  }

 private:
  void topla(const Run& koşu) {
    // With repetitions only the medians go into the table.
    if (koşu.repetitions > 1 && koşu.aggregate_name != "median") return;
    // Without repetitions, only plain iteration runs count and aggregate rows are skipped.
    if (koşu.repetitions <= 1 && koşu.run_type != Run::RT_Iteration) return;
    const std::string ad = koşu.run_name.function_name;
    if (koşu.error_occurred) {
      std::printf("%s: %s\n", ad.c_str(), koşu.error_message.c_str());
      // The empty unit is what yaz takes as the failure mark.
      satırlar_.push_back({ad, "", 0, 0, Tür::Oran, 0});
      return;
    }
    const double figür = sayaç(koşu, "figur_ms");
    const double taban = sayaç(koşu, "taban_ms");
    // One run can give up to three rows, for instance both hedef_oran and hedef_ms, each printing
    // the same figure and floor.
    if (const double hedef = sayaç(koşu, "hedef_oran"); hedef > 0)
      satırlar_.push_back({ad, "ms", figür, taban, Tür::Oran, hedef});
    if (const double hedef = sayaç(koşu, "hedef_ms"); hedef > 0)
      satırlar_.push_back({ad, "ms", figür, taban, Tür::Süre, hedef});
    if (const double hedef = sayaç(koşu, "hedef_fark_MiB"); hedef > 0)
      satırlar_.push_back({ad + " peak memory", "MiB", sayaç(koşu, "bellek_MiB"),
                           sayaç(koşu, "taban_bellek_MiB"), Tür::BellekFarkı, hedef});
  }

  static void yaz(const Satır& s) {
    if (s.birim.empty()) {
      std::printf("%-48s %12s %12s %8s %9s  %s\n", s.ad.c_str(), "-", "-", "-", "-", "failed");
      return;
    }
    // A floor of 0, or -1 when missing, gives a ratio of 0.
    const double oran = s.taban > 0 ? s.figür / s.taban : 0;
    char hedef[32];
    bool tuttu = false;
    switch (s.tür) {
      case Tür::Oran:
        // For example, a figure of 12 ms on a 5 ms floor gives 2.4x, which misses a 2x goal.
        tuttu = oran <= s.hedef;
        std::snprintf(hedef, sizeof hedef, "<= %gx", s.hedef);
        break;
      case Tür::Süre:
        tuttu = s.figür <= s.hedef;
        std::snprintf(hedef, sizeof hedef, "<= %.0f ms", s.hedef);
        break;
      case Tür::BellekFarkı:
        // For example, 130 MiB on a 100 MiB floor lies 30 above it, which meets a goal of 40.
        tuttu = s.figür - s.taban <= s.hedef;
        std::snprintf(hedef, sizeof hedef, "+%.0f MiB", s.hedef);
        break;
    }
    std::printf("%-48s %9.3f %-3s%9.3f %-3s%7.2fx %9s  %s\n", s.ad.c_str(), s.figür,
                s.birim.c_str(), s.taban, s.birim.c_str(), oran, hedef, tuttu ? "met" : "missed");
  }

  std::vector<Satır> satırlar_;
};

}  // namespace

// Takes the samples by value, because nth_element reorders them. For an even count, the lower
// middle value is the largest one left of orta. For example, {4,1,3,2} gives orta=3 and a left
// maximum of 2, so the median is 2.5.
double Ortanca(std::vector<double> örnekler) {
  if (örnekler.empty()) return 0;
  const auto orta = örnekler.begin() + static_cast<std::ptrdiff_t>(örnekler.size() / 2);
  std::nth_element(örnekler.begin(), orta, örnekler.end());
  if (örnekler.size() % 2 == 1) return *orta;
  return (*orta + *std::max_element(örnekler.begin(), orta)) / 2;
}

void ZamanSayaçlarınıYaz(benchmark::State& durum, double figür, double taban, ZamanHedefi hedef) {
  // Seconds become milliseconds. Goals are stored only when positive, which matches topla's test.
  durum.counters["figur_ms"] = figür * 1e3;
  durum.counters["taban_ms"] = taban * 1e3;
  durum.counters["oran"] = taban > 0 ? figür / taban : 0;
  if (hedef.oran > 0) durum.counters["hedef_oran"] = hedef.oran;
  if (hedef.ms > 0) durum.counters["hedef_ms"] = hedef.ms;
}

void BellekSayaçlarınıYaz(benchmark::State& durum, double figür, double taban, double hedefFark) {
  durum.counters["bellek_MiB"] = figür;
  durum.counters["taban_bellek_MiB"] = taban;
  durum.counters["hedef_fark_MiB"] = hedefFark;
}

std::unique_ptr<benchmark::BenchmarkReporter> OranTablosuRaportörü() {
  return std::make_unique<Raportör>();
}
