/*
 * Joins the profile library to the atlas and to the session's computing choices. ResolveFromAtlas
 * fills a parsed person's empty place fields from the named place and, for an "auto" zone, writes
 * the reading in force at the birth moment. Both PanelOfPerson and the computer made here run it
 * after parsing. ProgramComputer captures the model and Manglik rules by value, so later changes
 * to the session do not reach a computer already made.
 */
#include "session/people.h"

#include "atlas/atlas.h"
#include "profiles/default_computer.h"
#include "session/atlas_fill.h"
#include "session/whole_chart.h"

namespace gunamela::session {

profiles::Status ResolveFromAtlas(const profiles::PersonFields& person,
                                  profiles::ParsedPerson& parsed) {
  std::string zone;
  if (!person.place.empty()) {
    // Only the first place found is used, for both the place fields and the zone.
    const auto places = atlas::FindPlacesByFullName(person.place);
    if (places.empty()) return profiles::Error{"the place is not in the atlas: " + person.place};
    // OnlyEmpty keeps any city or coordinates the person already gave.
    FillPlace(parsed.panel, places.front(), PlaceFill::OnlyEmpty);
    zone = places.front().zone;
  }
  // Without an "auto" zone, the place alone is filled and its zone goes unused.
  if (!parsed.zone_from_atlas) return {};
  // This also refuses a named place whose atlas entry has an empty zone.
  if (zone.empty()) return profiles::Error{"the zone \"auto\" needs a place"};
  const auto resolved =
      ResolveZoneAtBirth(zone, parsed.panel, person.date + " " + person.time, person.resolve);
  if (const auto* refusal = std::get_if<ZoneRefusal>(&resolved)) {
    return profiles::Error{refusal->message};
  }
  FillZone(parsed.panel, std::get<ResolvedZone>(resolved).reading);
  return {};
}

profiles::ProfileComputer ProgramComputer(const Session& session) {
  const astro::MoonModel* chosen = session.Models.Find(session.Ephemeris);
  // The series is used when no precise model was loaded or when the loaded one reports itself
  // unavailable.
  const astro::MoonModel model =
      chosen != nullptr && chosen->Available() ? *chosen : session.Models.series;
  const horoscope::ManglikRules rules = session.ManglikRules;
  return [model, rules](
             const profiles::PersonFields& person) -> profiles::Result<profiles::ComputedFields> {
    // Parsed and looked up in the atlas once, for the Moon and the whole chart alike.
    auto parsed = profiles::ParsePersonFields(person);
    if (!parsed) return profiles::Error{parsed.error()};
    if (auto resolved = ResolveFromAtlas(person, *parsed); !resolved) {
      return profiles::Error{resolved.error()};
    }
    auto fields = profiles::ComputeFromPanel(parsed->panel, model);
    // A failed computation returns its own error unchanged.
    if (!fields) return fields;
    const pipeline::BirthDetails details = pipeline::ReadBirthDetails(parsed->panel);
    const auto scored = model.Chart(pipeline::ChartInputOf(details));
    if (!scored) return profiles::Error{"the Moon cannot be computed"};
    const auto whole = WholeChartOf(details, *scored, rules);
    // Without a whole chart, the lagna and Manglik fields stay as ComputeFromPanel left them.
    if (whole.chart) {
      fields->lagna_sign = whole.chart->chart.lagna.position.sign;
      fields->manglik = whole.chart->manglik.manglik;
      fields->manglik_strength = std::to_string(whole.chart->manglik.strength);
    }
    fields->rules_version = kProfileRulesVersion;
    return fields;
  };
}

profiles::Result<std::filesystem::path> LibraryPathOf(const std::string& given) {
  // An empty path means the library's default path.
  if (!given.empty()) return std::filesystem::path(given);
  return profiles::DefaultLibraryPath();
}

}  // namespace gunamela::session
