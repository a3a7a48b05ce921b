// The cost of knowing how sure a match is: one person's nakshatra and sign
// boundaries, and the ±15-minute couple sensitivity. Each must stay well
// under a millisecond with the program's series; the precise ephemeris is
// measured beside it for comparison.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "astro/boundaries.h"
#include "astro/precise_moon.h"
#include "pipeline/sensitivity.h"

namespace {

using namespace gunamela;

std::vector<astro::MoonChart> RandomCharts(std::size_t n, unsigned seed,
                                           const astro::MoonModel& model = astro::SeriesMoon()) {
  // Fixed seeds make every run draw the same births; days stop at 28 so every month accepts them,
  // and zones run 0 to 12 hours with longitudes of 0 to 179 degrees east or west.
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> year(1901, 2050), month(1, 12), day(1, 28), hour(0, 23),
      minute(0, 59), zone(0, 12), degrees(0, 179), east(0, 1);
  std::vector<astro::MoonChart> charts;
  charts.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    astro::ChartInput b;
    b.Year = year(rng);
    b.Month = month(rng);
    b.Day = day(rng);
    b.Hour = hour(rng);
    b.Minute = minute(rng);
    b.ZoneHours = zone(rng);
    b.LongitudeDegrees = degrees(rng);
    b.LongitudeSide = east(rng) == 1 ? astro::EastWest::East : astro::EastWest::West;
    charts.push_back(*model.Chart(b));
  }
  return charts;
}

// Births a few minutes from a nakshatra boundary: the window then holds a
// crossing, the costlier case for the sensitivity search.
std::vector<astro::MoonChart> ChartsNearBoundaries(std::size_t n) {
  // Draws twenty times as many charts as wanted from seed 7 and keeps those whose nakshatra
  // tolerance is under ten minutes; it stops at n but may return fewer.
  std::vector<astro::MoonChart> near;
  for (const auto& chart : RandomCharts(20 * n, 7)) {
    const auto b = astro::FindMoonBoundaries(chart);
    if (b.nakshatra.ToleranceMinutes() < 10.0) near.push_back(chart);
    if (near.size() == n) break;
  }
  return near;
}

void BM_BoundarySearch(benchmark::State& state) {
  const auto charts = RandomCharts(1024, 1985);
  std::size_t i = 0;
  for (auto _ : state) {
    // Masking with 1023 cycles through the 1024 charts, which works only because the count is a
    // power of two.
    benchmark::DoNotOptimize(astro::FindMoonBoundaries(charts[i++ & 1023]));
  }
  // One item per call, so the report shows boundary searches per second.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoundarySearch)->Unit(benchmark::kMicrosecond);

void BM_CoupleSensitivity15(benchmark::State& state) {
  const auto boys = RandomCharts(1024, 1);
  const auto girls = RandomCharts(1024, 2);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ & 1023;
    // Boy and girl at one index come from seeds 1 and 2, so each couple pairs two unrelated
    // births.
    benchmark::DoNotOptimize(pipeline::ComputeCoupleSensitivity(boys[k], girls[k], 15));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CoupleSensitivity15)->Unit(benchmark::kMicrosecond);

void BM_CoupleSensitivity15NearBoundaries(benchmark::State& state) {
  const auto near = ChartsNearBoundaries(64);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++;
    // With 64 charts, 6k + 3 is odd and never a multiple of 64, so boy and girl never coincide; k
    // = 0 pairs chart 0 with chart 3.
    benchmark::DoNotOptimize(pipeline::ComputeCoupleSensitivity(
        near[k % near.size()], near[(k * 7 + 3) % near.size()], 15));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CoupleSensitivity15NearBoundaries)->Unit(benchmark::kMicrosecond);

void BM_BoundarySearchPrecise(benchmark::State& state) {
  // Without readable ephemeris files the precise runs are skipped with a message.
  if (!astro::PreciseMoonAvailable()) {
    state.SkipWithError("the Swiss Ephemeris files cannot be read");
    return;
  }
  // Same seed as the series run, but the charts are built with the precise model and searched with
  // its longitude function; 256 charts match the mask 255.
  const auto charts = RandomCharts(256, 1985, astro::PreciseMoon());
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        astro::FindMoonBoundaries(charts[i++ & 255], astro::PreciseSiderealMoonLongitude));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoundarySearchPrecise)->Unit(benchmark::kMicrosecond);

void BM_CoupleSensitivity15Precise(benchmark::State& state) {
  if (!astro::PreciseMoonAvailable()) {
    state.SkipWithError("the Swiss Ephemeris files cannot be read");
    return;
  }
  const auto boys = RandomCharts(256, 1, astro::PreciseMoon());
  const auto girls = RandomCharts(256, 2, astro::PreciseMoon());
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ & 255;
    benchmark::DoNotOptimize(pipeline::ComputeCoupleSensitivity(
        boys[k], girls[k], 15, astro::PreciseSiderealMoonLongitude));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CoupleSensitivity15Precise)->Unit(benchmark::kMicrosecond);

}  // namespace
