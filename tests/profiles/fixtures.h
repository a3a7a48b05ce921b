// Persons, folders and files for the profile library's tests.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <cmath>
#include <map>

#include "astro/boundaries.h"
#include "profiles/computed.h"
#include "profiles/person.h"

namespace gunamela::profiles::testing {

// A fresh folder under the system's temporary folder, removed with its
// contents when the test ends.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gunamela-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// 15 August 1985, 10:30, New Delhi: Moon in Cancer, Pushya.
inline ProfileEntry DelhiBoy() {
  ProfileEntry e;
  e.gender = Gender::Boy;
  e.person.name = "Arjun";
  e.person.date = "1985-08-15";
  e.person.time = "10:30";
  e.person.latitude = "28:39N";
  e.person.longitude = "77:13E";
  e.person.zone = "5:30";
  e.person.city = "New Delhi";
  e.person.state = "Delhi";
  e.person.country = "India";
  return e;
}

// 3 March 1988, 07:05:09, Mumbai: Moon in Leo, Magha.
inline ProfileEntry MumbaiGirl() {
  ProfileEntry e;
  e.gender = Gender::Girl;
  e.person.name = "Meera";
  e.person.date = "1988-03-03";
  e.person.time = "07:05:09";
  e.person.latitude = "19:04N";
  e.person.longitude = "72:52E";
  e.person.zone = "5:30";
  e.person.city = "Mumbai";
  e.person.state = "Maharashtra";
  e.person.country = "India";
  return e;
}

inline std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A random valid person anywhere on Earth, 1901 to 2050, with any of the
// three zone forms.
inline ProfileEntry RandomEntry(std::mt19937& rng, Gender gender, const std::string& name) {
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  ProfileEntry e;
  e.gender = gender;
  PersonFields& p = e.person;
  p.name = name;
  p.date = std::to_string(pick(1901, 2050)) + "-" + TwoDigits(pick(1, 12)) + "-" +
           TwoDigits(pick(1, 28));
  p.time = TwoDigits(pick(0, 23)) + ":" + TwoDigits(pick(0, 59));
  if (pick(0, 1) == 1) p.time += ":" + TwoDigits(pick(0, 59));
  p.latitude =
      std::to_string(pick(0, 70)) + ":" + TwoDigits(pick(0, 59)) + (pick(0, 1) ? "N" : "S");
  const bool east = pick(0, 1) == 1;
  p.longitude = std::to_string(pick(0, 179)) + ":" + TwoDigits(pick(0, 59)) + (east ? "E" : "W");
  const std::string zone = std::to_string(pick(0, 12)) + ":" + (pick(0, 1) ? "30" : "00");
  switch (pick(0, 2)) {
    case 0:
      p.zone = zone;
      break;
    case 1:
      p.zone = (east ? "+" : "-") + zone;
      break;
    default:
      p.zone = (east ? "-" : "+") + zone;  // a zone across the date line from its longitude
      break;
  }
  p.dst = pick(0, 9) == 0;
  p.city = "City " + std::to_string(pick(1, 999));
  p.state = "State";
  p.country = "Country";
  return e;
}

// A birth at Greenwich `minutes` from the first time after 1 January of
// `year` that the Moon (the program's series) passes sidereal longitude `mark`.
inline ProfileEntry BirthNearMark(int year, double mark, double minutes, Gender gender,
                                  const std::string& name) {
  astro::ChartInput start;
  start.Year = year;
  start.Month = 1;
  start.Day = 1;
  const astro::MoonChart first = astro::ComputeMoonChart(start);
  const double marks[] = {mark};
  std::vector<astro::Passage> passages;
  for (double t = first.time.T; passages.empty(); t += 9.0 / 36525.0) {
    passages = astro::PassagesBetween(astro::SiderealMoonLongitude, t, t + 9.0 / 36525.0, marks);
  }
  const double birth = passages.front().t + minutes / astro::kMinutesPerCentury;
  const astro::LocalMinute m = astro::LocalMinuteOf(birth, first.time);
  ProfileEntry e;
  e.gender = gender;
  e.person.name = name;
  e.person.date = std::to_string(m.year) + "-" + TwoDigits(m.month) + "-" + TwoDigits(m.day);
  e.person.time = TwoDigits(m.hour) + ":" + TwoDigits(m.minute);
  e.person.latitude = "51:28N";
  e.person.longitude = "0:00E";
  e.person.zone = "0:00";
  e.person.city = "Greenwich";
  e.person.state = "London";
  e.person.country = "United Kingdom";
  return e;
}

// Consistent computed fields for a Moon at `longitude` degrees.
inline ComputedFields FieldsAt(double longitude, std::optional<bool> manglik = std::nullopt,
                               std::optional<double> steady_minutes = 600.0) {
  ComputedFields c;
  c.moon_longitude = longitude;
  c.sign = static_cast<int>(std::floor(std::floor(longitude) / 30.0));
  c.nakshatra = static_cast<int>(std::floor(longitude * 60.0 / 800.0));
  c.pada = static_cast<int>(std::floor(longitude * 60.0 / 200.0)) - 4 * c.nakshatra + 1;
  c.manglik = manglik;
  if (steady_minutes) {
    MoonBoundaryTimes b;
    b.nakshatra_enters = "2000-01-01T00:00";
    b.nakshatra_leaves = "2000-01-02T00:00";
    b.sign_enters = "2000-01-01T00:00";
    b.sign_leaves = "2000-01-03T00:00";
    b.steady_minutes = *steady_minutes;
    c.boundaries = b;
  }
  c.rules_version = 1;
  return c;
}

// A computer that answers from a table by the person's name, for tests that
// need chosen Moons; unknown names fail.
inline ProfileComputer TableComputer(std::map<std::string, ComputedFields> table) {
  return [table = std::move(table)](const PersonFields& p) -> Result<ComputedFields> {
    const auto it = table.find(p.name);
    if (it == table.end()) return Error{"no fields for " + p.name};
    return it->second;
  };
}

}  // namespace gunamela::profiles::testing
