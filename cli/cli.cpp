#include "cli/cli.h"

#include "atlas/atlas.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "astro/boundaries.h"
#include "astro/precise_moon.h"
#include "matching/names.h"
#include "pipeline/match.h"
#include "pipeline/sensitivity.h"
#include "pipeline/validation.h"
#include "reference/info.h"
#include "report/reading_file.h"
#include "report/report.h"
#include "report/sinks.h"

namespace gunamela::cli {

namespace {

using nlohmann::json;
using pipeline::MatchResult;
using pipeline::PanelTexts;

// Thrown inside the command handlers and turned into one line and exit 2.
struct UsageError {
  std::string message;
};

bool AllDigits(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

int ParseNumber(std::string_view s, std::string_view what) {
  if (!AllDigits(s) || s.size() > 4) throw UsageError{std::string(what) + " is not a number"};
  return std::stoi(std::string(s));
}

// "DD:MM" followed by one of two letters; the digits go to the panel as text.
void ParseAngle(const std::string& text, char positive, char negative, std::string& degrees,
                std::string& minutes, bool& is_positive, bool& is_negative, std::string_view what) {
  if (text.empty()) return;
  const char hemisphere = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
  const auto colon = text.find(':');
  if ((hemisphere != positive && hemisphere != negative) || colon == std::string::npos ||
      !AllDigits(text.substr(0, colon)) ||
      !AllDigits(text.substr(colon + 1, text.size() - colon - 2))) {
    throw UsageError{std::string(what) + " must look like DD:MM" + positive + " or DD:MM" +
                     negative + ", not \"" + text + "\""};
  }
  degrees = text.substr(0, colon);
  minutes = text.substr(colon + 1, text.size() - colon - 2);
  is_positive = hemisphere == positive;
  is_negative = hemisphere == negative;
}

// Fills the panel's place, coordinates and directions from the atlas, where
// they are not given already.
void ResolvePlace(const std::string& full_name, PanelTexts& panel) {
  const auto places = atlas::FindPlacesByFullName(full_name);
  if (places.empty()) throw UsageError{"place not found in the atlas: \"" + full_name + "\""};
  const atlas::Place& place = places.front();
  if (panel.LatitudeDegrees.empty() && panel.LatitudeMinutes.empty()) {
    const auto lat = atlas::AngleFieldsOf(place.latitude);
    panel.LatitudeDegrees = std::to_string(lat.degrees);
    panel.LatitudeMinutes = std::to_string(lat.minutes);
    panel.North = lat.positive;
    panel.South = !lat.positive;
  }
  if (panel.LongitudeDegrees.empty() && panel.LongitudeMinutes.empty()) {
    const auto lon = atlas::AngleFieldsOf(place.longitude);
    panel.LongitudeDegrees = std::to_string(lon.degrees);
    panel.LongitudeMinutes = std::to_string(lon.minutes);
    panel.East = lon.positive;
    panel.West = !lon.positive;
  }
  if (panel.City.empty()) panel.City = place.name;
  if (panel.State.empty()) panel.State = place.state;
  if (panel.Country.empty()) panel.Country = place.country;
  panel.ZoneAbbreviation.clear();
}

std::string ReadingText(const atlas::ZoneReading& reading, const pipeline::PanelTexts& panel) {
  const int local = panel.HourIndex * 60 + panel.MinuteIndex;
  int ut = local - reading.offset_minutes;
  auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  const int in_day = ((ut % 1440) + 1440) % 1440;
  return "UT " + two(in_day / 60) + ":" + two(in_day % 60) + " with " + reading.abbreviation + " " +
         atlas::OffsetText(reading.offset_minutes);
}

// The zone fields from the place's time zone at the birth date and time.
void ResolveZone(const PersonTexts& p, PanelTexts& panel, PanelOrError& result) {
  if (p.place.empty()) throw UsageError{"zone \"auto\" needs a place"};
  if (p.date.empty() || p.time.empty())
    throw UsageError{"zone \"auto\" needs the date and the time"};
  const auto places = atlas::FindPlacesByFullName(p.place);
  const auto zone =
      atlas::ZoneAt(places.front().zone, pipeline::kFirstYear + panel.YearIndex,
                    panel.MonthIndex + 1, panel.DayIndex + 1, panel.HourIndex, panel.MinuteIndex);
  if (!zone.zone) throw UsageError{"cannot find the time zone of " + p.place + ": " + zone.error};
  const atlas::ZoneAtBirth& at = *zone.zone;
  const atlas::ZoneReading* reading = &at.before;
  if (at.kind != atlas::LocalTimeKind::Unique) {
    if (p.resolve == "later") {
      reading = &at.after;
    } else if (p.resolve != "earlier") {
      const bool skipped = at.kind == atlas::LocalTimeKind::Skipped;
      throw UsageError{p.date + " " + p.time + " in " + at.zone +
                       (skipped ? " did not happen (clocks went forward)"
                                : " happened twice (clocks went back)") +
                       ": it reads as " + ReadingText(at.before, panel) + " (earlier) or " +
                       ReadingText(at.after, panel) +
                       " (later); choose with --resolve earlier|later"};
    }
  }
  const auto fields = atlas::FieldsFor(*reading);
  panel.ZoneHour = std::to_string(fields.hours);
  panel.ZoneMinute = std::to_string(fields.minutes);
  panel.DaylightSaving = fields.daylight_saving;
  panel.ZoneEast = fields.east;
  panel.ZoneAbbreviation = reading->abbreviation;
  result.zone_name = at.zone;
  result.utc_offset_minutes = reading->offset_minutes;
}

}  // namespace

PanelOrError PanelFromTexts(const PersonTexts& p) {
  PanelOrError result;
  PanelTexts& panel = result.panel;
  try {
    panel.Name = p.name;
    panel.City = p.city;
    panel.State = p.state;
    panel.Country = p.country;
    panel.DaylightSaving = p.dst;
    if (!p.date.empty()) {
      if (p.date.size() != 10 || p.date[4] != '-' || p.date[7] != '-') {
        throw UsageError{"date must look like YYYY-MM-DD, not \"" + p.date + "\""};
      }
      const int year = ParseNumber(p.date.substr(0, 4), "the year");
      const int month = ParseNumber(p.date.substr(5, 2), "the month");
      const int day = ParseNumber(p.date.substr(8, 2), "the day");
      if (year < pipeline::kFirstYear || year > pipeline::kLastYear) {
        throw UsageError{"the year must lie between 1901 and 2050, not " + std::to_string(year)};
      }
      if (month < 1 || month > 12) throw UsageError{"the month must lie between 1 and 12"};
      if (day < 1 || day > 31) throw UsageError{"the day must lie between 1 and 31"};
      panel.YearIndex = year - pipeline::kFirstYear;
      panel.MonthIndex = month - 1;
      panel.DayIndex = day - 1;
    }
    if (!p.time.empty()) {
      std::vector<std::string> parts;
      std::stringstream stream(p.time);
      for (std::string part; std::getline(stream, part, ':');) parts.push_back(part);
      if (parts.size() < 2 || parts.size() > 3) {
        throw UsageError{"time must look like HH:MM or HH:MM:SS, not \"" + p.time + "\""};
      }
      const int hour = ParseNumber(parts[0], "the hour");
      const int minute = ParseNumber(parts[1], "the minute");
      const int second = parts.size() == 3 ? ParseNumber(parts[2], "the second") : 0;
      if (hour > 24) throw UsageError{"the hour must lie between 0 and 24"};
      if (minute > 59) throw UsageError{"the minute must lie between 0 and 59"};
      if (second > 59) throw UsageError{"the second must lie between 0 and 59"};
      panel.HourIndex = hour;
      panel.MinuteIndex = minute;
      panel.SecondIndex = second;
    }
    ParseAngle(p.latitude, 'N', 'S', panel.LatitudeDegrees, panel.LatitudeMinutes, panel.North,
               panel.South, "the latitude");
    ParseAngle(p.longitude, 'E', 'W', panel.LongitudeDegrees, panel.LongitudeMinutes, panel.East,
               panel.West, "the longitude");
    if (!p.place.empty()) ResolvePlace(p.place, panel);
    if (p.zone == "auto") {
      ResolveZone(p, panel, result);
    } else if (!p.zone.empty()) {
      const auto colon = p.zone.find(':');
      if (colon == std::string::npos) {
        throw UsageError{"zone must look like HH:MM, +HH:MM, -HH:MM or auto, not \"" + p.zone +
                         "\""};
      }
      std::string hours = p.zone.substr(0, colon);
      if (!hours.empty() && (hours[0] == '+' || hours[0] == '-')) {
        panel.ZoneEast = hours[0] == '+';
        hours.erase(0, 1);
        if (!AllDigits(hours) || !AllDigits(p.zone.substr(colon + 1))) {
          throw UsageError{"zone must look like +HH:MM or -HH:MM, not \"" + p.zone + "\""};
        }
      }
      panel.ZoneHour = hours;
      panel.ZoneMinute = p.zone.substr(colon + 1);
    }
  } catch (const UsageError& e) {
    result.error = e.message;
  }
  return result;
}

namespace {

json ChartJson(const astro::MoonChart& c) {
  return json{{"rashi", c.chart.RashiName},
              {"moon_position", c.chart.MoonPositionText},
              {"nakshatra", c.chart.NakshatraName},
              {"sign_index", c.sign_index},
              {"nakshatra_index", c.nakshatra_index},
              {"julian_day", c.time.JulianDay},
              {"universal_time", c.time.UniversalTime},
              {"T", c.time.T},
              {"tropical_longitude", c.tropical_longitude},
              {"ayanamsa", c.ayanamsa},
              {"sidereal_longitude", c.sidereal_longitude}};
}

json MatchJson(const MatchResult& r) {
  json kutas = json::array();
  for (const auto& k : r.Kutas) {
    kutas.push_back({{"kuta", std::string(matching::Name(k.Kuta))},
                     {"boy", k.BoyAttribute},
                     {"girl", k.GirlAttribute},
                     {"max_points", k.MaxPoints},
                     {"points", k.Points.value_or("")},
                     {"area", k.AreaOfLife}});
  }
  json j{{"boy_sign", r.BoySign},
         {"girl_sign", r.GirlSign},
         {"boy_nakshatra", r.BoyNakshatra},
         {"girl_nakshatra", r.GirlNakshatra},
         {"kutas", kutas},
         {"total", r.TotalText},
         {"total_points", r.TotalPoints},
         {"maximum", r.MaximumTotal},
         {"verdict", r.Verdict},
         {"summary", r.Summary}};
  if (r.BoyMoon) j["boy_chart"] = ChartJson(*r.BoyMoon);
  if (r.GirlMoon) j["girl_chart"] = ChartJson(*r.GirlMoon);
  return j;
}

void PrintChart(std::ostream& out, const astro::MoonChart& c) {
  out << "Rashi:         " << c.chart.RashiName << "\n"
      << "Moon position: " << c.chart.MoonPositionText << "\n"
      << "Nakshatra:     " << c.chart.NakshatraName << "\n"
      << std::setprecision(10) << "Universal time: " << c.time.UniversalTime << " h, JD "
      << std::setprecision(9) << c.time.JulianDay << ", sidereal Moon " << std::setprecision(10)
      << c.sidereal_longitude << " deg\n";
}

void PrintMatch(std::ostream& out, const MatchResult& r) {
  if (r.BoyMoon) {
    out << "Boy:  " << r.BoyChart.RashiName << ", " << r.BoyChart.NakshatraName << ", Moon at "
        << r.BoyChart.MoonPositionText << "\n";
  }
  if (r.GirlMoon) {
    out << "Girl: " << r.GirlChart.RashiName << ", " << r.GirlChart.NakshatraName << ", Moon at "
        << r.GirlChart.MoonPositionText << "\n";
  }
  if (r.BoyMoon || r.GirlMoon) out << "\n";
  auto row = [&](std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                 std::string_view e, std::string_view f) {
    out << std::left << std::setw(8) << a << std::setw(19) << b << std::setw(19) << c
        << std::setw(9) << d << std::setw(9) << e << f << "\n";
  };
  row("Guna", "Boy", "Girl", "Maximum", "Points", "Area Of Life");
  for (const auto& k : r.Kutas) {
    row(matching::Name(k.Kuta), k.BoyAttribute, k.GirlAttribute, std::to_string(k.MaxPoints),
        k.Points.value_or("-"), k.AreaOfLife);
  }
  row("Total", "", "", r.MaximumTotal, r.TotalText, "");
  out << "\n" << r.Summary << "\n" << r.Verdict << "\n";
}

std::string FaultLine(const pipeline::ValidationFault& fault) {
  std::string line = fault.Message;
  const auto control = fault.ControlName();
  if (!control.empty()) line += " (" + control + ")";
  return line;
}

std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw UsageError{"cannot read " + path};
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

PersonTexts PersonFromJson(const json& j, std::string_view who) {
  if (!j.is_object()) throw UsageError{"\"" + std::string(who) + "\" must be an object"};
  PersonTexts p;
  auto text = [&](const char* key, std::string& target) {
    if (!j.contains(key) || j[key].is_null()) return;
    if (!j[key].is_string()) {
      throw UsageError{"\"" + std::string(who) + "." + key + "\" must be a string"};
    }
    target = j[key].get<std::string>();
  };
  text("name", p.name);
  text("date", p.date);
  text("time", p.time);
  text("latitude", p.latitude);
  text("longitude", p.longitude);
  text("zone", p.zone);
  text("city", p.city);
  text("state", p.state);
  text("country", p.country);
  text("place", p.place);
  text("resolve", p.resolve);
  if (j.contains("dst") && !j["dst"].is_null()) {
    if (!j["dst"].is_boolean())
      throw UsageError{"\"" + std::string(who) + ".dst\" must be true or false"};
    p.dst = j["dst"].get<bool>();
  }
  return p;
}

PanelOrError PanelOrThrow(const PersonTexts& person, std::string_view who) {
  auto result = PanelFromTexts(person);
  if (!result.error.empty()) throw UsageError{std::string(who) + ": " + result.error};
  return result;
}

// A chart's JSON, with the zone the atlas found when it found one.
json ChartJsonWithZone(const astro::MoonChart& chart, const PanelOrError& person) {
  json j = ChartJson(chart);
  if (person.utc_offset_minutes) {
    j["utc_offset"] = *person.utc_offset_minutes / 60.0;
    j["zone_name"] = person.zone_name;
  }
  return j;
}

struct CoupleMatch {
  MatchResult result;
  PanelOrError boy, girl;
};

// The lunar model a command was asked for; the precise one needs its files.
astro::Ephemeris EphemerisOf(const std::string& name) {
  const auto ephemeris = astro::EphemerisNamed(name).value_or(astro::Ephemeris::Series);
  if (ephemeris == astro::Ephemeris::Precise && !astro::PreciseMoonAvailable()) {
    throw UsageError{"the precise ephemeris cannot read its data files (swe-standard-data)"};
  }
  return ephemeris;
}

// Both persons' panels from a couple file, validated as the input window
// validates them, and the match with the chosen lunar model.
CoupleMatch MatchFromCoupleJson(const std::string& path, const std::string& default_resolve,
                                astro::Ephemeris ephemeris = astro::Ephemeris::Series) {
  json doc;
  try {
    doc = json::parse(ReadTextFile(path));
  } catch (const json::parse_error& e) {
    throw UsageError{path + " is not valid JSON: " + e.what()};
  }
  if (!doc.is_object() || !doc.contains("boy") || !doc.contains("girl")) {
    throw UsageError{path + " must hold an object with \"boy\" and \"girl\""};
  }
  auto person = [&](const char* who) {
    PersonTexts texts = PersonFromJson(doc[who], who);
    if (texts.resolve.empty()) texts.resolve = default_resolve;
    return PanelOrThrow(texts, who);
  };
  CoupleMatch couple{{}, person("boy"), person("girl")};
  if (auto fault = pipeline::ValidateInputs(couple.boy.panel, couple.girl.panel)) {
    throw UsageError{FaultLine(*fault)};
  }
  auto result = pipeline::MatchFromPanelsWith(couple.boy.panel, couple.girl.panel, ephemeris);
  if (!result) throw UsageError{"the precise ephemeris could not compute the charts"};
  couple.result = std::move(*result);
  return couple;
}

void RefuseIncomplete(const MatchResult& result) {
  if (result.IsComplete()) return;
  std::string names;
  for (const auto& [name, known] :
       {std::pair{result.BoySign, matching::SignIndexOf(result.BoySign).has_value()},
        std::pair{result.GirlSign, matching::SignIndexOf(result.GirlSign).has_value()},
        std::pair{result.BoyNakshatra, matching::NakshatraIndexOf(result.BoyNakshatra).has_value()},
        std::pair{result.GirlNakshatra,
                  matching::NakshatraIndexOf(result.GirlNakshatra).has_value()}}) {
    if (!known) names += (names.empty() ? "\"" : ", \"") + name + "\"";
  }
  throw UsageError{"not a sign or nakshatra name of the tables: " + names};
}

// When each Moon entered and leaves its nakshatra and sign, local clock time.
void AddBoundaries(json& j, const astro::MoonBoundaries& b) {
  j["nakshatra_enters"] = astro::IsoText(b.nakshatra.enters.local);
  j["nakshatra_leaves"] = astro::IsoText(b.nakshatra.leaves.local);
  j["sign_enters"] = astro::IsoText(b.sign.enters.local);
  j["sign_leaves"] = astro::IsoText(b.sign.leaves.local);
}

void Emit(std::ostream& out, const MatchResult& result, bool as_json,
          const CoupleMatch* couple = nullptr,
          const pipeline::CoupleSensitivity* sensitivity = nullptr) {
  if (as_json) {
    json j = MatchJson(result);
    if (sensitivity) {
      j["sensitivity"] = {{"minutes", sensitivity->minutes},
                          {"lowest_total", sensitivity->lowest_total},
                          {"highest_total", sensitivity->highest_total},
                          {"verdict_changes", sensitivity->verdict_changes}};
    }
    if (couple && result.BoyMoon && result.GirlMoon) {
      j["boy_chart"] = ChartJsonWithZone(*result.BoyMoon, couple->boy);
      j["girl_chart"] = ChartJsonWithZone(*result.GirlMoon, couple->girl);
    }
    out << j.dump(2) << "\n";
  } else {
    PrintMatch(out, result);
  }
}

pipeline::PanelTexts DemoPanel(bool boy) {
  PersonTexts p;
  p.name = boy ? "Arjun" : "Meera";
  p.date = boy ? "1985-08-15" : "1988-03-03";
  p.time = boy ? "10:30" : "07:05";
  p.latitude = boy ? "28:39N" : "19:04N";
  p.longitude = boy ? "77:13E" : "72:52E";
  p.zone = "5:30";
  p.city = boy ? "New Delhi" : "Mumbai";
  p.state = boy ? "Delhi" : "Maharashtra";
  p.country = "India";
  return PanelFromTexts(p).panel;
}

MatchResult MatchFromReadingPath(const std::string& path) {
  if (!report::HasReadingFileName(path)) {
    throw UsageError{std::string(report::kCheckTheFile) + " (" + path + ")"};
  }
  const auto names = report::ReadReadingFile(path);
  if (!names) throw UsageError{std::string(report::kCheckTheFile) + " (" + path + ")"};
  return pipeline::MatchFromReading(*names);
}

report::ReportKind ReportKindOf(const std::string& name) {
  using report::ReportKind;
  if (name == "guna") return ReportKind::Guna;
  if (name == "boy-rashi") return ReportKind::BoyRashi;
  if (name == "girl-rashi") return ReportKind::GirlRashi;
  if (name == "boy-nakshatra") return ReportKind::BoyNakshatra;
  return ReportKind::GirlNakshatra;
}

std::string RenderReport(const MatchResult& result, const std::string& kind_name,
                         const std::string& edition_name, const std::string& format) {
  const auto kind = ReportKindOf(kind_name);
  const auto edition =
      edition_name == "screen" ? report::ReportEdition::Screen : report::ReportEdition::Saved;
  if (edition == report::ReportEdition::Screen && kind != report::ReportKind::Guna) {
    throw UsageError{"the screen edition exists only for the guna report"};
  }
  if (format == "html") {
    report::HtmlSink sink;
    report::BuildReport(kind, edition, result, sink);
    return sink.Document();
  }
  if (format == "rtf") {
    report::RtfSink sink;
    report::BuildReport(kind, edition, result, sink);
    return sink.Document();
  }
  report::PlainTextSink sink;
  report::BuildReport(kind, edition, result, sink);
  return sink.Text();
}

using Field = std::pair<std::string_view, std::string_view>;

std::vector<Field> RashiFields(const reference::RashiInfo& r) {
  return {{"Vedic Name", r.VedicName},
          {"English Name", r.EnglishName},
          {"Rulling Planet", r.RullingPlanet},
          {"Symbol", r.Symbol},
          {"Inborn Nature", r.InbornNature},
          {"Sign Color", r.SignColor},
          {"Type Of Sign", r.TypeOfSign},
          {"Gender", r.Gender},
          {"Barren / Fruitful", r.Barren},
          {"Sign Caste", r.SignCaste},
          {"Sign Position", r.SignPosition},
          {"Constituent Character", r.Constituent},
          {"Part Of The Body", r.PartOfTheBody},
          {"Physique", r.Physique},
          {"Looks", r.Looks},
          {"Nature", r.Nature},
          {"Career And Finance", r.CareerAndFinance},
          {"Love And Domestic", r.LoveAndDomesticLife},
          {"Compatible With", r.CompatibleWith},
          {"Not Compatible With", r.NotCompatibleWith},
          {"Health", r.Health},
          {"Lucky Days", r.LuckyDays},
          {"Lucky Numbers", r.LuckyNumbers},
          {"Best Direction", r.BestDirection},
          {"Lucky Colors", r.LuckyColors},
          {"Lucky Gemstone", r.LuckyGemstone},
          {"Best Period Of Activity", r.BestPeriodOfActivity}};
}

std::vector<Field> NakshatraFields(const reference::NakshatraInfo& n) {
  return {{"Nakshatra", n.Nakshatra},
          {"Rulling Planet", n.RullingPlanet},
          {"Animal Symbol", n.AnimalSymbol},
          {"Symbol", n.Symbol},
          {"Astronomical Name", n.AstronomicalName},
          {"Name Of Rulling Deva/Demi God", n.RullingDeva},
          {"Purpose Of The Deva", n.PurposeOfTheDeva},
          {"Element / Tatthwa", n.Element},
          {"Part Of Body", n.PartOfBody},
          {"Nature Of Nakshatra", n.Nature},
          {"Gender", n.Gender},
          {"Purpose In Life", n.PurposeInLife},
          {"Dosha", n.Dosha},
          {"Temperaments", n.Temperaments},
          {"Best Direction", n.BestDirection},
          {"Lucky Gemstone", n.LuckyGemstone},
          {"General And Physical Features", n.GeneralAndPhysicalFeatures},
          {"Positive Human Traits", n.PositiveHumanTraits},
          {"Negative Human Traits", n.NegativeHumanTraits},
          {"Best Career Options", n.BestCareerOptions},
          {"Domestic Life", n.DomesticLife},
          {"Health", n.Health}};
}

void PrintFields(std::ostream& out, const std::vector<Field>& fields, bool as_json) {
  if (as_json) {
    json j = json::object();
    for (const auto& [label, value] : fields) j[std::string(label)] = std::string(value);
    out << j.dump(2) << "\n";
    return;
  }
  for (const auto& [label, value] : fields) out << label << ": " << value << "\n";
}

}  // namespace

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Gunamela: Vedic horoscope matching (Ashta-Kuta guna milan) without windows"};
  app.name("gunamela-cli");
  app.require_subcommand(1);

  bool as_json = false;

  // chart
  PersonTexts chart_person;
  auto* chart = app.add_subcommand("chart", "One person's sidereal Moon, rashi and nakshatra");
  chart->add_option("--date", chart_person.date, "Birth date, YYYY-MM-DD")->required();
  chart->add_option("--time", chart_person.time, "Clock time of birth, HH:MM[:SS]")->required();
  chart->add_option("--longitude", chart_person.longitude, "DDD:MM followed by E or W");
  chart
      ->add_option("--zone", chart_person.zone,
                   "Time-zone offset: HH:MM, +HH:MM (ahead of Greenwich), -HH:MM, or auto")
      ->required();
  chart->add_option("--place", chart_person.place,
                    "Birth place from the atlas, \"City, State, Country\"");
  std::string resolve;
  chart
      ->add_option("--resolve", resolve,
                   "earlier or later: the reading of a skipped or repeated local time")
      ->check(CLI::IsMember({"earlier", "later"}));
  chart->add_option("--latitude", chart_person.latitude, "DD:MM followed by N or S");
  chart->add_flag("--dst", chart_person.dst, "Daylight saving was in force");
  chart->add_flag("--json", as_json, "Write JSON");
  std::string ephemeris_name = "series";
  chart->add_option("--ephemeris", ephemeris_name, "series (the default) or precise")
      ->check(CLI::IsMember({"series", "precise"}));

  // match
  std::string boy_sign, girl_sign, boy_nakshatra, girl_nakshatra, boy_moon, girl_moon, input, save;
  auto* match = app.add_subcommand("match", "Score a couple, from four names or birth details");
  match->add_option("--boy-sign", boy_sign, "The boy's Moon sign, Aries .. Pisces");
  match->add_option("--girl-sign", girl_sign, "The girl's Moon sign");
  match->add_option("--boy-nakshatra", boy_nakshatra, "The boy's birth star");
  match->add_option("--girl-nakshatra", girl_nakshatra, "The girl's birth star");
  match->add_option("--boy-moon", boy_moon, "The boy's Moon position text (decides Sagittarius)");
  match->add_option("--girl-moon", girl_moon, "The girl's Moon position text");
  auto* input_option =
      match->add_option("--input", input, "A couple file (JSON with \"boy\" and \"girl\")");
  match->add_option("--save", save, "Save the reading to this .kun file (with --input)")
      ->needs(input_option);
  match->add_flag("--json", as_json, "Write JSON");
  match->add_option("--ephemeris", ephemeris_name, "series (the default) or precise")
      ->check(CLI::IsMember({"series", "precise"}));
  match
      ->add_option("--resolve", resolve,
                   "earlier or later, for both persons unless their file says")
      ->check(CLI::IsMember({"earlier", "later"}));
  for (auto* name_option : {"--boy-sign", "--girl-sign", "--boy-nakshatra", "--girl-nakshatra"}) {
    match->get_option(name_option)->excludes(input_option);
  }

  // open
  std::string reading_path;
  auto* open = app.add_subcommand("open", "Score a saved reading (.kun) again");
  open->add_option("file", reading_path, "The reading file")->required();
  open->add_flag("--json", as_json, "Write JSON");

  // report
  std::string report_kind = "guna", report_edition = "saved", report_format = "text", output,
              report_input, report_reading;
  auto* report_command = app.add_subcommand("report", "Write a report of a match");
  auto* report_input_option =
      report_command->add_option("--input", report_input, "A couple file (JSON)");
  auto* report_reading_option =
      report_command->add_option("--reading", report_reading, "A saved reading (.kun)");
  report_input_option->excludes(report_reading_option);
  report_command
      ->add_option("--kind", report_kind,
                   "guna, boy-rashi, girl-rashi, boy-nakshatra or girl-nakshatra")
      ->check(
          CLI::IsMember({"guna", "boy-rashi", "girl-rashi", "boy-nakshatra", "girl-nakshatra"}));
  report_command->add_option("--edition", report_edition, "screen or saved")
      ->check(CLI::IsMember({"screen", "saved"}));
  report_command->add_option("--format", report_format, "text, html or rtf")
      ->check(CLI::IsMember({"text", "html", "rtf"}));
  report_command->add_option("--output", output, "Write to this file instead of the screen");

  // info
  std::string info_family, info_name;
  auto* info = app.add_subcommand("info", "Print the reference record of a sign or nakshatra");
  info->add_option("family", info_family, "rashi or nakshatra")
      ->required()
      ->check(CLI::IsMember({"rashi", "nakshatra"}));
  info->add_option("name", info_name, "The sign or nakshatra name, exactly as in the tables")
      ->required();
  info->add_flag("--json", as_json, "Write JSON");

  // atlas
  std::string atlas_query;
  auto* atlas_command = app.add_subcommand("atlas", "Find places in the offline atlas");
  atlas_command->add_option("query", atlas_query, "The start of a city's name")->required();
  atlas_command->add_flag("--json", as_json, "Write JSON");

  // demo
  auto* demo = app.add_subcommand("demo", "Match a sample couple");
  demo->add_flag("--json", as_json, "Write JSON");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    out << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    err << "gunamela-cli: " << e.what() << "\n";
    return 2;
  }

  try {
    if (chart->parsed()) {
      // Nothing in a chart depends on the latitude; it is optional here.
      if (chart_person.latitude.empty() && chart_person.place.empty()) {
        chart_person.latitude = "0:00N";
      }
      if (chart_person.longitude.empty() && chart_person.place.empty()) {
        throw UsageError{"chart needs --longitude or --place"};
      }
      chart_person.resolve = resolve;
      const PanelOrError person = PanelOrThrow(chart_person, "chart");
      if (auto fault = pipeline::ValidateChartFields(person.panel, pipeline::Person::Boy)) {
        throw UsageError{FaultLine(*fault)};
      }
      const auto details = pipeline::ReadBirthDetails(person.panel);
      const auto ephemeris = EphemerisOf(ephemeris_name);
      const auto computed = astro::ComputeMoonChartWith(ephemeris, pipeline::ChartInputOf(details));
      if (!computed) throw UsageError{"the precise ephemeris could not compute the chart"};
      const astro::MoonChart& moon = *computed;
      if (as_json) {
        json j = ChartJsonWithZone(moon, person);
        AddBoundaries(j, astro::FindMoonBoundaries(moon, astro::SiderealMoonFunctionOf(ephemeris)));
        out << j.dump(2) << "\n";
      } else {
        PrintChart(out, moon);
        out << pipeline::UniversalTimeText(moon.time, details.ZoneAbbreviation) << "\n";
      }
    } else if (match->parsed()) {
      MatchResult result;
      std::optional<CoupleMatch> couple;
      std::optional<pipeline::CoupleSensitivity> sensitivity;
      if (!input.empty()) {
        const auto ephemeris = EphemerisOf(ephemeris_name);
        couple = MatchFromCoupleJson(input, resolve, ephemeris);
        result = couple->result;
        if (result.BoyMoon && result.GirlMoon) {
          sensitivity = pipeline::ComputeCoupleSensitivity(
              *result.BoyMoon, *result.GirlMoon, pipeline::kDefaultSensitivityMinutes,
              astro::SiderealMoonFunctionOf(ephemeris));
        }
      } else {
        if (boy_sign.empty() || girl_sign.empty() || boy_nakshatra.empty() ||
            girl_nakshatra.empty()) {
          throw UsageError{
              "match needs --input, or all of --boy-sign, --girl-sign, --boy-nakshatra and "
              "--girl-nakshatra"};
        }
        result.BoySign = boy_sign;
        result.GirlSign = girl_sign;
        result.BoyNakshatra = boy_nakshatra;
        result.GirlNakshatra = girl_nakshatra;
        result.BoyChart.MoonPositionText = boy_moon;
        result.GirlChart.MoonPositionText = girl_moon;
        pipeline::ScoreNames(result);
      }
      RefuseIncomplete(result);
      if (!save.empty()) {
        if (!report::HasReadingFileName(save)) {
          throw UsageError{"a reading file's name must end in \"kun\": " + save};
        }
        const auto written = report::WriteReadingFile(save, result);
        if (!written.ok) throw UsageError{"cannot save " + save + ": " + written.error};
      }
      Emit(out, result, as_json, couple ? &*couple : nullptr,
           sensitivity ? &*sensitivity : nullptr);
    } else if (open->parsed()) {
      Emit(out, MatchFromReadingPath(reading_path), as_json);
    } else if (report_command->parsed()) {
      if (report_input.empty() == report_reading.empty()) {
        throw UsageError{"report needs either --input or --reading"};
      }
      const MatchResult result = report_input.empty()
                                     ? MatchFromReadingPath(report_reading)
                                     : MatchFromCoupleJson(report_input, "").result;
      RefuseIncomplete(result);
      const std::string document = RenderReport(result, report_kind, report_edition, report_format);
      if (output.empty()) {
        out << document;
      } else {
        const auto written = report::WriteFileAtomically(output, document);
        if (!written.ok) throw UsageError{"cannot write " + output + ": " + written.error};
      }
    } else if (info->parsed()) {
      if (info_family == "rashi") {
        const auto record = reference::RashiInfoOf(info_name);
        if (!record) throw UsageError{"no rashi is named \"" + info_name + "\" (Aries .. Pisces)"};
        PrintFields(out, RashiFields(*record), as_json);
      } else {
        const auto record = reference::NakshatraInfoOf(info_name);
        if (!record) {
          throw UsageError{"no nakshatra is named \"" + info_name + "\" (Ashwini .. Revati)"};
        }
        PrintFields(out, NakshatraFields(*record), as_json);
      }
    } else if (atlas_command->parsed()) {
      const auto places = atlas::FindPlaces(atlas_query);
      if (places.empty()) throw UsageError{"not found in the atlas: \"" + atlas_query + "\""};
      if (as_json) {
        json list = json::array();
        for (const auto& place : places) {
          list.push_back({{"name", place.name},
                          {"state", place.state},
                          {"country", place.country},
                          {"latitude", place.latitude},
                          {"longitude", place.longitude},
                          {"zone", place.zone},
                          {"population", place.population}});
        }
        out << list.dump(2) << "\n";
      } else {
        for (const auto& place : places) {
          out << place.FullName() << "  (" << place.latitude << ", " << place.longitude << ", "
              << place.zone << ", population " << place.population << ")\n";
        }
      }
    } else if (demo->parsed()) {
      Emit(out, pipeline::MatchFromPanels(DemoPanel(true), DemoPanel(false)), as_json);
    }
  } catch (const UsageError& e) {
    err << "gunamela-cli: " << e.message << "\n";
    return 2;
  } catch (const std::exception& e) {
    err << "gunamela-cli: " << e.what() << "\n";
    return 2;
  }
  return 0;
}

}  // namespace gunamela::cli
