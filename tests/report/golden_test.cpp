// Every report kind, edition and format, the JSON of a match and the saved
// reading of two couples, and the reports of two opened readings, compared byte for byte with the
// files under tests/report/golden/. On a difference the test prints `diff -u` of the expected and
// the actual file.
//
// To write the files anew after a deliberate change of the output:
//   GUNAMELA_UPDATE_GOLDEN=1 build/tests/report_golden_tests
// then read `git diff tests/report/golden` before committing it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace gunamela {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(GUNAMELA_SOURCE_DIR) / "tests/report/golden";

struct CliRun {
  int code = 0;
  std::string out;
  std::string err;
};

CliRun Cli(std::vector<std::string> args) {
  args.insert(args.begin(), "gunamela-cli");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  const int code = cli::RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
  return {code, out.str(), err.str()};
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

bool Updating() {
  const char* value = std::getenv("GUNAMELA_UPDATE_GOLDEN");
  return value != nullptr && std::string(value) == "1";
}

// Compares `actual` with the golden file, or writes it when updating.
void ExpectGolden(const fs::path& relative, const std::string& actual) {
  const fs::path golden = kGoldenDir / relative;
  if (Updating()) {
    WriteBytes(golden, actual);
    return;
  }
  ASSERT_TRUE(fs::exists(golden)) << "no golden file " << golden
                                  << "; write it with GUNAMELA_UPDATE_GOLDEN=1";
  const std::string expected = ReadBytes(golden);
  if (expected == actual) return;
  const fs::path actual_path =
      fs::temp_directory_path() /
      ("gunamela-golden-" + std::to_string(::getpid()) + "-" + relative.filename().string());
  WriteBytes(actual_path, actual);
  std::string difference;
  const std::string command = "diff -u '" + golden.string() + "' '" + actual_path.string() + "'";
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
      difference.append(buffer.data(), n);
    }
    ::pclose(pipe);
  }
  fs::remove(actual_path);
  ADD_FAILURE() << relative << " differs from its golden file (" << expected.size()
                << " bytes expected, " << actual.size() << " written):\n"
                << difference;
}

const std::array<std::string, 2> kCouples = {"sagittarius", "marked_names"};
const std::array<std::string, 5> kKinds = {"guna", "boy-rashi", "girl-rashi", "boy-nakshatra",
                                           "girl-nakshatra"};
const std::array<std::string, 2> kEditions = {"screen", "saved"};
struct Format {
  std::string name;
  std::string extension;
};
const std::array<Format, 3> kFormats = {Format{"text", "txt"}, Format{"html", "html"},
                                        Format{"rtf", "rtf"}};

fs::path CoupleFile(const std::string& couple) {
  return kGoldenDir / "couples" / (couple + ".json");
}

class GoldenReports : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenReports, EveryKindEditionAndFormat) {
  const std::string& couple = GetParam();
  for (const auto& kind : kKinds) {
    for (const auto& edition : kEditions) {
      // The screen edition is the result window's interpretation: guna only.
      if (edition == "screen" && kind != "guna") continue;
      for (const auto& format : kFormats) {
        const CliRun run = Cli({"report", "--input", CoupleFile(couple).string(), "--kind", kind,
                                "--edition", edition, "--format", format.name});
        ASSERT_EQ(run.code, 0) << run.err;
        ExpectGolden(fs::path(couple) / (kind + "-" + edition + "." + format.extension), run.out);
      }
    }
  }
}

TEST_P(GoldenReports, MatchJsonAndSavedReading) {
  const std::string& couple = GetParam();
  const fs::path reading =
      fs::temp_directory_path() / ("gunamela-golden-" + std::to_string(::getpid()) + ".kun");
  const CliRun run =
      Cli({"match", "--input", CoupleFile(couple).string(), "--json", "--save", reading.string()});
  ASSERT_EQ(run.code, 0) << run.err;
  ExpectGolden(fs::path(couple) / "match.json", run.out);
  ExpectGolden(fs::path(couple) / "reading.kun", ReadBytes(reading));
  fs::remove(reading);
}

// Matches opened from saved readings: no birth details, and the names are
// "The boy" and "The girl". One reading keeps the Moon degrees (a
// Sagittarius Moon above 15 degrees), the other has the four names only.
TEST(GoldenReadings, EveryKindEditionAndFormat) {
  const std::array<std::pair<std::string, fs::path>, 2> readings = {
      std::pair{std::string("reading_sagittarius"), kGoldenDir / "sagittarius" / "reading.kun"},
      std::pair{std::string("reading_four_lines"), kGoldenDir / "couples" / "four_lines.kun"}};
  for (const auto& [name, path] : readings) {
    for (const auto& kind : kKinds) {
      for (const auto& edition : kEditions) {
        if (edition == "screen" && kind != "guna") continue;
        for (const auto& format : kFormats) {
          const CliRun run = Cli({"report", "--reading", path.string(), "--kind", kind, "--edition",
                                  edition, "--format", format.name});
          ASSERT_EQ(run.code, 0) << run.err;
          ExpectGolden(fs::path(name) / (kind + "-" + edition + "." + format.extension), run.out);
        }
      }
    }
    const CliRun opened = Cli({"open", path.string(), "--json"});
    ASSERT_EQ(opened.code, 0) << opened.err;
    ExpectGolden(fs::path(name) / "open.json", opened.out);
  }
}

INSTANTIATE_TEST_SUITE_P(Couples, GoldenReports, ::testing::ValuesIn(kCouples),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace gunamela
