// The command line end to end, in process: output, exit codes and the one
// line on stderr for each kind of bad input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli.h"

namespace gunamela::cli {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One in-process run of the command line: its exit code and all that was written to the two
// streams, kept as strings for the checks below.
struct Run {
  int code;
  std::string out;
  std::string err;
};

// Puts the program's name in front as argv[0], as a shell would, so RunCli reads options from
// index 1. The c_str pointers stay valid because args is not touched after they are taken and
// lives until RunCli returns. Both streams are string streams, so no process is started and
// nothing reaches the terminal.
Run Cli(std::vector<std::string> args) {
  args.insert(args.begin(), "gunamela-cli");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  const int code = RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
  return {code, out.str(), err.str()};
}

// "Please Check The File." and, on a second line, why.
void ExpectCheckTheFile(const Run& run, std::string_view reason) {
  // A refused file exits with 2, writes nothing to stdout, and puts its whole message on stderr.
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  // rfind with position 0 can only match at the very start, so this is a prefix check.
  EXPECT_EQ(run.err.rfind("gunamela-cli: Please Check The File. (", 0), 0u) << run.err;
  // Exactly two newlines: the "Please Check The File." line with its opening and the line that
  // gives the reason, nothing more.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
  EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
}

// Exit 2, empty stdout, and exactly one newline on stderr. An empty contains is found at position
// 0 of any text, so for such a call only the code and the single line are checked.
void ExpectOneLineError(const Run& run, std::string_view contains) {
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(contains), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// Each test gets a scratch directory named with the process id; SetUp makes it and TearDown
// removes it with everything written there, so no file of one test is seen by the next.
class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("gunamela-cli-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Binary mode keeps bytes such as "\r\n" as given. The temporary stream is closed at the end of
  // the statement, so the file is complete before the returned path is handed to the command.
  std::string Write(const std::string& name, const std::string& content) {
    const auto path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  // A full person record of a couple file, with latitude, longitude and zone as text in the same
  // forms the command-line options take and dst false.
  static json Person(const char* name, const char* date, const char* time, const char* lat,
                     const char* lon, const char* zone) {
    return {{"name", name},     {"date", date},        {"time", time}, {"latitude", lat},
            {"longitude", lon}, {"zone", zone},        {"dst", false}, {"city", "City"},
            {"state", "State"}, {"country", "Country"}};
  }
  // Always writes couple.json, so each call overwrites the last; a test must use the path it got
  // before calling Couple again.
  std::string Couple(json boy, json girl) {
    return Write("couple.json", json{{"boy", boy}, {"girl", girl}}.dump());
  }
  fs::path dir_;
};

// The worked example: 10:30 local with zone 5:30 gives universal time 5.0. The sidereal longitude
// is the tropical one plus the ayanamsa: 126.7814287 + (-23.6530731) = 103.1283556, which is
// 13.1283556 degrees into Cancer (sign index 3, counting from 0), that is 13° 7' 42" as the
// position text shows; 103.128 / 13.333 gives nakshatra index 7, Pushya.
TEST_F(CliTest, ChartJsonOfTheWorkedExample) {
  const auto run = Cli({"chart", "--date", "1985-08-15", "--time", "10:30", "--longitude", "77:13E",
                        "--zone", "5:30", "--latitude", "28:39N", "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  const auto j = json::parse(run.out);
  EXPECT_EQ(j["rashi"], "Cancer (Kataka)");
  EXPECT_EQ(j["moon_position"], "13\xC2\xB0 7' 42\" Can");
  EXPECT_EQ(j["nakshatra"], "Pushya");
  EXPECT_EQ(j["sign_index"], 3);
  EXPECT_EQ(j["nakshatra_index"], 7);
  EXPECT_EQ(j["julian_day"], 2446293.0);
  EXPECT_EQ(j["universal_time"], 5.0);
  EXPECT_NEAR(j["T"].get<double>(), -0.1437999087383, 1e-13);
  EXPECT_NEAR(j["tropical_longitude"].get<double>(), 126.7814287, 1e-7);
  EXPECT_NEAR(j["ayanamsa"].get<double>(), -23.6530731, 1e-7);
  EXPECT_NEAR(j["sidereal_longitude"].get<double>(), 103.1283556, 1e-7);

  // No latitude is given, so the Moon needs only longitude and zone. With --dst the Moon comes out
  // about 34 minutes of arc earlier, roughly its motion in one hour, so the flag moves the birth
  // one hour back.
  const auto dst = Cli({"chart", "--date", "1985-08-15", "--time", "10:30", "--longitude", "77:13E",
                        "--zone", "5:30", "--dst", "--json"});
  EXPECT_EQ(json::parse(dst.out)["moon_position"], "12\xC2\xB0 33' 46\" Can");
}

TEST_F(CliTest, ChartRefusesBadInput) {
  // Each case replaces the value of one option in a valid set of arguments, so the message can
  // come only from that option. 2001 is not a leap year, and 1900 lies outside the years the
  // program accepts.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--date", "1985-13-15"}, "month"},
      {{"--date", "1900-01-01"}, "1901 and 2050"},
      {{"--date", "2001-02-29"}, "Please Enter Your Correct Date Or Month!"},
      {{"--time", "25:00"}, "hour"},
      {{"--longitude", "77:13X"}, "longitude must look like"},
      {{"--longitude", "181:00E"}, "Please Enter Degree in Longitude From 0 To 180"},
      {{"--zone", "15:00"}, "Hour Of Time Zone From 0 To 14"},
      {{"--zone", "530"}, "zone must look like"},
  };
  for (const auto& [changes, message] : cases) {
    std::vector<std::string> args = {"chart",       "--date", "1985-08-15", "--time", "10:30",
                                     "--longitude", "77:13E", "--zone",     "5:30"};
    // changes holds pairs of option name and new value; every name must be one of the base
    // options, since find would otherwise return end and the write after it would go past the
    // vector.
    for (std::size_t i = 0; i < changes.size(); i += 2) {
      const auto at = std::find(args.begin(), args.end(), changes[i]);
      *(at + 1) = changes[i + 1];
    }
    ExpectOneLineError(Cli(args), message);
  }
  // Time, longitude and zone are all missing here.
  ExpectOneLineError(Cli({"chart", "--date", "1985-08-15"}), "required");
  // An unknown command; with empty text only the exit code and the single line are checked.
  ExpectOneLineError(Cli({"nonsense"}), "");
}

// Signs and nakshatras given by name, with no birth data; points come back as strings and are
// summed with stod, and total_points must equal that sum. With no birth data there is no
// boy_chart.
TEST_F(CliTest, MatchFromNames) {
  auto run =
      Cli({"match", "--boy-sign", "Sagittarius", "--girl-sign", "Taurus", "--boy-nakshatra",
           "Moola", "--girl-nakshatra", "Rohini", "--boy-moon", "20\xC2\xB0 1' 1\" Sag", "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  auto j = json::parse(run.out);
  ASSERT_EQ(j["kutas"].size(), 8u);
  EXPECT_EQ(j["kutas"][1]["kuta"], "Vasya");
  EXPECT_EQ(j["kutas"][1]["boy"], "Chatushpada");
  EXPECT_EQ(j["kutas"][1]["points"], "2");
  EXPECT_EQ(j["kutas"][4]["kuta"], "Maitri");
  EXPECT_EQ(j["kutas"][7]["max_points"], 8);
  EXPECT_EQ(j["kutas"][7]["area"], "Health");
  EXPECT_FALSE(j.contains("boy_chart"));
  double sum = 0;
  for (const auto& k : j["kutas"]) sum += std::stod(k["points"].get<std::string>());
  EXPECT_EQ(j["total_points"].get<double>(), sum);

  // Without --json the answer is text, with one row per item such as "Rashi   Leo".
  run = Cli({"match", "--boy-sign", "Leo", "--girl-sign", "Leo", "--boy-nakshatra", "Magha",
             "--girl-nakshatra", "Magha"});
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.out.find("Rashi   Leo"), std::string::npos) << run.out;

  // Both unknown names are reported in one line, in the order they were given.
  ExpectOneLineError(Cli({"match", "--boy-sign", "Ophiuchus", "--girl-sign", "Leo",
                          "--boy-nakshatra", "Magha", "--girl-nakshatra", "Abhijit"}),
                     "not a sign or nakshatra name of the tables: \"Ophiuchus\", \"Abhijit\"");
  ExpectOneLineError(Cli({"match", "--boy-sign", "Leo"}), "match needs --input");
}

// The girl's time carries seconds and her zone a plus sign; both forms must be accepted from a
// file as from the window. Her chart is Leo while the boy's star is Pushya, for a total of 27.
TEST_F(CliTest, MatchFromACoupleFileIsValidatedLikeTheWindow) {
  const auto boy = Person("Arjun", "1985-08-15", "10:30", "28:39N", "77:13E", "5:30");
  const auto girl = Person("Meera", "1988-03-03", "07:05:09", "19:04N", "72:52E", "+5:30");
  auto run = Cli({"match", "--input", Couple(boy, girl), "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  const auto j = json::parse(run.out);
  EXPECT_EQ(j["total"], "27");
  EXPECT_EQ(j["verdict"], "This is a Very Good Match");
  EXPECT_EQ(j["boy_chart"]["nakshatra"], "Pushya");
  EXPECT_EQ(j["girl_chart"]["rashi"], "Leo (Simha)");

  // Each fault starts from a copy of a valid person with one field changed, and the message names
  // the window's field.
  auto nameless = boy;
  nameless["name"] = "";
  ExpectOneLineError(Cli({"match", "--input", Couple(nameless, girl)}),
                     "Please Enter Your Name (txtMName)");
  auto no_direction = girl;
  no_direction["longitude"] = "";
  ExpectOneLineError(Cli({"match", "--input", Couple(boy, no_direction)}),
                     "Please Enter Degree in Longitude (txtFLoD)");
  auto bad_date = girl;
  // April has 30 days, so its 31st is refused as a wrong date.
  bad_date["date"] = "1988-04-31";
  ExpectOneLineError(Cli({"match", "--input", Couple(boy, bad_date)}),
                     "Please Enter Your Partner's Correct Date Or Month !");
  auto wrong_type = boy;
  // A string where a boolean belongs; the message names the path, boy.dst.
  wrong_type["dst"] = "yes";
  ExpectOneLineError(Cli({"match", "--input", Couple(wrong_type, girl)}), "boy.dst");
  ExpectOneLineError(Cli({"match", "--input", Write("broken.json", "{\"boy\": ")}),
                     "not valid JSON");
  // Valid JSON, but not an object holding "boy" and "girl".
  ExpectOneLineError(Cli({"match", "--input", Write("array.json", "[1,2]")}),
                     "\"boy\" and \"girl\"");
  ExpectOneLineError(Cli({"match", "--input", (dir_ / "missing.json").string()}), "cannot read");
}

TEST_F(CliTest, SaveThenOpenGivesTheSameMatch) {
  const auto couple = Couple(Person("A", "1985-08-15", "10:30", "28:39N", "77:13E", "5:30"),
                             Person("B", "1988-03-03", "07:05", "19:04N", "72:52E", "5:30"));
  const auto saved = (dir_ / "match.kun").string();
  // The match is shown and saved in the same run; opening the file must give the same kutas and
  // total.
  const auto first = Cli({"match", "--input", couple, "--json", "--save", saved});
  ASSERT_EQ(first.code, 0) << first.err;
  const auto reopened = Cli({"open", saved, "--json"});
  ASSERT_EQ(reopened.code, 0) << reopened.err;
  const auto a = json::parse(first.out), b = json::parse(reopened.out);
  EXPECT_EQ(a["kutas"], b["kutas"]);
  EXPECT_EQ(a["total"], b["total"]);
  // The saved reading carries the scores but no charts.
  EXPECT_FALSE(b.contains("boy_chart"));

  // The same bytes under an upper-case extension are refused, so the extension check tells case
  // apart.
  fs::copy_file(saved, dir_ / "match.KUN");
  ExpectCheckTheFile(Cli({"open", (dir_ / "match.KUN").string()}), "name ends in \"kun\"");
  ExpectCheckTheFile(Cli({"open", Write("junk.kun", "junk\r\n")}), "not two signs");
  ExpectCheckTheFile(Cli({"open", (dir_ / "absent.kun").string()}), "No such file");
  // A name with another extension is refused as a one-line error rather than a file to check.
  ExpectOneLineError(Cli({"match", "--input", couple, "--save", (dir_ / "x.txt").string()}),
                     "end in \"kun\"");
  // A name without an extension gets ".kun", as the save dialog gives it.
  const auto bare = Cli({"match", "--input", couple, "--save", (dir_ / "bare").string()});
  ASSERT_EQ(bare.code, 0) << bare.err;
  EXPECT_TRUE(fs::exists(dir_ / "bare.kun"));
  EXPECT_FALSE(fs::exists(dir_ / "bare"));
  // A directory that does not exist makes the save fail, and the command with it.
  ExpectOneLineError(
      Cli({"match", "--input", couple, "--save", (dir_ / "no/such/dir.kun").string()}),
      "cannot save");
}

// A pipe offered under a reading's name is refused at once; reading it would
// wait for a writer for ever.
TEST_F(CliTest, OpenRefusesAnythingButARegularFile) {
  const auto fifo = (dir_ / "pipe.kun").string();
  // Owner read and write only; open and report --reading must both refuse the pipe at once.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ExpectCheckTheFile(Cli({"open", fifo}), "not a regular file");
  ExpectCheckTheFile(Cli({"report", "--reading", fifo}), "not a regular file");
  // A directory whose name ends in .kun is refused for the same reason.
  fs::create_directory(dir_ / "folder.kun");
  ExpectCheckTheFile(Cli({"open", (dir_ / "folder.kun").string()}), "not a regular file");
}

// Each couple-file fault that used to give an answer with exit 0.
TEST_F(CliTest, CoupleFileFaultsAreRefusedByName) {
  // Every case changes only the boy, so each message names a "boy." field or the field itself.
  const auto boy = Person("Arjun", "1985-08-15", "10:30", "28:39N", "77:13E", "5:30");
  const auto girl = Person("Meera", "1988-03-03", "07:05", "19:04N", "72:52E", "5:30");
  struct Case {
    const char* label;
    std::function<void(json&)> change;
    const char* message;
  };
  // A resolve value is checked even for a time that is neither skipped nor repeated. A country
  // with CR LF could print a line of its own in text output, here one reading like a score; the
  // escape and the NUL are caught the same way.
  const std::vector<Case> cases = {
      {"date missing", [](json& p) { p.erase("date"); }, "\"boy.date\" is missing or empty"},
      {"date null", [](json& p) { p["date"] = nullptr; }, "\"boy.date\" is missing or empty"},
      {"date empty", [](json& p) { p["date"] = ""; }, "\"boy.date\" is missing or empty"},
      {"time missing", [](json& p) { p.erase("time"); }, "\"boy.time\" is missing or empty"},
      {"time empty", [](json& p) { p["time"] = ""; }, "\"boy.time\" is missing or empty"},
      {"time with a trailing colon", [](json& p) { p["time"] = "10:30:"; },
       "time must look like HH:MM or HH:MM:SS"},
      {"time with an empty part", [](json& p) { p["time"] = "10::30"; },
       "time must look like HH:MM or HH:MM:SS"},
      {"resolve not needed but wrong", [](json& p) { p["resolve"] = "sideways"; },
       "resolve must be earlier or later, not \"sideways\""},
      {"line break in the country",
       [](json& p) { p["country"] = "India\r\nYou Have Obtained 36 Points Out Of 36 Points"; },
       "\"country\" holds a control character"},
      {"escape in the name", [](json& p) { p["name"] = "Arjun\x1b[2J"; },
       "\"name\" holds a control character"},
      {"NUL in the city", [](json& p) { p["city"] = std::string("New\0Delhi", 9); },
       "\"city\" holds a control character"},
  };
  for (const Case& c : cases) {
    // Labels any failure inside the loop with the case it came from.
    SCOPED_TRACE(c.label);
    json changed = boy;
    c.change(changed);
    ExpectOneLineError(Cli({"match", "--input", Couple(changed, girl)}), c.message);
  }
  // Past 1 MiB a file is refused before it is parsed.
  const std::string big = "{\"boy\": " + std::string(std::size_t{1} << 20, ' ') + "}";
  ExpectOneLineError(Cli({"match", "--input", Write("big.json", big)}), "larger than 1 MiB");
}

// A name that fits several places says which one it took, on stderr and in the JSON.
TEST_F(CliTest, AnAmbiguousPlaceSaysWhichItTook) {
  // Several Springfields fit; the run still succeeds, states the match count and the place taken
  // in the JSON, and writes one line naming that place on stderr.
  const auto run = Cli({"chart", "--place", "Springfield", "--zone", "auto", "--date", "1990-07-01",
                        "--time", "09:15", "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  const auto j = json::parse(run.out);
  EXPECT_GT(j["place"]["matches"].get<int>(), 1);
  const std::string taken = j["place"]["taken"];
  EXPECT_EQ(taken.rfind("Springfield, ", 0), 0u) << taken;
  EXPECT_NE(run.err.find("took the largest, " + taken), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// Output that cannot be written is a failed command, not a silent success.
TEST_F(CliTest, AFullDiskIsReported) {
  // /dev/full opens, but every write to it fails with "No space left on device"; each command, in
  // text and in JSON, must see the failed stream and exit with 2.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"demo"},
                                               {"demo", "--json"},
                                               {"atlas", "Springfield"},
                                               {"info", "rashi", "Leo"}}) {
    std::ofstream full("/dev/full");
    ASSERT_TRUE(full.is_open());
    std::vector<std::string> argv_text = args;
    argv_text.insert(argv_text.begin(), "gunamela-cli");
    std::vector<const char*> argv;
    for (const auto& a : argv_text) argv.push_back(a.c_str());
    std::ostringstream err;
    // The failing stream goes in as stdout; errors still go to a string stream so the message can
    // be read.
    const int code = RunCli(static_cast<int>(argv.size()), argv.data(), full, err);
    EXPECT_EQ(code, 2) << args[0];
    EXPECT_NE(err.str().find("cannot write the output: No space left on device"), std::string::npos)
        << err.str();
  }
}

// The ten poruthams and the dosha exceptions ride beside the eight kutas:
// the points and the total stay as they are.
TEST_F(CliTest, TamilSchoolAndExceptions) {
  // Without --school tamil or --full the JSON has no porutham or exceptions keys.
  const auto plain = Cli({"match", "--boy-sign", "Cancer", "--girl-sign", "Sagittarius",
                          "--boy-nakshatra", "Pushya", "--girl-nakshatra", "Moola", "--json"});
  ASSERT_EQ(plain.code, 0) << plain.err;
  EXPECT_FALSE(json::parse(plain.out).contains("porutham"));
  EXPECT_FALSE(json::parse(plain.out).contains("exceptions"));

  // A star with its pada gives the sign.
  const auto run = Cli({"match", "--boy-nakshatra", "Pushya", "--boy-pada", "2", "--girl-nakshatra",
                        "Moola", "--girl-pada", "1", "--school", "tamil", "--full", "--json"});
  // The signs found from the stars and padas are those of the plain run, so kutas and total must
  // come out the same.
  ASSERT_EQ(run.code, 0) << run.err;
  const auto j = json::parse(run.out);
  EXPECT_EQ(j["boy_sign"], "Cancer");
  EXPECT_EQ(j["girl_sign"], "Sagittarius");
  EXPECT_EQ(j["kutas"], json::parse(plain.out)["kutas"]);
  EXPECT_EQ(j["total"], json::parse(plain.out)["total"]);
  const auto& porutham = j["porutham"];
  ASSERT_EQ(porutham["poruthams"].size(), 10u);
  EXPECT_EQ(porutham["poruthams"][0]["name"], "Dina");
  EXPECT_EQ(porutham["poruthams"][9]["name"], "Vedha");
  int present = 0;
  // count must agree with the rows marked present; with no --rules the set used is "default".
  for (const auto& row : porutham["poruthams"]) present += row["present"] == true ? 1 : 0;
  EXPECT_EQ(porutham["count"], present);
  EXPECT_EQ(porutham["rules"], json::array({"default"}));
  ASSERT_EQ(j["exceptions"].size(), 2u);
  EXPECT_EQ(j["exceptions"][1]["dosha"], "Bhakoot");
  EXPECT_EQ(j["exceptions"][1]["present"], true);  // the Rashi kuta gives 0

  const auto varied = Cli({"match", "--boy-nakshatra", "Pushya", "--boy-pada", "2",
                           "--girl-nakshatra", "Moola", "--girl-pada", "1", "--school", "tamil",
                           "--rules", "rajju-aroha,vedha-triad", "--json"});
  // A comma-separated --rules value comes back as a list in the order given.
  ASSERT_EQ(varied.code, 0) << varied.err;
  EXPECT_EQ(json::parse(varied.out)["porutham"]["rules"],
            json::array({"rajju-aroha", "vedha-triad"}));

  // An unknown rule set is refused even with --full.
  ExpectOneLineError(
      Cli({"match", "--boy-nakshatra", "Pushya", "--boy-pada", "2", "--girl-nakshatra", "Moola",
           "--girl-pada", "1", "--rules", "lenient", "--full"}),
      "unknown rule set \"lenient\"");
  // Pada 5 is refused and the message names the option that gave it.
  ExpectOneLineError(Cli({"match", "--boy-nakshatra", "Pushya", "--boy-pada", "5",
                          "--girl-nakshatra", "Moola", "--girl-pada", "1"}),
                     "--boy-pada");
  // A sign that cannot hold the star's pada is refused, not scored.
  ExpectOneLineError(
      Cli({"match", "--boy-sign", "Taurus", "--boy-nakshatra", "Krittika", "--boy-pada", "1",
           "--girl-nakshatra", "Moola", "--girl-pada", "1", "--school", "tamil"}),
      "Krittika");
}

// The whole chart beside the Moon: the kutas' Moon stays the series', the
// Lagna needs the latitude, and the two Manglik rule sets switch.
TEST_F(CliTest, WholeChartAndManglik) {
  // The Delhi birth of the worked example; --full adds the Lagna, the nine grahas and the Manglik
  // reading without changing the Moon.
  const std::vector<std::string> delhi = {"chart",  "--date",     "1985-08-15", "--time",
                                          "10:30",  "--latitude", "28:39N",     "--longitude",
                                          "77:13E", "--zone",     "5:30",       "--json"};
  auto args = delhi;
  args.push_back("--full");
  const auto run = Cli(args);
  ASSERT_EQ(run.code, 0) << run.err;
  const auto j = json::parse(run.out);
  EXPECT_EQ(j["moon_position"], "13\xC2\xB0 7' 42\" Can");  // the series, as before
  EXPECT_EQ(j["lagna"]["sign"], "Virgo");
  // The Lagna's sign holds from 08:18 to 10:34, a span that contains the 10:30 birth.
  EXPECT_EQ(j["lagna"]["enters"], "1985-08-15T08:18");
  EXPECT_EQ(j["lagna"]["leaves"], "1985-08-15T10:34");
  ASSERT_EQ(j["grahas"].size(), 9u);
  EXPECT_EQ(j["grahas"][2]["name"], "Mars");
  EXPECT_EQ(j["grahas"][2]["sign"], "Cancer");
  // With the Lagna in Virgo as house 1, Cancer is house 11.
  EXPECT_EQ(j["grahas"][2]["house"], 11);
  EXPECT_EQ(j["grahas"][7]["name"], "Rahu");
  EXPECT_EQ(j["grahas"][7]["retrograde"], true);
  EXPECT_EQ(j["manglik"]["rules"], "default");
  EXPECT_EQ(j["manglik"]["manglik"], true);  // Mars with the Moon in Cancer
  EXPECT_EQ(j["manglik"]["strength"], 2);
  // Mars shares Cancer with the Moon, so from the Moon it stands in house 1.
  EXPECT_EQ(j["manglik"]["from_moon"]["house"], 1);
  EXPECT_EQ(j["manglik"]["from_lagna"]["dosha_house"], false);
  EXPECT_EQ(j["manglik"]["changes_within_15_min"], false);
  // Without --full the chart JSON has no lagna key.
  EXPECT_FALSE(json::parse(Cli(delhi).out).contains("lagna"));

  args.insert(args.end(), {"--manglik-rules", "strict"});
  const auto strict = json::parse(Cli(args).out);
  EXPECT_EQ(strict["manglik"]["rules"], "strict");
  // The strict set counts from the Lagna only, where Mars is in house 11, so the answer flips to
  // false and from_moon is null.
  EXPECT_EQ(strict["manglik"]["manglik"], false);  // from the Lagna only: house 11
  EXPECT_TRUE(strict["manglik"]["from_moon"].is_null());

  const auto svg = (dir_ / "chart.svg").string();
  // Draws the chart in the south style to an SVG file; ">Ma<" is a text element holding Mars's
  // label.
  auto drawn =
      Cli({"chart", "--date", "1985-08-15", "--time", "10:30", "--latitude", "28:39N",
           "--longitude", "77:13E", "--zone", "5:30", "--full", "--svg", svg, "--style", "south"});
  ASSERT_EQ(drawn.code, 0) << drawn.err;
  std::ifstream in(svg);
  const std::string drawing((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(drawing.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
  EXPECT_NE(drawing.find(">Ma<"), std::string::npos);

  // The Lagna needs a latitude, so --full without --latitude or --place is refused.
  ExpectOneLineError(Cli({"chart", "--date", "1985-08-15", "--time", "10:30", "--longitude",
                          "77:13E", "--zone", "5:30", "--full"}),
                     "needs --latitude or --place");

  const auto couple = Couple(Person("Arjun", "1985-08-15", "10:30", "28:39N", "77:13E", "5:30"),
                             Person("Meera", "1988-03-03", "07:05", "19:04N", "72:52E", "5:30"));
  const auto matched = Cli({"match", "--input", couple, "--full", "--json"});
  ASSERT_EQ(matched.code, 0) << matched.err;
  const auto m = json::parse(matched.out);
  // The boy's Manglik block in a match with --full equals the one from his own chart, and the
  // total stays 27.
  EXPECT_EQ(m["manglik"]["boy"], j["manglik"]);
  EXPECT_TRUE(m["manglik"]["couple"].contains("compatible"));
  EXPECT_EQ(m["total"], "27");
}

TEST_F(CliTest, ReportsInEveryKindAndFormat) {
  const auto couple = Couple(Person("Arjun", "1985-08-15", "10:30", "28:39N", "77:13E", "5:30"),
                             Person("Meera", "1988-03-03", "07:05", "19:04N", "72:52E", "5:30"));
  // Five kinds in three formats: fifteen runs, each of which must name gunamela.org.
  for (const char* kind : {"guna", "boy-rashi", "girl-rashi", "boy-nakshatra", "girl-nakshatra"}) {
    for (const char* format : {"text", "html", "rtf"}) {
      const auto run = Cli({"report", "--input", couple, "--kind", kind, "--format", format});
      ASSERT_EQ(run.code, 0) << kind << format << run.err;
      EXPECT_NE(run.out.find("gunamela.org"), std::string::npos) << kind << format;
    }
  }
  // The screen edition starts with the person's details in CRLF lines and has no "Report Generated
  // By" footer.
  const auto screen = Cli({"report", "--input", couple, "--edition", "screen"});
  EXPECT_EQ(screen.out.rfind("Your Details:\r\nName: Arjun\r\n", 0), 0u);
  EXPECT_EQ(screen.out.find("Report Generated By"), std::string::npos);

  const auto out_path = (dir_ / "report.rtf").string();
  ASSERT_EQ(Cli({"report", "--input", couple, "--format", "rtf", "--output", out_path}).code, 0);
  // An RTF report written with --output must start with the "{\rtf" header.
  std::ifstream in(out_path);
  std::string head(5, '\0');
  in.read(head.data(), 5);
  EXPECT_EQ(head, "{\\rtf");

  // The screen edition exists only for the guna report; other kinds are refused with that reason.
  ExpectOneLineError(
      Cli({"report", "--input", couple, "--kind", "boy-rashi", "--edition", "screen"}),
      "screen edition exists only for the guna report");
  ExpectOneLineError(Cli({"report", "--input", couple, "--kind", "moon"}), "kind");
  ExpectOneLineError(Cli({"report"}), "either --input or --reading");
}

TEST_F(CliTest, AtlasListsPlacesLargestFirst) {
  // Places come largest first: the first has at least the population of the second. Missouri's
  // Springfield lies west of Greenwich, hence a negative longitude.
  auto run = Cli({"atlas", "Springfield", "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  const auto places = json::parse(run.out);
  ASSERT_GE(places.size(), 3u);
  EXPECT_EQ(places[0]["state"], "Missouri");
  EXPECT_EQ(places[0]["zone"], "America/Chicago");
  EXPECT_LT(places[0]["longitude"].get<double>(), 0);
  EXPECT_GE(places[0]["population"].get<unsigned>(), places[1]["population"].get<unsigned>());
  ExpectOneLineError(Cli({"atlas", "Qqzxwv"}), "not found in the atlas");
}

TEST_F(CliTest, PlaceAndZoneFromTheAtlas) {
  // Madrid in January is UTC+1, so 12:00 local reads as 11:00 UT; in July it is UTC+2 and UT is
  // 10:00.
  auto run = Cli({"chart", "--place", "Madrid, Madrid, Spain", "--zone", "auto", "--date",
                  "2000-01-15", "--time", "12:00", "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  auto j = json::parse(run.out);
  EXPECT_EQ(j["utc_offset"], 1.0);
  EXPECT_EQ(j["zone_name"], "Europe/Madrid");
  EXPECT_EQ(j["universal_time"], 11.0);

  // A name of two parts, city and country, is found as well.
  run = Cli({"chart", "--place", "Madrid, Spain", "--zone", "auto", "--date", "2000-07-15",
             "--time", "12:00", "--json"});
  j = json::parse(run.out);
  EXPECT_EQ(j["utc_offset"], 2.0);
  EXPECT_EQ(j["universal_time"], 10.0);

  // A signed zone gives the direction as well: Madrid's +1 west of Greenwich.
  run = Cli({"chart", "--longitude", "3:42W", "--zone", "+1:00", "--date", "2000-01-15", "--time",
             "12:00", "--json"});
  EXPECT_EQ(json::parse(run.out)["universal_time"], 11.0);
  // An unsigned zone takes its direction from the longitude: west, so 12:00 + 1 = 13:00 UT, and no
  // utc_offset is reported for a typed zone.
  run = Cli({"chart", "--longitude", "3:42W", "--zone", "1:00", "--date", "2000-01-15", "--time",
             "12:00", "--json"});
  EXPECT_EQ(json::parse(run.out)["universal_time"], 13.0);  // typed: the longitude's rule
  EXPECT_FALSE(json::parse(run.out).contains("utc_offset"));

  // The atlas gives the zone as it stood on the birth date: +6:30 in Kolkata in 1942.
  run = Cli({"chart", "--place", "Kolkata, India", "--zone", "auto", "--date", "1942-10-01",
             "--time", "12:00", "--json"});
  EXPECT_EQ(json::parse(run.out)["utc_offset"], 6.5);
}

TEST_F(CliTest, SkippedAndRepeatedLocalTimes) {
  const std::vector<std::string> skipped = {"chart",      "--place", "New York, United States",
                                            "--zone",     "auto",    "--date",
                                            "2021-03-14", "--time",  "02:30"};
  // 02:30 on that date was skipped in New York: read with EST, 02:30 + 5 = 07:30 UT; read with
  // EDT, 02:30 + 4 = 06:30 UT. "later" takes the second, 6.5.
  ExpectOneLineError(Cli(skipped),
                     "did not happen (clocks went forward): it reads as UT 07:30 with EST -5:00 "
                     "(earlier) or UT 06:30 with EDT -4:00 (later)");
  auto with = skipped;
  with.insert(with.end(), {"--resolve", "later", "--json"});
  auto run = Cli(with);
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(json::parse(run.out)["universal_time"], 6.5);

  const std::vector<std::string> repeated = {"chart",      "--place", "New York, United States",
                                             "--zone",     "auto",    "--date",
                                             "2021-11-07", "--time",  "01:30"};
  // 01:30 happened twice; "earlier" takes EDT, -4, so 01:30 + 4 = 05:30 UT, 5.5.
  ExpectOneLineError(Cli(repeated), "happened twice (clocks went back)");
  with = repeated;
  with.insert(with.end(), {"--resolve", "earlier", "--json"});
  run = Cli(with);
  EXPECT_EQ(json::parse(run.out)["universal_time"], 5.5);

  ExpectOneLineError(Cli({"chart", "--place", "Qqzxwv", "--zone", "auto", "--date", "2000-01-01",
                          "--time", "12:00"}),
                     "place not found in the atlas");
  // --zone auto needs a place to look up; a longitude alone is not enough.
  ExpectOneLineError(Cli({"chart", "--longitude", "3:42W", "--zone", "auto", "--date", "2000-01-01",
                          "--time", "12:00"}),
                     "needs a place");
}

TEST_F(CliTest, CoupleFileWithPlaces) {
  // People given by place with zone auto. The boy in July in Madrid is UTC+2, so 09:15 reads as
  // 07:15 UT, 7.25; the girl in January in Seville is UTC+1, under Europe/Madrid.
  json boy = {{"name", "Luis"},
              {"date", "1990-07-01"},
              {"time", "09:15"},
              {"place", "Madrid, Spain"},
              {"zone", "auto"}};
  json girl = {{"name", "Ana"},
               {"date", "1992-01-20"},
               {"time", "18:40"},
               {"place", "Seville, Spain"},
               {"zone", "auto"}};
  const auto run = Cli({"match", "--input", Couple(boy, girl), "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  const auto j = json::parse(run.out);
  EXPECT_EQ(j["boy_chart"]["utc_offset"], 2.0);
  EXPECT_EQ(j["boy_chart"]["universal_time"], 7.25);
  EXPECT_EQ(j["girl_chart"]["utc_offset"], 1.0);
  EXPECT_EQ(j["girl_chart"]["zone_name"], "Europe/Madrid");
}

TEST_F(CliTest, InfoPrintsOneRecord) {
  // Text output prints a record as "label: value" lines.
  auto run = Cli({"info", "rashi", "Capricorn"});
  ASSERT_EQ(run.code, 0);
  EXPECT_NE(run.out.find("Symbol: The Crocodile\n"), std::string::npos);
  run = Cli({"info", "nakshatra", "Krittika", "--json"});
  ASSERT_EQ(run.code, 0);
  // JSON keys are the record's labels, matched exactly as they are shown.
  const auto j = json::parse(run.out);
  EXPECT_EQ(j["Name Of Rulling Deva/Demi God"], "Agni");
  EXPECT_EQ(j["Element / Tatthwa"], "Prithvi (Earth)");
  // Abhijit is not among the nakshatras of the table, and names must match in case: "capricorn" is
  // refused.
  ExpectOneLineError(Cli({"info", "nakshatra", "Abhijit"}), "no nakshatra is named \"Abhijit\"");
  ExpectOneLineError(Cli({"info", "rashi", "capricorn"}), "no rashi is named");
}

}  // namespace
}  // namespace gunamela::cli
