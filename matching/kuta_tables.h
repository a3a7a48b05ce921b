// The points tables of the eight kutas, exactly as the tradition we follow
// tabulates them. Rows are always the boy's value and columns the girl's;
// several tables are not symmetric. Points are kept as the texts shown.
#pragma once

#include <array>
#include <string_view>

#include "matching/names.h"

namespace gunamela::matching::tables {

template <std::size_t R, std::size_t C>
using TextGrid = std::array<std::array<std::string_view, C>, R>;

// ---- Varna --------------------------------------------------------------
inline constexpr std::array<std::string_view, 4> kVarnaNames = {"Brahmin", "Kshatriya", "Vysya",
                                                                "Sudra"};
// Varna of each sign, by sign index (Aries first).
inline constexpr std::array<int, kSignCount> kVarnaOfSign = {
    /* Aries */ 1,       /* Taurus */ 2,    /* Gemini */ 3,   /* Cancer */ 0,
    /* Leo */ 1,         /* Virgo */ 2,     /* Libra */ 3,    /* Scorpio */ 0,
    /* Sagittarius */ 1, /* Capricorn */ 2, /* Aquarius */ 3, /* Pisces */ 0};
// clang-format off
inline constexpr TextGrid<4, 4> kVarnaPoints = {{
    /* Brahmin   */ {{"1", "0", "0", "0"}},
    /* Kshatriya */ {{"1", "1", "0", "0"}},
    /* Vysya     */ {{"1", "1", "1", "0"}},
    /* Sudra     */ {{"1", "1", "1", "1"}},
}};
// clang-format on

// ---- Vasya --------------------------------------------------------------
inline constexpr int kChatushpada = 0;
inline constexpr int kNara = 1;
inline constexpr int kJala = 2;
inline constexpr std::array<std::string_view, 3> kVasyaNames = {"Chatushpada", "Nara", "Jala"};
// Vasya class of each sign; Sagittarius (-1) is split by the Moon's degree.
inline constexpr int kSagittariusSplit = -1;
inline constexpr std::array<int, kSignCount> kVasyaOfSign = {
    /* Aries */ kChatushpada,
    /* Taurus */ kChatushpada,
    /* Gemini */ kNara,
    /* Cancer */ kJala,
    /* Leo */ kChatushpada,
    /* Virgo */ kNara,
    /* Libra */ kNara,
    /* Scorpio */ kJala,
    /* Sagittarius */ kSagittariusSplit,
    /* Capricorn */ kChatushpada,
    /* Aquarius */ kNara,
    /* Pisces */ kJala};
// A Sagittarius Moon up to this many whole degrees is Nara, beyond it Chatushpada.
inline constexpr int kSagittariusNaraUpTo = 15;
// clang-format off
inline constexpr TextGrid<3, 3> kVasyaPoints = {{
    /* Chatushpada */ {{"2", "0.5", "1"}},
    /* Nara        */ {{"0.5", "2", "0.5"}},
    /* Jala        */ {{"1", "0", "2"}},
}};
// clang-format on

// ---- Tara ---------------------------------------------------------------
// By the two tara groups (nakshatra index modulo 9).
// clang-format off
inline constexpr TextGrid<9, 9> kTaraPoints = {{
    /* 0                 */ {{"0", "3", "1.5", "1.5", "1.5", "1.5", "1.5", "1.5", "3"}},
    /* 1                 */ {{"3", "0", "3", "1.5", "1.5", "1.5", "1.5", "1.5", "1.5"}},
    /* 2                 */ {{"1.5", "3", "0", "3", "1.5", "1.5", "1.5", "1.5", "1.5"}},
    /* 3                 */ {{"1.5", "1.5", "3", "0", "3", "1.5", "1.5", "1.5", "1.5"}},
    /* 4                 */ {{"1.5", "1.5", "1.5", "3", "0", "3", "1.5", "1.5", "1.5"}},
    /* 5                 */ {{"1.5", "1.5", "1.5", "1.5", "3", "0", "3", "1.5", "1.5"}},
    /* 6                 */ {{"1.5", "1.5", "1.5", "1.5", "1.5", "3", "0", "3", "1.5"}},
    /* 7                 */ {{"1.5", "1.5", "1.5", "1.5", "1.5", "1.5", "3", "0", "3"}},
    /* 8                 */ {{"3", "1.5", "1.5", "1.5", "1.5", "1.5", "1.5", "3", "0"}},
}};
// clang-format on

// ---- Yoni ---------------------------------------------------------------
// By the two nakshatra indices.
// clang-format off
inline constexpr TextGrid<kNakshatraCount, kNakshatraCount> kYoniPoints = {{
    /* 0 Ashwini         */ {{"2", "1.5", "3.5", "1.5", "3.5", "3.5", "3.5", "1.5", "1.5", "1.5", "3.5", "1.5", "1", "3.5", "0", "1.5", "3.5", "1.5", "1.5", "1.5", "1.5", "3.5", "3.5", "4", "1.5", "3.5", "3.5"}},
    /* 1 Bharani         */ {{"1.5", "2", "3.5", "1.5", "3.5", "3.5", "3.5", "1.5", "1.5", "1.5", "3.5", "1.5", "3.5", "3.5", "1.5", "1.5", "3.5", "1.5", "1.5", "1.5", "1.5", "3.5", "1", "3.5", "0", "3.5", "4"}},
    /* 2 Krittika        */ {{"3.5", "3.5", "3", "3.5", "2.5", "2.5", "2.5", "4", "3.5", "3.5", "2.5", "3.5", "2.5", "2.5", "3.5", "3.5", "2.5", "3.5", "3.5", "1", "3.5", "0.5", "2.5", "2.5", "3.5", "2.5", "2.5"}},
    /* 3 Rohini          */ {{"1.5", "1.5", "3.5", "2", "4", "3.5", "3.5", "1.5", "1.5", "1.5", "3.5", "1.5", "3.5", "3.5", "1.5", "1.5", "3.5", "1.5", "1.5", "1.5", "0", "3.5", "3.5", "3.5", "1.5", "3.5", "3.5"}},
    /* 4 Mrigasira       */ {{"3.5", "3.5", "2.5", "4", "3", "2.5", "2.5", "3.5", "3.5", "3.5", "2.5", "3.5", "2.5", "2.5", "3.5", "3.5", "2.5", "3.5", "3.5", "3.5", "1", "2.5", "2.5", "2.5", "3.5", "2.5", "2.5"}},
    /* 5 Ardra           */ {{"3.5", "3.5", "2.5", "3.5", "2.5", "3", "2.5", "3.5", "3.5", "3.5", "2.5", "3.5", "2.5", "2.5", "3.5", "3.5", "0.5", "1", "4", "3.5", "3.5", "2.5", "2.5", "2.5", "3.5", "2.5", "2.5"}},
    /* 6 Punarvasu       */ {{"3.5", "2.5", "2.5", "3.5", "2.5", "2.5", "3", "3.5", "4", "1", "0.5", "3.5", "2.5", "3.5", "3.5", "3.5", "2.5", "3.5", "3.5", "3.5", "3.5", "2.5", "2.5", "2.5", "3.5", "2.5", "2.5"}},
    /* 7 Pushya          */ {{"1.5", "1.5", "4", "1.5", "3.5", "3.5", "3.5", "2", "1.5", "1.5", "3.5", "1.5", "3.5", "3.5", "1.5", "1.5", "3.5", "1.5", "1.5", "0", "1.5", "1", "3.5", "3.5", "1.5", "3.5", "3.5"}},
    /* 8 Ashlesha        */ {{"1.5", "3.5", "3.5", "1.5", "3.5", "3.5", "4", "1.5", "2", "0", "1", "1.5", "3.5", "3.5", "1.5", "1.5", "3.5", "1.5", "1.5", "1.5", "1.5", "3.5", "3.5", "3.5", "1.5", "3.5", "3.5"}},
    /* 9 Magha           */ {{"0.5", "1.5", "3.5", "1.5", "3.5", "3.5", "0", "1.5", "0", "2", "4", "1.5", "3.5", "3.5", "1.5", "1.5", "3.5", "1.5", "1.5", "1.5", "1.5", "3.5", "3.5", "3.5", "1.5", "3.5", "3.5"}},
    /* 10 Poorva Phalguni */ {{"3.5", "3.5", "2.5", "3.5", "2.5", "3.5", "0.5", "3.5", "1", "4", "3", "3.5", "2.5", "2.5", "3.5", "3.5", "2.5", "3.5", "3.5", "3.5", "3.5", "2.5", "2.5", "2.5", "3.5", "2.5", "2.5"}},
    /* 11 Uttara Phalguni */ {{"0.5", "1.5", "3.5", "1.5", "3.5", "2.5", "3.5", "1.5", "1.5", "1.5", "3.5", "2", "3.5", "0", "1.5", "0", "3.5", "1.5", "1.5", "1.5", "1.5", "3.5", "3.5", "3.5", "1.5", "4", "3.5"}},
    /* 12 Hasta          */ {{"1.5", "3.5", "2.5", "3.5", "2.5", "3.5", "2.5", "3.5", "3.5", "3.5", "2.5", "3.5", "3", "2.5", "4", "3.5", "2.5", "3.5", "3.5", "3.5", "3.5", "2.5", "2.5", "0.5", "3.5", "2.5", "2.5"}},
    /* 13 Chitra         */ {{"3.5", "3.5", "2.5", "3.5", "2.5", "2.5", "2.5", "3.5", "3.5", "3.5", "2.5", "1", "2.5", "3", "3.5", "4", "2.5", "3.5", "3.5", "3.5", "3.5", "2.5", "2.5", "2.5", "3.5", "0.5", "2.5"}},
    /* 14 Swati          */ {{"0", "1.5", "3.5", "1.5", "3.5", "2.5", "3.5", "1.5", "1.5", "1.5", "3.5", "1.5", "4", "3.5", "2", "1.5", "1.5", "1.5", "1.5", "1.5", "1.5", "3.5", "3.5", "1", "1.5", "3.5", "3.5"}},
    /* 15 Vishakha       */ {{"1.5", "1.5", "3.5", "1.5", "3.5", "3.5", "3.5", "1.5", "1.5", "1.5", "3.5", "0", "3.5", "4", "1.5", "2", "3.5", "1.5", "1.5", "1.5", "1.5", "3.5", "3.5", "3.5", "1.5", "1", "3.5"}},
    /* 16 Anuradha       */ {{"3.5", "3.5", "2.5", "3.5", "2.5", "0.5", "2.5", "1.5", "3.5", "3.5", "2.5", "3.5", "2.5", "2.5", "3.5", "3.5", "3", "4", "1", "3.5", "3.5", "2.5", "2.5", "2.5", "3.5", "2.5", "2.5"}},
    /* 17 Jyeshtha       */ {{"0.5", "1.5", "3.5", "1.5", "3.5", "1", "2.5", "3.5", "1.5", "1.5", "2.5", "1.5", "3.5", "3.5", "1.5", "1.5", "4", "2", "0", "1.5", "1.5", "3.5", "3.5", "3.5", "1.5", "3.5", "3.5"}},
    /* 18 Moola          */ {{"1.5", "1.5", "3.5", "1.5", "3.5", "4", "3.5", "1.5", "1.5", "1.5", "3.5", "1.5", "3.5", "3.5", "1.5", "1.5", "1", "0", "2", "1.5", "1.5", "3.5", "3.5", "3.5", "1.5", "3.5", "3.5"}},
    /* 19 Purva Ashadha  */ {{"1.5", "1.5", "1", "1.5", "3.5", "3.5", "3.5", "0", "1.5", "1.5", "3.5", "1.5", "3.5", "3.5", "1.5", "1.5", "3.5", "3.5", "3.5", "2", "1.5", "4", "3.5", "3.5", "1.5", "3.5", "3.5"}},
    /* 20 Uttara Ashadha */ {{"1.5", "1.5", "3.5", "0", "1", "3.5", "3.5", "1.5", "1.5", "1.5", "3.5", "1.5", "3.5", "3.5", "1.5", "1.5", "3.5", "3.5", "3.5", "3.5", "2", "3.5", "3.5", "3.5", "1.5", "3.5", "3.5"}},
    /* 21 Shravana       */ {{"3.5", "3.5", "0.5", "3.5", "2.5", "2.5", "3.5", "1", "3.5", "3.5", "3.5", "3.5", "2.5", "2.5", "3.5", "3.5", "2.5", "2.5", "2.5", "4", "3.5", "3", "2.5", "2.5", "3.5", "2.5", "2.5"}},
    /* 22 Dhanistha      */ {{"3.5", "1", "2.5", "3.5", "2.5", "2.5", "2.5", "3.5", "3.5", "3.5", "2.5", "3.5", "2.5", "2.5", "3.5", "3.5", "2.5", "2.5", "2.5", "2.5", "2.5", "2.5", "3", "2.5", "4", "2.5", "0.5"}},
    /* 23 Shatabhisha    */ {{"4", "3.5", "2.5", "3.5", "2.5", "2.5", "2.5", "3.5", "3.5", "3.5", "2.5", "3.5", "0.5", "2.5", "1", "3.5", "2.5", "2.5", "2.5", "2.5", "2.5", "2.5", "2.5", "3", "2.5", "2.5", "2.5"}},
    /* 24 Poorva Bhadrapada */ {{"1.5", "0", "3.5", "1.5", "3.5", "3.5", "3.5", "1.5", "1.5", "1.5", "3.5", "1.5", "3.5", "3.5", "1.5", "1.5", "2.5", "2.5", "2.5", "2.5", "2.5", "2.5", "4", "3.5", "2", "2.5", "1"}},
    /* 25 Uttara Bhadrapada */ {{"3.5", "3.5", "2.5", "3.5", "2.5", "2.5", "2.5", "3.5", "3.5", "3.5", "2.5", "4", "2.5", "0.5", "3.5", "1", "3.5", "3.5", "3.5", "3.5", "3.5", "3.5", "3.5", "3.5", "3.5", "3", "2.5"}},
    /* 26 Revati         */ {{"3.5", "4", "2.5", "3.5", "2.5", "2.5", "2.5", "3.5", "3.5", "3.5", "3.5", "2.5", "2.5", "2.5", "3.5", "1.5", "2.5", "2.5", "2.5", "2.5", "2.5", "2.5", "0.5", "2.5", "1", "2.5", "3"}},
}};
// clang-format on

// ---- Graha Maitri -------------------------------------------------------
// By the two sign indices.
// clang-format off
inline constexpr TextGrid<kSignCount, kSignCount> kMaitriPoints = {{
    /* Aries             */ {{"5", "3", "1", "4", "5", "1", "3", "5", "5", "1", "1", "5"}},
    /* Taurus            */ {{"3", "5", "5", "1", "0", "5", "5", "3", "1", "5", "5", "1"}},
    /* Gemini            */ {{"1", "5", "5", "2", "4", "5", "5", "1", "1", "4", "4", "1"}},
    /* Cancer            */ {{"4", "1", "2", "5", "5", "2", "1", "4", "4", "1", "1", "4"}},
    /* Leo               */ {{"5", "0", "4", "5", "5", "4", "0", "5", "5", "0", "0", "5"}},
    /* Virgo             */ {{"1", "5", "5", "2", "4", "5", "5", "1", "1", "4", "4", "1"}},
    /* Libra             */ {{"3", "5", "5", "1", "0", "5", "5", "3", "1", "5", "5", "1"}},
    /* Scorpio           */ {{"5", "3", "1", "4", "5", "1", "3", "5", "5", "1", "1", "5"}},
    /* Sagittarius       */ {{"5", "1", "1", "4", "5", "1", "1", "5", "5", "3", "3", "5"}},
    /* Capricorn         */ {{"1", "5", "4", "1", "0", "4", "5", "1", "3", "5", "5", "3"}},
    /* Aquarius          */ {{"1", "5", "4", "1", "0", "4", "5", "1", "3", "5", "5", "3"}},
    /* Pisces            */ {{"5", "1", "1", "4", "5", "1", "1", "5", "5", "3", "3", "5"}},
}};
// clang-format on

// ---- Rashi --------------------------------------------------------------
// Every pair scores 7 except these nineteen, which score 0.
struct SignPair {
  int boy;
  int girl;
};
inline constexpr std::array<SignPair, 19> kRashiZeroPairs = {{
    {1, 3},  {1, 4},  {1, 7},            // Taurus: Cancer, Leo, Scorpio
    {3, 5},  {3, 6},  {3, 7},  {3, 8},   // Cancer: Virgo, Libra, Scorpio, Sagittarius
    {5, 7},  {5, 8},  {5, 9},  {5, 10},  // Virgo: Scorpio, Sagittarius, Capricorn, Aquarius
    {7, 9},  {7, 10},                    // Scorpio: Capricorn, Aquarius
    {9, 0},  {9, 2},  {9, 11},           // Capricorn: Aries, Gemini, Pisces
    {11, 1}, {11, 2}, {11, 3},           // Pisces: Taurus, Gemini, Cancer
}};
constexpr TextGrid<kSignCount, kSignCount> RashiPoints() {
  TextGrid<kSignCount, kSignCount> grid{};
  for (auto& row : grid) row.fill("7");
  for (const auto& pair : kRashiZeroPairs) {
    grid[static_cast<std::size_t>(pair.boy)][static_cast<std::size_t>(pair.girl)] = "0";
  }
  return grid;
}
inline constexpr TextGrid<kSignCount, kSignCount> kRashiPoints = RashiPoints();

// ---- Gana ---------------------------------------------------------------
inline constexpr std::array<std::string_view, 3> kGanaNames = {"Deva", "Manusha", "Rakshasa"};
inline constexpr int kDeva = 0;
inline constexpr int kManusha = 1;
inline constexpr int kRakshasa = 2;
inline constexpr std::array<int, kNakshatraCount> kGanaOfNakshatra = {
    kDeva,     kManusha,  kRakshasa, kManusha,  kDeva,     kManusha,
    kDeva,  // Ashwini..Punarvasu
    kDeva,     kRakshasa, kRakshasa, kManusha,  kManusha,  kDeva,
    kRakshasa,                                                        // Pushya..Chitra
    kDeva,     kRakshasa, kDeva,     kRakshasa, kRakshasa, kManusha,  // Swati..Purva Ashadha
    kManusha,  kDeva,     kRakshasa, kRakshasa, kManusha,  kManusha,
    kDeva};  // Uttara Ashadha..Revati
// clang-format off
inline constexpr TextGrid<3, 3> kGanaPoints = {{
    /* Deva     */ {{"6", "4", "3"}},
    /* Manusha  */ {{"5", "6", "2"}},
    /* Rakshasa */ {{"0", "0", "6"}},
}};
// clang-format on

// ---- Nadi ---------------------------------------------------------------
inline constexpr std::array<std::string_view, 3> kNadiNames = {"Vatha/Adi", "Pitha/Madhya",
                                                               "Sleshma/Anthya"};
// The nadis run 0, 1, 2, 2, 1, 0, 0, 1, 2, ... along the nakshatras.
inline constexpr std::array<int, kNakshatraCount> kNadiOfNakshatra = {
    0, 1, 2, 2, 1, 0, 0, 1, 2,   // Ashwini..Ashlesha
    2, 1, 0, 0, 1, 2, 2, 1, 0,   // Magha..Jyeshtha
    0, 1, 2, 2, 1, 0, 0, 1, 2};  // Moola..Revati
// clang-format off
inline constexpr TextGrid<3, 3> kNadiPoints = {{
    /* Vatha/Adi      */ {{"2", "8", "6"}},
    /* Pitha/Madhya   */ {{"8", "0", "8"}},
    /* Sleshma/Anthya */ {{"6", "8", "2"}},
}};
// clang-format on

}  // namespace gunamela::matching::tables
