// The profile library and the ranking on the command line, end to end in
// process, each against its own library file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli.h"

namespace gunamela::cli {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Holds one in-process run of the command line: its exit code and everything it wrote to standard
// output and standard error.
struct CliRun {
  int code;
  std::string out;
  std::string err;
};

// Fixture that gives each test a fresh directory under the system temporary path, holding that
// test's library file; TearDown deletes the whole directory so no profile carries over into the
// next test.
class ProfilesCli : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps separate test processes apart; tests in one process run in
    // turn, and each SetUp recreates the directory after the previous TearDown removed it.
    dir_ = fs::temp_directory_path() / ("gunamela-profiles-cli-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // Only the path is chosen here; the library file itself is not created by the fixture but is
    // passed to every command with --library.
    library_ = (dir_ / "people.sqlite").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Builds argv the way a real process sees it: program name first, then the arguments, then
  // --library and the fixture path unless with_library is false. The strings stay alive in args
  // for the whole RunCli call, so the c_str pointers stay valid. Passing false makes a command
  // rely only on the files it is given.
  CliRun Cli(std::vector<std::string> args, bool with_library = true) {
    args.insert(args.begin(), "gunamela-cli");
    if (with_library) args.insert(args.end(), {"--library", library_});
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    const int code = RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
  }
  // Writes the content byte for byte in binary mode so line breaks and UTF-8 text reach the file
  // unchanged, and returns its full path. The temporary stream is closed at the end of the
  // statement, before the path is used, and a repeated name overwrites the file.
  std::string Write(const std::string& name, const std::string& content) {
    const auto path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  // Every profile gets zone 5:30 and the same city, state and country, so only name, gender, date,
  // time and coordinates vary. A failing ASSERT_EQ returns only from this helper, so the test is
  // marked failed but its body keeps running.
  void Add(const std::string& name, const std::string& gender, const std::string& date,
           const std::string& time, const std::string& lat, const std::string& lon) {
    const CliRun run =
        Cli({"profiles", "add",  "--name",     name,    "--gender",    gender, "--date", date,
             "--time",   time,   "--latitude", lat,     "--longitude", lon,    "--zone", "5:30",
             "--city",   "City", "--state",    "State", "--country",   "India"});
    ASSERT_EQ(run.code, 0) << run.err;
  }

  fs::path dir_;
  std::string library_;
};

TEST_F(ProfilesCli, AddListShowEditRemove) {
  Add("Arjun", "boy", "1985-08-15", "10:30", "28:39N", "77:13E");
  Add("Meera", "girl", "1988-03-03", "07:05", "19:04N", "72:52E");
  auto list = Cli({"profiles", "list", "--json"});
  ASSERT_EQ(list.code, 0) << list.err;
  auto rows = json::parse(list.out);
  ASSERT_EQ(rows.size(), 2u);
  // The expected sign, star, quarter, ascendant and manglik flag are fixed results for this birth
  // data, so any change in the calculations fails here.
  const auto shown = json::parse(Cli({"profiles", "show", "Arjun", "--json"}).out);
  EXPECT_EQ(shown["sign"], "Cancer");
  EXPECT_EQ(shown["nakshatra"], "Pushya");
  EXPECT_EQ(shown["pada"], 3);
  EXPECT_EQ(shown["lagna"], "Virgo");
  EXPECT_EQ(shown["manglik"], true);
  // An edit changes only what is given, and the computed fields follow.
  ASSERT_EQ(Cli({"profiles", "edit", "Arjun", "--time", "22:30"}).code, 0);
  const auto edited = json::parse(Cli({"profiles", "show", "Arjun", "--json"}).out);
  EXPECT_EQ(edited["time"], "22:30");
  EXPECT_EQ(edited["city"], "City");
  // Moving the birth time by twelve hours must move the stored moon longitude, which shows derived
  // fields are recomputed on edit rather than kept from the add.
  EXPECT_NE(edited["moon_longitude"], shown["moon_longitude"]);
  // Bad input names the field and changes nothing.
  const CliRun bad = Cli({"profiles", "edit", "Arjun", "--name", "Arjun\nYou Have Obtained 36"});
  // Exit code 2 marks rejected input throughout these tests; the message must name the control
  // character, and the show that follows confirms the stored name is unchanged.
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("control character"), std::string::npos) << bad.err;
  EXPECT_EQ(json::parse(Cli({"profiles", "show", "Arjun", "--json"}).out)["name"], "Arjun");
  ASSERT_EQ(Cli({"profiles", "remove", "Meera"}).code, 0);
  EXPECT_EQ(json::parse(Cli({"profiles", "list", "--json"}).out).size(), 1u);
  // Showing a removed profile fails with the same code as any unknown name.
  EXPECT_EQ(Cli({"profiles", "show", "Meera"}).code, 2);
  // An add carrying only a name is refused, since the gender is required.
  EXPECT_EQ(Cli({"profiles", "add", "--name", "X"}).code, 2);  // no gender
}

// The total of every row is what match gives for that couple, and the
// filters and the order hold.
TEST_F(ProfilesCli, RankAgreesWithMatchAndFilters) {
  Add("Arjun", "boy", "1985-08-15", "10:30", "28:39N", "77:13E");
  // Five candidates born at one place but on different dates and times, so their scores can differ
  // and the ordering is exercised.
  const std::vector<std::array<std::string, 3>> girls = {{"Meera", "1988-03-03", "07:05"},
                                                         {"Kavya", "1991-05-10", "06:20"},
                                                         {"Diya", "1990-01-25", "12:00"},
                                                         {"Anika", "1987-11-02", "23:45"},
                                                         {"Isha", "1989-06-14", "04:10"}};
  for (const auto& [name, date, time] : girls) Add(name, "girl", date, time, "19:04N", "72:52E");
  const CliRun run = Cli({"rank", "--profile", "Arjun", "--school", "tamil", "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  const auto rows = json::parse(run.out);
  ASSERT_EQ(rows.size(), girls.size());
  // Each total may not exceed the one before it, so the rows are in descending order with ties
  // allowed; each row is then recomputed on its own through match.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) {
      EXPECT_GE(rows[i - 1]["total"].get<double>(), rows[i]["total"].get<double>());
    }
    std::string date, time;
    // Rank rows carry only the name, so the date and time are looked up by name in the input list;
    // an unmatched name would leave both empty.
    for (const auto& [name, d, t] : girls) {
      if (name == rows[i]["name"]) date = d, time = t;
    }
    // Rebuilds the same couple as a match input file; reusing the name couple.json overwrites the
    // previous iteration's file.
    const std::string couple = Write("couple.json", json{{"boy",
                                                          {{"name", "Arjun"},
                                                           {"date", "1985-08-15"},
                                                           {"time", "10:30"},
                                                           {"latitude", "28:39N"},
                                                           {"longitude", "77:13E"},
                                                           {"zone", "5:30"},
                                                           {"city", "City"},
                                                           {"state", "State"},
                                                           {"country", "India"}}},
                                                         {"girl",
                                                          {{"name", rows[i]["name"]},
                                                           {"date", date},
                                                           {"time", time},
                                                           {"latitude", "19:04N"},
                                                           {"longitude", "72:52E"},
                                                           {"zone", "5:30"},
                                                           {"city", "City"},
                                                           {"state", "State"},
                                                           {"country", "India"}}}}
                                                        .dump());
    // The match run uses no library and the same school as the rank call, so both results describe
    // the same computation.
    const auto match =
        json::parse(Cli({"match", "--input", couple, "--school", "tamil", "--json"}, false).out);
    EXPECT_EQ(rows[i]["porutham"]["count"], match["porutham"]["count"]) << rows[i]["name"];
    EXPECT_EQ(rows[i]["porutham"]["essentials_missing"], match["porutham"]["essentials_missing"]);
    EXPECT_EQ(rows[i]["total"].get<double>(), match["total_points"].get<double>())
        << rows[i]["name"];
    // Exactly eight point values, compared in order against the points of match's kutas array; the
    // CSV header checked below names the same eight.
    ASSERT_EQ(rows[i]["points"].size(), 8u);
    for (std::size_t k = 0; k < 8; ++k) {
      EXPECT_EQ(rows[i]["points"][k], match["kutas"][k]["points"]) << rows[i]["name"] << k;
    }
    EXPECT_EQ(rows[i]["verdict"], match["verdict"]);
  }
  const double best = rows[0]["total"];
  // With --top 1 only the first row of the ranking is kept.
  const auto top = json::parse(Cli({"rank", "--profile", "Arjun", "--top", "1", "--json"}).out);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0]["total"].get<double>(), best);
  // Each filter is checked only on the rows it returns, so an empty result also passes.
  for (const auto& row :
       json::parse(Cli({"rank", "--profile", "Arjun", "--min", "25", "--json"}).out)) {
    EXPECT_GE(row["total"].get<double>(), 25);
  }
  for (const auto& row :
       json::parse(Cli({"rank", "--profile", "Arjun", "--no-nadi-dosha", "--json"}).out)) {
    EXPECT_FALSE(row["nadi_dosha"].get<bool>());
  }
  for (const auto& row :
       json::parse(Cli({"rank", "--profile", "Arjun", "--manglik-compatible", "--json"}).out)) {
    EXPECT_TRUE(row["manglik_compatible"].get<bool>());
  }
  const CliRun csv = Cli({"rank", "--profile", "Arjun", "--csv"});
  // rfind at position 0 only matches at the start, so this asserts the CSV output begins with this
  // exact header.
  EXPECT_EQ(csv.out.rfind("name,total,Varna,Vasya,Tara,Yoni,Maitri,Gana,Rashi,Nadi,verdict", 0), 0u)
      << csv.out;
  // An unknown profile and a non-numeric --min are both rejected with code 2.
  EXPECT_EQ(Cli({"rank", "--profile", "Nobody"}).code, 2);
  EXPECT_EQ(Cli({"rank", "--profile", "Arjun", "--min", "lots"}).code, 2);
}

// Import reports bad rows by line and keeps the rest; export gives back what
// came in; a candidates file is ranked without the library, the same gender
// skipped and counted.
TEST_F(ProfilesCli, ImportExportAndCandidatesFiles) {
  const std::string csv = Write(
      "people.csv",
      "name,gender,date,time,latitude,longitude,zone,dst,city,state,country,place,resolve,notes\n"
      "\"Rao, Meera \"\"M\"\"\",girl,1988-03-03,07:05,19:04N,72:52E,5:30,false,Mumbai,MH,India,,,"
      "\"likes music\nand books\"\n"
      "Broken,girl,1988-13-03,07:05,19:04N,72:52E,5:30,false,Mumbai,MH,India,,,\n"
      "Zoë,girl,1991-05-10,06:20,19:04N,72:52E,5:30,false,Mumbai,MH,India,,,\n"
      "Arjun,boy,1985-08-15,10:30,28:39N,77:13E,5:30,false,Delhi,DL,India,,,\n");
  const CliRun imported = Cli({"profiles", "import", csv});
  ASSERT_EQ(imported.code, 0) << imported.err;
  // Four data rows are read and three stored; the bad row is reported on standard error with file
  // name and line, and the import still exits 0.
  EXPECT_EQ(imported.out, "Imported 3 of 4 rows\n");
  EXPECT_NE(imported.err.find("people.csv:4: "), std::string::npos) << imported.err;
  // Export writes one JSON object per line, so each line is parsed on its own.
  const std::string out = (dir_ / "out.jsonl").string();
  ASSERT_EQ(Cli({"profiles", "export", out}).code, 0);
  std::ifstream in(out);
  std::string line;
  int lines = 0;
  bool found = false;
  while (std::getline(in, line)) {
    ++lines;
    const auto j = json::parse(line);
    // The quoted name comes back unescaped and the note keeps its embedded newline, proving the
    // CSV quoting survives storage and export.
    if (j["name"] == "Rao, Meera \"M\"") found = j["notes"] == "likes music\nand books";
  }
  EXPECT_EQ(lines, 3);
  EXPECT_TRUE(found);

  // A standalone person file stands in for a library profile as the --input of the ranking.
  const std::string person = Write("arjun.json", json{{"name", "Arjun"},
                                                      {"gender", "boy"},
                                                      {"date", "1985-08-15"},
                                                      {"time", "10:30"},
                                                      {"latitude", "28:39N"},
                                                      {"longitude", "77:13E"},
                                                      {"zone", "5:30"},
                                                      {"city", "Delhi"},
                                                      {"state", "DL"},
                                                      {"country", "India"}}
                                                     .dump());
  // Ranking the import CSV as candidates, without any library, parses the bad row again and
  // reports it by the same line, skips the one boy row as the same gender, and leaves two ranked
  // rows.
  const CliRun ranked = Cli({"rank", "--input", person, "--candidates", csv, "--json"}, false);
  ASSERT_EQ(ranked.code, 0) << ranked.err;
  EXPECT_EQ(json::parse(ranked.out).size(), 2u);
  EXPECT_NE(ranked.err.find("skipped 1 candidates of the same gender"), std::string::npos)
      << ranked.err;
  EXPECT_NE(ranked.err.find("people.csv:4: "), std::string::npos) << ranked.err;
}

}  // namespace
}  // namespace gunamela::cli
