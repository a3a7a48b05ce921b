// The commands both front ends run, without either front end.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "pipeline/sample_couple.h"
#include "report/reading_file.h"
#include "session/commands.h"
#include "session/platform.h"

namespace gunamela::session {
namespace {

namespace fs = std::filesystem;

// A precise Moon that cannot read its files.
astro::MoonModel UnreadableMoon() {
  // Every call to this model's chart yields no chart and its availability check says false, so
  // Calculate is handed a precise ephemeris it cannot use.
  astro::MoonModel model;
  model.kind = astro::Ephemeris::Precise;
  model.chart = [](const astro::ChartInput&) -> std::optional<astro::MoonChart> {
    return std::nullopt;
  };
  model.sidereal = [](double) { return 0.0; };
  model.available = [] { return false; };
  return model;
}

// Asking for the precise ephemeris with a model that cannot read its files must still produce a
// Calculated outcome, flagged precise_unavailable, with the result, its recorded ephemeris and its
// certainty all taken from the series.
TEST(Calculate, FallsBackToTheSeriesAndSaysSo) {
  Session session;
  session.Models.precise = UnreadableMoon();
  session.Ephemeris = astro::Ephemeris::Precise;
  // Calculate returns a variant; get_if gives null when it holds anything other than Calculated,
  // and the ASSERT stops the test before that null is dereferenced.
  const auto outcome = Calculate(session, pipeline::SampleBoy(), pipeline::SampleGirl());
  const auto* calculated = std::get_if<Calculated>(&outcome);
  ASSERT_NE(calculated, nullptr);
  EXPECT_TRUE(calculated->precise_unavailable);
  // LatestEphemeris records the model the result was actually computed with, which here differs
  // from the Precise asked for in session.Ephemeris.
  EXPECT_EQ(session.LatestEphemeris, astro::Ephemeris::Series);
  ASSERT_TRUE(session.LatestResult);
  EXPECT_EQ(session.LatestResult->TotalText, "27");
  // The certainty was assessed once, with the model the charts came from.
  ASSERT_TRUE(session.LatestCertainty);
  EXPECT_EQ(session.LatestCertainty->ephemeris, astro::Ephemeris::Series);
  EXPECT_EQ(session.LatestCertainty->couple.total, 27);

  // When the series is asked for directly, nothing falls back, so the flag stays false.
  session.Ephemeris = astro::Ephemeris::Series;
  const auto series = Calculate(session, pipeline::SampleBoy(), pipeline::SampleGirl());
  EXPECT_FALSE(std::get<Calculated>(series).precise_unavailable);
}

// A calculation that fails validation must leave the previous result in the session untouched.
TEST(Calculate, AFaultChangesNothing) {
  Session session;
  // A first, valid calculation fills LatestResult with the sample couple.
  ASSERT_TRUE(std::holds_alternative<Calculated>(
      Calculate(session, pipeline::SampleBoy(), pipeline::SampleGirl())));
  pipeline::PanelTexts nameless = pipeline::SampleBoy();
  // An empty boy's name is enough to make validation fail.
  nameless.Name.clear();
  const auto outcome = Calculate(session, nameless, pipeline::SampleGirl());
  ASSERT_TRUE(std::holds_alternative<pipeline::ValidationFault>(outcome));
  // LatestResult still holds the earlier sample couple, whose boy is named "Arjun".
  EXPECT_EQ(session.LatestResult->BoyDetails.Name, "Arjun");
}

// When a saved reading has been opened, Calculate scores the stored names instead of reading the
// panels, which are passed empty here.
TEST(Calculate, AnOpenedReadingIsScoredOnceWithoutThePanels) {
  Session session;
  session.ReadingOpened = true;
  session.StoredNames = {"Leo", "Aries", "Magha", "Ashwini", {}, {}};
  const auto outcome = Calculate(session, {}, {});
  ASSERT_TRUE(std::holds_alternative<Calculated>(outcome));
  // Calculate clears ReadingOpened, so the next calculation goes back to the panels.
  EXPECT_FALSE(session.ReadingOpened);
  EXPECT_EQ(session.LatestResult->BoySign, "Leo");
  // A score taken from stored names records no certainty.
  EXPECT_FALSE(session.LatestCertainty);
  session.ReadingOpened = true;
  session.StoredNames.BoySign = "Ophiuchus";
  // An unrecognised sign name gives IncompleteMatch rather than a validation fault.
  EXPECT_TRUE(std::holds_alternative<IncompleteMatch>(Calculate(session, {}, {})));
}

// Each test gets a folder under the system temp directory named after this process's id, so two
// test runs at once do not share files; TearDown removes it with everything the test left.
class ReadingFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("gunamela-session-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ReadingFiles, OnlyARegularFileIsOpened) {
  const auto fifo = (dir_ / "pipe.kun").string();
  // A named pipe: a plain open for reading would block until some process opens it for writing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const OpenedReading opened = OpenReading(fifo);  // must not wait for a writer
  EXPECT_FALSE(opened.names);
  EXPECT_EQ(opened.reason, "not a regular file");
  // A path that does not exist also yields no names.
  EXPECT_FALSE(OpenReading((dir_ / "x.txt").string()).names);
}

TEST_F(ReadingFiles, SaveAddsNothingButTheExtensionOpenReadsItBack) {
  // The extension is added only when the final path component has none: the dot in "dir.v2" does
  // not count, and an existing ".txt" is kept as it is.
  EXPECT_EQ(WithReadingExtension("couple"), "couple.kun");
  EXPECT_EQ(WithReadingExtension("dir.v2/couple"), "dir.v2/couple.kun");
  EXPECT_EQ(WithReadingExtension("couple.kun"), "couple.kun");
  EXPECT_EQ(WithReadingExtension("couple.txt"), "couple.txt");
  Session session;
  ASSERT_TRUE(std::holds_alternative<Calculated>(
      Calculate(session, pipeline::SampleBoy(), pipeline::SampleGirl())));
  const auto path = (dir_ / "couple.kun").string();
  // Only the ok flag of the save result is checked.
  ASSERT_TRUE(SaveReading(path, *session.LatestResult).ok);
  Session reopened;
  // OpenReadingInto fills StoredNames and sets ReadingOpened, which is the state the
  // opened-reading test above hands to Calculate.
  const OpenedReading opened = OpenReadingInto(reopened, path);
  ASSERT_TRUE(opened.names);
  EXPECT_TRUE(reopened.ReadingOpened);
  // Pushya is the sample boy's nakshatra, read back from the file.
  EXPECT_EQ(reopened.StoredNames.BoyNakshatra, "Pushya");
}

// A save killed half-way leaves ".name.kun.XXXXXX"; opening a reading in
// that folder clears such leftovers (older than a minute), and nothing else.
TEST_F(ReadingFiles, OpeningClearsStaleSavesBesideIt) {
  // A valid result is needed only to have something to save.
  Session session;
  ASSERT_TRUE(std::holds_alternative<Calculated>(
      Calculate(session, pipeline::SampleBoy(), pipeline::SampleGirl())));
  const auto path = (dir_ / "couple.kun").string();
  ASSERT_TRUE(SaveReading(path, *session.LatestResult).ok);
  // Both leftovers follow the pattern a killed save leaves: a dot, the reading's file name, a dot
  // and six characters.
  const fs::path stale = dir_ / ".couple.kun.aB3xY9";
  const fs::path fresh = dir_ / ".couple.kun.Qw7eR2";
  // Old enough to be cleared, but its name does not follow that pattern.
  const fs::path mine = dir_ / ".notes.txt.backup";
  for (const auto& p : {stale, fresh, mine}) std::ofstream(p) << "half";
  // utimbuf holds the access and modification times; both are set an hour back, well past the
  // one-minute age.
  const utimbuf old_times{::time(nullptr) - 3600, ::time(nullptr) - 3600};
  ASSERT_EQ(::utime(stale.c_str(), &old_times), 0);
  ASSERT_EQ(::utime(mine.c_str(), &old_times), 0);
  // The cleanup happens as part of opening the reading.
  ASSERT_TRUE(OpenReading(path).names);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(fresh));  // may belong to a save still running
  EXPECT_TRUE(fs::exists(mine));
}

// A settings store in memory; nothing else of the platform is used here.
class SettingsOnly : public Platform {
 public:
  void ShowMessage(std::string_view, MessageIcon) override {}
  bool AskYesNo(std::string_view, MessageIcon) override { return false; }
  std::optional<std::string> ChooseFileToOpen(const FileDialogRequest&) override { return {}; }
  std::optional<std::string> ChooseFileToSave(const FileDialogRequest&) override { return {}; }
  void OpenWebAddress(std::string_view) override {}
  bool PrintReport(const report::RecordedReport&) override { return false; }
  std::chrono::year_month_day Today() override { return {}; }
  // Settings are kept under "section/key"; std::map's operator[] inserts an empty string for a key
  // never written, so an unwritten setting reads as "".
  std::string ReadSetting(std::string_view section, std::string_view key) override {
    return store[std::string(section) + "/" + std::string(key)];
  }
  void WriteSetting(std::string_view section, std::string_view key,
                    std::string_view value) override {
    store[std::string(section) + "/" + std::string(key)] = std::string(value);
  }
  // Public so the test can inspect every stored value and overwrite it.
  std::map<std::string, std::string> store;
};

// LoadSettings must give the defaults on an empty store, give back each stored choice, and fall
// back to the default for any value it cannot read.
TEST(Settings, EveryChoiceComesBackAndNonsenseReadsAsTheDefault) {
  SettingsOnly platform;
  Session fresh;
  // Nothing has been stored yet, so every setting reads as the empty string.
  LoadSettings(fresh, platform);
  EXPECT_EQ(fresh.Ephemeris, astro::Ephemeris::Series);
  EXPECT_EQ(fresh.ManglikRules.name, "default");
  EXPECT_TRUE(fresh.PoruthamRules.IsDefault());
  EXPECT_EQ(fresh.ChartStyle, horoscope::ChartStyle::NorthIndian);

  // The Store functions write only through the platform; a fresh Session then reads the choices
  // back with LoadSettings.
  StoreEphemeris(platform, astro::Ephemeris::Precise);
  StoreManglikRules(platform, horoscope::StrictManglikRules());
  // With returns the rules with one more variant on, so the calls chain.
  StorePoruthamRules(platform, matching::PoruthamRules{}
                                   .With(matching::RuleVariant::RajjuAroha)
                                   .With(matching::RuleVariant::VedhaTriad));
  StoreChartStyle(platform, horoscope::ChartStyle::SouthIndian);
  Session loaded;
  LoadSettings(loaded, platform);
  EXPECT_EQ(loaded.Ephemeris, astro::Ephemeris::Precise);
  EXPECT_EQ(loaded.ManglikRules.name, "strict");
  EXPECT_TRUE(loaded.PoruthamRules.Has(matching::RuleVariant::RajjuAroha));
  EXPECT_TRUE(loaded.PoruthamRules.Has(matching::RuleVariant::VedhaTriad));
  // A variant that was never stored stays off.
  EXPECT_FALSE(loaded.PoruthamRules.Has(matching::RuleVariant::DinaRemainder));
  EXPECT_EQ(loaded.ChartStyle, horoscope::ChartStyle::SouthIndian);
  // Stored values pass through the same shift as the program's other setting.
  for (const auto& [key, value] : platform.store) EXPECT_EQ(key.find("Manglik"), std::string::npos);

  // Every stored value, whatever its setting, is replaced with text that no setting accepts.
  for (auto& [key, value] : platform.store) value = "\x01garbage";
  Session damaged;
  LoadSettings(damaged, platform);
  // Each unreadable setting falls back to its default on its own.
  EXPECT_EQ(damaged.ManglikRules.name, "default");
  EXPECT_TRUE(damaged.PoruthamRules.IsDefault());
  EXPECT_EQ(damaged.ChartStyle, horoscope::ChartStyle::NorthIndian);
}

}  // namespace
}  // namespace gunamela::session
