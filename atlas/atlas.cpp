#include "atlas/atlas.h"

#include <date/tz.h>
#include <geonames.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace gunamela::atlas {

namespace {

std::string Text(const gchar* text) { return text ? std::string(text) : std::string(); }

Place PlaceAt(gint index) {
  Place place;
  GeonamesCity* city = geonames_get_city(index);
  if (!city) return place;
  place.name = Text(geonames_city_get_name(city));
  place.state = Text(geonames_city_get_state(city));
  place.country = Text(geonames_city_get_country(city));
  place.zone = Text(geonames_city_get_timezone(city));
  place.latitude = geonames_city_get_latitude(city);
  place.longitude = geonames_city_get_longitude(city);
  place.population = geonames_city_get_population(city);
  geonames_city_free(city);
  return place;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

// A state or country as typed: the same name, or one that starts the
// atlas's longer form ("West Bengal" for "State of West Bengal" is found by
// containment).
bool Matches(const std::string& typed, const std::string& atlas) {
  if (typed.empty()) return true;
  const std::string a = Lower(atlas), t = Lower(typed);
  return a == t || a.find(t) != std::string::npos;
}

int OffsetMinutes(const date::sys_info& info) { return static_cast<int>(info.offset.count() / 60); }

// The compiled zone files mark daylight time with a flag, which the reader
// gives as a saving of one minute; the amount is the offset less the
// standard offset of the nearest period without saving, looked for before the
// period and then after it (an hour when there is none).
int SavingMinutes(const date::time_zone& zone, const date::sys_info& info) {
  if (info.save == std::chrono::minutes{0}) return 0;
  constexpr int kPeriodsToSearch = 8;
  date::sys_info other = info;
  for (int i = 0; i < kPeriodsToSearch; ++i) {
    other = zone.get_info(other.begin - std::chrono::seconds{1});
    if (other.save == std::chrono::minutes{0}) return OffsetMinutes(info) - OffsetMinutes(other);
  }
  other = info;
  for (int i = 0; i < kPeriodsToSearch; ++i) {
    other = zone.get_info(other.end);
    if (other.save == std::chrono::minutes{0}) return OffsetMinutes(info) - OffsetMinutes(other);
  }
  return 60;
}

ZoneReading ReadingOf(const date::time_zone& zone, const date::sys_info& info) {
  ZoneReading reading;
  reading.offset_minutes = OffsetMinutes(info);
  reading.save_minutes = SavingMinutes(zone, info);
  reading.abbreviation = info.abbrev;
  return reading;
}

// The compiled zone files list clock changes up to 2037 and leave later
// years to a rule they state once; a later date is read in the latest earlier
// year with the same calendar, so that the changes fall on the same days.
constexpr int kLastListedYear = 2037;

int ListedYearLike(int year) {
  if (year <= kLastListedYear) return year;
  const auto first_weekday = [](int of) {
    return date::weekday{date::sys_days{date::year{of} / 1 / 1}};
  };
  for (int y = kLastListedYear; y > kLastListedYear - 28; --y) {
    if (date::year{y}.is_leap() == date::year{year}.is_leap() &&
        first_weekday(y) == first_weekday(year)) {
      return y;
    }
  }
  return year - 28;
}

}  // namespace

std::string Place::FullName() const { return name + ", " + state + ", " + country; }

namespace {

// Lower case without accents, as the search compares names: "São Paulo"
// and "sao paulo" are the same key.
std::string Folded(std::string_view text) {
  gchar* lower = g_utf8_casefold(text.data(), static_cast<gssize>(text.size()));
  gchar* ascii = lower ? g_str_to_ascii(lower, "C") : nullptr;
  std::string folded = ascii ? ascii : "";
  g_free(ascii);
  g_free(lower);
  return folded;
}

// Every city once, with a sorted key for each word of its name, so a search
// for the start of any word is a binary search. Built on first use.
class SearchIndex {
 public:
  SearchIndex() {
    const gint count = geonames_get_n_cities();
    places_.reserve(static_cast<std::size_t>(count));
    names_.reserve(static_cast<std::size_t>(count));
    for (gint i = 0; i < count; ++i) {
      places_.push_back(PlaceAt(i));
      names_.push_back(Folded(places_.back().name));
    }
    for (std::size_t p = 0; p < names_.size(); ++p) {
      const std::string& name = names_[p];
      for (std::size_t at = 0; at < name.size(); ++at) {
        if (at == 0 || name[at - 1] == ' ' || name[at - 1] == '-') {
          keys_.push_back({std::string_view(name).substr(at), static_cast<std::uint32_t>(p)});
        }
      }
    }
    std::sort(keys_.begin(), keys_.end());
  }

  std::vector<Place> Find(std::string_view query, std::size_t limit) const {
    const std::string prefix = Folded(Trim(query));
    std::vector<Place> found;
    if (prefix.empty()) return found;
    std::vector<std::uint32_t> hits;
    for (auto it = std::lower_bound(keys_.begin(), keys_.end(), Key{prefix, 0});
         it != keys_.end() && it->text.starts_with(prefix); ++it) {
      hits.push_back(it->place);
    }
    std::sort(hits.begin(), hits.end());
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    std::stable_sort(hits.begin(), hits.end(), [&](std::uint32_t a, std::uint32_t b) {
      return places_[a].population > places_[b].population;
    });
    if (hits.size() > limit) hits.resize(limit);
    for (auto p : hits) found.push_back(places_[p]);
    return found;
  }

 private:
  struct Key {
    std::string_view text;
    std::uint32_t place;
    friend bool operator<(const Key& a, const Key& b) {
      return a.text != b.text ? a.text < b.text : a.place < b.place;
    }
  };
  std::vector<Place> places_;
  std::vector<std::string> names_;  // folded; the keys point into them
  std::vector<Key> keys_;
};

const SearchIndex& Index() {
  static const SearchIndex index;
  return index;
}

}  // namespace

std::vector<Place> FindPlaces(std::string_view query, std::size_t limit) {
  return Index().Find(query, limit);
}

std::vector<Place> FindPlacesByFullName(std::string_view full_name) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= full_name.size()) {
    const auto comma = full_name.find(',', start);
    parts.push_back(
        Trim(full_name.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (parts.empty() || parts[0].empty() || parts.size() > 3) return {};
  const std::string state = parts.size() == 3 ? parts[1] : "";
  const std::string country = parts.size() >= 2 ? parts.back() : "";
  std::vector<Place> found;
  const std::string wanted = Folded(parts[0]);
  for (auto& place : FindPlaces(parts[0], 100000)) {
    if (Folded(place.name) != wanted) continue;
    if (!Matches(state, place.state) || !Matches(country, place.country)) continue;
    found.push_back(std::move(place));
  }
  return found;
}

ZoneResult ZoneAt(std::string_view zone_name, int year, int month, int day, int hour, int minute) {
  ZoneResult result;
  const date::year_month_day ymd{date::year{year}, date::month{static_cast<unsigned>(month)},
                                 date::day{static_cast<unsigned>(day)}};
  if (!ymd.ok()) {
    result.error = "not a calendar date";
    return result;
  }
  const date::time_zone* zone = nullptr;
  try {
    zone = date::locate_zone(std::string(zone_name));
  } catch (const std::exception& e) {
    result.error = "unknown time zone \"" + std::string(zone_name) + "\"";
    return result;
  }
  const date::year_month_day listed{date::year{ListedYearLike(year)}, ymd.month(), ymd.day()};
  const auto local =
      date::local_days{listed} + std::chrono::hours{hour} + std::chrono::minutes{minute};
  const date::local_info info = zone->get_info(local);
  ZoneAtBirth at;
  at.zone = std::string(zone_name);
  at.before = ReadingOf(*zone, info.first);
  at.after = info.result == date::local_info::unique ? at.before : ReadingOf(*zone, info.second);
  at.kind = info.result == date::local_info::nonexistent ? LocalTimeKind::Skipped
            : info.result == date::local_info::ambiguous ? LocalTimeKind::Repeated
                                                         : LocalTimeKind::Unique;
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
