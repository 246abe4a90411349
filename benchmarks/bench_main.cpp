#include <benchmark/benchmark.h>

#include <QApplication>

#include "oran_tablosu.h"
#include "ozel_ev.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings, caches and data go to a throwaway place, never the user's own.
  const ÖzelEv ev;
  QApplication uygulama(argc, argv);
  const auto raportör = OranTablosuRaportörü();
  benchmark::RunSpecifiedBenchmarks(raportör.get());
  benchmark::Shutdown();
  return 0;
}
