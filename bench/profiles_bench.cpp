// The profile library at size: importing 100,000 persons with the program's
// own Moon, and ranking one person against 1,000,000 profiles read from the
// SQLite file. The million-profile file is built once in the temporary
// folder (about half a minute) and kept for later runs.
#include <benchmark/benchmark.h>

#include "astro/precise_moon.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>

#include "profiles/default_computer.h"
#include "profiles/library.h"
#include "profiles/rank.h"
#include "tests/profiles/fixtures.h"

namespace {

using namespace gunamela::profiles;
namespace fs = std::filesystem;

constexpr std::size_t kCandidates = 1'000'000;
constexpr std::size_t kSubjects = 1'000;
constexpr std::size_t kImportRows = 100'000;

std::vector<ImportRow> RandomRows(std::size_t n, Gender gender, unsigned seed,
                                  const std::string& prefix) {
  std::mt19937 rng(seed);
  std::vector<ImportRow> rows;
  rows.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    rows.push_back({i + 2, testing::RandomEntry(rng, gender, prefix + std::to_string(i))});
  }
  return rows;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// 1,000,000 girls and 1,000 boys, computed with the default computer.
const fs::path& MillionLibrary() {
  static const fs::path path = [] {
    const fs::path p = fs::temp_directory_path() / "gunamela-profiles-bench-1m-v1.sqlite";
    {
      OpenOptions quick;
      quick.verify = false;
      auto existing = Library::Open(p, quick);
      if (existing && *existing->Count(Gender::Girl) == static_cast<std::int64_t>(kCandidates) &&
          *existing->Count(Gender::Boy) == static_cast<std::int64_t>(kSubjects)) {
        return p;
      }
    }
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(p.string() + suffix);
    auto library = Library::Open(p);
    if (!library) {
      std::fprintf(stderr, "%s\n", library.error().c_str());
      std::exit(1);
    }
    const auto start = std::chrono::steady_clock::now();
    const auto computer = DefaultComputer();
    for (std::size_t chunk = 0; chunk < kCandidates / kImportRows; ++chunk) {
      const auto rows = RandomRows(kImportRows, Gender::Girl, static_cast<unsigned>(chunk),
                                   "G" + std::to_string(chunk) + "-");
      const auto report = library->Import(rows, computer);
      if (!report || report->imported != rows.size()) {
        std::fprintf(stderr, "building the library failed\n");
        std::exit(1);
      }
    }
    (void)library->Import(RandomRows(kSubjects, Gender::Boy, 999, "B"), computer);
    std::fprintf(stderr, "built %s: %zu profiles in %.1f s, %.1f MB\n", p.c_str(),
                 kCandidates + kSubjects, SecondsSince(start),
                 static_cast<double>(fs::file_size(p)) / 1e6);
    return p;
  }();
  return path;
}

Library OpenMillion(bool verify) {
  OpenOptions options;
  options.read_only = true;
  options.verify = verify;
  auto library = Library::Open(MillionLibrary(), options);
  if (!library) {
    std::fprintf(stderr, "%s\n", library.error().c_str());
    std::exit(1);
  }
  return std::move(library).value();
}

// The first boy: the person ranked against every girl.
std::int64_t SubjectId() {
  static const std::int64_t id = [] {
    Library library = OpenMillion(false);
    ListOptions boys;
    boys.gender = Gender::Boy;
    boys.limit = 1;
    return library.List(boys)->front().id;
  }();
  return id;
}

RankSubject Subject(Library& library) { return SubjectOf(*library.Show(SubjectId())); }

// Open the file (read-only, no check), read the candidates' columns, score,
// filter, sort, and hand back the rows. Arguments: how many rows (0: all) and
// the least total. With a number of rows only the best Moons are read; with
// none every candidate is read and scored (a least total of 33 leaves few
// hundred rows, so that the scan and scoring show without the sort).
void BM_RankMillionEndToEnd(benchmark::State& state) {
  RankOptions options;
  options.top = static_cast<std::size_t>(state.range(0));
  options.minimum_total = static_cast<double>(state.range(1));
  std::size_t candidates = 0;
  std::size_t rows = 0;
  SubjectId();  // builds the file on the first run, outside the timing
  for (auto _ : state) {
    Library library = OpenMillion(false);
    const auto ranking = RankLibrary(library, Subject(library), options);
    candidates = ranking->candidates;
    rows = ranking->rows.size();
    benchmark::DoNotOptimize(ranking->rows.data());
  }
  state.counters["read"] = static_cast<double>(candidates);
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_RankMillionEndToEnd)
    ->Args({100, 0})
    ->Args({0, 33})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

// The same on an open library: the best 100, and with every filter on.
void BM_RankMillionOpen(benchmark::State& state) {
  Library library = OpenMillion(false);
  const RankSubject subject = Subject(library);
  RankOptions options;
  options.top = 100;
  if (state.range(0) == 1) {
    options.minimum_total = 25;
    options.no_nadi_dosha = true;
    options.stable_only = true;
  }
  std::size_t passed = 0;
  for (auto _ : state) {
    const auto ranking = RankLibrary(library, subject, options);
    passed = ranking->passed;
    benchmark::DoNotOptimize(ranking->rows.data());
  }
  state.counters["passed"] = static_cast<double>(passed);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kCandidates));
}
BENCHMARK(BM_RankMillionOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3);

// What the scan alone costs: SQLite stepping the index, no scoring.
void BM_ScanMillion(benchmark::State& state) {
  Library library = OpenMillion(false);
  for (auto _ : state) {
    std::size_t rows = 0;
    (void)library.ScanCandidates(
        Gender::Girl, [&](const CandidateColumns& c) { rows += static_cast<std::size_t>(c.sign); });
    benchmark::DoNotOptimize(rows);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kCandidates));
}
BENCHMARK(BM_ScanMillion)->Unit(benchmark::kMillisecond)->MinTime(3);

// Opening for writing runs SQLite's quick_check over the whole file.
void BM_OpenMillionVerified(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(OpenMillion(true).Path());
}
BENCHMARK(BM_OpenMillionVerified)->Unit(benchmark::kMillisecond)->Iterations(3);

// Import of 100,000 rows into a new library with the program's own Moon,
// beside its two parts: the computations alone, and the import of fields
// computed beforehand.
void BM_Import100k(benchmark::State& state) {
  const auto rows = RandomRows(kImportRows, Gender::Girl, 77, "I");
  const auto computer = DefaultComputer();
  for (auto _ : state) {
    testing::TempFolder folder;
    auto library = Library::Open(folder / "import.sqlite");
    std::size_t calls = 0;
    const auto report = library->Import(rows, computer, [&](std::size_t, std::size_t) {
      ++calls;
      return true;
    });
    if (!report || report->imported != rows.size()) state.SkipWithError("import failed");
    benchmark::DoNotOptimize(calls);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kImportRows));
}
BENCHMARK(BM_Import100k)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Compute100k(benchmark::State& state) {
  const auto rows = RandomRows(kImportRows, Gender::Girl, 77, "I");
  const auto computer = DefaultComputer();
  for (auto _ : state) {
    for (const auto& row : rows) benchmark::DoNotOptimize(computer(row.entry->person));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kImportRows));
}
BENCHMARK(BM_Compute100k)->Unit(benchmark::kMillisecond)->Iterations(2);

// The precise lunar model for comparison, on a tenth of the rows.
void BM_Compute10kPrecise(benchmark::State& state) {
  const auto rows = RandomRows(kImportRows / 10, Gender::Girl, 77, "I");
  const auto computer = DefaultComputer(gunamela::astro::PreciseMoon());
  if (!computer(rows.front().entry->person)) {
    state.SkipWithError("the precise ephemeris cannot read its files");
    return;
  }
  for (auto _ : state) {
    for (const auto& row : rows) benchmark::DoNotOptimize(computer(row.entry->person));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()));
}
BENCHMARK(BM_Compute10kPrecise)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Import100kPrecomputed(benchmark::State& state) {
  const auto rows = RandomRows(kImportRows, Gender::Girl, 77, "I");
  const auto computer = DefaultComputer();
  std::map<std::string, ComputedFields> table;
  for (const auto& row : rows) table[row.entry->person.name] = *computer(row.entry->person);
  const auto precomputed = testing::TableComputer(table);
  for (auto _ : state) {
    testing::TempFolder folder;
    auto library = Library::Open(folder / "import.sqlite");
    const auto report = library->Import(rows, precomputed);
    if (!report || report->imported != rows.size()) state.SkipWithError("import failed");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kImportRows));
}
BENCHMARK(BM_Import100kPrecomputed)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
