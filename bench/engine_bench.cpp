// Throughput of the engine's hot paths: one person's chart, and the eight
// kutas of one couple from indices and from names.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "astro/ephemeris.h"
#include "matching/kuta.h"
#include "matching/names.h"
#include "pipeline/match.h"

namespace {

using namespace gunamela;

std::vector<astro::ChartInput> RandomBirths(std::size_t n) {
  // The fixed seed gives every run the same 4096 births; days stop at 28 so each exists in every
  // month.
  std::mt19937 rng(1985);
  std::uniform_int_distribution<int> year(1901, 2050), month(1, 12), day(1, 28), hour(0, 23),
      minute(0, 59), zone(0, 12), degrees(0, 179), east(0, 1);
  std::vector<astro::ChartInput> births(n);
  for (auto& b : births) {
    b.Year = year(rng);
    b.Month = month(rng);
    b.Day = day(rng);
    b.Hour = hour(rng);
    b.Minute = minute(rng);
    b.ZoneHours = zone(rng);
    b.LongitudeDegrees = degrees(rng);
    b.LongitudeSide = east(rng) == 1 ? astro::EastWest::East : astro::EastWest::West;
  }
  return births;
}

void BM_ComputeMoonChart(benchmark::State& state) {
  const auto births = RandomBirths(4096);
  std::size_t i = 0;
  for (auto _ : state) {
    // The mask 4095 cycles through the 4096 births without a division.
    benchmark::DoNotOptimize(astro::ComputeMoonChart(births[i++ & 4095]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputeMoonChart);

void BM_SiderealMoonLongitude(benchmark::State& state) {
  // t moves by 1e-7 after each call, so every call gets a fresh argument.
  double t = -0.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(astro::SiderealMoonLongitude(t));
    t += 1e-7;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SiderealMoonLongitude);

std::vector<matching::PairIndices> RandomPairs(std::size_t n) {
  std::mt19937 rng(36);
  // Signs 0-11, nakshatras 0-26 and degrees 0-29 within a sign; the degree is drawn only to pick
  // each person's vasya class from sign and degree.
  std::uniform_int_distribution<int> sign(0, 11), nak(0, 26), deg(0, 29);
  std::vector<matching::PairIndices> pairs(n);
  for (auto& p : pairs) {
    p.boy_sign = static_cast<std::int8_t>(sign(rng));
    p.girl_sign = static_cast<std::int8_t>(sign(rng));
    p.boy_vasya = static_cast<std::int8_t>(matching::VasyaClassOf(p.boy_sign, deg(rng)));
    p.girl_vasya = static_cast<std::int8_t>(matching::VasyaClassOf(p.girl_sign, deg(rng)));
    p.boy_nakshatra = static_cast<std::int8_t>(nak(rng));
    p.girl_nakshatra = static_cast<std::int8_t>(nak(rng));
  }
  return pairs;
}

void BM_ScorePairFromIndices(benchmark::State& state) {
  const auto pairs = RandomPairs(4096);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(matching::ScorePair(pairs[i++ & 4095]).TotalHalfPoints());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScorePairFromIndices);

void BM_ScorePairFromNames(benchmark::State& state) {
  const auto pairs = RandomPairs(4096);
  struct Names {
    std::string boy_sign, girl_sign, boy_nakshatra, girl_nakshatra;
  };
  // The names are built once, outside the timed loop, so the timing covers ResolvePair's lookup of
  // four names plus ScorePair.
  std::vector<Names> names;
  for (const auto& p : pairs) {
    names.push_back(
        {std::string(matching::kSignNames[static_cast<std::size_t>(p.boy_sign)]),
         std::string(matching::kSignNames[static_cast<std::size_t>(p.girl_sign)]),
         std::string(matching::kNakshatraNames[static_cast<std::size_t>(p.boy_nakshatra)]),
         std::string(matching::kNakshatraNames[static_cast<std::size_t>(p.girl_nakshatra)])});
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const Names& n = names[i++ & 4095];
    const auto pair =
        matching::ResolvePair(n.boy_sign, n.girl_sign, n.boy_nakshatra, n.girl_nakshatra, 10, 20);
    benchmark::DoNotOptimize(matching::ScorePair(*pair).TotalHalfPoints());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScorePairFromNames);

// The full result the windows show: eight KutaResults with their texts,
// total, verdict and the four reference records.
void BM_ScoreNamesFullResult(benchmark::State& state) {
  // The same result object is passed to ScoreNames on every iteration.
  pipeline::MatchResult r;
  r.BoySign = "Cancer";
  r.GirlSign = "Sagittarius";
  r.BoyNakshatra = "Pushya";
  r.GirlNakshatra = "Poorva Bhadrapada";
  r.GirlChart.MoonPositionText = "20\xC2\xB0 0' 0\" Sag";
  for (auto _ : state) {
    pipeline::ScoreNames(r);
    // Using the total keeps the scoring call from being dropped as unused.
    benchmark::DoNotOptimize(r.TotalPoints);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScoreNamesFullResult);

}  // namespace
