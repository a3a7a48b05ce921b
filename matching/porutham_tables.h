// The data of the ten poruthams and of the dosha exceptions: each star's
// signs, gana, yoni, rajju, nadi and vedha partner; the vasya signs; the sign
// lords and their natural friendships; the counts each porutham accepts.
// Rows are laid out like the tables of the tradition they restate, and the
// facts those tables must show are checked when the program is built.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "matching/kuta_tables.h"
#include "matching/names.h"

namespace gunamela::matching::porutham_tables {

enum class SignCode : std::uint8_t { Ari, Tau, Gem, Can, Leo, Vir, Lib, Sco, Sag, Cap, Aqu, Pis };
enum class Gana : std::uint8_t { Deva, Manushya, Rakshasa };
// clang-format off
enum class Animal : std::uint8_t {
  Horse, Elephant, Sheep, Serpent, Dog, Cat, Rat, Cow, Buffalo, Tiger, Deer, Monkey, Mongoose, Lion
};
// clang-format on
enum class Sex : std::uint8_t { Male, Female };
enum class Rajju : std::uint8_t { Pada, Kati, Udara, Kanta, Siro };
// Ascending, descending, or (the Siro stars) the summit between the two.
enum class Direction : std::uint8_t { Aroha, Avaroha, Summit };
enum class Nadi : std::uint8_t { Adi, Madhya, Antya };
enum class Planet : std::uint8_t { Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn };

using enum SignCode;
using enum Gana;
using enum Animal;
using enum Sex;
using enum Rajju;
using enum Direction;
using enum Nadi;
using enum Planet;

inline constexpr int kPlanetCount = 7;
inline constexpr int kAnimalCount = 14;

inline constexpr std::array<std::string_view, 3> kGanaNames = {"Deva", "Manushya", "Rakshasa"};
inline constexpr std::array<std::string_view, kAnimalCount> kAnimalNames = {
    "Horse", "Elephant", "Sheep", "Serpent", "Dog",    "Cat",      "Rat",
    "Cow",   "Buffalo",  "Tiger", "Deer",    "Monkey", "Mongoose", "Lion"};
inline constexpr std::array<std::string_view, 5> kRajjuNames = {"Pada", "Kati", "Udara", "Kanta",
                                                                "Siro"};
inline constexpr std::array<std::string_view, 3> kDirectionNames = {"aroha", "avaroha", "summit"};
inline constexpr std::array<std::string_view, kPlanetCount> kPlanetNames = {
    "Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn"};

constexpr int Index(auto code) { return static_cast<int>(code); }
constexpr std::size_t At(auto code) { return static_cast<std::size_t>(code); }

// A small set of enum values or indices (all below 32).
template <typename T>
struct Set {
  std::uint32_t bits = 0;
  constexpr bool Has(T item) const { return ((bits >> static_cast<unsigned>(item)) & 1U) != 0; }
  constexpr int Size() const { return std::popcount(bits); }
  constexpr bool operator==(const Set&) const = default;
};
template <typename T>
constexpr Set<T> SetOf(std::initializer_list<T> items) {
  Set<T> set;
  for (T item : items) set.bits |= 1U << static_cast<unsigned>(item);
  return set;
}
inline constexpr Set<Planet> kNoPlanet{};

// ---- The stars ---------------------------------------------------------
inline constexpr std::int8_t kNoVedha = -1;

struct StarRow {
  std::string_view star;  // as the kuta tables spell it
  std::array<SignCode, 4> sign_by_pada;
  Gana gana;
  Animal animal;
  Sex sex;
  Rajju rajju;
  Direction direction;
  Nadi nadi;
  std::int8_t vedha;  // the partner star, or kNoVedha
};

// clang-format off
inline constexpr std::array<StarRow, kNakshatraCount> kStars = {{
    // star                 sign by pada 1/2/3/4   gana      yoni animal sex  rajju       nadi    vedha
    /*  0 */ {"Ashwini",           {Ari, Ari, Ari, Ari}, Deva,     Horse,    Male,   Pada,  Aroha,   Adi,    17},
    /*  1 */ {"Bharani",           {Ari, Ari, Ari, Ari}, Manushya, Elephant, Male,   Kati,  Aroha,   Madhya, 16},
    /*  2 */ {"Krittika",          {Ari, Tau, Tau, Tau}, Rakshasa, Sheep,    Female, Udara, Aroha,   Antya,  15},
    /*  3 */ {"Rohini",            {Tau, Tau, Tau, Tau}, Manushya, Serpent,  Male,   Kanta, Aroha,   Antya,  14},
    /*  4 */ {"Mrigasira",         {Tau, Tau, Gem, Gem}, Deva,     Serpent,  Female, Siro,  Summit,  Madhya, 22},
    /*  5 */ {"Ardra",             {Gem, Gem, Gem, Gem}, Manushya, Dog,      Female, Kanta, Avaroha, Adi,    21},
    /*  6 */ {"Punarvasu",         {Gem, Gem, Gem, Can}, Deva,     Cat,      Female, Udara, Avaroha, Adi,    20},
    /*  7 */ {"Pushya",            {Can, Can, Can, Can}, Deva,     Sheep,    Male,   Kati,  Avaroha, Madhya, 19},
    /*  8 */ {"Ashlesha",          {Can, Can, Can, Can}, Rakshasa, Cat,      Male,   Pada,  Avaroha, Antya,  18},
    /*  9 */ {"Magha",             {Leo, Leo, Leo, Leo}, Rakshasa, Rat,      Male,   Pada,  Aroha,   Antya,  26},
    /* 10 */ {"Poorva Phalguni",   {Leo, Leo, Leo, Leo}, Manushya, Rat,      Female, Kati,  Aroha,   Madhya, 25},
    /* 11 */ {"Uttara Phalguni",   {Leo, Vir, Vir, Vir}, Manushya, Cow,      Male,   Udara, Aroha,   Adi,    24},
    /* 12 */ {"Hasta",             {Vir, Vir, Vir, Vir}, Deva,     Buffalo,  Female, Kanta, Aroha,   Adi,    23},
    /* 13 */ {"Chitra",            {Vir, Vir, Lib, Lib}, Rakshasa, Tiger,    Female, Siro,  Summit,  Madhya, kNoVedha},
    /* 14 */ {"Swati",             {Lib, Lib, Lib, Lib}, Deva,     Buffalo,  Male,   Kanta, Avaroha, Antya,  3},
    /* 15 */ {"Vishakha",          {Lib, Lib, Lib, Sco}, Rakshasa, Tiger,    Male,   Udara, Avaroha, Antya,  2},
    /* 16 */ {"Anuradha",          {Sco, Sco, Sco, Sco}, Deva,     Deer,     Female, Kati,  Avaroha, Madhya, 1},
    /* 17 */ {"Jyeshtha",          {Sco, Sco, Sco, Sco}, Rakshasa, Deer,     Male,   Pada,  Avaroha, Adi,    0},
    /* 18 */ {"Moola",             {Sag, Sag, Sag, Sag}, Rakshasa, Dog,      Male,   Pada,  Aroha,   Adi,    8},
    /* 19 */ {"Purva Ashadha",     {Sag, Sag, Sag, Sag}, Manushya, Monkey,   Male,   Kati,  Aroha,   Madhya, 7},
    /* 20 */ {"Uttara Ashadha",    {Sag, Cap, Cap, Cap}, Manushya, Mongoose, Male,   Udara, Aroha,   Antya,  6},
    /* 21 */ {"Shravana",          {Cap, Cap, Cap, Cap}, Deva,     Monkey,   Female, Kanta, Aroha,   Antya,  5},
    /* 22 */ {"Dhanistha",         {Cap, Cap, Aqu, Aqu}, Rakshasa, Lion,     Female, Siro,  Summit,  Madhya, 4},
    /* 23 */ {"Shatabhisha",       {Aqu, Aqu, Aqu, Aqu}, Rakshasa, Horse,    Female, Kanta, Avaroha, Adi,    12},
    /* 24 */ {"Poorva Bhadrapada", {Aqu, Aqu, Aqu, Pis}, Manushya, Lion,     Male,   Udara, Avaroha, Adi,    11},
    /* 25 */ {"Uttara Bhadrapada", {Pis, Pis, Pis, Pis}, Manushya, Cow,      Female, Kati,  Avaroha, Madhya, 10},
    /* 26 */ {"Revati",            {Pis, Pis, Pis, Pis}, Deva,     Elephant, Female, Pada,  Avaroha, Antya,  9},
}};
// clang-format on

// The sign of a star's pada (1..4): each pada is a ninth of a sign, so the
// 108 padas fill the twelve signs nine at a time.
constexpr int SignOfPada(int star, int pada) { return (4 * star + pada - 1) / 9; }

// Chitra's vedha in the triad reading, with Mrigasira and with Dhanistha.
struct StarPair {
  int a;
  int b;
};
inline constexpr std::array<StarPair, 2> kVedhaTriadPairs = {{{4, 13}, {13, 22}}};

// Yoni pairs that are enemies.
struct AnimalPair {
  Animal a;
  Animal b;
};
inline constexpr std::array<AnimalPair, 8> kYoniEnemies = {{
    {Horse, Buffalo},
    {Elephant, Lion},
    {Sheep, Monkey},
    {Serpent, Mongoose},
    {Dog, Deer},
    {Cat, Rat},
    {Cow, Tiger},
    {Serpent, Rat},  // the South Indian reading adds this pair
}};

// ---- Signs -------------------------------------------------------------
// The boy's signs that are vasya to the girl's sign.
struct VasyaRow {
  SignCode girl;
  Set<SignCode> boy;
};
// clang-format off
inline constexpr std::array<VasyaRow, kSignCount> kVasya = {{
    {Ari, SetOf({Leo, Sco})},  // 4, 7
    {Tau, SetOf({Can, Lib})},  // 3, 6
    {Gem, SetOf({Vir})},       // 5
    {Can, SetOf({Sco, Sag})},  // 7, 8
    {Leo, SetOf({Lib})},       // 6
    {Vir, SetOf({Gem, Pis})},  // 2, 11
    {Lib, SetOf({Vir, Cap})},  // 5, 9
    {Sco, SetOf({Can})},       // 3
    {Sag, SetOf({Pis})},       // 11
    {Cap, SetOf({Ari, Aqu})},  // 0, 10
    {Aqu, SetOf({Ari})},       // 0
    {Pis, SetOf({Cap})},       // 9
}};
// clang-format on

struct LordRow {
  SignCode sign;
  Planet lord;
};
inline constexpr std::array<LordRow, kSignCount> kSignLords = {{
    {Ari, Mars},
    {Tau, Venus},
    {Gem, Mercury},
    {Can, Moon},
    {Leo, Sun},
    {Vir, Mercury},
    {Lib, Venus},
    {Sco, Mars},
    {Sag, Jupiter},
    {Cap, Saturn},
    {Aqu, Saturn},
    {Pis, Jupiter},
}};

// Natural friendship: how the row's planet regards each other planet.
struct FriendshipRow {
  Planet planet;
  Set<Planet> friends;
  Set<Planet> neutral;
  Set<Planet> enemies;
};
// clang-format off
inline constexpr std::array<FriendshipRow, kPlanetCount> kFriendship = {{
    // planet   friends                       neutral                                enemies
    {Sun,       SetOf({Moon, Mars, Jupiter}), SetOf({Mercury}),                      SetOf({Venus, Saturn})},
    {Moon,      SetOf({Sun, Mercury}),        SetOf({Mars, Jupiter, Venus, Saturn}), kNoPlanet},
    {Mars,      SetOf({Sun, Moon, Jupiter}),  SetOf({Venus, Saturn}),                SetOf({Mercury})},
    {Mercury,   SetOf({Sun, Venus}),          SetOf({Mars, Jupiter, Saturn}),        SetOf({Moon})},
    {Jupiter,   SetOf({Sun, Moon, Mars}),     SetOf({Saturn}),                       SetOf({Mercury, Venus})},
    {Venus,     SetOf({Mercury, Saturn}),     SetOf({Mars, Jupiter}),                SetOf({Sun, Moon})},
    {Saturn,    SetOf({Mercury, Venus}),      SetOf({Jupiter}),                      SetOf({Sun, Moon, Mars})},
}};
// clang-format on
inline constexpr std::array<std::array<Planet, 2>, 6> kMutualFriends = {
    {{Sun, Moon}, {Sun, Mars}, {Sun, Jupiter}, {Mars, Jupiter}, {Mercury, Venus}, {Venus, Saturn}}};

constexpr Planet LordOf(int sign) { return kSignLords[static_cast<std::size_t>(sign)].lord; }

enum class Relation : std::uint8_t { Friend, Neutral, Enemy };
// How `from` regards `to`; a planet is not in its own row.
constexpr Relation RelationOf(Planet from, Planet to) {
  const auto& row = kFriendship[At(from)];
  if (row.friends.Has(to)) return Relation::Friend;
  if (row.enemies.Has(to)) return Relation::Enemy;
  return Relation::Neutral;
}

// ---- Counts each porutham accepts --------------------------------------
// Counts are inclusive, from the girl's star to the boy's (same star = 1).

// Dina for the same star, by that star.
inline constexpr Set<int> kDinaSameStarUthamam = SetOf({3, 5, 7, 9, 12, 21});
inline constexpr Set<int> kDinaSameStarMathimam = SetOf({0, 1, 2, 4, 6, 11, 13, 16});
// Dina for other stars.
inline constexpr Set<int> kDinaGoodCounts = SetOf({2, 4, 6, 8, 9, 11, 13, 15, 18, 20, 24, 26});
// These counts are Mathimam unless the boy's star is in the pada named.
struct DinaPadaRule {
  int count;
  int failing_pada;
};
inline constexpr std::array<DinaPadaRule, 3> kDinaPadaRules = {{{12, 1}, {14, 4}, {16, 3}}};
// The count of "Vadham", the 22nd from the boy's star.
inline constexpr int kDinaVadham = 7;
// The remainder reading: a count whose remainder by 9 is even (0 read as 9)
// is good; and these pairs at count 7 (girl's star, boy's star) are exempt.
inline constexpr Set<int> kDinaGoodRemainders = SetOf({0, 2, 4, 6, 8});
inline constexpr std::array<StarPair, 7> kDinaRemainderExemptPairs = {
    {{1, 7}, {5, 11}, {6, 12}, {7, 13}, {10, 16}, {18, 24}, {20, 26}}};

inline constexpr Set<int> kMahendraCounts = SetOf({4, 7, 10, 13, 16, 19, 22, 25});

// Stree Deergha: above 13 Uthamam, from 8 to 13 Mathimam, below Athamam.
inline constexpr int kStreeDeerghaUthamamAbove = 13;
inline constexpr int kStreeDeerghaMathimamFrom = 8;

// Rasi by the count from the girl's sign to the boy's (index = count - 1).
// 1 is decided by the stars; 7 is Uthamam but for the two pairs below.
enum class RasiGrade : std::uint8_t { ByStars, Uthamam, Mathimam, Athamam };
// clang-format off
inline constexpr std::array<RasiGrade, kSignCount> kRasiByCount = {
    /*  1 */ RasiGrade::ByStars,  /*  2 */ RasiGrade::Athamam,  /*  3 */ RasiGrade::Mathimam,
    /*  4 */ RasiGrade::Mathimam, /*  5 */ RasiGrade::Mathimam, /*  6 */ RasiGrade::Athamam,
    /*  7 */ RasiGrade::Uthamam,  /*  8 */ RasiGrade::Athamam,  /*  9 */ RasiGrade::Mathimam,
    /* 10 */ RasiGrade::Mathimam, /* 11 */ RasiGrade::Mathimam, /* 12 */ RasiGrade::Athamam};
// clang-format on
struct SignPair {
  SignCode a;
  SignCode b;
};
inline constexpr std::array<SignPair, 2> kRasiSeventhFails = {{{Can, Cap}, {Leo, Aqu}}};
inline constexpr int kAshtama = 8;

// ---- Facts the tables must show ----------------------------------------
namespace checks {

constexpr bool NamesAndSignsAgree() {
  for (int n = 0; n < kNakshatraCount; ++n) {
    const auto& row = kStars[static_cast<std::size_t>(n)];
    if (row.star != kNakshatraNames[static_cast<std::size_t>(n)]) return false;
    for (int p = 1; p <= 4; ++p) {
      if (Index(row.sign_by_pada[static_cast<std::size_t>(p - 1)]) != SignOfPada(n, p)) {
        return false;
      }
    }
  }
  return true;
}
static_assert(NamesAndSignsAgree());

constexpr int VedhaPairCount() {
  int ends = 0;
  for (int n = 0; n < kNakshatraCount; ++n) {
    const int partner = kStars[static_cast<std::size_t>(n)].vedha;
    if (partner == kNoVedha) continue;
    if (partner == n || kStars[static_cast<std::size_t>(partner)].vedha != n) return -1;
    ++ends;
  }
  return ends / 2;
}
// 13 pairs, each star its partner's partner, and only Chitra left out.
static_assert(VedhaPairCount() == 13);
static_assert(kStars[13].vedha == kNoVedha);

constexpr int CountStars(auto field, auto value) {
  int n = 0;
  for (const auto& row : kStars) n += (row.*field == value) ? 1 : 0;
  return n;
}
static_assert(CountStars(&StarRow::gana, Deva) == 9 && CountStars(&StarRow::gana, Manushya) == 9 &&
              CountStars(&StarRow::gana, Rakshasa) == 9);
static_assert(CountStars(&StarRow::nadi, Adi) == 9 && CountStars(&StarRow::nadi, Madhya) == 9 &&
              CountStars(&StarRow::nadi, Antya) == 9);
static_assert(CountStars(&StarRow::rajju, Siro) == 3 && CountStars(&StarRow::rajju, Pada) == 6 &&
              CountStars(&StarRow::rajju, Kati) == 6 && CountStars(&StarRow::rajju, Udara) == 6 &&
              CountStars(&StarRow::rajju, Kanta) == 6);

// In each block of nine the rajjus climb Pada, Kati, Udara, Kanta to Siro
// and come down again.
constexpr bool RajjuClimbsAndFalls() {
  constexpr std::array<Rajju, 9> kClimb = {Pada,  Kati,  Udara, Kanta, Siro,
                                           Kanta, Udara, Kati,  Pada};
  for (int n = 0; n < kNakshatraCount; ++n) {
    const auto& row = kStars[static_cast<std::size_t>(n)];
    const int position = n % 9;
    const Direction expected = position < 4 ? Aroha : position == 4 ? Summit : Avaroha;
    if (row.rajju != kClimb[static_cast<std::size_t>(position)] || row.direction != expected) {
      return false;
    }
  }
  return true;
}
static_assert(RajjuClimbsAndFalls());

// The gana and nadi of each star are those the kuta scorers use.
constexpr bool AgreesWithKutaTables() {
  for (std::size_t n = 0; n < kStars.size(); ++n) {
    if (Index(kStars[n].gana) != tables::kGanaOfNakshatra[n]) return false;
    if (Index(kStars[n].nadi) != tables::kNadiOfNakshatra[n]) return false;
  }
  return true;
}
static_assert(AgreesWithKutaTables());

// Thirteen animals have one male and one female star, the Mongoose one male
// star; two different stars share an animal exactly where the Yoni kuta
// gives its full 4 points.
constexpr bool YoniAnimalsPairUp() {
  for (int a = 0; a < kAnimalCount; ++a) {
    int male = 0, female = 0;
    for (const auto& row : kStars) {
      if (Index(row.animal) != a) continue;
      (row.sex == Male ? male : female) += 1;
    }
    const bool mongoose = a == Index(Mongoose);
    if (male != 1 || female != (mongoose ? 0 : 1)) return false;
  }
  for (std::size_t b = 0; b < kStars.size(); ++b) {
    for (std::size_t g = 0; g < kStars.size(); ++g) {
      const bool same_animal = b != g && kStars[b].animal == kStars[g].animal;
      if (same_animal != (tables::kYoniPoints[b][g] == "4")) return false;
    }
  }
  return true;
}
static_assert(YoniAnimalsPairUp());

constexpr bool EnemiesAreDistinctPairs() {
  for (std::size_t i = 0; i < kYoniEnemies.size(); ++i) {
    if (kYoniEnemies[i].a == kYoniEnemies[i].b) return false;
    for (std::size_t j = 0; j < i; ++j) {
      const bool same =
          (kYoniEnemies[i].a == kYoniEnemies[j].a && kYoniEnemies[i].b == kYoniEnemies[j].b) ||
          (kYoniEnemies[i].a == kYoniEnemies[j].b && kYoniEnemies[i].b == kYoniEnemies[j].a);
      if (same) return false;
    }
  }
  return true;
}
static_assert(EnemiesAreDistinctPairs());

// Only Gemini-Virgo and Cancer-Scorpio are vasya each to the other.
constexpr int MutualVasyaPairs() {
  int ordered = 0;
  for (int g = 0; g < kSignCount; ++g) {
    for (int b = 0; b < kSignCount; ++b) {
      if (kVasya[static_cast<std::size_t>(g)].boy.Has(static_cast<SignCode>(b)) &&
          kVasya[static_cast<std::size_t>(b)].boy.Has(static_cast<SignCode>(g))) {
        ++ordered;
      }
    }
  }
  return ordered / 2;
}
static_assert(MutualVasyaPairs() == 2);
static_assert(kVasya[At(Gem)].boy.Has(Vir) && kVasya[At(Vir)].boy.Has(Gem) &&
              kVasya[At(Can)].boy.Has(Sco) && kVasya[At(Sco)].boy.Has(Can));

constexpr bool RowsInOrder() {
  for (int s = 0; s < kSignCount; ++s) {
    if (Index(kVasya[static_cast<std::size_t>(s)].girl) != s) return false;
    if (Index(kSignLords[static_cast<std::size_t>(s)].sign) != s) return false;
  }
  for (int p = 0; p < kPlanetCount; ++p) {
    if (Index(kFriendship[static_cast<std::size_t>(p)].planet) != p) return false;
  }
  return true;
}
static_assert(RowsInOrder());

// Each row sorts the six other planets into friends, neutral and enemies.
constexpr bool FriendshipRowsPartition() {
  for (const auto& row : kFriendship) {
    const auto all = row.friends.bits | row.neutral.bits | row.enemies.bits;
    const int sizes = row.friends.Size() + row.neutral.Size() + row.enemies.Size();
    const auto others = ((1U << kPlanetCount) - 1) & ~(1U << static_cast<unsigned>(row.planet));
    if (sizes != kPlanetCount - 1 || all != others) return false;
  }
  return true;
}
static_assert(FriendshipRowsPartition());

// Exactly six pairs of planets are friends both ways, those listed.
constexpr bool SixMutualFriendPairs() {
  int pairs = 0;
  for (int a = 0; a < kPlanetCount; ++a) {
    for (int b = a + 1; b < kPlanetCount; ++b) {
      const auto pa = static_cast<Planet>(a), pb = static_cast<Planet>(b);
      if (RelationOf(pa, pb) == Relation::Friend && RelationOf(pb, pa) == Relation::Friend) {
        ++pairs;
      }
    }
  }
  for (const auto& pair : kMutualFriends) {
    if (RelationOf(pair[0], pair[1]) != Relation::Friend ||
        RelationOf(pair[1], pair[0]) != Relation::Friend) {
      return false;
    }
  }
  return pairs == 6;
}
static_assert(SixMutualFriendPairs());

// The stars that span two signs: the only ones one star can share across
// two signs.
constexpr bool SplitStarsAre(Set<int> expected) {
  Set<int> split;
  for (int n = 0; n < kNakshatraCount; ++n) {
    if (SignOfPada(n, 1) != SignOfPada(n, 4)) split.bits |= 1U << static_cast<unsigned>(n);
  }
  return split == expected;
}
static_assert(SplitStarsAre(SetOf({2, 4, 6, 11, 13, 15, 20, 22, 24})));

constexpr bool DinaListsAreConsistent() {
  if ((kDinaSameStarUthamam.bits & kDinaSameStarMathimam.bits) != 0) return false;
  for (const auto& rule : kDinaPadaRules) {
    if (kDinaGoodCounts.Has(rule.count) || rule.failing_pada < 1 || rule.failing_pada > 4) {
      return false;
    }
  }
  // The remainder reading keeps every good count and adds 17, 22 and 27.
  Set<int> by_remainder;
  for (int c = 2; c <= kNakshatraCount; ++c) {
    if (kDinaGoodRemainders.Has(c % 9)) by_remainder.bits |= 1U << static_cast<unsigned>(c);
  }
  if (by_remainder.bits != (kDinaGoodCounts.bits | SetOf({17, 22, 27}).bits)) return false;
  // The exempt pairs are all at count 7.
  for (const auto& pair : kDinaRemainderExemptPairs) {
    if ((pair.b - pair.a + kNakshatraCount) % kNakshatraCount + 1 != kDinaVadham) return false;
  }
  return true;
}
static_assert(DinaListsAreConsistent());

// Mahendra: every third count from the fourth.
constexpr bool MahendraEveryThird() {
  Set<int> expected;
  for (int c = 4; c <= kNakshatraCount; c += 3) expected.bits |= 1U << static_cast<unsigned>(c);
  return expected == kMahendraCounts;
}
static_assert(MahendraEveryThird());

}  // namespace checks

}  // namespace gunamela::matching::porutham_tables
