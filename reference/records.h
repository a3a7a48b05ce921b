// The tabulated short fields of the reference records; the paragraphs are
// in rashi_prose.cpp and nakshatra_prose_*.cpp.
#pragma once

#include <array>
#include <string_view>

namespace gunamela::reference {

// One sign's tabulated fields. Each is a string_view, so a record holds no text of its own, and
// the text it views must outlive it.
struct RashiShortFields {
  std::string_view EnglishName;
  std::string_view VedicName;
  std::string_view RullingPlanet;
  std::string_view Symbol;
  std::string_view InbornNature;
  std::string_view SignColor;
  std::string_view TypeOfSign;
  std::string_view Gender;
  std::string_view BestPeriodOfActivity;
  std::string_view Barren;
  std::string_view SignCaste;
  std::string_view SignPosition;
  std::string_view Constituent;
  std::string_view Physique;
  std::string_view LuckyDays;
  std::string_view LuckyNumbers;
  std::string_view BestDirection;
  std::string_view LuckyColors;
  std::string_view LuckyGemstone;
  std::string_view PartOfTheBody;
  std::string_view CompatibleWith;
  std::string_view NotCompatibleWith;
};

// One nakshatra's tabulated fields. RullingPlanet, Symbol, Gender, BestDirection and LuckyGemstone
// share their names with RashiShortFields.
struct NakshatraShortFields {
  std::string_view Nakshatra;
  std::string_view RullingDeva;
  std::string_view PurposeOfTheDeva;
  std::string_view RullingPlanet;
  std::string_view AnimalSymbol;
  std::string_view Symbol;
  std::string_view AstronomicalName;
  std::string_view Element;
  std::string_view PartOfBody;
  std::string_view Nature;
  std::string_view Gender;
  std::string_view PurposeInLife;
  std::string_view Dosha;
  std::string_view Temperaments;
  std::string_view BestDirection;
  std::string_view LuckyGemstone;
};

// The array sizes are part of the types: a definition with more initializers than 12 or 27 does
// not compile, and one with fewer leaves the remaining records with empty views.
extern const std::array<RashiShortFields, 12> kRashiShortFields;
extern const std::array<NakshatraShortFields, 27> kNakshatraShortFields;

}  // namespace gunamela::reference
