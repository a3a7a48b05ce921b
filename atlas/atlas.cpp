#include "atlas/atlas.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>

#include "atlas/zone_file.h"

namespace gunamela::atlas {

namespace {

int OffsetMinutes(const ZonePeriod& period) { return period.offset_seconds / 60; }

// The compiled zone files mark daylight time with a flag only; the amount is
// the offset less that of the nearest period without saving, looked for
// before the period and then after it, passing over periods with the same
// offset (where a country moved its standard time and kept its clocks, as
// Argentina did in 1999); an hour when there is none.
int SavingMinutes(const ZoneFile& zone, const ZonePeriod& period) {
  if (!period.daylight_saving) return 0;
  constexpr int kPeriodsToSearch = 8;
  const auto saving_against = [&](const ZonePeriod& other) {
    return other.daylight_saving ? 0 : OffsetMinutes(period) - OffsetMinutes(other);
  };
  ZonePeriod other = period;
  for (int i = 0; i < kPeriodsToSearch && other.begin != ZonePeriod::kDawn; ++i) {
    other = zone.PeriodAt(other.begin - 1);
    if (const int saving = saving_against(other); saving != 0) return saving;
  }
  other = period;
  for (int i = 0; i < kPeriodsToSearch && other.end != ZonePeriod::kDoom; ++i) {
    other = zone.PeriodAt(other.end);
    if (const int saving = saving_against(other); saving != 0) return saving;
  }
  return 60;
}

ZoneReading ReadingOf(const ZoneFile& zone, const ZonePeriod& period) {
  ZoneReading reading;
  reading.offset_minutes = OffsetMinutes(period);
  reading.save_minutes = SavingMinutes(zone, period);
  reading.abbreviation = period.abbreviation;
  return reading;
}

// Zone names are paths below the database's folder: letters, digits and
// "_+-." in parts that are neither empty nor "." or "..".
bool IsZoneName(std::string_view name) {
  if (name.empty() || name.size() > 255) return false;
  std::size_t start = 0;
  while (true) {
    const auto slash = name.find('/', start);
    const auto part = name.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '+' && c != '-' &&
          c != '.') {
        return false;
      }
    }
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

constexpr const char* kZoneFolder = "/usr/share/zoneinfo/";
constexpr std::size_t kMaxZoneFileSize = std::size_t{1} << 20;

// Each zone is read once and kept; the entries never move or change.
const ZoneFile* LoadZone(std::string_view name, std::string& error) {
  static std::mutex mutex;
  static std::map<std::string, ZoneFile, std::less<>> zones;
  const std::lock_guard lock(mutex);
  if (const auto found = zones.find(name); found != zones.end()) return &found->second;
  const std::string unknown = "unknown time zone \"" + std::string(name) + "\"";
  if (!IsZoneName(name)) {
    error = unknown;
    return nullptr;
  }
  const std::string path = kZoneFolder + std::string(name);
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    error = unknown;
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(kMaxZoneFileSize + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  const auto got = static_cast<std::size_t>(in.gcount());
  if (got == 0 || got > kMaxZoneFileSize || in.bad()) {
    error = unknown;
    return nullptr;
  }
  bytes.resize(got);
  std::string why;
  auto zone = ZoneFile::Parse(bytes, &why);
  if (!zone) {
    error = "time zone \"" + std::string(name) + "\": " + why;
    return nullptr;
  }
  return &zones.emplace(std::string(name), std::move(*zone)).first->second;
}

}  // namespace

ZoneResult ZoneAt(std::string_view zone_name, int year, int month, int day, int hour, int minute) {
  ZoneResult result;
  const std::chrono::year_month_day ymd{std::chrono::year{year},
                                        std::chrono::month{static_cast<unsigned>(month)},
                                        std::chrono::day{static_cast<unsigned>(day)}};
  if (year < -30000 || year > 30000 || !ymd.ok()) {
    result.error = "not a calendar date";
    return result;
  }
  const ZoneFile* zone = LoadZone(zone_name, result.error);
  if (!zone) return result;

  // The local time as if it were universal time; an instant t shows it
  // when t plus the offset at t equals it. Offsets stay within a day, so
  // only the periods within two days of it can hold such an instant.
  constexpr std::int64_t kReach = std::int64_t{2} * 86400;
  const std::int64_t local = std::chrono::sys_days{ymd}.time_since_epoch().count() * 86400 +
                             std::int64_t{hour} * 3600 + std::int64_t{minute} * 60;
  std::vector<ZonePeriod> near;
  for (ZonePeriod period = zone->PeriodAt(local - kReach);; period = zone->PeriodAt(period.end)) {
    near.push_back(period);
    if (period.end == ZonePeriod::kDoom || period.end > local + kReach) break;
  }
  const auto shows = [&](const ZonePeriod& period) {
    const std::int64_t instant = local - period.offset_seconds;
    return period.begin <= instant && instant < period.end;
  };
  std::vector<std::size_t> showing;
  for (std::size_t i = 0; i < near.size(); ++i) {
    if (shows(near[i])) showing.push_back(i);
  }
  ZoneAtBirth at;
  at.zone = std::string(zone_name);
  if (showing.size() == 1) {
    at.kind = LocalTimeKind::Unique;
    at.before = at.after = ReadingOf(*zone, near[showing[0]]);
  } else if (showing.size() > 1) {
    at.kind = LocalTimeKind::Repeated;
    at.before = ReadingOf(*zone, near[showing.front()]);
    at.after = ReadingOf(*zone, near[showing.back()]);
  } else {
    // Skipped: the clocks jumped over it between two neighbouring periods.
    std::size_t gap = 0;
    while (gap + 1 < near.size() && !(local - near[gap].offset_seconds >= near[gap].end &&
                                      local - near[gap + 1].offset_seconds < near[gap + 1].begin)) {
      ++gap;
    }
    if (gap + 1 >= near.size()) {
      result.error = "the zone's clock changes cannot be read at this time";
      return result;
    }
    at.kind = LocalTimeKind::Skipped;
    at.before = ReadingOf(*zone, near[gap]);
    at.after = ReadingOf(*zone, near[gap + 1]);
  }
  result.zone = std::move(at);
  return result;
}

ZoneFields FieldsFor(const ZoneReading& reading) {
  ZoneFields fields;
  // The chart's DST box moves the clock by one hour; any other saving is
  // entered as part of the offset itself.
  const bool one_hour_ahead = reading.save_minutes == 60;
  const int offset = one_hour_ahead ? reading.StandardOffsetMinutes() : reading.offset_minutes;
  fields.daylight_saving = one_hour_ahead;
  // At Greenwich itself the direction is that of the clocks in summer.
  fields.east = offset != 0 ? offset > 0 : reading.offset_minutes >= 0;
  fields.hours = std::abs(offset) / 60;
  fields.minutes = std::abs(offset) % 60;
  return fields;
}

AngleFields AngleFieldsOf(double signed_degrees) {
  AngleFields fields;
  fields.positive = signed_degrees >= 0;
  const long total_minutes = std::lround(std::abs(signed_degrees) * 60.0);
  fields.degrees = static_cast<int>(total_minutes / 60);
  fields.minutes = static_cast<int>(total_minutes % 60);
  return fields;
}

std::string OffsetText(int offset_minutes) {
  const int magnitude = std::abs(offset_minutes);
  std::string minutes = std::to_string(magnitude % 60);
  if (minutes.size() < 2) minutes.insert(0, "0");
  return (offset_minutes < 0 ? "-" : "+") + std::to_string(magnitude / 60) + ":" + minutes;
}

}  // namespace gunamela::atlas
