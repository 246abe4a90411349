#pragma once

// The closing table: every figure with its floor, the ratio between them, the goal and whether
// the figure met it.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// What a time figure must meet: at most oran times its floor, or at most ms milliseconds
// whatever the floor (the ratio is then printed beside it all the same).
struct ZamanHedefi {
  double oran = 0;
  double ms = 0;
};
inline ZamanHedefi OranHedefi(double oran) { return {oran, 0}; }
inline ZamanHedefi SüreHedefi(double ms) { return {0, ms}; }

// The median of the samples (the mean of the middle two for an even count); 0 for none.
double Ortanca(std::vector<double> örnekler);

// Times in seconds per iteration, each the median of the run.
void ZamanSayaçlarınıYaz(benchmark::State& durum, double figür, double taban, ZamanHedefi hedef);
// Peak memory in MiB; goal: the most the figure may lie above the floor.
void BellekSayaçlarınıYaz(benchmark::State& durum, double figür, double taban, double hedefFark);

// A console reporter that also prints the table once every benchmark has run.
std::unique_ptr<benchmark::BenchmarkReporter> OranTablosuRaportörü();
