// Reference records of the twelve Moon signs and twenty-seven birth stars
// that fill the information pages and reports. Nothing here takes part in
// the scoring.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gunamela::reference {

// One sign's record; every field is text.
struct RashiInfo {
  std::string_view VedicName;
  std::string_view EnglishName;
  std::string_view RullingPlanet;
  std::string_view Symbol;
  std::string_view InbornNature;
  std::string_view SignColor;
  std::string_view TypeOfSign;
  std::string_view Gender;
  std::string_view Barren;
  std::string_view SignCaste;
  std::string_view SignPosition;
  std::string_view Constituent;
  std::string_view PartOfTheBody;
  std::string_view Physique;
  std::string_view Looks;
  std::string_view Nature;
  std::string_view CareerAndFinance;
  std::string_view LoveAndDomesticLife;
  std::string_view CompatibleWith;
  std::string_view NotCompatibleWith;
  std::string_view Health;
  std::string_view LuckyDays;
  std::string_view LuckyNumbers;
  std::string_view BestDirection;
  std::string_view LuckyColors;
  std::string_view LuckyGemstone;
  std::string_view BestPeriodOfActivity;
};

// One nakshatra's record; every field is text.
struct NakshatraInfo {
  std::string_view Nakshatra;
  std::string_view RullingPlanet;
  std::string_view AnimalSymbol;
  std::string_view Symbol;
  std::string_view AstronomicalName;
  std::string_view RullingDeva;
  std::string_view PurposeOfTheDeva;
  std::string_view Element;
  std::string_view PartOfBody;
  std::string_view Nature;
  std::string_view Gender;
  std::string_view PurposeInLife;
  std::string_view Dosha;
  std::string_view Temperaments;
  std::string_view BestDirection;
  std::string_view LuckyGemstone;
  std::string_view GeneralAndPhysicalFeatures;
  std::string_view PositiveHumanTraits;
  std::string_view NegativeHumanTraits;
  std::string_view BestCareerOptions;
  std::string_view DomesticLife;
  std::string_view Health;
};

// The record whose English name equals `sign` exactly; none otherwise.
std::optional<RashiInfo> RashiInfoOf(std::string_view sign);
// The record of sign index 0 (Aries) to 11.
RashiInfo RashiInfoAt(int sign_index);

// The record whose name equals `nakshatra` exactly; none otherwise.
std::optional<NakshatraInfo> NakshatraInfoOf(std::string_view nakshatra);
// The record of nakshatra index 0 (Ashwini) to 26.
NakshatraInfo NakshatraInfoAt(int nakshatra_index);

// The file name (without folder) of a sign's or star's picture: the name
// with spaces as underscores and ".svg"; pictures are keyed by name.
std::string PictureFileName(std::string_view name);

}  // namespace gunamela::reference
