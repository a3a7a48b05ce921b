/*
 * Measures how a couple's score depends on the birth times and turns that into the result window's
 * texts. A Moon's scoring state changes only at the longitudes in kStateMarks, so SpansAround cuts
 * each person's ±N-minute window at the Moon's passages over those marks into spans of constant
 * MoonState. ComputeCoupleSensitivity scores every boy-span and girl-span pair and lists each
 * crossing as a TimeShift against the entered times. AssessCertainty bundles that with the
 * boundary times and the other lunar model's longitudes, and CertaintyNote, MoonStayLine and
 * CertaintyTextsOf render a MatchCertainty into text.
 */
#include "pipeline/sensitivity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "matching/names.h"

namespace gunamela::pipeline {

namespace {

using matching::KutaKind;

// Where the vasya class of a Sagittarius Moon changes: whole degrees up to
// 15 count one way, 16 and beyond the other.
constexpr double kSagittariusVasyaMark = 8 * 30.0 + 16.0;

// Collects the 27 nakshatra starts at multiples of 800 arc-minutes (13°20'), the 9 sign starts
// whose index is not a multiple of four, and the Sagittarius vasya mark: 37 values. The skipped
// sign starts are nakshatra starts 0, 9 and 18. The values are then sorted so that each appears
// once, ascending.
constexpr std::array<double, 37> StateMarksInOrder() {
  std::array<double, 37> marks{};
  std::size_t count = 0;
  // Nakshatra starts, with the sign starts that fall between them: the
  // two families meet only at 0°, 120° and 240°.
  for (int n = 0; n < matching::kNakshatraCount; ++n) marks[count++] = n * 800.0 / 60.0;
  for (int s = 0; s < matching::kSignCount; ++s) {
    if (s % 4 != 0) marks[count++] = 30.0 * s;
  }
  marks[count++] = kSagittariusVasyaMark;
  // Insertion sort: std::sort is not usable in a constant expression here.
  for (std::size_t i = 1; i < count; ++i) {
    for (std::size_t j = i; j > 0 && marks[j - 1] > marks[j]; --j) {
      const double x = marks[j];
      marks[j] = marks[j - 1];
      marks[j - 1] = x;
    }
  }
  return marks;
}
constexpr std::array<double, 37> kStateMarks = StateMarksInOrder();
// Nakshatra and sign starts, less the three they share, plus the vasya mark, fill the array
// exactly. A leftover zero slot would sort to the front and fail the strict ascent checked next.
static_assert(matching::kNakshatraCount + matching::kSignCount - 3 + 1 == kStateMarks.size());
// Strict ascent proves both that the sort worked and that no mark was added twice.
constexpr bool MarksAscendOnce() {
  for (std::size_t i = 1; i < kStateMarks.size(); ++i) {
    if (!(kStateMarks[i - 1] < kStateMarks[i])) return false;
  }
  return true;
}
static_assert(MarksAscendOnce());

// Narrows both states to the byte-sized indices the scorer takes, the boy's always on the boy
// side.
matching::PairIndices PairOf(const MoonState& boy, const MoonState& girl) {
  matching::PairIndices p;
  p.boy_sign = static_cast<std::int8_t>(boy.sign);
  p.girl_sign = static_cast<std::int8_t>(girl.sign);
  p.boy_vasya = static_cast<std::int8_t>(boy.vasya);
  p.girl_vasya = static_cast<std::int8_t>(girl.vasya);
  p.boy_nakshatra = static_cast<std::int8_t>(boy.nakshatra);
  p.girl_nakshatra = static_cast<std::int8_t>(girl.nakshatra);
  return p;
}

// Scores are kept in half points, so 49 half points make a total of 24.5.
double TotalOf(const matching::PairScore& score) { return score.TotalHalfPoints() / 2.0; }

// Lists, in kAllKutas order, each kuta whose half points differ between the two scores; the list
// is empty when they agree throughout.
std::vector<KutaKind> ChangedKutas(const matching::PairScore& a, const matching::PairScore& b) {
  std::vector<KutaKind> changed;
  for (std::size_t k = 0; k < matching::kKutaCount; ++k) {
    if (a.half_points[k] != b.half_points[k]) changed.push_back(matching::kAllKutas[k]);
  }
  return changed;
}

// The span whose state is the entered one, next to the birth moment.
std::size_t EnteredSpan(const std::vector<ErrorSpan>& spans, const MoonState& entered) {
  std::size_t best = 0;
  double best_distance = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (!(spans[i].state == entered)) continue;
    // A span's distance from the birth moment is zero when it straddles zero. It is its start when
    // the span lies wholly later and minus its end when it lies wholly earlier. Among spans with
    // the entered state the nearest wins, and index 0 is returned if none has it.
    const double distance = spans[i].from_minutes > 0
                                ? spans[i].from_minutes
                                : (spans[i].to_minutes < 0 ? -spans[i].to_minutes : 0.0);
    if (distance < best_distance) {
      best_distance = distance;
      best = i;
    }
  }
  return best;
}

}  // namespace

// Sign and vasya use whole degrees, the nakshatra the exact arc-minutes. For 256.5°, whole degree
// 256 gives sign 8 (Sagittarius) at degree 16 of it, and floor(15390 / 800) gives nakshatra 19.
MoonState MoonStateAt(double sidereal_longitude) {
  MoonState state;
  const double whole_degrees = std::floor(sidereal_longitude);
  state.sign = static_cast<int>(std::floor(whole_degrees / 30.0));
  state.nakshatra = static_cast<int>(std::floor((sidereal_longitude * 60.0) / 800.0));
  state.vasya =
      matching::VasyaClassOf(state.sign, static_cast<int>(whole_degrees) - 30 * state.sign);
  return state;
}

std::span<const double> StateMarks() { return kStateMarks; }

std::vector<ErrorSpan> SpansAround(const astro::MoonChart& chart, int minutes,
                                   astro::SiderealMoonFunction moon) {
  // Converts the window into the unit of chart.time.T, so passages are sought between T − w and T
  // + w.
  const double w = minutes / astro::kMinutesPerCentury;
  const double t0 = chart.time.T;
  const auto passages = astro::PassagesBetween(moon, t0 - w, t0 + w, StateMarks());
  std::vector<ErrorSpan> spans;
  // n passages split the window into n + 1 spans, each starting where the previous one ended. With
  // 15 minutes and one passage 6 minutes after birth, the spans are −15..6 and 6..15.
  spans.reserve(passages.size() + 1);
  double from = -minutes;
  for (std::size_t i = 0; i <= passages.size(); ++i) {
    ErrorSpan span;
    span.from_minutes = from;
    span.to_minutes =
        i < passages.size() ? (passages[i].t - t0) * astro::kMinutesPerCentury : minutes;
    // Any moment inside a span tells its state; the middle is safest.
    const double middle =
        t0 + 0.5 * (span.from_minutes + span.to_minutes) / astro::kMinutesPerCentury;
    // The middle is exactly the birth moment only when a span is symmetric about it, as with no
    // passage in the window or a window of 0. The chart's own longitude is then used, so the
    // entered state comes out exactly as for the chart.
    span.state = MoonStateAt(middle == t0 ? chart.sidereal_longitude : moon(middle));
    spans.push_back(span);
    from = span.to_minutes;
  }
  return spans;
}

CoupleSensitivity ComputeCoupleSensitivity(const astro::MoonChart& boy,
                                           const astro::MoonChart& girl, int minutes,
                                           astro::SiderealMoonFunction moon) {
  // Negative windows become 0 and longer ones kLongestSensitivityMinutes; the clamped value is
  // what s.minutes and the note report.
  minutes = std::clamp(minutes, 0, kLongestSensitivityMinutes);
  CoupleSensitivity s;
  s.minutes = minutes;
  const MoonState boy_entered = MoonStateAt(boy.sidereal_longitude);
  const MoonState girl_entered = MoonStateAt(girl.sidereal_longitude);
  const auto entered_score = matching::ScorePair(PairOf(boy_entered, girl_entered));
  s.total = TotalOf(entered_score);
  // The entered pair seeds both extremes, so with no crossing at all the range collapses to the
  // entered total.
  s.lowest_total = s.highest_total = s.total;

  const auto boy_spans = SpansAround(boy, minutes, moon);
  const auto girl_spans = SpansAround(girl, minutes, moon);

  // A kuta is marked changing once any span pair scores it differently from the entered pair; the
  // marked kutas are then listed in kAllKutas order.
  std::array<bool, matching::kKutaCount> changing{};
  for (const auto& b : boy_spans) {
    for (const auto& g : girl_spans) {
      const auto score = matching::ScorePair(PairOf(b.state, g.state));
      const double total = TotalOf(score);
      s.lowest_total = std::min(s.lowest_total, total);
      s.highest_total = std::max(s.highest_total, total);
      for (std::size_t k = 0; k < changing.size(); ++k) {
        changing[k] = changing[k] || score.half_points[k] != entered_score.half_points[k];
      }
    }
  }
  for (std::size_t k = 0; k < changing.size(); ++k) {
    if (changing[k]) s.changing_kutas.push_back(matching::kAllKutas[k]);
  }
  s.total_changes = s.lowest_total != s.highest_total;
  // The verdict is compared only at the two extreme totals.
  s.verdict_changes = VerdictFor(s.lowest_total) != VerdictFor(s.highest_total);

  // Turns each span other than the entered one into a TimeShift, with the other person held at
  // their entered state and the pair ordered boy-first for the scorer. A shift's minutes is the
  // crossing edge nearest the birth. With spans −15..−4, −4..6 and 6..15 and the entered span in
  // the middle, the earlier span gives −4 and the later 6.
  auto add_shifts = [&](Person person, const std::vector<ErrorSpan>& spans,
                        const MoonState& entered, const MoonState& other) {
    const std::size_t at = EnteredSpan(spans, entered);
    for (std::size_t i = 0; i < spans.size(); ++i) {
      if (i == at) continue;
      TimeShift shift;
      shift.person = person;
      shift.minutes = i < at ? spans[i].to_minutes : spans[i].from_minutes;
      shift.entered = entered;
      shift.shifted = spans[i].state;
      const auto score = person == Person::Boy ? matching::ScorePair(PairOf(shift.shifted, other))
                                               : matching::ScorePair(PairOf(other, shift.shifted));
      // Changes are measured against the entered pair, not against the neighbouring span.
      shift.changed_kutas = ChangedKutas(entered_score, score);
      shift.total = TotalOf(score);
      s.shifts.push_back(std::move(shift));
    }
  };
  // The boy's shifts go in first, then the girl's, each in the span order SpansAround gave.
  add_shifts(Person::Boy, boy_spans, boy_entered, girl_entered);
  add_shifts(Person::Girl, girl_spans, girl_entered, boy_entered);
  return s;
}

std::optional<MatchCertainty> AssessCertainty(const MatchResult& result,
                                              const astro::MoonModel& model,
                                              const astro::MoonModel* other, int minutes) {
  // Both charts are dereferenced below, so a result lacking either yields no assessment.
  if (!result.BoyMoon || !result.GirlMoon) return std::nullopt;
  MatchCertainty c;
  c.ephemeris = model.kind;
  c.boy = astro::FindMoonBoundaries(*result.BoyMoon, model.sidereal);
  c.girl = astro::FindMoonBoundaries(*result.GirlMoon, model.sidereal);
  c.couple = ComputeCoupleSensitivity(*result.BoyMoon, *result.GirlMoon, minutes, model.sidereal);
  // The second model's longitudes are kept only when it is a different kind and reports itself
  // available. Otherwise both optionals stay empty and no disagreement line is written.
  if (other != nullptr && other->kind != model.kind && other->Available()) {
    c.boy_other_longitude = other->sidereal(result.BoyMoon->time.T);
    c.girl_other_longitude = other->sidereal(result.GirlMoon->time.T);
  }
  return c;
}

// ---- Texts ------------------------------------------------------------------

namespace {

constexpr std::array<std::string_view, 12> kMonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Pads to two digits, so 7 becomes 07.
std::string TwoDigits(int n) {
  std::string text = std::to_string(n);
  return n < 10 ? "0" + text : text;
}

// "14 Aug 21:40", or "31 Dec 1999 23:10" in a year other than `year`.
std::string MomentText(const astro::LocalMinute& m, int year) {
  std::string text = std::to_string(m.day) + " ";
  // The month is 1-based, so 8 picks Aug.
  text += kMonthAbbreviations[static_cast<std::size_t>(m.month - 1)];
  if (m.year != year) text += " " + std::to_string(m.year);
  text += " " + TwoDigits(m.hour) + ":" + TwoDigits(m.minute);
  return text;
}

std::string_view NakshatraName(int n) {
  return matching::kNakshatraNames[static_cast<std::size_t>(n)];
}
std::string_view SignName(int s) { return matching::kSignNames[static_cast<std::size_t>(s)]; }

// "Fair Match" from "This is a Fair Match".
std::string_view ShortVerdict(double total) {
  std::string_view verdict = VerdictFor(total);
  constexpr std::string_view kLead = "This is a ";
  // A verdict without the lead is returned unchanged.
  if (verdict.substr(0, kLead.size()) == kLead) verdict.remove_prefix(kLead.size());
  return verdict;
}

// "Nadi", "Gana and Nadi", "Yoni, Gana and Nadi".
std::string KutaList(const std::vector<KutaKind>& kutas) {
  std::string text;
  for (std::size_t i = 0; i < kutas.size(); ++i) {
    // Items are separated by commas, with " and " before the last, so three kutas read "A, B and
    // C".
    if (i > 0) text += i + 1 == kutas.size() ? " and " : ", ";
    text += matching::Name(kutas[i]);
  }
  return text;
}

std::string PointsText(double total) {
  std::string text = TotalTextOf(total);
  // Only exactly 1 takes the singular; 0.5 and 1.5 read as points.
  return text + (total == 1.0 ? " point" : " points");
}

std::string PersonName(const MatchResult& r, Person person) {
  const std::string& name = person == Person::Boy ? r.BoyDetails.Name : r.GirlDetails.Name;
  // An empty name falls back to "the boy" or "the girl".
  if (!name.empty()) return name;
  return person == Person::Boy ? "the boy" : "the girl";
}

// Where the shifted Moon is, said by what changed.
std::string WhereText(const TimeShift& shift) {
  const MoonState& a = shift.entered;
  const MoonState& b = shift.shifted;
  std::vector<std::string> places;
  if (a.nakshatra != b.nakshatra) places.emplace_back(NakshatraName(b.nakshatra));
  if (a.sign != b.sign) places.emplace_back(SignName(b.sign));
  // A shift that moves neither the nakshatra nor the sign can only have crossed the vasya mark in
  // Sagittarius. A positive shift is a later birth, so the Moon has passed the mark.
  if (places.empty()) {
    return shift.minutes > 0 ? "past 16\xC2\xB0 of Sagittarius"
                             : "short of 16\xC2\xB0 of Sagittarius";
  }
  std::string text = "in " + places[0];
  if (places.size() > 1) text += " and in " + places[1];
  return text;
}

std::string ShiftLine(const MatchResult& r, const TimeShift& shift) {
  const double error = std::abs(shift.minutes);
  // Under a minute reads as "a minute". Otherwise DurationText floors, so a shift of −6.4 minutes
  // reads "more than 6 min earlier".
  const std::string when = error < 1.0 ? "a minute" : "more than " + DurationText(error);
  std::string line = "If " + PersonName(r, shift.person) + " was born " + when +
                     (shift.minutes < 0 ? " earlier, " : " later, ") +
                     (shift.person == Person::Boy ? "his" : "her") + " Moon was " +
                     WhereText(shift);
  if (shift.changed_kutas.empty()) {
    line += ", which changes no kuta's points.";
  } else {
    line += ": " + KutaList(shift.changed_kutas) +
            (shift.changed_kutas.size() == 1 ? " changes" : " change") + " and the total is " +
            PointsText(shift.total) + " (" + std::string(ShortVerdict(shift.total)) + ").";
  }
  return line;
}

std::string DisagreementLine(const MatchResult& r, Person person, astro::Ephemeris used,
                             const MoonState& chosen, const MoonState& other) {
  const bool nakshatra = chosen.nakshatra != other.nakshatra;
  const bool sign = chosen.sign != other.sign;
  // Models that agree on both nakshatra and sign give an empty line, which CertaintyNote drops,
  // even if the vasya differs.
  if (!nakshatra && !sign) return {};
  std::string other_places, chosen_places;
  auto join = [](std::string& text, std::string_view name) {
    text += text.empty() ? "" : " and ";
    text += name;
  };
  if (nakshatra) {
    join(other_places, NakshatraName(other.nakshatra));
    join(chosen_places, NakshatraName(chosen.nakshatra));
  }
  if (sign) {
    join(other_places, SignName(other.sign));
    join(chosen_places, SignName(chosen.sign));
  }
  // The line names the model not used and puts that model's position first, with the chosen
  // model's position after "not".
  std::string line =
      used == astro::Ephemeris::Series ? "The precise ephemeris" : "The program's own lunar series";
  line += " puts " + PersonName(r, person) + "'s Moon in " + other_places + ", not " +
          chosen_places + " (the two disagree on the ";
  // When both nakshatra and sign differ, the nakshatra rate is quoted.
  line += nakshatra ? "nakshatra in about " + std::string(kNakshatraDisagreementRate)
                    : "sign in about " + std::string(kSignDisagreementRate);
  line += ").";
  return line;
}

}  // namespace

std::string DurationText(double minutes) {
  // The negated test also sends NaN to the first text. Only whole minutes count: 582.7 becomes
  // 582, which is 9 h 42 min, while 60 gives 1 h.
  if (!(minutes >= 1.0)) return "less than a minute";
  const auto whole = static_cast<long long>(std::floor(minutes));
  const long long hours = whole / 60;
  const long long rest = whole % 60;
  if (hours == 0) return std::to_string(rest) + " min";
  if (rest == 0) return std::to_string(hours) + " h";
  return std::to_string(hours) + " h " + std::to_string(rest) + " min";
}

std::string MoonStayLine(const astro::MoonChart& chart, const astro::MoonBoundaries& b) {
  // The stay in both nakshatra and sign begins at the later of the two entries and ends at the
  // earlier of the two leavings.
  const astro::Crossing& from =
      b.nakshatra.enters.t >= b.sign.enters.t ? b.nakshatra.enters : b.sign.enters;
  const astro::Crossing& to =
      b.nakshatra.leaves.t <= b.sign.leaves.t ? b.nakshatra.leaves : b.sign.leaves;
  // The birth's local year decides whether MomentText prints a year.
  const int year = astro::LocalMinuteOf(chart.time.T, chart.time).year;
  return "Moon in " + std::string(NakshatraName(b.nakshatra.index)) + " and in " +
         std::string(SignName(b.sign.index)) + " from " + MomentText(from.local, year) + " to " +
         MomentText(to.local, year) + "; your birth time may be off by " +
         DurationText(b.ToleranceMinutes()) + " before this changes";
}

std::string CertaintyNote(const MatchResult& r, const MatchCertainty& c) {
  std::vector<std::string> lines;
  const CoupleSensitivity& s = c.couple;
  const std::string window = "Within " + std::to_string(s.minutes) + " min of both birth times";
  // A total that varies gets its range and whether the verdict moves. A flagged window whose total
  // never moves gets a steady-total line, and a window with no crossing gets no window line. Shift
  // lines, then disagreement lines, follow.
  if (s.total_changes) {
    std::string line = window + " the total can lie anywhere from " + TotalTextOf(s.lowest_total) +
                       " to " + PointsText(s.highest_total);
    line += s.verdict_changes
                ? ", and the verdict can change (" + std::string(ShortVerdict(s.lowest_total)) +
                      " to " + std::string(ShortVerdict(s.highest_total)) + ")."
                : "; the verdict stays the same.";
    lines.push_back(line);
  } else if (s.Flagged()) {
    lines.push_back(window + " the total stays " + PointsText(s.total) + ".");
  }
  for (const auto& shift : s.shifts) lines.push_back(ShiftLine(r, shift));
  auto disagreement = [&](Person person, const std::optional<double>& other) {
    const auto& moon = person == Person::Boy ? r.BoyMoon : r.GirlMoon;
    // Skipped when the other model gave no longitude or the chart is absent.
    if (!other || !moon) return;
    auto line = DisagreementLine(r, person, c.ephemeris, MoonStateAt(moon->sidereal_longitude),
                                 MoonStateAt(*other));
    if (!line.empty()) lines.push_back(std::move(line));
  };
  disagreement(Person::Boy, c.boy_other_longitude);
  disagreement(Person::Girl, c.girl_other_longitude);
  std::string note;
  for (const auto& line : lines) note += line + "\n";
  return note;
}

CertaintyTexts CertaintyTextsOf(const MatchResult& result, const MatchCertainty& certainty) {
  // Both charts are dereferenced, so this needs a result that AssessCertainty accepted.
  return CertaintyTexts{MoonStayLine(*result.BoyMoon, certainty.boy),
                        MoonStayLine(*result.GirlMoon, certainty.girl),
                        CertaintyNote(result, certainty)};
}

}  // namespace gunamela::pipeline
