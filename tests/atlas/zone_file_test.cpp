// The compiled zone reader on what the database's own agreement test does
// not reach: rules no current zone uses, and damaged files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "atlas/atlas.h"
#include "atlas/zone_file.h"

namespace gunamela::atlas {
namespace {

std::string ZoneBytes(const std::string& name) {
  std::ifstream in("/usr/share/zoneinfo/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PosixRule, ReadsTheForms) {
  const auto moscow = ParsePosixRule("MSK-3");
  ASSERT_TRUE(moscow);
  EXPECT_EQ(moscow->standard_offset, 3 * 3600);
  EXPECT_FALSE(moscow->has_daylight);

  const auto tehran = ParsePosixRule("<+0330>-3:30");
  ASSERT_TRUE(tehran);
  EXPECT_EQ(tehran->standard_abbreviation, "+0330");
  EXPECT_EQ(tehran->standard_offset, 3 * 3600 + 30 * 60);

  const auto new_york = ParsePosixRule("EST5EDT,M3.2.0,M11.1.0");
  ASSERT_TRUE(new_york);
  EXPECT_EQ(new_york->standard_offset, -5 * 3600);
  EXPECT_EQ(new_york->daylight_offset, -4 * 3600);  // an hour ahead when not stated
  EXPECT_EQ(new_york->start.month, 3);
  EXPECT_EQ(new_york->start.week, 2);
  EXPECT_EQ(new_york->start.seconds, 7200);  // 02:00 when not stated

  const auto nuuk = ParsePosixRule("<-02>2<-01>,M3.5.0/-1,M10.5.0/0");
  ASSERT_TRUE(nuuk);
  EXPECT_EQ(nuuk->start.seconds, -3600);
  const auto jerusalem = ParsePosixRule("IST-2IDT,M3.4.4/26,M10.5.0");
  ASSERT_TRUE(jerusalem);
  EXPECT_EQ(jerusalem->start.seconds, 26 * 3600);

  for (const char* broken : {"", "AB1", "EST", "EST+", "<+03-3", "EST5EDT,M13.1.0,M11.1.0",
                             "EST5EDT,M3.2.0", "EST5EDT,M3.2.0,M11.1.0,", "EST5EDT,J0,J365",
                             "EST5EDT,M3.6.0,M11.1.0", "EST5EDT,M3.2.0/168,M11.1.0"}) {
    EXPECT_FALSE(ParsePosixRule(broken)) << broken;
  }
}

// Days counted from zero count February 29; J days never do: in a leap
// year day 59 is February 29 and J61 March 2, otherwise March 1 and March 2.
TEST(PosixRule, JulianDays) {
  const auto rule = ParsePosixRule("AAA0BBB-1,59/0,J61/0");
  ASSERT_TRUE(rule);
  constexpr std::int64_t kDay = 86400;
  constexpr std::int64_t kFeb29Of2040 = 2214086400;
  constexpr std::int64_t kMar1Of2041 = 2245708800;
  EXPECT_FALSE(rule->PeriodAt(kFeb29Of2040 - 1).daylight_saving);
  const ZonePeriod leap = rule->PeriodAt(kFeb29Of2040);
  EXPECT_TRUE(leap.daylight_saving);
  EXPECT_EQ(leap.begin, kFeb29Of2040);
  EXPECT_EQ(leap.end, kFeb29Of2040 + 2 * kDay - 3600);  // 00:00 on the daylight clock
  const ZonePeriod common = rule->PeriodAt(kMar1Of2041);
  EXPECT_EQ(common.begin, kMar1Of2041);
  EXPECT_EQ(common.end, kMar1Of2041 + kDay - 3600);
}

// Daylight time that ends on December 31 at 25:00 meets the next year's
// start: it never ends, and no change is claimed.
TEST(PosixRule, DaylightAllYear) {
  const auto rule = ParsePosixRule("EST5EDT4,0/0,J365/25");
  ASSERT_TRUE(rule);
  for (std::int64_t at :
       {std::int64_t{0}, std::int64_t{2240524800}, std::int64_t{2240524800} + 18000}) {
    const ZonePeriod period = rule->PeriodAt(at);
    EXPECT_TRUE(period.daylight_saving) << at;
    EXPECT_EQ(period.begin, ZonePeriod::kDawn) << at;
    EXPECT_EQ(period.end, ZonePeriod::kDoom) << at;
  }
}

// A file cut short anywhere, or with a rule that is not one, is refused
// with a reason, never half read.
TEST(ZoneFile, RefusesDamagedFiles) {
  const std::string london = ZoneBytes("Europe/London");
  ASSERT_GT(london.size(), 1000u);
  ASSERT_TRUE(ZoneFile::Parse(london));
  for (std::size_t size = 0; size < london.size(); ++size) {
    std::string why;
    EXPECT_FALSE(ZoneFile::Parse(london.substr(0, size), &why)) << size;
    EXPECT_FALSE(why.empty()) << size;
  }
  std::string bad_rule = london;
  bad_rule.replace(bad_rule.rfind("GMT0BST"), 7, "GMT0B!T");
  EXPECT_FALSE(ZoneFile::Parse(bad_rule));
  std::string version_one = london;
  version_one[4] = '\0';
  EXPECT_FALSE(ZoneFile::Parse(version_one));
}

TEST(ZoneAt, RefusesNamesOutsideTheDatabase) {
  for (const char* name : {"", "/etc/passwd", "../../../etc/passwd", "Europe/../Europe/Madrid",
                           "Europe//Madrid", "Europe", "tzdata.zi", "Europe/Madrid "}) {
    const auto result = ZoneAt(name, 2000, 1, 1, 12, 0);
    EXPECT_FALSE(result.zone) << name;
    EXPECT_FALSE(result.error.empty()) << name;
  }
  EXPECT_TRUE(ZoneAt("Etc/GMT-14", 2000, 1, 1, 12, 0).zone);
}

}  // namespace
}  // namespace gunamela::atlas
