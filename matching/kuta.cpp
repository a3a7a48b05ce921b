/*
 * Scores the eight kutas of a couple in two ways. The Score*Kuta functions look names up through
 * names.h and read one text cell from a points table into a KutaResult. The result's points are
 * set only when both lookups succeed. ResolvePair and ScorePair do the same work on indices,
 * reading tables that are turned into half points at compile time, so a couple's score is a sum of
 * small integers. The static_asserts check the kuta maxima and the counts and patterns in the
 * tables, so a table edit that changes them fails to compile. CompleteKutaResults then adds each
 * kuta's fixed facts to results that are already in KutaKind order.
 */
#include "matching/kuta.h"

#include <algorithm>

#include "matching/kuta_tables.h"
#include "matching/names.h"

namespace gunamela::matching {

namespace {

using namespace tables;

// Fixed facts of one kuta. kKutaFacts keeps them in KutaKind order, so FactsOf can index it by the
// enum's value.
struct KutaFacts {
  std::string_view name;
  std::string_view display_name;
  int max_points;
  std::string_view area_of_life;
};

// clang-format off
constexpr std::array<KutaFacts, kKutaCount> kKutaFacts = {{
    {"Varna",  "Varna Kuta",  1, "Work"},
    {"Vasya",  "Vasya Kuta",  2, "Control"},
    {"Tara",   "Tara Kuta",   3, "Destiny"},
    {"Yoni",   "Yoni Kuta",   4, "Mental Awareness"},
    {"Maitri", "Maitri Kuta", 5, "Compatibility"},
    {"Gana",   "Gana Kuta",   6, "Temperament"},
    {"Rashi",  "Rashi Kuta",  7, "Love"},
    {"Nadi",   "Nadi Kuta",   8, "Health"},
}};
// clang-format on

constexpr bool MaximaRunOneToEightAndSumTo36() {
  // Entry k must have maximum k+1, so the maxima run 1 to 8 and sum to 36. Reordering or editing
  // an entry breaks the build through the static_assert below.
  int sum = 0;
  for (int k = 0; k < kKutaCount; ++k) {
    if (kKutaFacts[static_cast<std::size_t>(k)].max_points != k + 1) return false;
    sum += kKutaFacts[static_cast<std::size_t>(k)].max_points;
  }
  return sum == 36;
}
static_assert(MaximaRunOneToEightAndSumTo36());

// The kind must be one of the eight enumerators, whose values 0 to 7 follow the order of
// kKutaFacts.
constexpr const KutaFacts& FactsOf(KutaKind kind) {
  return kKutaFacts[static_cast<std::size_t>(kind)];
}

// "3.5" -> 7: a table text in half points. Tables hold only whole numbers
// and halves.
constexpr int HalfPoints(std::string_view text) {
  // Digits before any dot build the whole part, and a remaining text of exactly ".5" adds one
  // half. For "3.5", whole becomes 3, i stops at 1 and half is true, giving 2*3+1 = 7.
  int whole = 0;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != '.'; ++i) whole = whole * 10 + (text[i] - '0');
  const bool half = i < text.size() && text.substr(i) == ".5";
  return 2 * whole + (half ? 1 : 0);
}
static_assert(HalfPoints("0") == 0 && HalfPoints("0.5") == 1 && HalfPoints("3.5") == 7 &&
              HalfPoints("8") == 16);

// Converts a grid cell by cell at compile time. uint8_t is wide enough, since the largest cell in
// these tables, "8", gives 16.
template <std::size_t R, std::size_t C>
constexpr std::array<std::array<std::uint8_t, C>, R> ToHalfPoints(const TextGrid<R, C>& grid) {
  std::array<std::array<std::uint8_t, C>, R> out{};
  for (std::size_t r = 0; r < R; ++r) {
    for (std::size_t c = 0; c < C; ++c)
      out[r][c] = static_cast<std::uint8_t>(HalfPoints(grid[r][c]));
  }
  return out;
}

// Compares the cells as text, so only an exact spelling of value is counted.
template <std::size_t R, std::size_t C>
constexpr int CountCells(const TextGrid<R, C>& grid, std::string_view value) {
  int n = 0;
  for (const auto& row : grid) n += static_cast<int>(std::count(row.begin(), row.end(), value));
  return n;
}

// Counts the cells equal to their transposed cell, diagonal included. A fully symmetric N by N
// grid gives N*N, for example 9 for a 3 by 3 grid.
template <std::size_t N>
constexpr int CountMirrored(const TextGrid<N, N>& grid) {
  int n = 0;
  for (std::size_t r = 0; r < N; ++r) {
    for (std::size_t c = 0; c < N; ++c) n += grid[r][c] == grid[c][r] ? 1 : 0;
  }
  return n;
}

// Facts that a faithful copy of the tables must show.
static_assert(CountCells(kYoniPoints, "3.5") == 302 && CountCells(kYoniPoints, "2.5") == 162 &&
              CountCells(kYoniPoints, "1.5") == 158 && CountCells(kYoniPoints, "4") == 26 &&
              CountCells(kYoniPoints, "1") == 23 && CountCells(kYoniPoints, "0") == 16 &&
              CountCells(kYoniPoints, "0.5") == 15 && CountCells(kYoniPoints, "2") == 14 &&
              CountCells(kYoniPoints, "3") == 13);
// The nine counts above add up to 729, every cell of the 27 by 27 Yoni grid, so no other text
// appears in it. With 621 mirrored cells, 108 cells differ from their transpose.
static_assert(CountMirrored(kYoniPoints) == 621);
static_assert(CountMirrored(kMaitriPoints) == kSignCount * kSignCount);
// 19 zeros in 144 cells means the nineteen zero pairs are distinct; a duplicate pair would leave
// fewer zeros.
static_assert(CountCells(kRashiPoints, "0") == 19 && CountCells(kRashiPoints, "7") == 144 - 19);
// In the Gana grid the three "6" cells are its diagonal. The Nadi grid is fully symmetric.
static_assert(CountCells(kGanaPoints, "6") == 3 && CountMirrored(kNadiPoints) == 9);
constexpr bool TaraFollowsTheCycleOfNine() {
  for (int b = 0; b < 9; ++b) {
    for (int g = 0; g < 9; ++g) {
      // d is the forward distance from group b to group g, made non-negative by adding 9 before
      // the second modulo. For b 8 and g 0, (0-8)%9 is -8, and adding 9 gives 1, so the cell must
      // be "3".
      const int d = ((g - b) % 9 + 9) % 9;
      const std::string_view expected = d == 0 ? "0" : (d == 1 || d == 8) ? "3" : "1.5";
      if (kTaraPoints[static_cast<std::size_t>(b)][static_cast<std::size_t>(g)] != expected) {
        return false;
      }
    }
  }
  return true;
}
static_assert(TaraFollowsTheCycleOfNine());

// Half-point copies read by ScorePair, built once at compile time so bulk scoring parses no text.
constexpr auto kVarnaHalf = ToHalfPoints(kVarnaPoints);
constexpr auto kVasyaHalf = ToHalfPoints(kVasyaPoints);
constexpr auto kTaraHalf = ToHalfPoints(kTaraPoints);
constexpr auto kYoniHalf = ToHalfPoints(kYoniPoints);
constexpr auto kMaitriHalf = ToHalfPoints(kMaitriPoints);
constexpr auto kGanaHalf = ToHalfPoints(kGanaPoints);
constexpr auto kRashiHalf = ToHalfPoints(kRashiPoints);
constexpr auto kNadiHalf = ToHalfPoints(kNadiPoints);

constexpr std::size_t U(int i) { return static_cast<std::size_t>(i); }

// One kuta scored from a class of each person: each class is optional (a name
// outside the tables has none), and the points are set only when both are.
template <std::size_t R, std::size_t C>
KutaResult FromClasses(KutaKind kind, std::optional<int> boy, std::optional<int> girl,
                       const TextGrid<R, C>& grid, auto attribute_of) {
  // Each class must be a valid row or column of grid. attribute_of turns a class into the text
  // stored as that person's attribute.
  KutaResult result;
  result.Kuta = kind;
  if (boy) result.BoyAttribute = attribute_of(*boy);
  if (girl) result.GirlAttribute = attribute_of(*girl);
  // The boy's class picks the row and the girl's the column, which matters for the asymmetric
  // tables such as Varna.
  if (boy && girl) result.Points = std::string(grid[U(*boy)][U(*girl)]);
  return result;
}

// For the kutas whose attributes are the names passed in.
template <std::size_t N>
KutaResult FromNames(KutaKind kind, std::string_view boy_name, std::string_view girl_name,
                     std::optional<int> boy, std::optional<int> girl, const TextGrid<N, N>& grid) {
  // The attributes are the names as passed, set whether or not their lookups succeeded; only
  // Points depends on both indices being found.
  KutaResult result;
  result.Kuta = kind;
  result.BoyAttribute = std::string(boy_name);
  result.GirlAttribute = std::string(girl_name);
  if (boy && girl) result.Points = std::string(grid[U(*boy)][U(*girl)]);
  return result;
}

// An absent index stays absent; a present one is replaced by its entry in table. For example, sign
// index 4 through kVarnaOfSign gives 1.
std::optional<int> Map(std::optional<int> index, const auto& table) {
  if (!index) return std::nullopt;
  return table[U(*index)];
}

// An unknown sign gives no class. The degrees only matter when the sign's entry is the Sagittarius
// split.
std::optional<int> VasyaOfName(std::string_view sign, std::string_view moon_position) {
  const auto index = SignIndexOf(sign);
  if (!index) return std::nullopt;
  return VasyaClassOf(*index, LeadingDegrees(moon_position));
}

}  // namespace

std::string_view Name(KutaKind kind) { return FactsOf(kind).name; }
std::string_view DisplayName(KutaKind kind) { return FactsOf(kind).display_name; }
int MaxPointsOf(KutaKind kind) { return FactsOf(kind).max_points; }
std::string_view AreaOfLifeOf(KutaKind kind) { return FactsOf(kind).area_of_life; }

// Digits accumulate until the first non-digit, and the check above 1000 stops long digit runs
// before int overflow. "123456" stops at 1234, and an empty text gives 0.
int LeadingDegrees(std::string_view moon_position) {
  int degrees = 0;
  for (char c : moon_position) {
    if (c < '0' || c > '9' || degrees > 1000) break;
    degrees = degrees * 10 + (c - '0');
  }
  return degrees;
}

// sign_index must be 0 to 11. The Sagittarius marker is settled by degrees: 15 or less gives Nara,
// and 16 gives Chatushpada.
int VasyaClassOf(int sign_index, int moon_degrees) {
  const int vasya = kVasyaOfSign[U(sign_index)];
  if (vasya != kSagittariusSplit) return vasya;
  return moon_degrees <= kSagittariusNaraUpTo ? kNara : kChatushpada;
}

KutaResult ScoreVarnaKuta(std::string_view boy_sign, std::string_view girl_sign) {
  // Signs are mapped to varna classes before the 4 by 4 lookup, so the attributes are varna names
  // rather than signs.
  return FromClasses(KutaKind::Varna, Map(SignIndexOf(boy_sign), kVarnaOfSign),
                     Map(SignIndexOf(girl_sign), kVarnaOfSign), kVarnaPoints,
                     [](int v) { return std::string(kVarnaNames[U(v)]); });
}

KutaResult ScoreVasyaKuta(std::string_view boy_sign, std::string_view girl_sign,
                          std::string_view boy_moon_position, std::string_view girl_moon_position) {
  return FromClasses(KutaKind::Vasya, VasyaOfName(boy_sign, boy_moon_position),
                     VasyaOfName(girl_sign, girl_moon_position), kVasyaPoints,
                     [](int v) { return std::string(kVasyaNames[U(v)]); });
}

KutaResult ScoreGrahaMaitriKuta(std::string_view boy_sign, std::string_view girl_sign) {
  return FromNames(KutaKind::GrahaMaitri, boy_sign, girl_sign, SignIndexOf(boy_sign),
                   SignIndexOf(girl_sign), kMaitriPoints);
}

KutaResult ScoreRashiKuta(std::string_view boy_sign, std::string_view girl_sign) {
  return FromNames(KutaKind::Rashi, boy_sign, girl_sign, SignIndexOf(boy_sign),
                   SignIndexOf(girl_sign), kRashiPoints);
}

KutaResult ScoreTaraKuta(std::string_view boy_nakshatra, std::string_view girl_nakshatra) {
  // TaraGroupOf reduces each nakshatra index modulo 9 to fit the 9 by 9 table.
  return FromNames(KutaKind::Tara, boy_nakshatra, girl_nakshatra, TaraGroupOf(boy_nakshatra),
                   TaraGroupOf(girl_nakshatra), kTaraPoints);
}

KutaResult ScoreGanaKuta(std::string_view boy_nakshatra, std::string_view girl_nakshatra) {
  return FromClasses(KutaKind::Gana, Map(NakshatraIndexOf(boy_nakshatra), kGanaOfNakshatra),
                     Map(NakshatraIndexOf(girl_nakshatra), kGanaOfNakshatra), kGanaPoints,
                     [](int g) { return std::string(kGanaNames[U(g)]); });
}

KutaResult ScoreNadiKuta(std::string_view boy_nakshatra, std::string_view girl_nakshatra) {
  return FromClasses(KutaKind::Nadi, Map(NakshatraIndexOf(boy_nakshatra), kNadiOfNakshatra),
                     Map(NakshatraIndexOf(girl_nakshatra), kNadiOfNakshatra), kNadiPoints,
                     [](int n) { return std::string(kNadiNames[U(n)]); });
}

KutaResult ScoreYoniKuta(std::string_view boy_nakshatra, std::string_view girl_nakshatra) {
  return FromNames(KutaKind::Yoni, boy_nakshatra, girl_nakshatra, NakshatraIndexOf(boy_nakshatra),
                   NakshatraIndexOf(girl_nakshatra), kYoniPoints);
}

// Dividing by two gives points, so a total of 55 is 27.5.
int PairScore::TotalHalfPoints() const {
  int total = 0;
  for (auto h : half_points) total += h;
  return total;
}

// Expects every index in range, as ResolvePair produces. Tara uses nakshatra index modulo 9, and
// Varna, Gana and Nadi first map through their class tables. The Vasya classes are used as stored.
// The entries follow KutaKind order.
PairScore ScorePair(const PairIndices& p) {
  const auto bs = U(p.boy_sign), gs = U(p.girl_sign);
  const auto bn = U(p.boy_nakshatra), gn = U(p.girl_nakshatra);
  PairScore score;
  score.half_points = {
      kVarnaHalf[U(kVarnaOfSign[bs])][U(kVarnaOfSign[gs])],
      kVasyaHalf[U(p.boy_vasya)][U(p.girl_vasya)],
      kTaraHalf[bn % 9][gn % 9],
      kYoniHalf[bn][gn],
      kMaitriHalf[bs][gs],
      kGanaHalf[U(kGanaOfNakshatra[bn])][U(kGanaOfNakshatra[gn])],
      kRashiHalf[bs][gs],
      kNadiHalf[U(kNadiOfNakshatra[bn])][U(kNadiOfNakshatra[gn])],
  };
  return score;
}

std::optional<PairIndices> ResolvePair(std::string_view boy_sign, std::string_view girl_sign,
                                       std::string_view boy_nakshatra,
                                       std::string_view girl_nakshatra, int boy_moon_degrees,
                                       int girl_moon_degrees) {
  const auto bs = SignIndexOf(boy_sign);
  const auto gs = SignIndexOf(girl_sign);
  const auto bn = NakshatraIndexOf(boy_nakshatra);
  const auto gn = NakshatraIndexOf(girl_nakshatra);
  // The moon degrees matter only for a Sagittarius sign. int8_t holds every index, since signs run
  // to 11 and nakshatras to 26.
  if (!bs || !gs || !bn || !gn) return std::nullopt;
  PairIndices pair;
  pair.boy_sign = static_cast<std::int8_t>(*bs);
  pair.girl_sign = static_cast<std::int8_t>(*gs);
  pair.boy_vasya = static_cast<std::int8_t>(VasyaClassOf(*bs, boy_moon_degrees));
  pair.girl_vasya = static_cast<std::int8_t>(VasyaClassOf(*gs, girl_moon_degrees));
  pair.boy_nakshatra = static_cast<std::int8_t>(*bn);
  pair.girl_nakshatra = static_cast<std::int8_t>(*gn);
  return pair;
}

void CompleteKutaResults(std::array<KutaResult, kKutaCount>& results) {
  for (std::size_t k = 0; k < results.size(); ++k) {
    // Kuta is overwritten by position from kAllKutas, so results must already be in KutaKind order
    // for the scored attributes and points to stay with their kuta.
    const auto kind = kAllKutas[k];
    results[k].Kuta = kind;
    results[k].MaxPoints = MaxPointsOf(kind);
    results[k].AreaOfLife = std::string(AreaOfLifeOf(kind));
    results[k].Significance = SignificanceOf(kind);
  }
}

}  // namespace gunamela::matching
