// The cost of one person's whole chart and Manglik verdict: the chart from
// the Swiss Ephemeris files (nine grahas, the Lagna and its stay), the
// Manglik decision, its ±15-minute sensitivity, and all of it together,
// which must stay under 100 microseconds a person. The drawing is measured
// beside them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

#include "horoscope/chart.h"
#include "horoscope/layout.h"
#include "horoscope/manglik.h"
#include "horoscope/svg.h"

namespace {

using namespace gunamela::horoscope;

// Births from 1901 to 2050 at latitudes from 60° south to 70° north; each
// differs from the last by years, so the library's caches do not help.
std::vector<BirthMoment> RandomBirths(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> day(2415385.5, 2470172.5), latitude(-60.0, 70.0),
      longitude(-180.0, 180.0);
  std::vector<BirthMoment> births;
  births.reserve(n);
  for (std::size_t i = 0; i < n; ++i) births.push_back({day(rng), latitude(rng), longitude(rng)});
  return births;
}

std::vector<Chart> Charts(const std::vector<BirthMoment>& births) {
  std::vector<Chart> charts;
  charts.reserve(births.size());
  for (const auto& b : births) charts.push_back(*ComputeChart(b));
  return charts;
}

void BM_Chart(benchmark::State& state) {
  const auto births = RandomBirths(4096, 1);
  std::size_t i = 0;
  for (auto _ : state) {
    auto chart = ComputeChart(births[i++ % births.size()]);
    benchmark::DoNotOptimize(chart);
  }
}
BENCHMARK(BM_Chart)->Unit(benchmark::kMicrosecond);

void BM_ChartWithoutFiles(benchmark::State& state) {
  const auto empty = std::filesystem::temp_directory_path() / "gunamela-bench-no-ephemeris";
  std::filesystem::create_directories(empty);
  EphemerisSettings settings;
  settings.directory = empty.string();
  const auto births = RandomBirths(4096, 2);
  std::size_t i = 0;
  for (auto _ : state) {
    auto chart = ComputeChart(births[i++ % births.size()], settings);
    benchmark::DoNotOptimize(chart);
  }
  std::filesystem::remove_all(empty);
}
BENCHMARK(BM_ChartWithoutFiles)->Unit(benchmark::kMicrosecond);

void BM_ManglikDecision(benchmark::State& state) {
  const auto charts = Charts(RandomBirths(1024, 3));
  const ManglikRules rules = DefaultManglikRules();
  std::size_t i = 0;
  for (auto _ : state) {
    auto result = AssessManglik(ManglikSignsOf(charts[i++ % charts.size()]), rules);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_ManglikDecision)->Unit(benchmark::kMicrosecond);

void BM_ManglikSensitivity(benchmark::State& state) {
  const auto charts = Charts(RandomBirths(1024, 4));
  const ManglikRules rules = DefaultManglikRules();
  std::size_t i = 0;
  for (auto _ : state) {
    auto sensitivity = ManglikSensitivityOf(charts[i++ % charts.size()], rules);
    benchmark::DoNotOptimize(sensitivity);
  }
}
BENCHMARK(BM_ManglikSensitivity)->Unit(benchmark::kMicrosecond);

// What one person costs a command: chart, verdict and sensitivity.
void BM_WholePerson(benchmark::State& state) {
  const auto births = RandomBirths(4096, 5);
  const ManglikRules rules = DefaultManglikRules();
  std::size_t i = 0;
  for (auto _ : state) {
    const auto chart = ComputeChart(births[i++ % births.size()]);
    auto result = AssessManglik(ManglikSignsOf(*chart), rules);
    auto sensitivity = ManglikSensitivityOf(*chart, rules);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(sensitivity);
  }
}
BENCHMARK(BM_WholePerson)->Unit(benchmark::kMicrosecond);

void BM_LayoutAndSvg(benchmark::State& state) {
  const auto charts = Charts(RandomBirths(64, 6));
  std::size_t i = 0;
  for (auto _ : state) {
    const Chart& chart = charts[i++ % charts.size()];
    const auto style = i % 2 == 0 ? ChartStyle::NorthIndian : ChartStyle::SouthIndian;
    auto svg = ChartSvg(LayoutChart(style, MarksOf(chart)), {"Name"});
    benchmark::DoNotOptimize(svg);
  }
}
BENCHMARK(BM_LayoutAndSvg)->Unit(benchmark::kMicrosecond);

}  // namespace
