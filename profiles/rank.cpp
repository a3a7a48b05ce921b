/*
 * Ranks candidates for one subject by kuta match score. Each candidate's Moon reduces to a key of
 * sign and nakshatra, with Sagittarius split in two by degree, and every candidate with the same
 * key scores alike. So the Ranker scores the subject once against each key, marks which keys pass
 * the filters, then adds candidates one by one and sorts the hits. RankLibrary feeds it from a
 * library scan, reading only the best keys when a top count is set. RankCandidates feeds it from
 * rows prepared by PrepareCandidates. Totals stay in whole half points throughout and are halved
 * only in the output rows.
 */
#include "profiles/rank.h"

#include <algorithm>
#include <cmath>

#include "matching/names.h"
#include "pipeline/match.h"

namespace gunamela::profiles {

namespace {

// Keys are state * 27 + nakshatra, so the keys of state 12 follow those of the twelve signs 0..11.
constexpr int kSagittarius = 8;
constexpr int kSagittariusAsChatushpada = 12;  // the thirteenth sign key
// A Sagittarius Moon up to 15 whole degrees is Nara, from 16 Chatushpada.
constexpr int kLastNaraDegree = 15;

// Index h holds the text for h half points, so "3.5" sits at index 7 and "8" at 16.
constexpr std::array<std::string_view, 17> kHalfPointsTexts = {"0", "0.5", "1", "1.5", "2", "2.5",
                                                               "3", "3.5", "4", "4.5", "5", "5.5",
                                                               "6", "6.5", "7", "7.5", "8"};

// "3.5" -> 7. The tables write whole and half points only.
int HalfPointsOf(const std::optional<std::string>& points) {
  // A missing or unlisted text counts as zero half points.
  if (!points) return 0;
  for (std::size_t h = 0; h < kHalfPointsTexts.size(); ++h) {
    if (kHalfPointsTexts[h] == *points) return static_cast<int>(h);
  }
  return 0;
}

// What a couple's outcome is for one key of the candidate.
struct Outcome {
  // Half points per kuta, in the order ScoreCouple lists the scorers.
  std::array<std::uint8_t, matching::kKutaCount> half{};
  std::uint8_t total = 0;
  bool nadi_dosha = false;
  bool bhakoot_dosha = false;
};

struct MoonInputs {
  std::string_view sign;
  std::string_view nakshatra;
  std::string position;  // what the vasya scorer reads: the whole degrees
};

// Builds the Moon inputs that every candidate with this key shares. The position is "0" for
// ordinary keys and "16" for the Chatushpada key, which puts the vasya scorer on the right side of
// the 15-degree split. Key 343 gives state 12, sign Sagittarius and nakshatra 19.
MoonInputs InputsOfKey(int key) {
  const int state = key / 27;
  const int sign = state == kSagittariusAsChatushpada ? kSagittarius : state;
  MoonInputs in;
  in.sign = matching::kSignNames[static_cast<std::size_t>(sign)];
  in.nakshatra = matching::kNakshatraNames[static_cast<std::size_t>(key % 27)];
  in.position = state == kSagittariusAsChatushpada ? std::to_string(kLastNaraDegree + 1) : "0";
  return in;
}

// The couple's outcome, boy first, from the program's own scorers.
Outcome ScoreCouple(const MoonInputs& boy, const MoonInputs& girl) {
  using namespace matching;
  // This array must follow KutaKind's order, because the Nadi and Rashi results are read back from
  // it by that enum.
  const std::array<KutaResult, kKutaCount> kutas = {
      ScoreVarnaKuta(boy.sign, girl.sign),
      ScoreVasyaKuta(boy.sign, girl.sign, boy.position, girl.position),
      ScoreTaraKuta(boy.nakshatra, girl.nakshatra),
      ScoreYoniKuta(boy.nakshatra, girl.nakshatra),
      ScoreGrahaMaitriKuta(boy.sign, girl.sign),
      ScoreGanaKuta(boy.nakshatra, girl.nakshatra),
      ScoreRashiKuta(boy.sign, girl.sign),
      ScoreNadiKuta(boy.nakshatra, girl.nakshatra)};
  Outcome outcome;
  int total = 0;
  for (std::size_t k = 0; k < kutas.size(); ++k) {
    const int half = HalfPointsOf(kutas[k].Points);
    outcome.half[k] = static_cast<std::uint8_t>(half);
    total += half;
  }
  outcome.total = static_cast<std::uint8_t>(total);
  const KutaResult& nadi = kutas[static_cast<std::size_t>(KutaKind::Nadi)];
  // A nadi dosha needs both sides to have the same non-empty nadi attribute.
  outcome.nadi_dosha = !nadi.BoyAttribute.empty() && nadi.BoyAttribute == nadi.GirlAttribute;
  // A bhakoot dosha is a rashi kuta scored exactly "0".
  outcome.bhakoot_dosha = kutas[static_cast<std::size_t>(KutaKind::Rashi)].Points == "0";
  return outcome;
}

// The subject's outcome with every key a candidate can have.
std::vector<Outcome> OutcomesOf(const RankSubject& subject) {
  const ComputedFields& c = subject.computed;
  MoonInputs self;
  self.sign = matching::kSignNames[static_cast<std::size_t>(c.sign)];
  self.nakshatra = matching::kNakshatraNames[static_cast<std::size_t>(c.nakshatra)];
  // Only the subject uses its real position; the other side comes from the key.
  self.position = std::to_string(DegreesInSign(c));
  std::vector<Outcome> outcomes(kMoonKeyCount);
  // One outcome per key. The subject's gender decides which side is passed as the boy, so a girl
  // subject is scored against each key as the boy.
  for (int key = 0; key < kMoonKeyCount; ++key) {
    const MoonInputs other = InputsOfKey(key);
    outcomes[static_cast<std::size_t>(key)] =
        subject.gender == Gender::Boy ? ScoreCouple(self, other) : ScoreCouple(other, self);
  }
  return outcomes;
}

bool Unsteady(const std::optional<double>& steady_minutes, double window) {
  // An unknown steady span counts as unsteady, as does one no longer than the window.
  return !steady_minutes || *steady_minutes <= window;
}

std::optional<double> SteadyMinutesOf(const ComputedFields& c) {
  if (!c.boundaries) return std::nullopt;
  return c.boundaries->steady_minutes;
}

// A candidate that passed the filters, kept small; its name lives in the
// ranker's one buffer.
struct Hit {
  std::uint64_t name_prefix = 0;  // the name's first 8 bytes, for quick comparison
  std::int64_t id = 0;
  std::size_t line = 0;
  // An offset rather than a view, because appending to names_ may reallocate it and move earlier
  // names.
  std::size_t name_offset = 0;
  std::size_t name_length = 0;
  std::int16_t key = 0;
  std::uint8_t total = 0;
  // Counts a nadi dosha, a bhakoot dosha and a known manglik mismatch, so it ranges from 0 to 3.
  std::uint8_t doshas = 0;
  std::int8_t manglik_compatible = -1;  // -1 unknown
  std::uint8_t pada = 1;
  bool may_change = false;
};

// The first 8 bytes of a name as a big-endian number: names compare as their
// prefixes do, unless the prefixes are equal (names hold no NUL bytes, so the
// zero padding of a short name sorts it first, as a shorter text does).
std::uint64_t PrefixOf(std::string_view name) {
  // "Ann" gives 0x416E6E0000000000.
  std::uint64_t prefix = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    prefix = (prefix << 8) | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
  }
  return prefix;
}

// Scores candidates one at a time against precomputed outcomes, keeps those
// that pass, and sorts them.
class Ranker {
 public:
  Ranker(const RankSubject& subject, const RankOptions& options)
      : options_(options),
        outcomes_(OutcomesOf(subject)),
        subject_manglik_(subject.computed.manglik),
        subject_unsteady_(Unsteady(SteadyMinutesOf(subject.computed), options.window_minutes)) {
    // Decided once per key. minimum_total is in whole points and is doubled to half points with a
    // small tolerance, so a minimum of 18 needs a total of at least 36.
    for (std::size_t key = 0; key < outcomes_.size(); ++key) {
      const Outcome& o = outcomes_[key];
      passes_[key] =
          o.total >= options.minimum_total * 2.0 - 1e-9 && !(options.no_nadi_dosha && o.nadi_dosha);
    }
  }

  // False when the stored Moon is out of range.
  bool Add(std::int64_t id, std::size_t line, int sign, int nakshatra, double moon_longitude,
           const std::optional<double>& steady_minutes, const std::optional<bool>& manglik,
           std::string_view name) {
    // Rejects signs outside 0..11, nakshatras outside 0..26 and longitudes outside [0, 360), NaN
    // included. A rejected candidate is not counted.
    if (sign < 0 || sign > 11 || nakshatra < 0 || nakshatra > 26 ||
        !(moon_longitude >= 0.0 && moon_longitude < 360.0)) {
      return false;
    }
    // Counts every in-range candidate, whether or not it passes.
    ++candidates_;
    // For sign 8 and longitude 256.7, the floor gives 256 and so 16 degrees, which makes MoonKeyOf
    // choose the Chatushpada key.
    const int degrees = static_cast<int>(std::floor(moon_longitude)) - 30 * sign;
    const int key = MoonKeyOf(sign, nakshatra, degrees);
    // A filtered-out candidate returns true, because being filtered is not an error.
    if (!passes_[static_cast<std::size_t>(key)]) return true;
    // A hit may change when either the subject or the candidate is unsteady.
    const bool may_change = subject_unsteady_ || Unsteady(steady_minutes, options_.window_minutes);
    if (options_.stable_only && may_change) return true;
    std::int8_t compatible = -1;
    // Compatibility is known only when both manglik values are: 1 when they are equal, 0 when they
    // differ, and -1 otherwise.
    if (subject_manglik_ && manglik) compatible = *subject_manglik_ == *manglik ? 1 : 0;
    if (options_.manglik_compatible_only && compatible != 1) return true;
    const Outcome& o = outcomes_[static_cast<std::size_t>(key)];
    Hit hit;
    hit.id = id;
    hit.line = line;
    hit.name_prefix = PrefixOf(name);
    hit.name_offset = names_.size();
    hit.name_length = name.size();
    hit.key = static_cast<std::int16_t>(key);
    hit.total = o.total;
    hit.doshas = static_cast<std::uint8_t>(o.nadi_dosha + o.bhakoot_dosha + (compatible == 0));
    hit.manglik_compatible = compatible;
    // A pada is a quarter of a nakshatra, 200 arc-minutes.
    hit.pada = static_cast<std::uint8_t>(static_cast<long>(moon_longitude * 60.0 / 200.0) % 4 + 1);
    hit.may_change = may_change;
    names_.append(name);
    hits_.push_back(hit);
    return true;
  }

  std::uint8_t TotalOf(int key) const { return outcomes_[static_cast<std::size_t>(key)].total; }
  bool Passes(int key) const { return passes_[static_cast<std::size_t>(key)]; }
  std::size_t HitCount() const { return hits_.size(); }

  Ranking Finish() {
    Ranking ranking;
    ranking.candidates = candidates_;
    ranking.passed = hits_.size();
    const auto name_of = [&](const Hit& h) {
      return std::string_view(names_).substr(h.name_offset, h.name_length);
    };
    // Sorted as small records: the total and doshas in one number, the
    // name's prefix in another; whole names, then ids, decide what is left.
    struct Order {
      std::uint64_t rank;
      std::uint64_t name_prefix;
      std::size_t hit;
    };
    std::vector<Order> order;
    order.reserve(hits_.size());
    for (std::size_t i = 0; i < hits_.size(); ++i) {
      const Hit& h = hits_[i];
      // A lower rank sorts first, so a higher total wins and then fewer doshas. Total 56 with one
      // dosha gives (199 << 8) | 1.
      const std::uint64_t rank = (std::uint64_t{255u - h.total} << 8) | h.doshas;
      order.push_back({rank, h.name_prefix, i});
    }
    // Ties fall through to the name prefix, then the whole name, then the id, then the line, so
    // the order is fully determined.
    const auto better = [&](const Order& a, const Order& b) {
      if (a.rank != b.rank) return a.rank < b.rank;
      if (a.name_prefix != b.name_prefix) return a.name_prefix < b.name_prefix;
      const Hit& x = hits_[a.hit];
      const Hit& y = hits_[b.hit];
      const int by_name = name_of(x).compare(name_of(y));
      if (by_name != 0) return by_name < 0;
      if (x.id != y.id) return x.id < y.id;
      return x.line < y.line;
    };
    std::size_t count = order.size();
    // With top set below the hit count, only the first `top` entries are sorted; a top of 0 sorts
    // them all.
    if (options_.top > 0 && options_.top < count) {
      count = options_.top;
      std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count),
                        order.end(), better);
    } else {
      std::sort(order.begin(), order.end(), better);
    }
    ranking.rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      const Hit& h = hits_[order[i].hit];
      const Outcome& o = outcomes_[static_cast<std::size_t>(h.key)];
      RankRow row;
      row.id = h.id;
      row.line = h.line;
      row.name = name_of(h);
      const int state = h.key / 27;
      // Both Sagittarius keys report sign 8.
      row.sign = state == kSagittariusAsChatushpada ? kSagittarius : state;
      row.nakshatra = h.key % 27;
      row.pada = h.pada;
      row.total = h.total / 2.0;
      row.half_points = o.half;
      row.verdict = pipeline::VerdictFor(row.total);
      // An unknown compatibility leaves the row's field unset.
      if (h.manglik_compatible >= 0) row.manglik_compatible = h.manglik_compatible == 1;
      row.nadi_dosha = o.nadi_dosha;
      row.bhakoot_dosha = o.bhakoot_dosha;
      row.may_change = h.may_change;
      ranking.rows.push_back(std::move(row));
    }
    return ranking;
  }

 private:
  RankOptions options_;
  std::vector<Outcome> outcomes_;
  std::array<bool, kMoonKeyCount> passes_{};
  std::optional<bool> subject_manglik_;
  bool subject_unsteady_ = false;
  std::size_t candidates_ = 0;
  std::vector<Hit> hits_;
  std::string names_;
};

// The Moons that have `key`: its sign and nakshatra, and for Sagittarius the
// degrees on the key's side of 16.
MoonRange RangeOfKey(int key) {
  const int state = key / 27;
  MoonRange range;
  range.sign = state == kSagittariusAsChatushpada ? kSagittarius : state;
  range.nakshatra = key % 27;
  // The split is 30 * 8 + 15 + 1 = 256 degrees of longitude. The Nara key's range ends there and
  // the Chatushpada key's begins there; other keys leave both bounds at their defaults.
  const double split = 30.0 * kSagittarius + kLastNaraDegree + 1;
  if (state == kSagittarius) range.to = split;
  if (state == kSagittariusAsChatushpada) range.from = split;
  return range;
}

// The best `top` rows need only the best keys: every candidate of one key
// scores alike, so keys are read best total first, a whole total at a time
// (doshas and names decide within it), until enough rows have passed.
Status ReadBestKeys(Library& library, Gender gender, Ranker& ranker, std::size_t top,
                    std::vector<RowError>& errors) {
  std::vector<int> keys;
  for (int key = 0; key < kMoonKeyCount; ++key) {
    if (ranker.Passes(key)) keys.push_back(key);
  }
  // The stable sort keeps keys of equal total in key order.
  std::stable_sort(keys.begin(), keys.end(),
                   [&](int a, int b) { return ranker.TotalOf(a) > ranker.TotalOf(b); });
  const auto add = [&](const CandidateColumns& c) {
    if (!ranker.Add(c.id, 0, c.sign, c.nakshatra, c.moon_longitude, c.steady_minutes, c.manglik,
                    c.name)) {
      // The row error carries the candidate's id in its first field.
      errors.push_back({static_cast<std::size_t>(c.id), "the stored Moon is out of range"});
    }
  };
  // All keys of one total are read before the count is checked. Within a total, doshas and names
  // decide the order, so a partly read total could miss better rows; a lower total can never
  // outrank a higher one.
  for (std::size_t i = 0; i < keys.size();) {
    const std::uint8_t tier = ranker.TotalOf(keys[i]);
    for (; i < keys.size() && ranker.TotalOf(keys[i]) == tier; ++i) {
      if (auto status = library.ScanCandidates(gender, RangeOfKey(keys[i]), add); !status) {
        return status;
      }
    }
    // Reading stops here, so ranking.candidates counts only the candidates that were scanned.
    if (ranker.HitCount() >= top) break;
  }
  return {};
}

}  // namespace

int MoonKeyOf(int sign, int nakshatra, int degrees_in_sign) {
  // Sign 8 with nakshatra 19 at 20 degrees gives 12 * 27 + 19 = 343; at 15 degrees it gives 8 * 27
  // + 19 = 235.
  const int state =
      sign == kSagittarius && degrees_in_sign > kLastNaraDegree ? kSagittariusAsChatushpada : sign;
  return state * 27 + nakshatra;
}

RankSubject SubjectOf(const Profile& profile) {
  return {profile.entry.gender, profile.entry.person.name, profile.computed};
}

Result<RankSubject> SubjectOfEntry(const ProfileEntry& entry, const ProfileComputer& computer) {
  // The texts are checked before the computer runs, and the computer's own error is passed on
  // unchanged.
  if (auto fault = CheckEntryTexts(entry)) return Error{*fault};
  auto computed = computer(entry.person);
  if (!computed) return Error{computed.error()};
  return RankSubject{entry.gender, entry.person.name, std::move(*computed)};
}

std::string_view HalfPointsText(int half_points) {
  // Out-of-range half points give an empty view.
  if (half_points < 0 || half_points >= static_cast<int>(kHalfPointsTexts.size())) return {};
  return kHalfPointsTexts[static_cast<std::size_t>(half_points)];
}

int RankRow::DoshaCount() const {
  // Only a known mismatch counts; an unknown compatibility adds nothing.
  return (nadi_dosha ? 1 : 0) + (bhakoot_dosha ? 1 : 0) + (manglik_compatible == false ? 1 : 0);
}

std::string_view RankRow::PointsText(matching::KutaKind kind) const {
  return HalfPointsText(half_points[static_cast<std::size_t>(kind)]);
}

Result<Ranking> RankLibrary(Library& library, const RankSubject& subject,
                            const RankOptions& options) {
  // The subject's computed fields are checked before any candidate is read.
  if (auto fault = CheckComputedFields(subject.computed)) {
    return Error{"the person to rank has inconsistent fields: " + *fault};
  }
  Ranker ranker(subject, options);
  std::vector<RowError> errors;
  const Gender other = OtherGender(subject.gender);
  Status status;
  // A positive top reads keys best first; a top of 0 scans every candidate of the other gender.
  if (options.top > 0) {
    status = ReadBestKeys(library, other, ranker, options.top, errors);
  } else {
    status = library.ScanCandidates(other, [&](const CandidateColumns& c) {
      if (!ranker.Add(c.id, 0, c.sign, c.nakshatra, c.moon_longitude, c.steady_minutes, c.manglik,
                      c.name)) {
        errors.push_back({static_cast<std::size_t>(c.id), "the stored Moon is out of range"});
      }
    });
  }
  if (!status) return Error{status.error()};
  Ranking ranking = ranker.Finish();
  ranking.errors = std::move(errors);
  return ranking;
}

PreparedCandidates PrepareCandidates(std::span<const ImportRow> rows,
                                     const ProfileComputer& computer) {
  PreparedCandidates prepared;
  for (const ImportRow& row : rows) {
    // Each failing row is recorded with its line and skipped, whether it failed to parse, to
    // compute or the consistency check.
    if (!row.entry) {
      prepared.errors.push_back({row.line, row.entry.error()});
      continue;
    }
    auto computed = computer(row.entry->person);
    if (!computed) {
      prepared.errors.push_back({row.line, computed.error()});
      continue;
    }
    if (auto fault = CheckComputedFields(*computed)) {
      prepared.errors.push_back({row.line, "the computed fields are inconsistent: " + *fault});
      continue;
    }
    prepared.candidates.push_back(
        {row.line, row.entry->gender, row.entry->person.name, std::move(*computed)});
  }
  return prepared;
}

Result<Ranking> RankCandidates(const RankSubject& subject, std::span<const Candidate> candidates,
                               const RankOptions& options) {
  if (auto fault = CheckComputedFields(subject.computed)) {
    return Error{"the person to rank has inconsistent fields: " + *fault};
  }
  Ranker ranker(subject, options);
  std::size_t same_gender = 0;
  std::vector<RowError> errors;
  for (const Candidate& c : candidates) {
    // Candidates of the subject's own gender are counted and skipped, not reported as errors.
    if (c.gender == subject.gender) {
      ++same_gender;
      continue;
    }
    const ComputedFields& f = c.computed;
    // These rows have no library id, so id 0 is passed and the line identifies them.
    if (!ranker.Add(0, c.line, f.sign, f.nakshatra, f.moon_longitude, SteadyMinutesOf(f), f.manglik,
                    c.name)) {
      errors.push_back({c.line, "the Moon is out of range"});
    }
  }
  Ranking ranking = ranker.Finish();
  ranking.skipped_same_gender = same_gender;
  ranking.errors = std::move(errors);
  return ranking;
}

}  // namespace gunamela::profiles
