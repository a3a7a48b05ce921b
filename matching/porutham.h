// The ten poruthams of the Tamil school: star matching from both persons'
// birth stars, padas and Moon signs, each porutham graded Uthamam, Mathimam
// or Athamam with a one-line reason, then counted and judged.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "matching/result.h"
#include "matching/rule_set.h"

namespace gunamela::matching {

enum class Porutham : std::uint8_t {
  Dina,
  Gana,
  Mahendra,
  StreeDeergha,
  Yoni,
  Rasi,
  RasiAdhipati,
  Vasya,
  Rajju,
  Vedha,
};
inline constexpr int kPoruthamCount = 10;
inline constexpr std::array<Porutham, kPoruthamCount> kAllPoruthams = {
    Porutham::Dina,  Porutham::Gana, Porutham::Mahendra,     Porutham::StreeDeergha,
    Porutham::Yoni,  Porutham::Rasi, Porutham::RasiAdhipati, Porutham::Vasya,
    Porutham::Rajju, Porutham::Vedha};

// "Dina", "Gana", "Mahendra", "Stree Deergha", "Yoni", "Rasi",
// "Rasi Adhipati", "Vasya", "Rajju", "Vedha".
std::string_view Name(Porutham porutham);
// Dina, Gana, Yoni, Rasi and Rajju must all be present for a match.
bool IsEssential(Porutham porutham);

// Uthamam and Mathimam are passes, Athamam a fail. Mahendra, Rajju and Vedha
// only pass (Uthamam) or fail. Undecided: the porutham needs the boy's pada,
// which is not known.
enum class Grade : std::uint8_t { Uthamam, Mathimam, Athamam, Undecided };
// "U", "M", "A", "undecided".
std::string_view Code(Grade grade);
// "Uthamam", "Mathimam", "Athamam", "undecided".
std::string_view Name(Grade grade);
// Pass (true) or fail (false); none when undecided.
std::optional<bool> Presence(Grade grade);

enum class Verdict : std::uint8_t { Excellent, Acceptable, NotRecommended, Undecided };
// "Excellent", "Acceptable", "Not recommended", "Undecided".
std::string_view Name(Verdict verdict);

// Counting from `from` to `to` round a cycle of `cycle`, both ends included:
// the same place is 1, the next 2.
constexpr int InclusiveCount(int from, int to, int cycle) {
  return ((to - from) % cycle + cycle) % cycle + 1;
}

// The sign (0 Aries .. 11 Pisces) that holds pada 1..4 of star 0..26; none
// when either is out of range.
std::optional<int> SignOfStarPada(int star, int pada);
// The same from a nakshatra name; refuses an unknown name or a pada outside 1..4.
Result<int> SignFromNakshatraPada(std::string_view nakshatra, int pada);

// One person's Moon: the birth star, its pada when the Moon's longitude is
// known, and the Moon sign. Made only through Make, so the three agree.
class BirthStar {
 public:
  // The sign may be left out when the pada gives it, or when the whole star
  // lies in one sign. A sign that cannot hold the star (or that pada of it),
  // and a pada outside 1..4, are refused.
  static Result<BirthStar> Make(int star, std::optional<int> pada, std::optional<int> sign);

  int Star() const { return star_; }
  std::optional<int> Pada() const { return pada_; }
  int Sign() const { return sign_; }
  // Whether the star can be in this pada: the known pada, or with the pada
  // unknown, any pada of the star that lies in the sign.
  bool MayBeInPada(int pada) const;

 private:
  BirthStar(int star, std::optional<int> pada, int sign) : star_(star), pada_(pada), sign_(sign) {}
  int star_;
  std::optional<int> pada_;
  int sign_;
};

// The same from the program's names ("Krittika", "Taurus"); an empty sign
// name means the sign is not given.
Result<BirthStar> BirthStarFromNames(std::string_view nakshatra, std::optional<int> pada,
                                     std::string_view sign);

struct PoruthamResult {
  Porutham kind = Porutham::Dina;
  Grade grade = Grade::Athamam;
  bool essential = false;
  std::string reason;  // "count 15 from her star: Uthamam"

  std::string_view Name() const { return matching::Name(kind); }
  std::optional<bool> Present() const { return Presence(grade); }
};

struct PoruthamMatch {
  std::array<PoruthamResult, kPoruthamCount> poruthams;  // in kAllPoruthams order
  int count = 0;                                // present of the ten; undecided ones not counted
  std::vector<std::string> essentials_missing;  // names of essentials graded Athamam
  Verdict verdict = Verdict::NotRecommended;    // Undecided only when the unknown pada decides it
  std::string verdict_reason;                   // "all five essentials present, 8 of 10"
  std::vector<std::string> rules;               // the rule set in force, PoruthamRules::Names
};

// The ten poruthams of a couple, the boy first. Counts run from the girl's
// star and sign to the boy's.
PoruthamMatch MatchPoruthams(const BirthStar& boy, const BirthStar& girl,
                             const PoruthamRules& rules = {});

}  // namespace gunamela::matching
