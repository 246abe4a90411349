#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardPaths>

#include "oran_tablosu.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings go to a throwaway place, never the user's own.
  QStandardPaths::setTestModeEnabled(true);
  QApplication uygulama(argc, argv);
  const auto raportör = OranTablosuRaportörü();
  benchmark::RunSpecifiedBenchmarks(raportör.get());
  benchmark::Shutdown();
  return 0;
}
