#include "oran_tablosu.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Satır {
  std::string ad;
  std::string birim;
  double figür;
  double taban;
  bool fark;  // memory: the goal bounds figure − floor, not figure / floor
  double hedef;
};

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
    std::printf("\n%-44s %12s %12s %8s %8s  %s\n", "figure", "value", "floor", "ratio", "goal", "");
    for (const Satır& s : satırlar_) yaz(s);
    std::fflush(stdout);
  }

 private:
  void topla(const Run& koşu) {
    // With repetitions only the medians go into the table.
    if (koşu.repetitions > 1 && koşu.aggregate_name != "median") return;
    if (koşu.repetitions <= 1 && koşu.run_type != Run::RT_Iteration) return;
    const std::string ad = koşu.run_name.function_name;
    if (koşu.error_occurred) {
      std::printf("%s: %s\n", ad.c_str(), koşu.error_message.c_str());
      satırlar_.push_back({ad + " (failed)", "", 0, 0, false, 0});
      return;
    }
    if (const double hedef = sayaç(koşu, "hedef"); hedef > 0)
      satırlar_.push_back(
          {ad, "ms", sayaç(koşu, "figur_ms"), sayaç(koşu, "taban_ms"), false, hedef});
    if (const double hedef = sayaç(koşu, "hedef_fark_MiB"); hedef > 0)
      satırlar_.push_back({ad + " peak memory", "MiB", sayaç(koşu, "bellek_MiB"),
                           sayaç(koşu, "taban_bellek_MiB"), true, hedef});
  }

  static void yaz(const Satır& s) {
    if (s.birim.empty()) {
      std::printf("%-44s %12s\n", s.ad.c_str(), "FAILED");
      return;
    }
    const double oran = s.taban > 0 ? s.figür / s.taban : 0;
    const bool tuttu = s.fark ? s.figür - s.taban <= s.hedef : oran <= s.hedef;
    char hedef[32];
    std::snprintf(hedef, sizeof hedef, s.fark ? "+%.0f MiB" : "<= %.1f", s.hedef);
    std::printf("%-44s %9.3f %-3s%9.3f %-3s%7.2fx %8s  %s\n", s.ad.c_str(), s.figür,
                s.birim.c_str(), s.taban, s.birim.c_str(), oran, hedef, tuttu ? "met" : "MISSED");
  }

  std::vector<Satır> satırlar_;
};

}  // namespace

void ZamanSayaçlarınıYaz(benchmark::State& durum, double figür, double taban, double hedef) {
  durum.counters["figur_ms"] = figür * 1e3;
  durum.counters["taban_ms"] = taban * 1e3;
  durum.counters["oran"] = taban > 0 ? figür / taban : 0;
  durum.counters["hedef"] = hedef;
}

void BellekSayaçlarınıYaz(benchmark::State& durum, double figür, double taban, double hedefFark) {
  durum.counters["bellek_MiB"] = figür;
  durum.counters["taban_bellek_MiB"] = taban;
  durum.counters["hedef_fark_MiB"] = hedefFark;
}

std::unique_ptr<benchmark::BenchmarkReporter> OranTablosuRaportörü() {
  return std::make_unique<Raportör>();
}
