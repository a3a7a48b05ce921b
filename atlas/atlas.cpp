#include "atlas/atlas.h"

#include <date/tz.h>
#include <geonames.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>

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

ZoneReading ReadingOf(const date::sys_info& info) {
  ZoneReading reading;
  reading.offset_minutes = static_cast<int>(info.offset.count() / 60);
  reading.save_minutes = static_cast<int>(info.save.count());
  reading.abbreviation = info.abbrev;
  return reading;
}

}  // namespace

std::string Place::FullName() const { return name + ", " + state + ", " + country; }

std::vector<Place> FindPlaces(std::string_view query, std::size_t limit) {
  const std::string text = Trim(query);
  std::vector<Place> places;
  if (text.empty()) return places;
  guint length = 0;
  GError* error = nullptr;
  gint* indices =
      geonames_query_cities_sync(text.c_str(), GEONAMES_QUERY_DEFAULT, &length, nullptr, &error);
  if (error) g_error_free(error);
  if (!indices) return places;
  places.reserve(length);
  for (guint i = 0; i < length; ++i) places.push_back(PlaceAt(indices[i]));
  g_free(indices);
  std::stable_sort(places.begin(), places.end(),
                   [](const Place& a, const Place& b) { return a.population > b.population; });
  if (places.size() > limit) places.resize(limit);
  return places;
}

std::vector<Place> FindPlacesByFullName(std::string_view full_name) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= full_name.size()) {
    const auto comma = full_name.find(',', start);
    parts.push_back(Trim(full_name.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (parts.empty() || parts[0].empty() || parts.size() > 3) return {};
  const std::string state = parts.size() == 3 ? parts[1] : "";
  const std::string country = parts.size() >= 2 ? parts.back() : "";
  std::vector<Place> found;
  for (auto& place : FindPlaces(parts[0], 100000)) {
    if (Lower(place.name) != Lower(parts[0])) continue;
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
  const auto local = date::local_days{ymd} + std::chrono::hours{hour} + std::chrono::minutes{minute};
  const date::local_info info = zone->get_info(local);
  ZoneAtBirth at;
  at.zone = std::string(zone_name);
  at.before = ReadingOf(info.first);
  at.after = info.result == date::local_info::unique ? at.before : ReadingOf(info.second);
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
