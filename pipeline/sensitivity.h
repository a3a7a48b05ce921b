// How sure a match is: when each Moon entered and leaves its nakshatra and
// sign, whether the couple's total or verdict changes if either birth time
// is off by up to N minutes, where the two lunar models disagree, and the
// texts the result window shows for all of it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "astro/boundaries.h"
#include "astro/moon_model.h"
#include "matching/kuta.h"
#include "pipeline/birth_details.h"
#include "pipeline/match.h"

namespace gunamela::pipeline {

inline constexpr int kDefaultSensitivityMinutes = 15;
// The longest window either way: the Moon must stay well short of half a turn.
inline constexpr int kLongestSensitivityMinutes = 24 * 60;

// What a person's Moon contributes to the score.
struct MoonState {
  int sign = 0;       // 0 Aries .. 11 Pisces
  int nakshatra = 0;  // 0 Ashwini .. 26 Revati
  int vasya = 0;      // matching::VasyaClassOf, whole degrees deciding Sagittarius

  bool operator==(const MoonState&) const = default;
};

MoonState MoonStateAt(double sidereal_longitude);

// The sidereal longitudes (degrees, ascending, each once) where a MoonState
// can change: the nakshatra and sign boundaries, and 16° of Sagittarius,
// where a Sagittarius Moon's vasya class changes.
std::span<const double> StateMarks();

// A stretch of birth-time error, in minutes from the entered time (earlier
// negative), over which one person's MoonState stays the same.
struct ErrorSpan {
  double from_minutes = 0;
  double to_minutes = 0;
  MoonState state;
};

// The spans that cover ±`minutes` around a chart's birth moment, in order.
std::vector<ErrorSpan> SpansAround(const astro::MoonChart& chart, int minutes,
                                   astro::SiderealMoonFunction moon);

// What one person's birth time moved past a crossing does to the couple,
// the other person's time kept as entered.
struct TimeShift {
  Person person = Person::Boy;
  double minutes = 0;  // from the entered time to the crossing; earlier negative
  MoonState entered;   // the state as entered
  MoonState shifted;   // the state beyond the crossing
  std::vector<matching::KutaKind> changed_kutas;
  double total = 0;
};

struct CoupleSensitivity {
  int minutes = kDefaultSensitivityMinutes;
  double total = 0;  // as entered
  double lowest_total = 0;
  double highest_total = 0;
  bool total_changes = false;
  bool verdict_changes = false;
  // The kutas whose points differ from the entered ones in some combination.
  std::vector<matching::KutaKind> changing_kutas;
  // Every crossing within the window, the boy's first, each in time order.
  std::vector<TimeShift> shifts;

  // A Moon crosses a boundary that matters within the window.
  bool Flagged() const { return !shifts.empty(); }
};

// The couple's totals over every combination of both birth times within
// ±`minutes` (clamped to 0..kLongestSensitivityMinutes). Exact: the score
// can change only where a Moon passes one of StateMarks, so each person's
// window splits into a few spans and every pair of spans is scored.
CoupleSensitivity ComputeCoupleSensitivity(
    const astro::MoonChart& boy, const astro::MoonChart& girl,
    int minutes = kDefaultSensitivityMinutes,
    astro::SiderealMoonFunction moon = astro::SiderealMoonLongitude);

// Everything the result window says about how sure a match is.
struct MatchCertainty {
  astro::Ephemeris ephemeris = astro::Ephemeris::Series;
  astro::MoonBoundaries boy;
  astro::MoonBoundaries girl;
  CoupleSensitivity couple;
  // Each Moon's sidereal longitude by the model not chosen, when that model
  // could be computed (the precise one needs its data files).
  std::optional<double> boy_other_longitude;
  std::optional<double> girl_other_longitude;
};

// None for a match scored from a saved reading, which has no charts. The
// charts in `result` must have been computed with `model`; `other`, when
// given and available, is the model the charts are compared with.
std::optional<MatchCertainty> AssessCertainty(const MatchResult& result,
                                              const astro::MoonModel& model,
                                              const astro::MoonModel* other,
                                              int minutes = kDefaultSensitivityMinutes);

// "9 h 42 min", "42 min", "less than a minute": a span of minutes, cut to
// whole minutes.
std::string DurationText(double minutes);

// The birth-details line of one person: "Moon in Pushya and in Cancer from
// 14 Aug 21:40 to 15 Aug 20:12; your birth time may be off by 9 h 42 min
// before this changes". The times are those during which both the
// nakshatra and the sign stay; a year is shown when it is not the birth's.
std::string MoonStayLine(const astro::MoonChart& chart, const astro::MoonBoundaries& boundaries);

// The note under the two lines: what changes within the window and from
// what error, and where the two lunar models disagree. Lines end in "\n";
// empty when there is nothing to say.
std::string CertaintyNote(const MatchResult& result, const MatchCertainty& certainty);

// The three texts of the birth-details tab, ready to show.
struct CertaintyTexts {
  std::string boy_line;   // MoonStayLine of the boy
  std::string girl_line;  // MoonStayLine of the girl
  std::string note;       // CertaintyNote, empty when there is nothing to say
};

// All three from an assessment; none for a match scored from a saved
// reading (which has no assessment).
CertaintyTexts CertaintyTextsOf(const MatchResult& result, const MatchCertainty& certainty);

// How often the program's series and the precise ephemeris disagree, as
// measured by tools/agreement over 200,000 random moments of 1901-2050
// (178 and 85 moments). The series trails by 33" on average, three quarters
// of it because it runs on universal time where its theory wants dynamical
// time; its truncation adds about 20" either way.
inline constexpr std::string_view kNakshatraDisagreementRate = "1 birth in 1,100";
inline constexpr std::string_view kSignDisagreementRate = "1 birth in 2,400";

}  // namespace gunamela::pipeline
