// One person against many: every profile of the other gender in the library,
// or the persons of a file, scored on the eight kutas from their stored Moons
// and sorted best first. No astronomy happens here: a person's score inputs
// are their sign, nakshatra and (for Sagittarius) whole degrees, so the
// subject's 351 possible outcomes are scored once and each candidate is one
// table lookup.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "matching/kuta.h"
#include "profiles/computed.h"
#include "profiles/library.h"
#include "profiles/person.h"
#include "profiles/result.h"

namespace gunamela::profiles {

// What of a Moon the kutas see: the sign, split in two for Sagittarius where
// the vasya class changes, and the nakshatra. 13 x 27 keys.
inline constexpr int kMoonKeyCount = 13 * 27;
int MoonKeyOf(int sign, int nakshatra, int degrees_in_sign);

// The person ranked against the others.
struct RankSubject {
  Gender gender = Gender::Boy;
  std::string name;
  ComputedFields computed;
};
RankSubject SubjectOf(const Profile& profile);
// A person typed in rather than stored: the entry's fields computed first.
Result<RankSubject> SubjectOfEntry(const ProfileEntry& entry, const ProfileComputer& computer);

struct RankOptions {
  double minimum_total = 0;
  bool no_nadi_dosha = false;
  bool manglik_compatible_only = false;  // both known and compatible
  bool stable_only = false;              // leave out rows that may change
  std::size_t top = 0;                   // 0: every row
  // A birth time off by this many minutes may change the total.
  double window_minutes = 15;
};

// The couple's outcome with one candidate. The boy is scored first, whoever
// the subject is.
struct RankRow {
  std::int64_t id = 0;   // the profile's id; 0 for a person from a file
  std::size_t line = 0;  // the person's line in the file; 0 for a profile
  std::string name;
  int sign = 0;       // the candidate's
  int nakshatra = 0;  // the candidate's
  int pada = 1;       // the candidate's, 1..4
  double total = 0;
  // Points of each kuta in halves (7 is 3.5), in kuta order Varna, Vasya,
  // Tara, Yoni, GrahaMaitri, Gana, Rashi, Nadi.
  std::array<std::uint8_t, matching::kKutaCount> half_points{};
  std::string_view verdict;  // pipeline::VerdictFor(total)
  // Both Manglik or neither; none when either is unknown.
  std::optional<bool> manglik_compatible;
  bool nadi_dosha = false;     // both stars of one nadi
  bool bhakoot_dosha = false;  // the Rashi kuta gives 0
  // Either Moon lies within the window of a change that could alter the
  // score (a Moon whose boundary times are unknown counts as near one).
  bool may_change = false;

  // Nadi, Bhakoot, and Manglik when known to be incompatible.
  int DoshaCount() const;
  // "3.5": the points of one kuta as the tables write them.
  std::string_view PointsText(matching::KutaKind kind) const;
};

// "0", "0.5", ... "8" for 0..16 half points.
std::string_view HalfPointsText(int half_points);

struct Ranking {
  std::vector<RankRow> rows;            // best first
  std::size_t candidates = 0;           // persons of the other gender scored
  std::size_t passed = 0;               // of them, those that passed the filters
  std::size_t skipped_same_gender = 0;  // from a file: persons of the subject's gender
  std::vector<RowError> errors;         // persons that could not be scored
};

// Every profile of the other gender, read with one statement; with `top`
// set, only the Moons that can reach the best rows are read.
Result<Ranking> RankLibrary(Library& library, const RankSubject& subject,
                            const RankOptions& options = {});

// A person read from a file, computed.
struct Candidate {
  std::size_t line = 0;
  Gender gender = Gender::Boy;
  std::string name;
  ComputedFields computed;
};

struct PreparedCandidates {
  std::vector<Candidate> candidates;
  std::vector<RowError> errors;  // rows that could not be read or computed
};
PreparedCandidates PrepareCandidates(std::span<const ImportRow> rows,
                                     const ProfileComputer& computer);

// The candidates of the other gender; the others are skipped and counted.
Result<Ranking> RankCandidates(const RankSubject& subject, std::span<const Candidate> candidates,
                               const RankOptions& options = {});

}  // namespace gunamela::profiles
