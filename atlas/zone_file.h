// A zone of the tz database as its compiled file (TZif, version 2 or later)
// states it: the clock changes it lists, and the rule at its end (a POSIX TZ
// string) for every time after the last listed change. Times are seconds
// since 1970-01-01 00:00 UTC.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gunamela::atlas {

// A stretch of time with one offset: [begin, end).
struct ZonePeriod {
  std::int64_t begin = 0;           // kDawn when unbounded
  std::int64_t end = 0;             // kDoom when unbounded
  std::int32_t offset_seconds = 0;  // UTC offset, east positive
  bool daylight_saving = false;
  std::string abbreviation;

  static constexpr std::int64_t kDawn = INT64_MIN;
  static constexpr std::int64_t kDoom = INT64_MAX;
};

// A POSIX TZ rule: a standard offset, and optionally a daylight offset with
// the yearly days and local times at which it starts and ends.
struct PosixRule {
  // A day of the year: Jn (1-365, February 29 never counted), n (0-365,
  // counted), or Mm.w.d (weekday d, 0 Sunday, of week w, 5 the last, of
  // month m); and the local time of the change, which may lie outside the
  // day (-167 to 167 hours).
  struct Change {
    enum class Kind { JulianNoLeap, ZeroBased, MonthWeekDay } kind = Kind::MonthWeekDay;
    int day = 0;  // n for the first two
    int month = 0, week = 0, weekday = 0;
    std::int32_t seconds = 7200;
  };

  std::string standard_abbreviation;
  std::int32_t standard_offset = 0;  // east positive, unlike the string
  bool has_daylight = false;
  std::string daylight_abbreviation;
  std::int32_t daylight_offset = 0;
  Change start, end;

  // The period of this rule at an instant.
  ZonePeriod PeriodAt(std::int64_t utc_seconds) const;
};

// Reads a rule such as "EST5EDT,M3.2.0,M11.1.0" or "<+0330>-3:30"; none when
// it is not one.
std::optional<PosixRule> ParsePosixRule(std::string_view text);

class ZoneFile {
 public:
  // The zone in a compiled file's bytes; none, with the reason, when the
  // bytes are not a TZif file of version 2 or later, or the file counts leap
  // seconds (its times are then not civil times).
  static std::optional<ZoneFile> Parse(std::string_view bytes, std::string* error = nullptr);

  // The period in force at an instant.
  ZonePeriod PeriodAt(std::int64_t utc_seconds) const;

 private:
  struct Type {
    std::int32_t offset_seconds = 0;
    bool daylight_saving = false;
    std::string abbreviation;
  };
  std::vector<std::int64_t> changes_;  // ascending
  std::vector<std::uint8_t> type_of_;  // the type from each change on
  std::vector<Type> types_;            // types_[0] before the first change
  std::optional<PosixRule> rule_;      // after the last change
};

}  // namespace gunamela::atlas
