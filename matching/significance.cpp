/*
 * Builds the finished significance text for each kuta kind from the paragraphs in the prose
 * namespace. Most kinds are plain concatenations through Joined, which adds no separator, so each
 * paragraph carries its own trailing space or punctuation. Vasya and Nadi go through WithList,
 * which sets the fixed list lines between an opening and a closing paragraph. Blank lines are CRLF
 * pairs.
 */
#include <string>

#include "matching/kuta.h"
#include "matching/significance_prose.h"

namespace gunamela::matching {

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kBlankLine = "\r\n\r\n";

// Sagittarius and Capricorn each appear in two lines, split at 15 degrees, as the Vasya opening
// paragraph announces with its closing colon.
constexpr std::array<std::string_view, 5> kVasyaListLines = {
    "Quadruped Sign - Aries, Taurus, first 15 degrees of Capricorn and the second 15 degrees of "
    "Sagittarius.",
    "Human Sign - Gemini, Virgo, Libra and the first 15 degrees of Sagittarius and Aquarius.",
    "Water Sign - Cancer, Pisces and the second 15 degrees of Capricorn.",
    "Wild Sign - This includes only the Leo zodiac sign.",
    "Insect Sign - This includes only the Scorpio zodiac sign.",
};

constexpr std::array<std::string_view, 3> kNadiListLines = {
    "Vatha - Asvinni, Ardra, Punurvasu, Uttara Phalguni, Hasta, Jyeshtha, Mula, Shatabisha and "
    "Purva Bhadra Pada.",
    "Pittha - Bharani, Mrigashira, Pushyami, Purva Phalguni, Chitra, Anuradha, Purva Ashada, "
    "Dhanishta and Uttara Bhadra Pada.",
    "Kapha - Krittika, Rohini, Aslesha, Magha, Svati, Vishakha, Uttara Ashada, Sravana and Revati.",
};

// An opening paragraph, a blank line, each list line followed by a blank
// line, then the closing paragraph.
template <std::size_t N>
std::string WithList(std::string_view opening, const std::array<std::string_view, N>& lines,
                     std::string_view closing) {
  std::string text(opening);
  text += kBlankLine;
  for (auto line : lines) {
    text += line;
    text += kBlankLine;
  }
  text += closing;
  return text;
}

std::string Joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (auto piece : pieces) text += piece;
  return text;
}

}  // namespace

std::string SignificanceOf(KutaKind kind) {
  using namespace prose;
  switch (kind) {
    case KutaKind::Varna:
      return Joined({kVarnaMeasures, kVarnaCastes, kVarnaClose});
    case KutaKind::Vasya:
      return WithList(kVasyaAttraction, kVasyaListLines, kVasyaHarmony);
    case KutaKind::Tara:
      return Joined({kTaraCounting, kTaraComfort});
    case KutaKind::Yoni:
      return Joined({kYoniMeaning, kYoniAdvice});
    case KutaKind::GrahaMaitri:
      // This is the only Joined case with an explicit break: a single CRLF, not a blank line,
      // separates the two Maitri paragraphs.
      return Joined({kMaitriFriendship, kLineBreak, kMaitriClose});
    case KutaKind::Gana:
      return Joined({kGanaTemperament, kGanaContinued});
    case KutaKind::Rashi:
      return Joined({kRashiProsperity, kRashiContinued});
    case KutaKind::Nadi:
      return WithList(kNadiPulses, kNadiListLines, kNadiImportance);
  }
  // Reached only for a value outside the eight listed enumerators; the result is then an empty
  // string.
  return {};
}

}  // namespace gunamela::matching
