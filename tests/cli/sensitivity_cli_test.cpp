// The command line's boundary times, couple sensitivity and ephemeris choice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "cli/cli.h"

namespace gunamela::cli {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Result of one in-process run of the command line: the exit code and all text written to each of
// the two streams.
struct CliRun {
  int code;
  std::string out;
  std::string err;
};

// Puts the program name in front as argv[0] and points argv into the strings of args, which stays
// unchanged while RunCli runs. Output goes to string streams, so each test reads exactly what the
// command printed.
CliRun Cli(std::vector<std::string> args) {
  args.insert(args.begin(), "gunamela-cli");
  std::vector<const char*> argv;
  argv.reserve(args.size());
  for (const auto& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  const int code = RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
  return {code, out.str(), err.str()};
}

// Fixed place and zone for Delhi. --json is kept as the last element because TextOutputIsUnchanged
// removes it with pop_back.
std::vector<std::string> DelhiChart(const char* date, const char* time) {
  return {"chart",  "--date", date,   "--time",     time,     "--longitude",
          "77:13E", "--zone", "5:30", "--latitude", "28:39N", "--json"};
}

// On a failing run the failure is recorded along with stderr, and an empty object is returned
// instead of parsing output that may not be JSON.
json ParsedOrFail(const CliRun& run) {
  EXPECT_EQ(run.code, 0) << run.err;
  return run.code == 0 ? json::parse(run.out) : json::object();
}

TEST(ChartBoundaries, TheFourTimesOfTheWorkedExample) {
  // The crossing minutes of the boundary search's own tests, through the CLI.
  const json j = ParsedOrFail(Cli(DelhiChart("1985-08-15", "10:30")));
  // The boundaries are local clock minutes. The two entering times come before the 10:30 birth and
  // the two leaving times come after it.
  EXPECT_EQ(j["nakshatra_enters"], "1985-08-14T17:01");
  EXPECT_EQ(j["nakshatra_leaves"], "1985-08-15T16:43");
  EXPECT_EQ(j["sign_enters"], "1985-08-14T10:59");
  EXPECT_EQ(j["sign_leaves"], "1985-08-16T15:53");
  // What was there before stays.
  EXPECT_EQ(j["nakshatra"], "Pushya");
  EXPECT_EQ(j["moon_position"], "13\xC2\xB0 7' 42\" Can");
}

TEST(ChartBoundaries, TheLeavingMinuteIsTheLastOneInTheNakshatra) {
  const json j = ParsedOrFail(Cli(DelhiChart("2001-03-05", "13:20")));
  ASSERT_EQ(j["nakshatra"], "Ardra");
  const std::string leaves = j["nakshatra_leaves"];
  // The leaving minute is the last minute still inside: 13:23 gives Ardra and 13:24 gives
  // Punarvasu, so the crossing falls between them.
  ASSERT_EQ(leaves, "2001-03-05T13:23");
  EXPECT_EQ(ParsedOrFail(Cli(DelhiChart("2001-03-05", "13:23")))["nakshatra"], "Ardra");
  EXPECT_EQ(ParsedOrFail(Cli(DelhiChart("2001-03-05", "13:24")))["nakshatra"], "Punarvasu");
}

TEST(ChartBoundaries, TimesAreLocalMinutes) {
  // Minute precision only, with no seconds and no zone suffix.
  const std::regex minute(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2})");
  for (const auto& args :
       {DelhiChart("1901-01-01", "00:00"), DelhiChart("2050-12-31", "23:59"),
        std::vector<std::string>{"chart", "--date", "1990-07-04", "--time", "21:15", "--longitude",
                                 "74:00W", "--zone", "5:00", "--dst", "--json"}}) {
    const json j = ParsedOrFail(Cli(args));
    for (const char* key : {"nakshatra_enters", "nakshatra_leaves", "sign_enters", "sign_leaves"}) {
      ASSERT_TRUE(j.contains(key)) << key;
      EXPECT_TRUE(std::regex_match(j[key].get<std::string>(), minute)) << key << ": " << j[key];
    }
    // The format is fixed-width and zero-padded, so comparing the strings compares the times.
    EXPECT_LE(j["nakshatra_enters"].get<std::string>(), j["nakshatra_leaves"].get<std::string>());
  }
  // New York in summer: the Moon leaves Anuradha at 23:34 on the clock.
  const json ny = ParsedOrFail(Cli({"chart", "--date", "1990-07-04", "--time", "21:15",
                                    "--longitude", "74:00W", "--zone", "5:00", "--dst", "--json"}));
  // The expected time is on the local clock, which includes the hour added by --dst.
  EXPECT_EQ(ny["nakshatra_leaves"], "1990-07-04T23:34");
}

TEST(ChartBoundaries, TextOutputIsUnchanged) {
  auto args = DelhiChart("1985-08-15", "10:30");
  args.pop_back();  // no --json
  const CliRun run = Cli(args);
  ASSERT_EQ(run.code, 0) << run.err;
  // The boundary times appear only in JSON. The absence of "enters" shows the text output gained
  // no new lines.
  EXPECT_EQ(run.out.find("enters"), std::string::npos) << run.out;
}

TEST(CliEphemeris, PreciseChart) {
  auto args = DelhiChart("1985-08-15", "10:30");
  args.insert(args.end(), {"--ephemeris", "precise"});
  const json precise = ParsedOrFail(Cli(args));
  const json series = ParsedOrFail(Cli(DelhiChart("1985-08-15", "10:30")));
  EXPECT_EQ(precise["nakshatra"], "Pushya");
  EXPECT_EQ(precise["rashi"], "Cancer (Kataka)");
  // The tolerance of 60/3600 degrees is one arc-minute. The next check requires the two models to
  // differ, while this one requires them to agree within that arc-minute.
  EXPECT_NEAR(precise["sidereal_longitude"].get<double>(),
              series["sidereal_longitude"].get<double>(), 60.0 / 3600.0);
  EXPECT_NE(precise["sidereal_longitude"], series["sidereal_longitude"]);
  // The precise Moon reaches each boundary a minute or so after the series.
  EXPECT_EQ(precise["nakshatra_enters"], "1985-08-14T17:02");
  EXPECT_EQ(precise["nakshatra_leaves"], "1985-08-15T16:44");
}

TEST(CliEphemeris, AnUnknownModelIsRefused) {
  auto args = DelhiChart("1985-08-15", "10:30");
  args.insert(args.end(), {"--ephemeris", "jpl"});
  const CliRun run = Cli(args);
  // An unknown model gives exit code 2, prints nothing on stdout, and names the offending flag in
  // the error.
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("--ephemeris"), std::string::npos) << run.err;
}

class MatchSensitivity : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's directory. TearDown removes the directory with everything in it.
    dir_ = fs::temp_directory_path() / ("gunamela-sensitivity-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static json Person(const char* name, const char* date, const char* time) {
    return {{"name", name},          {"date", date},        {"time", time}, {"latitude", "28:39N"},
            {"longitude", "77:13E"}, {"zone", "5:30"},      {"dst", false}, {"city", "City"},
            {"state", "State"},      {"country", "Country"}};
  }
  std::string Couple(const json& boy, const json& girl) {
    auto path = (dir_ / "couple.json").string();
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before Cli reads it. Each call overwrites the same couple.json.
    std::ofstream(path) << json{{"boy", boy}, {"girl", girl}}.dump();
    return path;
  }
  fs::path dir_;
};

TEST_F(MatchSensitivity, ANadiFlipShowsBothTotals) {
  // The boy's Moon leaves Punarvasu ten minutes after his birth: Nadi and
  // Yoni change and the total goes from 24.5 to 27.
  const auto couple =
      Couple(Person("Arjun", "1990-02-08", "06:00"), Person("Meera", "1988-03-03", "07:05"));
  const json j = ParsedOrFail(Cli({"match", "--input", couple, "--json"}));
  ASSERT_TRUE(j.contains("sensitivity")) << j.dump(2);
  const json& s = j["sensitivity"];
  // The boy's crossing, ten minutes away, falls inside the 15-minute window, so both 24.5 and 27
  // show up as totals.
  EXPECT_EQ(s["minutes"], 15);
  EXPECT_EQ(s["lowest_total"], 24.5);
  EXPECT_EQ(s["highest_total"], 27.0);
  EXPECT_EQ(s["verdict_changes"], true);
  // The total for the stated birth time stays the lower figure. Here "total" is compared as a
  // string, while total_points below is numeric.
  EXPECT_EQ(j["total"], "24.5");
}

TEST_F(MatchSensitivity, AQuietCoupleKeepsItsTotal) {
  const auto couple =
      Couple(Person("Arjun", "1985-08-15", "10:30"), Person("Meera", "1988-03-03", "07:05"));
  const json j = ParsedOrFail(Cli({"match", "--input", couple, "--json"}));
  const json& s = j["sensitivity"];
  // No boundary lies within the window, so the lowest total, the highest total and the actual
  // total all coincide.
  EXPECT_EQ(s["lowest_total"], j["total_points"]);
  EXPECT_EQ(s["highest_total"], j["total_points"]);
  EXPECT_EQ(s["verdict_changes"], false);
}

TEST_F(MatchSensitivity, PreciseMatch) {
  const auto couple =
      Couple(Person("Arjun", "1990-02-08", "06:00"), Person("Meera", "1988-03-03", "07:05"));
  const json series = ParsedOrFail(Cli({"match", "--input", couple, "--json"}));
  const json precise =
      ParsedOrFail(Cli({"match", "--input", couple, "--json", "--ephemeris", "precise"}));
  EXPECT_NE(precise["boy_chart"]["sidereal_longitude"], series["boy_chart"]["sidereal_longitude"]);
  // The precise model shifts the Moon slightly, yet keeps the same nakshatra and the same flip up
  // to 27.
  EXPECT_EQ(precise["boy_nakshatra"], "Punarvasu");
  EXPECT_EQ(precise["sensitivity"]["highest_total"], 27.0);
}

TEST_F(MatchSensitivity, OnlyAMatchFromBirthDetailsCarriesIt) {
  const json names =
      ParsedOrFail(Cli({"match", "--boy-sign", "Cancer", "--girl-sign", "Leo", "--boy-nakshatra",
                        "Pushya", "--girl-nakshatra", "Magha", "--json"}));
  // A match given by sign and nakshatra names, or the demo, has no birth time to vary, so no
  // sensitivity appears.
  EXPECT_FALSE(names.contains("sensitivity"));
  EXPECT_FALSE(ParsedOrFail(Cli({"demo", "--json"})).contains("sensitivity"));
}

}  // namespace
}  // namespace gunamela::cli
