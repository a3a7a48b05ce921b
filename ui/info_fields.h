// Where each field of the rashi and nakshatra records stands in the result
// window: its box name (after "txtM"/"txtF" or "txtNM"/"txtNF"), its
// caption, the page (0 for the section header) and whether it is one line or
// a paragraph.
#pragma once

#include <array>
#include <string_view>

#include "reference/info.h"

namespace gunamela::ui {

// Chooses whether a field gets a single-line box or a multi-line one.
enum class FieldShape { Line, Paragraph };

// One row of the rashi table. The boy's and girl's captions are kept apart so each side can be
// captioned on its own, and below they match in every row but CareerAndFinance.
struct RashiField {
  std::string_view Name;
  std::string_view BoyCaption;
  std::string_view GirlCaption;
  // A pointer to a string_view member of RashiInfo. Applying it to a record with .* gives that
  // field's text.
  std::string_view reference::RashiInfo::*Value;
  // Page 0 is the section header. Pages 1 upward hold the rest, and several fields can share one
  // page.
  int Page;
  // Set to kParagraph for the longer texts, such as Looks and Nature, and to kLine for the rest.
  FieldShape Shape;
};

// One row of the nakshatra table. Both sides share one caption, and Value points to a string_view
// member of NakshatraInfo.
struct NakshatraField {
  std::string_view Name;
  std::string_view Caption;
  std::string_view reference::NakshatraInfo::*Value;
  int Page;
  FieldShape Shape;
};

// The captions follow the field pages from 1 upward. Page 7's lucky fields fit the seventh
// caption, "Lucky for Rashi", and no field in kRashiFields has a page for the last caption.
inline constexpr std::array<std::string_view, 8> kRashiPageCaptions = {
    "Sign Characteristics", "Physique And Looks",     "Human Nature",
    "Career And Finance",   "Love And Compatibility", "Health",
    "Lucky for Rashi",      "About Software"};

// The same order holds here. Page 5's career, domestic and health fields fit the fifth caption,
// and no field in kNakshatraFields has a page for the last caption.
inline constexpr std::array<std::string_view, 6> kNakshatraPageCaptions = {
    "More About Nakshatra",  "General And Physical Features",  "Positive Human Traits",
    "Negative Human Traits", "Career And Health And Domestic", "About Software"};

namespace info_fields {

using R = reference::RashiInfo;
using N = reference::NakshatraInfo;
// Short names that keep the table rows below to one line each.
inline constexpr auto kLine = FieldShape::Line;
inline constexpr auto kParagraph = FieldShape::Paragraph;

// clang-format off
inline constexpr auto kRashiFields = std::to_array<RashiField>({
    {"EnglishName",          "English Name",            "English Name",            &R::EnglishName,          0, kLine},
    {"RullingPlanet",        "Rulling Planet",          "Rulling Planet",          &R::RullingPlanet,        0, kLine},
    {"Symbol",               "Symbol",                  "Symbol",                  &R::Symbol,               0, kLine},
    {"InbornNature",         "Inborn Nature",           "Inborn Nature",           &R::InbornNature,         0, kLine},
    {"SignColor",            "Sign Color",              "Sign Color",              &R::SignColor,            0, kLine},
    {"TypeOfSign",           "Type Of Sign",            "Type Of Sign",            &R::TypeOfSign,           1, kLine},
    {"Gender",               "Gender",                  "Gender",                  &R::Gender,               1, kLine},
    {"Barren",               "Barren / Fruitful",       "Barren / Fruitful",       &R::Barren,               1, kLine},
    {"SignCaste",            "Sign Caste",              "Sign Caste",              &R::SignCaste,            1, kLine},
    {"SignPosition",         "Sign Position",           "Sign Position",           &R::SignPosition,         1, kLine},
    {"Constituent",          "Constituent Character",   "Constituent Character",   &R::Constituent,          1, kLine},
    {"PartOfTheBody",        "Part Of The Body",        "Part Of The Body",        &R::PartOfTheBody,        1, kLine},
    {"Physique",             "Physique",                "Physique",                &R::Physique,             2, kLine},
    {"Looks",                "Looks",                   "Looks",                   &R::Looks,                2, kParagraph},
    {"Nature",               "Nature",                  "Nature",                  &R::Nature,               3, kParagraph},
    {"CareerAndFinance",     "Carrer And Finance",      "Career And Finance",      &R::CareerAndFinance,     4, kParagraph},
    {"LoveAndDomesticLife",  "Love And Domestic",       "Love And Domestic",       &R::LoveAndDomesticLife,  5, kParagraph},
    {"CompatibleWith",       "Compatible With",         "Compatible With",         &R::CompatibleWith,       5, kLine},
    {"NotCompatibleWith",    "Not Compatible With",     "Not Compatible With",     &R::NotCompatibleWith,    5, kLine},
    {"Health",               "Health",                  "Health",                  &R::Health,               6, kParagraph},
    {"LuckyDays",            "Lucky Days",              "Lucky Days",              &R::LuckyDays,            7, kLine},
    {"LuckyNumbers",         "Lucky Numbers",           "Lucky Numbers",           &R::LuckyNumbers,         7, kLine},
    {"BestDirection",        "Best Direction",          "Best Direction",          &R::BestDirection,        7, kLine},
    {"LuckyColors",          "Lucky Colors",            "Lucky Colors",            &R::LuckyColors,          7, kLine},
    {"LuckyGemstone",        "Lucky Gemstone",          "Lucky Gemstone",          &R::LuckyGemstone,        7, kLine},
    {"BestPeriodOfActivity", "Best Period Of Activity", "Best Period Of Activity", &R::BestPeriodOfActivity, 7, kLine},
});

// Pages run from 0 to 5. Pages 1 and 5 each hold several fields, and pages 2 to 4 each hold one
// paragraph.
inline constexpr auto kNakshatraFields = std::to_array<NakshatraField>({
    {"RullingPlanet",              "Rulling Planet",                &N::RullingPlanet,              0, kLine},
    {"AnimalSymbol",               "Animal Symbol",                 &N::AnimalSymbol,               0, kLine},
    {"Symbol",                     "Symbol",                        &N::Symbol,                     0, kLine},
    {"AstronomicalName",           "Astronomical Name",             &N::AstronomicalName,           0, kLine},
    {"RullingDeva",                "Name Of Rulling Deva/Demi God", &N::RullingDeva,                1, kLine},
    {"PurposeOfTheDeva",           "Purpose Of The Deva",           &N::PurposeOfTheDeva,           1, kLine},
    {"Element",                    "Element / Tatthwa",             &N::Element,                    1, kLine},
    {"PartOfBody",                 "Part Of Body",                  &N::PartOfBody,                 1, kLine},
    {"Nature",                     "Nature Of Nakshatra",           &N::Nature,                     1, kLine},
    {"Gender",                     "Gender",                        &N::Gender,                     1, kLine},
    {"PurposeInLife",              "Purpose In Life",               &N::PurposeInLife,              1, kLine},
    {"Dosha",                      "Dosha",                         &N::Dosha,                      1, kLine},
    {"Temperaments",               "Temperaments",                  &N::Temperaments,               1, kLine},
    {"BestDirection",              "Best Direction",                &N::BestDirection,              1, kLine},
    {"LuckyGemstone",              "Lucky Gemstone",                &N::LuckyGemstone,              1, kLine},
    {"GeneralAndPhysicalFeatures", "General And Physical Features", &N::GeneralAndPhysicalFeatures, 2, kParagraph},
    {"PositiveHumanTraits",        "Positive Human Traits",         &N::PositiveHumanTraits,        3, kParagraph},
    {"NegativeHumanTraits",        "Negative Human Traits",         &N::NegativeHumanTraits,        4, kParagraph},
    {"BestCareerOptions",          "Best Career Options",           &N::BestCareerOptions,          5, kParagraph},
    {"DomesticLife",               "Domestic Life",                 &N::DomesticLife,               5, kParagraph},
    {"Health",                     "Health",                        &N::Health,                     5, kParagraph},
});
// clang-format on

}  // namespace info_fields

using info_fields::kNakshatraFields;
using info_fields::kRashiFields;

// Every record field but the heading has a box.
static_assert(kRashiFields.size() == 26);
// Adding or removing a row without changing these counts stops the build.
static_assert(kNakshatraFields.size() == 21);

}  // namespace gunamela::ui
