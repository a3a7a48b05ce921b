/*
 * Runs the commands both front ends share, over one Session. Calculate either scores names kept by
 * OpenReadingInto or validates the two panels and charts them with the chosen Moon model,
 * switching to the series when that fails. CompleteMatch then adds traditions and whole charts
 * before the session's latest result, charts and certainty are replaced. OpenReadingInto sets
 * ReadingOpened, so only the next Calculate scores the stored names, and that call clears the
 * flag. Each kept choice lives under one settings section with key and value passed through
 * ShiftText, and an unknown stored value reads as the default.
 */
#include "session/commands.h"

#include <filesystem>

#include "report/atomic_file.h"
#include "report/shift_text.h"
#include "session/platform.h"

namespace gunamela::session {

// The series is held by value and is always found; any other kind gives the optional precise
// model, or null when none was loaded.
const astro::MoonModel* MoonModels::Find(astro::Ephemeris kind) const {
  if (kind == astro::Ephemeris::Series) return &series;
  return precise ? &*precise : nullptr;
}

CalculationOutcome Calculate(Session& session, const pipeline::PanelTexts& boy,
                             const pipeline::PanelTexts& girl, int minutes) {
  pipeline::MatchResult result;
  std::optional<pipeline::MatchCertainty> certainty;
  Calculated calculated;
  // The flag is cleared even when the stored names later prove incomplete, so a failed reading is
  // not scored again. No certainty is assessed for a reading, so CertaintyLinesOf leaves its Moon
  // lines empty.
  if (session.ReadingOpened) {
    session.ReadingOpened = false;
    result = pipeline::MatchFromReading(session.StoredNames);
  } else {
    // A fault returns before anything in the session changes.
    if (auto fault = pipeline::ValidateInputs(boy, girl)) return *std::move(fault);
    const astro::MoonModel* model = session.Models.Find(session.Ephemeris);
    std::optional<pipeline::MatchResult> match;
    if (model != nullptr) match = pipeline::MatchFromPanels(boy, girl, *model);
    // The match is empty either when no precise model was loaded (model is null) or when
    // MatchFromPanels gave nothing with it; both cases retry with the series and flag the switch.
    if (!match) {
      // The precise Moon was asked for but cannot be read here.
      model = &session.Models.series;
      match = pipeline::MatchFromPanels(boy, girl, *model);
      calculated.precise_unavailable = true;
    }
    result = *std::move(match);
    // The certainty check compares the model used with the opposite one, which may be null, for
    // example when the series was used and no precise model was loaded.
    const astro::MoonModel* other =
        session.Models.Find(model->kind == astro::Ephemeris::Series ? astro::Ephemeris::Precise
                                                                    : astro::Ephemeris::Series);
    certainty = pipeline::AssessCertainty(result, *model, other, minutes);
    // This records the model that actually produced the charts, which differs from
    // session.Ephemeris after a switch to the series.
    session.LatestEphemeris = model->kind;
  }
  // An incomplete result returns before any of the session's latest values are replaced.
  if (!result.IsComplete()) return IncompleteMatch{};
  // CompleteMatch must run before the result is moved into the session, because it writes the
  // traditions and Manglik lines into `result`.
  session.LatestCharts = CompleteMatch(session, result);
  session.LatestResult = std::move(result);
  session.LatestCertainty = std::move(certainty);
  return calculated;
}

std::optional<CoupleWholeCharts> CompleteMatch(const Session& session,
                                               pipeline::MatchResult& result) {
  // The names are the tables' (the match is complete), so this cannot fail.
  (void)pipeline::AddTraditions(result, session.PoruthamRules);
  auto charts = WholeChartsOf(result, session.ManglikRules);
  // When WholeChartsOf gives no charts, the Manglik field is left as it was.
  if (charts) result.Manglik = ManglikReportOf(*charts, session.ChartStyle);
  return charts;
}

astro::Ephemeris StoredEphemeris(Platform& platform) {
  // The key is shifted before the lookup and the stored value unshifted after it, the reverse of
  // StoreEphemeris.
  const std::string stored = report::UnshiftText(
      platform.ReadSetting(kMoonSettingSection, report::ShiftText(kMoonSettingKey)));
  return astro::EphemerisNamed(stored).value_or(astro::Ephemeris::Series);
}

void StoreEphemeris(Platform& platform, astro::Ephemeris ephemeris) {
  platform.WriteSetting(kMoonSettingSection, report::ShiftText(kMoonSettingKey),
                        report::ShiftText(astro::Name(ephemeris)));
}

namespace {

// A save the program did not finish (a power cut, a kill) may have left its
// temporary file beside the target; the folders it reads and writes
// readings in are cleared of such files.
void RemoveStaleSaves(const std::string& path) {
  // A bare file name has an empty parent, so "couple.kun" clears the current folder ".".
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  report::RemoveStaleTempFiles(folder.empty() ? std::string(".") : folder.string());
}

}  // namespace

namespace {

// These choices share the Moon choice's section and the same ShiftText round trip.
std::string ReadChoice(Platform& platform, std::string_view key) {
  return report::UnshiftText(platform.ReadSetting(kMoonSettingSection, report::ShiftText(key)));
}

void WriteChoice(Platform& platform, std::string_view key, std::string_view value) {
  platform.WriteSetting(kMoonSettingSection, report::ShiftText(key), report::ShiftText(value));
}

}  // namespace

horoscope::ChartStyle StoredChartStyle(Platform& platform) {
  return horoscope::ChartStyleNamed(ReadChoice(platform, kChartStyleKey))
      .value_or(horoscope::ChartStyle::NorthIndian);
}

void StoreChartStyle(Platform& platform, horoscope::ChartStyle style) {
  WriteChoice(platform, kChartStyleKey, horoscope::Name(style));
}

horoscope::ManglikRules StoredManglikRules(Platform& platform) {
  return horoscope::ManglikRulesNamed(ReadChoice(platform, kManglikRulesKey))
      .value_or(horoscope::DefaultManglikRules());
}

void StoreManglikRules(Platform& platform, const horoscope::ManglikRules& rules) {
  WriteChoice(platform, kManglikRulesKey, rules.name);
}

matching::PoruthamRules StoredPoruthamRules(Platform& platform) {
  const auto rules = matching::ParseRules(ReadChoice(platform, kPoruthamRulesKey));
  // A stored text that ParseRules refuses gives default-constructed rules.
  return rules.Ok() ? rules.Value() : matching::PoruthamRules{};
}

void StorePoruthamRules(Platform& platform, const matching::PoruthamRules& rules) {
  WriteChoice(platform, kPoruthamRulesKey, rules.Text());
}

// Each choice falls back on its own, so one unknown stored value does not reset the others.
void LoadSettings(Session& session, Platform& platform) {
  session.Ephemeris = StoredEphemeris(platform);
  session.ManglikRules = StoredManglikRules(platform);
  session.PoruthamRules = StoredPoruthamRules(platform);
  session.ChartStyle = StoredChartStyle(platform);
}

OpenedReading OpenReading(const std::string& path) {
  // The name is checked before the disk is touched, so a wrongly named path neither clears
  // temporary files nor is read.
  if (!report::HasReadingFileName(path)) {
    return {std::nullopt, "a reading's name ends in \"kun\""};
  }
  RemoveStaleSaves(path);
  report::ReadingFileRead read = report::LoadReadingFile(path);
  return {std::move(read.names), std::move(read.reason)};
}

OpenedReading OpenReadingInto(Session& session, const std::string& path) {
  OpenedReading opened = OpenReading(path);
  // Only a reading that yielded names replaces StoredNames and sets the flag; a refused one leaves
  // the session as it was.
  if (opened.names) {
    session.StoredNames = *opened.names;
    session.ReadingOpened = true;
  }
  return opened;
}

std::string WithReadingExtension(std::string path) {
  // Only the last path component is looked at: "out" becomes "out.kun", and "out.txt" keeps its
  // own extension.
  if (!std::filesystem::path(path).has_extension()) path += ".kun";
  return path;
}

report::WriteResult SaveReading(const std::string& path, const pipeline::MatchResult& result) {
  RemoveStaleSaves(path);
  return report::WriteReadingFile(path, result);
}

CertaintyLines CertaintyLinesOf(const pipeline::MatchResult& result,
                                const std::optional<pipeline::MatchCertainty>& certainty,
                                const std::optional<CoupleWholeCharts>& charts) {
  CertaintyLines lines;
  // A person without a Moon gets no time line.
  if (result.BoyMoon) {
    lines.BoyTime =
        pipeline::UniversalTimeText(result.BoyMoon->time, result.BoyDetails.ZoneAbbreviation);
  }
  if (result.GirlMoon) {
    lines.GirlTime =
        pipeline::UniversalTimeText(result.GirlMoon->time, result.GirlDetails.ZoneAbbreviation);
  }
  // The Moon lines and the note need both Moons and an assessment.
  if (certainty && result.BoyMoon && result.GirlMoon) {
    const pipeline::CertaintyTexts texts = pipeline::CertaintyTextsOf(result, *certainty);
    lines.BoyMoon = texts.boy_line;
    lines.GirlMoon = texts.girl_line;
    lines.Note = texts.note;
  }
  if (charts) {
    // Pairing each label with a pointer lets one loop serve both people; each added line ends in
    // "\n", after any certainty note.
    for (const auto& [who, person] :
         {std::pair{"The boy: ", &charts->boy}, std::pair{"The girl: ", &charts->girl}}) {
      if (!person->moon_differs.empty()) lines.Note += who + person->moon_differs + "\n";
    }
  }
  return lines;
}

}  // namespace gunamela::session
