/*
 * Assembles each full Moon-sign or birth-star record by pairing the short-field entry and the
 * prose entry that share one index, and finds a record by exact name. The index-based builders do
 * no range check, so callers must pass an index inside the tables. The name lookups scan the
 * short-field tables in order and hand the first matching index to those builders. Nakshatra prose
 * is split across two arrays, and a local helper turns one index into the right array and offset.
 */
#include "reference/info.h"

#include "matching/names.h"
#include "reference/nakshatra_prose.h"
#include "reference/rashi_prose.h"
#include "reference/records.h"

namespace gunamela::reference {

namespace {

// Treats the two prose arrays as one sequence: 15 entries in the first part, so index 17 gives
// second[17 - 15] = second[2] (Vishakha is 15).
const NakshatraProse& NakshatraProseAt(std::size_t index) {
  const std::size_t first = kNakshatraProseFirst.size();
  return index < first ? kNakshatraProseFirst[index] : kNakshatraProseSecond[index - first];
}

}  // namespace

// Compilation fails unless the two prose parts together hold exactly one entry per birth star.
// This keeps NakshatraProseAt's offset arithmetic lined up with nakshatra indices.
static_assert(std::tuple_size_v<decltype(kNakshatraProseFirst)> +
                  std::tuple_size_v<decltype(kNakshatraProseSecond)> ==
              matching::kNakshatraCount);

// Copies every field from the short-field row except Looks, Nature, CareerAndFinance,
// LoveAndDomesticLife and Health, which come from the prose row at the same index.
RashiInfo RashiInfoAt(int sign_index) {
  const auto i = static_cast<std::size_t>(sign_index);
  const RashiShortFields& s = kRashiShortFields[i];
  const RashiProse& p = kRashiProse[i];
  RashiInfo r;
  r.VedicName = s.VedicName;
  r.EnglishName = s.EnglishName;
  r.RullingPlanet = s.RullingPlanet;
  r.Symbol = s.Symbol;
  r.InbornNature = s.InbornNature;
  r.SignColor = s.SignColor;
  r.TypeOfSign = s.TypeOfSign;
  r.Gender = s.Gender;
  r.Barren = s.Barren;
  r.SignCaste = s.SignCaste;
  r.SignPosition = s.SignPosition;
  r.Constituent = s.Constituent;
  r.PartOfTheBody = s.PartOfTheBody;
  r.Physique = s.Physique;
  r.Looks = p.looks;
  r.Nature = p.nature;
  r.CareerAndFinance = p.career_and_finance;
  r.LoveAndDomesticLife = p.love_and_domestic_life;
  r.CompatibleWith = s.CompatibleWith;
  r.NotCompatibleWith = s.NotCompatibleWith;
  r.Health = p.health;
  r.LuckyDays = s.LuckyDays;
  r.LuckyNumbers = s.LuckyNumbers;
  r.BestDirection = s.BestDirection;
  r.LuckyColors = s.LuckyColors;
  r.LuckyGemstone = s.LuckyGemstone;
  r.BestPeriodOfActivity = s.BestPeriodOfActivity;
  return r;
}

// The match is exact and case-sensitive. If two rows share a name, the earliest one wins. No match
// yields nullopt.
std::optional<RashiInfo> RashiInfoOf(std::string_view sign) {
  for (std::size_t i = 0; i < kRashiShortFields.size(); ++i) {
    if (kRashiShortFields[i].EnglishName == sign) return RashiInfoAt(static_cast<int>(i));
  }
  return std::nullopt;
}

// Takes Nakshatra through LuckyGemstone from the short fields and the last six paragraphs from the
// prose.
NakshatraInfo NakshatraInfoAt(int nakshatra_index) {
  const auto i = static_cast<std::size_t>(nakshatra_index);
  const NakshatraShortFields& s = kNakshatraShortFields[i];
  const NakshatraProse& p = NakshatraProseAt(i);
  NakshatraInfo n;
  n.Nakshatra = s.Nakshatra;
  n.RullingPlanet = s.RullingPlanet;
  n.AnimalSymbol = s.AnimalSymbol;
  n.Symbol = s.Symbol;
  n.AstronomicalName = s.AstronomicalName;
  n.RullingDeva = s.RullingDeva;
  n.PurposeOfTheDeva = s.PurposeOfTheDeva;
  n.Element = s.Element;
  n.PartOfBody = s.PartOfBody;
  n.Nature = s.Nature;
  n.Gender = s.Gender;
  n.PurposeInLife = s.PurposeInLife;
  n.Dosha = s.Dosha;
  n.Temperaments = s.Temperaments;
  n.BestDirection = s.BestDirection;
  n.LuckyGemstone = s.LuckyGemstone;
  n.GeneralAndPhysicalFeatures = p.general_and_physical_features;
  n.PositiveHumanTraits = p.positive_human_traits;
  n.NegativeHumanTraits = p.negative_human_traits;
  n.BestCareerOptions = p.best_career_options;
  n.DomesticLife = p.domestic_life;
  n.Health = p.health;
  return n;
}

// Works like RashiInfoOf, but matches on the Nakshatra name field.
std::optional<NakshatraInfo> NakshatraInfoOf(std::string_view nakshatra) {
  for (std::size_t i = 0; i < kNakshatraShortFields.size(); ++i) {
    if (kNakshatraShortFields[i].Nakshatra == nakshatra)
      return NakshatraInfoAt(static_cast<int>(i));
  }
  return std::nullopt;
}

// Only spaces change. For example, "Poorva Phalguni" becomes "Poorva_Phalguni.svg", and every
// other character, including case, is kept.
std::string PictureFileName(std::string_view name) {
  std::string file(name);
  for (char& c : file) {
    if (c == ' ') c = '_';
  }
  return file + ".svg";
}

}  // namespace gunamela::reference
