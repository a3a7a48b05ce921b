// The zone at a birth against a second reader of the same database: Python's
// zoneinfo, run at test time on the system's compiled zone files, answers
// for the same local times. Its fold 0 is the reading before a clock change
// and fold 1 the one after; a skipped time has the smaller offset first, a
// repeated one the larger.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "atlas/atlas.h"
#include "atlas/zone_file.h"

namespace gunamela::atlas {
namespace {

namespace fs = std::filesystem;

struct Moment {
  std::string zone;
  int year, month, day, hour, minute;
};

struct Answer {
  LocalTimeKind kind = LocalTimeKind::Unique;
  int before = 0, after = 0;
  bool dst_before = false, dst_after = false;
  std::string abbreviation_before, abbreviation_after;
};

const char* KindName(LocalTimeKind kind) {
  switch (kind) {
    case LocalTimeKind::Unique:
      return "unique";
    case LocalTimeKind::Skipped:
      return "skipped";
    case LocalTimeKind::Repeated:
      return "repeated";
  }
  return "?";
}

bool HaveZoneinfo() { return std::system("python3 -c 'import zoneinfo' >/dev/null 2>&1") == 0; }

// Zoneinfo's answers, one per moment, or the reason there are none.
std::vector<Answer> AskZoneinfo(const std::vector<Moment>& moments) {
  const fs::path input =
      fs::temp_directory_path() / ("gunamela-zoneinfo-" + std::to_string(::getpid()) + ".txt");
  {
    std::ofstream out(input);
    for (const Moment& m : moments) {
      out << m.zone << ' ' << m.year << ' ' << m.month << ' ' << m.day << ' ' << m.hour << ' '
          << m.minute << '\n';
    }
  }
  const std::string command =
      "python3 " GUNAMELA_SOURCE_DIR "/tests/atlas/zoneinfo_readings.py < " + input.string();
  std::vector<Answer> answers;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return answers;
  std::string text;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  const int status = ::pclose(pipe);
  fs::remove(input);
  EXPECT_EQ(status, 0) << "zoneinfo failed";
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    Answer a;
    std::string kind;
    int dst_before = 0, dst_after = 0;
    fields >> kind >> a.before >> a.after >> dst_before >> dst_after >> a.abbreviation_before >>
        a.abbreviation_after;
    a.kind = kind == "skipped"    ? LocalTimeKind::Skipped
             : kind == "repeated" ? LocalTimeKind::Repeated
                                  : LocalTimeKind::Unique;
    a.dst_before = dst_before != 0;
    a.dst_after = dst_after != 0;
    answers.push_back(a);
  }
  return answers;
}

// Compares every moment; reports the first few differences in full and
// returns how many there were.
int Differences(const std::vector<Moment>& moments, const std::vector<Answer>& answers) {
  EXPECT_EQ(answers.size(), moments.size());
  int differences = 0;
  for (std::size_t i = 0; i < moments.size() && i < answers.size(); ++i) {
    const Moment& m = moments[i];
    const Answer& want = answers[i];
    const auto got = ZoneAt(m.zone, m.year, m.month, m.day, m.hour, m.minute);
    const bool same = got.zone && got.zone->kind == want.kind &&
                      got.zone->before.offset_minutes == want.before &&
                      got.zone->after.offset_minutes == want.after &&
                      got.zone->before.DaylightSaving() == want.dst_before &&
                      got.zone->after.DaylightSaving() == want.dst_after &&
                      got.zone->before.abbreviation == want.abbreviation_before &&
                      got.zone->after.abbreviation == want.abbreviation_after;
    if (same) continue;
    if (++differences <= 20) {
      std::ostringstream said;
      if (got.zone) {
        said << KindName(got.zone->kind) << ' ' << got.zone->before.offset_minutes << '/'
             << got.zone->after.offset_minutes << " dst " << got.zone->before.DaylightSaving()
             << '/' << got.zone->after.DaylightSaving() << ' ' << got.zone->before.abbreviation
             << '/' << got.zone->after.abbreviation;
      } else {
        said << "error: " << got.error;
      }
      ADD_FAILURE() << m.zone << ' ' << m.year << '-' << m.month << '-' << m.day << ' ' << m.hour
                    << ':' << m.minute << "\n  zoneinfo: " << KindName(want.kind) << ' '
                    << want.before << '/' << want.after << " dst " << want.dst_before << '/'
                    << want.dst_after << ' ' << want.abbreviation_before << '/'
                    << want.abbreviation_after << "\n  atlas:    " << said.str();
    }
  }
  return differences;
}

#define REQUIRE_ZONEINFO()                                      \
  if (!HaveZoneinfo())                                          \
  GTEST_SKIP() << "python3 with zoneinfo is not installed, so " \
                  "there is no second reader to compare with"

// Births chosen for what happened, or stopped happening, to the clocks.
TEST(ZoneAgreement, ChosenBirths) {
  REQUIRE_ZONEINFO();
  const std::vector<Moment> births = {
      // Russia: daylight time to 2011, then +4 all year, then +3 from 2014.
      {"Europe/Moscow", 1919, 7, 1, 12, 0},
      {"Europe/Moscow", 2011, 3, 27, 2, 30},
      {"Europe/Moscow", 2014, 10, 26, 1, 30},
      {"Europe/Moscow", 2040, 1, 15, 12, 0},
      {"Europe/Moscow", 2040, 7, 15, 12, 0},
      // Mexico kept no daylight time after 2022.
      {"America/Mexico_City", 1935, 1, 1, 12, 0},
      {"America/Mexico_City", 2022, 10, 30, 1, 30},
      {"America/Mexico_City", 2040, 4, 1, 2, 30},
      {"America/Mexico_City", 2050, 7, 1, 12, 0},
      // Iran and Brazil gave it up in 2022 and 2019, Jordan and Syria moved
      // to +3 in 2022, Samoa and Fiji keep none now.
      {"Asia/Tehran", 1978, 1, 1, 12, 0},
      {"Asia/Tehran", 2021, 3, 22, 0, 30},
      {"Asia/Tehran", 2040, 3, 22, 0, 30},
      {"Asia/Tehran", 2045, 7, 1, 12, 0},
      {"America/Sao_Paulo", 2018, 11, 4, 0, 30},
      {"America/Sao_Paulo", 2040, 11, 4, 0, 30},
      {"America/Sao_Paulo", 2045, 1, 15, 12, 0},
      {"Europe/Istanbul", 1985, 7, 1, 12, 0},
      {"Europe/Istanbul", 2040, 7, 1, 12, 0},
      {"Asia/Amman", 2040, 1, 15, 12, 0},
      {"Asia/Amman", 2040, 7, 1, 12, 0},
      {"Asia/Damascus", 2044, 12, 1, 12, 0},
      {"Pacific/Apia", 2011, 12, 30, 12, 0},  // the day Samoa skipped
      {"Pacific/Apia", 2040, 1, 1, 12, 0},
      {"Pacific/Fiji", 2040, 1, 15, 12, 0},
      // Zones that keep daylight time, across the changes after 2037.
      {"America/New_York", 1901, 6, 1, 12, 0},
      {"America/New_York", 2040, 3, 11, 2, 30},
      {"America/New_York", 2040, 3, 11, 3, 0},
      {"America/New_York", 2040, 11, 4, 1, 30},
      {"America/New_York", 2040, 11, 4, 2, 0},
      {"America/Los_Angeles", 2046, 11, 4, 1, 0},
      {"Europe/London", 1943, 6, 15, 12, 0},
      {"Europe/London", 2041, 3, 31, 1, 30},
      {"Europe/London", 2041, 10, 27, 1, 30},
      {"Europe/London", 2050, 12, 25, 12, 0},
      {"Europe/Madrid", 2050, 3, 27, 2, 30},
      {"Europe/Dublin", 2040, 1, 15, 12, 0},  // its winter time is the saving, negative
      {"Europe/Dublin", 2040, 10, 28, 1, 30},
      {"Australia/Sydney", 1917, 1, 15, 12, 0},
      {"Australia/Sydney", 2042, 4, 6, 2, 30},
      {"Australia/Sydney", 2042, 10, 5, 2, 30},
      {"Australia/Lord_Howe", 2040, 10, 7, 2, 15},  // half an hour forward
      {"Pacific/Chatham", 2045, 9, 24, 2, 50},
      {"Antarctica/Troll", 2040, 3, 25, 1, 30},  // two hours forward
      {"America/Santiago", 2040, 9, 2, 0, 30},   // changes at 24:00
      {"America/Santiago", 2040, 4, 7, 23, 30},
      {"Asia/Jerusalem", 2040, 3, 23, 2, 30},  // at 26:00 of a Thursday
      {"America/Nuuk", 2040, 3, 24, 23, 30},   // at -1:00 of a Sunday
      {"America/Havana", 2040, 3, 11, 0, 30},
      {"America/St_Johns", 2040, 3, 11, 2, 30},
      {"Africa/Casablanca", 2040, 10, 15, 12, 0},
      {"Africa/Cairo", 2040, 7, 1, 12, 0},
      // Zones with fractions of an hour, old and new.
      {"Asia/Kolkata", 1901, 1, 1, 12, 0},
      {"Asia/Kolkata", 1942, 10, 1, 12, 0},
      {"Asia/Kolkata", 2045, 6, 1, 12, 0},
      {"Asia/Kathmandu", 2040, 1, 1, 12, 0},
      {"Europe/Paris", 1901, 6, 1, 12, 0},
      {"Europe/Amsterdam", 1937, 6, 1, 12, 0},
      {"America/New_York", 2049, 12, 31, 24, 0},  // midnight at the end of the year
  };
  const auto answers = AskZoneinfo(births);
  int skipped_late = 0, repeated_late = 0;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (births[i].year <= 2037) continue;
    skipped_late += answers[i].kind == LocalTimeKind::Skipped;
    repeated_late += answers[i].kind == LocalTimeKind::Repeated;
  }
  // The table must reach what it is for: clock changes after 2037.
  EXPECT_GE(skipped_late, 8);
  EXPECT_GE(repeated_late, 5);
  EXPECT_EQ(Differences(births, answers), 0);
  std::cout << "compared " << births.size() << " chosen births with zoneinfo\n";
}

// Every zone of the database and of the atlas, each year, in winter and summer.
std::vector<std::string> AllZones() {
  std::set<std::string> zones;
  std::ifstream source("/usr/share/zoneinfo/tzdata.zi");
  for (std::string line; std::getline(source, line);) {
    if (line.rfind("Z ", 0) == 0) zones.insert(line.substr(2, line.find(' ', 2) - 2));
  }
  for (char c = 'a'; c <= 'z'; ++c) {
    for (const Place& place : FindPlaces(std::string(1, c), 1000000)) zones.insert(place.zone);
  }
  return {zones.begin(), zones.end()};
}

TEST(ZoneAgreement, EveryZoneEveryYear) {
  REQUIRE_ZONEINFO();
  std::vector<Moment> moments;
  const auto zones = AllZones();
  ASSERT_GT(zones.size(), 300u);
  for (const std::string& zone : zones) {
    for (int year = 1901; year <= 2050; ++year) {
      moments.push_back({zone, year, 1, 15, 12, 0});
      moments.push_back({zone, year, 7, 15, 12, 0});
    }
  }
  EXPECT_EQ(Differences(moments, AskZoneinfo(moments)), 0);
  std::cout << "compared " << moments.size() << " readings in " << zones.size() << " zones\n";
}

// The local times on both sides of, and inside, each clock change from 1901
// to 2050: the minute before it and the first minute after it on the old
// clock and on the new one, and the middle of any gap or overlap.
// The local time, to the minute, of seconds counted as if local time were
// universal time.
Moment MomentAt(const std::string& zone, std::int64_t local_seconds) {
  using namespace std::chrono;
  const auto minute = floor<minutes>(sys_seconds{seconds{local_seconds}});
  const auto day = floor<days>(minute);
  const year_month_day ymd{day};
  const auto of_day = static_cast<int>((minute - day).count());
  return {zone,
          static_cast<int>(ymd.year()),
          static_cast<int>(unsigned{ymd.month()}),
          static_cast<int>(unsigned{ymd.day()}),
          of_day / 60,
          of_day % 60};
}

TEST(ZoneAgreement, AroundEveryClockChange) {
  REQUIRE_ZONEINFO();
  constexpr std::int64_t kFrom = -2177452800;  // 1901-01-01
  constexpr std::int64_t kTo = 2556144000;     // 2051-01-01
  std::vector<Moment> moments;
  const auto zones = AllZones();
  int changes = 0;
  for (const std::string& name : zones) {
    std::ifstream in("/usr/share/zoneinfo/" + name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto zone = ZoneFile::Parse(bytes);
    ASSERT_TRUE(zone) << name;
    for (ZonePeriod period = zone->PeriodAt(kFrom); period.end < kTo;) {
      const ZonePeriod next = zone->PeriodAt(period.end);
      const std::int64_t at = period.end;
      ++changes;
      for (std::int64_t local :
           {at + period.offset_seconds - 60, at + period.offset_seconds,
            at + next.offset_seconds - 60, at + next.offset_seconds,
            at + (std::int64_t{period.offset_seconds} + next.offset_seconds) / 2}) {
        moments.push_back(MomentAt(name, local));
      }
      period = next;
    }
  }
  ASSERT_GT(changes, 10000);
  EXPECT_EQ(Differences(moments, AskZoneinfo(moments)), 0);
  std::cout << "compared " << moments.size() << " readings around " << changes
            << " clock changes\n";
}

}  // namespace
}  // namespace gunamela::atlas
