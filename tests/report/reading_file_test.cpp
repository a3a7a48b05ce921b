/*
 * Tests the byte shift applied to reading files and the reading file itself: the line layout, a
 * save and open round trip that rebuilds the same match, older four-line files, refusal of
 * malformed files, the file name check, and replacement on save. Each fixture test works in its
 * own temporary folder named after the process id and the test. A reading is written from a
 * MatchResult, read back as names with optional Moon degrees, and turned into a match again with
 * pipeline::MatchFromReading.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "pipeline/match.h"
#include "report/reading_file.h"
#include "report/shift_text.h"

namespace gunamela::report {
namespace {

namespace fs = std::filesystem;

// Builds a string from byte codes, so that expected bytes above 127 can be written as plain
// numbers.
std::string Bytes(std::initializer_list<int> codes) {
  std::string s;
  for (int c : codes) s += static_cast<char>(c);
  return s;
}

// Each byte code goes up by 85: 'a' is 97 and becomes 182, and the space in "Poorva Phalguni"
// (index 6) is 32 and becomes 117.
TEST(ShiftText, MovesEveryByteBy85) {
  EXPECT_EQ(ShiftText("abc"), Bytes({182, 183, 184}));
  EXPECT_EQ(ShiftText("Aries"), Bytes({150, 199, 190, 186, 200}));
  EXPECT_EQ(ShiftText("Poorva Phalguni").at(6), static_cast<char>(117));
  EXPECT_EQ(ShiftText(""), "");
  // Codes from 171 would pass 255 and are left out.
  EXPECT_EQ(ShiftText(Bytes({170, 171, 255, 65})), Bytes({255, 150}));
  // Unshifting drops any byte below 85, including CR and LF, so only 85 and 150 survive, as 0 and
  // 65.
  EXPECT_EQ(UnshiftText(Bytes({84, 85, 150, 13, 10})), Bytes({0, 65}));
  // Every code from 0 to 170 must come back unchanged, because 170 + 85 = 255 still fits in one
  // byte.
  for (int code = 0; code <= 170; ++code) {
    const std::string one(1, static_cast<char>(code));
    EXPECT_EQ(UnshiftText(ShiftText(one)), one) << code;
  }
}

class ReadingFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("gunamela-reading-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // One test takes write permission away from the folder; it is given back first so that
    // remove_all can delete the entries.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Spit(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // Fills only the four names and the Moon position texts, which are the parts a reading file
  // stores.
  static pipeline::MatchResult Reading(std::string boy_sign, std::string girl_sign,
                                       std::string boy_star, std::string girl_star,
                                       std::string boy_moon = "", std::string girl_moon = "") {
    pipeline::MatchResult r;
    r.BoySign = std::move(boy_sign);
    r.GirlSign = std::move(girl_sign);
    r.BoyNakshatra = std::move(boy_star);
    r.GirlNakshatra = std::move(girl_star);
    r.BoyChart.MoonPositionText = std::move(boy_moon);
    r.GirlChart.MoonPositionText = std::move(girl_moon);
    return r;
  }
  fs::path dir_;
};

TEST_F(ReadingFileTest, LayoutOfTheLines) {
  const auto bytes = ReadingFileBytes(
      Reading("Aries", "Pisces", "Ashwini", "Revati", "20\xC2\xB0 1' 2\" Ari", ""));
  // The first line is the shifted "Aries" from the ShiftText test, ended by CR LF.
  EXPECT_EQ(bytes.substr(0, 7), Bytes({150, 199, 190, 186, 200, 13, 10}));
  // Four names, then the boy's degrees "20" and an empty line for the girl.
  EXPECT_EQ(bytes.substr(bytes.size() - 6), Bytes({135, 133, 13, 10, 13, 10}));
  // Six lines in all: four names and two degree lines, and the girl's line is written even when it
  // is empty.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 6);
}

// Save then open keeps the match, including a Sagittarius Moon above 15°.
TEST_F(ReadingFileTest, RoundTripKeepsTheSagittariusClass) {
  auto original = Reading("Sagittarius", "Taurus", "Moola", "Rohini", "22\xC2\xB0 5' 1\" Sag",
                          "3\xC2\xB0 0' 0\" Tau");
  // ScoreNames fills the kutas; a boy's Sagittarius Moon at 22 degrees gives the class
  // "Chatushpada", so the round trip must keep the degrees to score the same.
  pipeline::ScoreNames(original);
  ASSERT_EQ(original.Kutas[1].BoyAttribute, "Chatushpada");
  const std::string path = Path("match.kun");
  ASSERT_TRUE(WriteReadingFile(path, original).ok);
  const auto names = ReadReadingFile(path);
  ASSERT_TRUE(names);
  EXPECT_EQ(names->BoySign, "Sagittarius");
  EXPECT_EQ(names->GirlNakshatra, "Rohini");
  // Only the whole degrees of "22° 5' 1\" Sag" are read back.
  EXPECT_EQ(names->BoyMoonDegrees, 22);
  EXPECT_EQ(names->GirlMoonDegrees, 3);
  const auto reopened = pipeline::MatchFromReading(*names);
  for (std::size_t k = 0; k < reopened.Kutas.size(); ++k) {
    EXPECT_EQ(reopened.Kutas[k].Points, original.Kutas[k].Points) << k;
  }
  EXPECT_EQ(reopened.TotalText, original.TotalText);
}

TEST_F(ReadingFileTest, FourLineFilesReadAsBefore) {
  const std::string path = Path("old.kun");
  // The third name ends with a bare CR, and it must still count as a line end for "Hasta" to be
  // read as the girl's star.
  Spit(path, ShiftText("Leo") + "\r\n" + ShiftText("Virgo") + "\r\n" + ShiftText("Magha") + "\r" +
                 ShiftText("Hasta") + "\r\n");
  const auto names = ReadReadingFile(path);
  ASSERT_TRUE(names);
  EXPECT_EQ(names->GirlSign, "Virgo");
  EXPECT_EQ(names->GirlNakshatra, "Hasta");
  EXPECT_FALSE(names->BoyMoonDegrees);

  // Cut short after the boy's degree: his degree still decides his class.
  Spit(path, ShiftText("Sagittarius") + "\r\n" + ShiftText("Virgo") + "\r\n" +
                 ShiftText("Moola") + "\r\n" + ShiftText("Hasta") + "\r\n" + ShiftText("20") +
                 "\r\n");
  const auto five = ReadReadingFile(path);
  ASSERT_TRUE(five);
  EXPECT_EQ(five->BoyMoonDegrees, 20);
  EXPECT_FALSE(five->GirlMoonDegrees);
}

TEST_F(ReadingFileTest, RefusesWhatIsNotAReading) {
  const std::string good = ShiftText("Leo") + "\r\n" + ShiftText("Virgo") + "\r\n" +
                           ShiftText("Magha") + "\r\n" + ShiftText("Hasta") + "\r\n";
  struct Case {
    const char* what;
    std::string bytes;
  };
  // "truncated name" cuts off CR LF and the last two bytes of the shifted "Hasta", leaving "Has",
  // which is not a known star.
  const Case cases[] = {
      {"empty", ""},
      {"three lines",
       ShiftText("Leo") + "\r\n" + ShiftText("Virgo") + "\r\n" + ShiftText("Magha") + "\r\n"},
      {"unshifted names", "Leo\r\nVirgo\r\nMagha\r\nHasta\r\n"},
      {"sign and star swapped", ShiftText("Magha") + "\r\n" + ShiftText("Virgo") + "\r\n" +
                                    ShiftText("Leo") + "\r\n" + ShiftText("Hasta") + "\r\n"},
      {"a name outside the tables", ShiftText("Leo") + "\r\n" + ShiftText("Virgo") + "\r\n" +
                                        ShiftText("Abhijit") + "\r\n" + ShiftText("Hasta") +
                                        "\r\n"},
      {"truncated name", good.substr(0, good.size() - 4)},
      {"binary noise", Bytes({0, 255, 13, 10, 200, 13, 13, 10, 1, 2, 3})},
  };
  for (const Case& c : cases) {
    const std::string path = Path("bad.kun");
    Spit(path, c.bytes);
    EXPECT_FALSE(ReadReadingFile(path)) << c.what;
  }
  // A missing file and a path that names a folder are both refused.
  EXPECT_FALSE(ReadReadingFile(Path("missing.kun")));
  EXPECT_FALSE(ReadReadingFile(dir_.string()));
  // Degree lines that are not 0..29 are ignored, not fatal.
  Spit(Path("deg.kun"), good + ShiftText("75") + "\r\n" + ShiftText("x") + "\r\n");
  const auto names = ReadReadingFile(Path("deg.kun"));
  ASSERT_TRUE(names);
  EXPECT_FALSE(names->BoyMoonDegrees);
  EXPECT_FALSE(names->GirlMoonDegrees);
}

TEST_F(ReadingFileTest, NameCheckIsExactAndCaseSensitive) {
  // From these cases, any path ending in lowercase "kun" passes, with or without a dot; "un" is
  // too short.
  EXPECT_TRUE(HasReadingFileName("/home/a/match.kun"));
  EXPECT_TRUE(HasReadingFileName("matchkun"));
  EXPECT_FALSE(HasReadingFileName("match.KUN"));
  EXPECT_FALSE(HasReadingFileName("match.kun.txt"));
  EXPECT_FALSE(HasReadingFileName("un"));
}

TEST_F(ReadingFileTest, SavingOverReplacesCompletely) {
  const std::string path = Path("over.kun");
  // An older file much longer than the new one shows that no old bytes are left at the end after
  // saving.
  Spit(path, std::string(5000, 'x'));
  ASSERT_TRUE(WriteReadingFile(path, Reading("Leo", "Leo", "Magha", "Magha")).ok);
  EXPECT_EQ(Slurp(path), ReadingFileBytes(Reading("Leo", "Leo", "Magha", "Magha")));
  // No temporary files are left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(ReadingFileTest, FailedWriteKeepsTheOlderFile) {
  // Root ignores folder permissions, so the read-only case below cannot fail for root; a folder
  // that does not exist checks the error path instead.
  if (::geteuid() == 0) {
    // root writes into read-only folders; use a folder that does not exist.
    const auto result =
        WriteReadingFile(Path("no/such/folder/x.kun"), Reading("Leo", "Leo", "Magha", "Magha"));
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
  }
  const std::string path = Path("keep.kun");
  Spit(path, "older");
  // Without write permission on the folder, no new entry can be made in it, so the save must fail
  // and leave the older file readable.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  const auto result = WriteReadingFile(path, Reading("Leo", "Leo", "Magha", "Magha"));
  // Write permission is given back straight away, so the folder is usable again whatever the save
  // did.
  fs::permissions(dir_, fs::perms::owner_all);
  if (::geteuid() != 0) {
    EXPECT_FALSE(result.ok);
    // The error text is expected to contain "Cannot".
    EXPECT_NE(result.error.find("Cannot"), std::string::npos);
    EXPECT_EQ(Slurp(path), "older");
  }
}

}  // namespace
}  // namespace gunamela::report
