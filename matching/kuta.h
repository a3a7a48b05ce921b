// The eight kutas of the guna milan: their order, their results, and the
// scorers that compare a boy's Moon sign and birth star with a girl's.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gunamela::matching {

// The fixed order in which kutas are scored, listed, shown and reported.
enum class KutaKind : std::uint8_t { Varna, Vasya, Tara, Yoni, GrahaMaitri, Gana, Rashi, Nadi };

inline constexpr int kKutaCount = 8;
inline constexpr std::array<KutaKind, kKutaCount> kAllKutas = {
    KutaKind::Varna,       KutaKind::Vasya, KutaKind::Tara,  KutaKind::Yoni,
    KutaKind::GrahaMaitri, KutaKind::Gana,  KutaKind::Rashi, KutaKind::Nadi};

// "Varna", "Vasya", ... "Maitri", ... as written in the report's texts.
std::string_view Name(KutaKind kind);
// "Varna Kuta", ... "Maitri Kuta", ...: the kuta's display name.
std::string_view DisplayName(KutaKind kind);
// 1 for Varna up to 8 for Nadi; the eight add up to 36.
int MaxPointsOf(KutaKind kind);
// "Work", "Control", "Destiny", ...
std::string_view AreaOfLifeOf(KutaKind kind);

// One kuta's outcome. The scorers set the attributes and the points; the
// completion step adds the maximum, the area of life and the significance.
//
// A sign or nakshatra name outside the tables (possible only from a reading
// file) matches no table: its attribute stays empty and `Points` stays unset.
// The engine never guesses a score; callers refuse such a match.
struct KutaResult {
  KutaKind Kuta = KutaKind::Varna;
  std::string BoyAttribute;
  std::string GirlAttribute;
  int MaxPoints = 0;
  std::optional<std::string> Points;  // "0", "0.5", ... "8", as the table holds it
  std::string AreaOfLife;
  std::string Significance;
};

// The scorers take the boy's value first and the girl's second.
KutaResult ScoreVarnaKuta(std::string_view boy_sign, std::string_view girl_sign);
// A Sagittarius person's class depends on the Moon's whole degrees, read from
// the start of that person's Moon position text.
KutaResult ScoreVasyaKuta(std::string_view boy_sign, std::string_view girl_sign,
                          std::string_view boy_moon_position, std::string_view girl_moon_position);
KutaResult ScoreGrahaMaitriKuta(std::string_view boy_sign, std::string_view girl_sign);
KutaResult ScoreRashiKuta(std::string_view boy_sign, std::string_view girl_sign);
KutaResult ScoreTaraKuta(std::string_view boy_nakshatra, std::string_view girl_nakshatra);
KutaResult ScoreGanaKuta(std::string_view boy_nakshatra, std::string_view girl_nakshatra);
KutaResult ScoreNadiKuta(std::string_view boy_nakshatra, std::string_view girl_nakshatra);
KutaResult ScoreYoniKuta(std::string_view boy_nakshatra, std::string_view girl_nakshatra);

// The whole degrees at the start of a Moon position text ("13° 7' 42\" Can"
// gives 13); a text that does not start with a digit counts as 0.
int LeadingDegrees(std::string_view moon_position);

// Vasya class index (0 Chatushpada, 1 Nara, 2 Jala) of a sign index, with the
// Moon's whole degrees deciding Sagittarius.
int VasyaClassOf(int sign_index, int moon_degrees);

// ---- The same scoring on indices, for bulk work --------------------------

// What decides a couple's eight kutas, as indices.
struct PairIndices {
  std::int8_t boy_sign = 0, girl_sign = 0;            // 0 Aries .. 11 Pisces
  std::int8_t boy_vasya = 0, girl_vasya = 0;          // VasyaClassOf
  std::int8_t boy_nakshatra = 0, girl_nakshatra = 0;  // 0 Ashwini .. 26 Revati
};

// Points of each kuta in half points (7 is 3.5), in KutaKind order.
struct PairScore {
  std::array<std::uint8_t, kKutaCount> half_points{};
  int TotalHalfPoints() const;
};

PairScore ScorePair(const PairIndices& pair);

// The indices of four names and two Moon positions; none when any name is
// outside the tables.
std::optional<PairIndices> ResolvePair(std::string_view boy_sign, std::string_view girl_sign,
                                       std::string_view boy_nakshatra,
                                       std::string_view girl_nakshatra, int boy_moon_degrees,
                                       int girl_moon_degrees);

// Fills Kuta, MaxPoints, AreaOfLife and Significance of eight results in
// KutaKind order; the attributes and points stay as scored.
void CompleteKutaResults(std::array<KutaResult, kKutaCount>& results);

// The significance text of one kuta, CR LF line ends.
std::string SignificanceOf(KutaKind kind);

}  // namespace gunamela::matching
