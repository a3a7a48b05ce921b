// Throughput of the ten poruthams and the dosha exceptions over every couple
// of star and pada (108 x 108), as a ranking of one person against many
// would call them.
#include <benchmark/benchmark.h>

#include <vector>

#include "matching/exceptions.h"
#include "matching/porutham.h"

namespace {

using namespace gunamela::matching;

std::vector<BirthStar> EveryStarAndPada() {
  std::vector<BirthStar> all;
  for (int star = 0; star < 27; ++star) {
    for (int pada = 1; pada <= 4; ++pada) {
      all.push_back(BirthStar::Make(star, pada, std::nullopt).Value());
    }
  }
  return all;
}

void BM_MatchPoruthams(benchmark::State& state) {
  const auto all = EveryStarAndPada();
  // 0: the defaults; 1: every named variant.
  const auto rules =
      state.range(0) == 0
          ? PoruthamRules()
          : ParseRules("dina-remainder,rajju-aroha,vedha-triad,friendship-one-way").Value();
  for (auto _ : state) {
    int count = 0;
    for (const auto& boy : all) {
      for (const auto& girl : all) count += MatchPoruthams(boy, girl, rules).count;
    }
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(all.size() * all.size()));
}
BENCHMARK(BM_MatchPoruthams)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EvaluateExceptions(benchmark::State& state) {
  const auto all = EveryStarAndPada();
  for (auto _ : state) {
    int cancelled = 0;
    for (const auto& boy : all) {
      for (const auto& girl : all) {
        const auto report = EvaluateExceptions(boy, girl);
        cancelled += report.doshas[0].Cancelled() ? 1 : 0;
      }
    }
    benchmark::DoNotOptimize(cancelled);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(all.size() * all.size()));
}
BENCHMARK(BM_EvaluateExceptions)->Unit(benchmark::kMillisecond);

}  // namespace
