#pragma once

// The closing table: every figure with its floor, the ratio between them and the goal.

#include <benchmark/benchmark.h>

#include <memory>

// Times in seconds per iteration; goal: the greatest ratio that meets it.
void ZamanSayaçlarınıYaz(benchmark::State& durum, double figür, double taban, double hedef);
// Peak memory in MiB; goal: the most the figure may lie above the floor.
void BellekSayaçlarınıYaz(benchmark::State& durum, double figür, double taban, double hedefFark);

// A console reporter that also prints the table once every benchmark has run.
std::unique_ptr<benchmark::BenchmarkReporter> OranTablosuRaportörü();
