/*
 * Keeps the chosen lunar model in the platform's settings, computes a match with it, and turns a
 * match into the birth-details lines. MatchWithChosenMoon records in session.LatestEphemeris the
 * model actually used, which can differ from session.Ephemeris when the precise one fails.
 */
#include "ui/certainty.h"

#include "app/platform.h"
#include "pipeline/sensitivity.h"
#include "report/shift_text.h"

namespace gunamela::ui {

astro::Ephemeris StoredEphemeris(app::Platform& platform) {
  // The key is shifted to find the entry, and the stored value is unshifted before it is looked up
  // by name; an unknown name gives no value and so the series.
  const std::string stored = report::UnshiftText(
      platform.ReadSetting(kMoonSettingSection, report::ShiftText(kMoonSettingKey)));
  return astro::EphemerisNamed(stored).value_or(astro::Ephemeris::Series);
}

void StoreEphemeris(app::Platform& platform, astro::Ephemeris ephemeris) {
  platform.WriteSetting(kMoonSettingSection, report::ShiftText(kMoonSettingKey),
                        report::ShiftText(astro::Name(ephemeris)));
}

pipeline::MatchResult MatchWithChosenMoon(app::Session& session, const pipeline::PanelTexts& boy,
                                          const pipeline::PanelTexts& girl) {
  // With the series chosen no precise attempt is made; when MatchFromPanelsWith gives nothing,
  // control falls through to the series path below.
  if (session.Ephemeris != astro::Ephemeris::Series) {
    if (auto match = pipeline::MatchFromPanelsWith(boy, girl, session.Ephemeris)) {
      session.LatestEphemeris = session.Ephemeris;
      return *std::move(match);
    }
  }
  session.LatestEphemeris = astro::Ephemeris::Series;
  return pipeline::MatchFromPanels(boy, girl);
}

CertaintyLines CertaintyLinesOf(const pipeline::MatchResult& result, astro::Ephemeris charts_from) {
  CertaintyLines lines;
  // A match without a computed Moon, such as one scored from a saved reading, leaves the time
  // lines empty.
  if (result.BoyMoon) {
    lines.BoyTime =
        pipeline::UniversalTimeText(result.BoyMoon->time, result.BoyDetails.ZoneAbbreviation);
  }
  if (result.GirlMoon) {
    lines.GirlTime =
        pipeline::UniversalTimeText(result.GirlMoon->time, result.GirlDetails.ZoneAbbreviation);
  }
  // Without certainty texts the Moon lines and the note stay empty.
  if (const auto texts = pipeline::CertaintyTextsOf(result, charts_from)) {
    lines.BoyMoon = texts->boy_line;
    lines.GirlMoon = texts->girl_line;
    lines.Note = texts->note;
  }
  return lines;
}

}  // namespace gunamela::ui
