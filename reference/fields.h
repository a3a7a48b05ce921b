// The fields of the rashi and nakshatra records as the program presents
// them, one row per field: its caption on the result window's information
// pages (also the command line's label), its label and row in the report,
// and where on the window it stands. The window, the report and the command
// line all take their field lists from these two tables.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "reference/info.h"

namespace gunamela::reference {

// A field is one line of text or a paragraph.
enum class FieldShape { Line, Paragraph };

// Where the result window shows a field: as the section's heading (the
// record's own name), in the header above the pages, or on page 1, 2, ...
inline constexpr int kHeadingPlace = -1;
inline constexpr int kHeaderPlace = 0;

template <typename Record>
struct Field {
  std::string_view name;  // the member's name; the window's box is "txtM" + name
  std::string_view Record::*value;
  std::string_view caption;       // beside the box, and the command line's label
  std::string_view boy_caption;   // the boy's section's caption, where it differs
  std::string_view report_label;  // the report's label, with its own punctuation
  int report_row;                 // 1, 2, ...: the row's place in the report
  int place;                      // kHeadingPlace, kHeaderPlace or a page
  FieldShape shape;
};

using RashiField = Field<RashiInfo>;
using NakshatraField = Field<NakshatraInfo>;

// The tab captions of the pages, page 1 first. The last page of each
// section is about the program and holds no field.
inline constexpr std::array<std::string_view, 8> kRashiPageCaptions = {
    "Sign Characteristics", "Physique And Looks",     "Human Nature",
    "Career And Finance",   "Love And Compatibility", "Health",
    "Lucky for Rashi",      "About Software"};

inline constexpr std::array<std::string_view, 6> kNakshatraPageCaptions = {
    "More About Nakshatra",  "General And Physical Features",  "Positive Human Traits",
    "Negative Human Traits", "Career And Health And Domestic", "About Software"};

namespace field_rows {

using R = RashiInfo;
using N = NakshatraInfo;
inline constexpr auto kLine = FieldShape::Line;
inline constexpr auto kParagraph = FieldShape::Paragraph;
inline constexpr int kHeading = kHeadingPlace;
inline constexpr int kHeader = kHeaderPlace;

// In the window's order, which the command line keeps.
// clang-format off
inline constexpr auto kRashiFields = std::to_array<RashiField>({
//   name                    member                     caption                    boy's caption         report label                  row  place     shape
    {"VedicName",            &R::VedicName,             "Vedic Name",              "",                   "Vedic Name: ",                1, kHeading, kLine},
    {"EnglishName",          &R::EnglishName,           "English Name",            "",                   "English Name: ",              2, kHeader,  kLine},
    {"RullingPlanet",        &R::RullingPlanet,         "Rulling Planet",          "",                   "Rulling Planet: ",            3, kHeader,  kLine},
    {"Symbol",               &R::Symbol,                "Symbol",                  "",                   "Symbol: ",                    4, kHeader,  kLine},
    {"InbornNature",         &R::InbornNature,          "Inborn Nature",           "",                   "Inborn Nature: ",             5, kHeader,  kLine},
    {"SignColor",            &R::SignColor,             "Sign Color",              "",                   "Sign Color: ",                6, kHeader,  kLine},
    {"TypeOfSign",           &R::TypeOfSign,            "Type Of Sign",            "",                   "Type of Sign: ",              7, 1,        kLine},
    {"Gender",               &R::Gender,                "Gender",                  "",                   "Gender: ",                    8, 1,        kLine},
    {"Barren",               &R::Barren,                "Barren / Fruitful",       "",                   "Barren Fruitful: ",          10, 1,        kLine},
    {"SignCaste",            &R::SignCaste,             "Sign Caste",              "",                   "Sign Caste: ",               11, 1,        kLine},
    {"SignPosition",         &R::SignPosition,          "Sign Position",           "",                   "Sign Position: ",            12, 1,        kLine},
    {"Constituent",          &R::Constituent,           "Constituent Character",   "",                   "Constituent Character: ",    13, 1,        kLine},
    {"PartOfTheBody",        &R::PartOfTheBody,         "Part Of The Body",        "",                   "Part Of The Body: ",         19, 1,        kLine},
    {"Physique",             &R::Physique,              "Physique",                "",                   "Physique: ",                 20, 2,        kLine},
    {"Looks",                &R::Looks,                 "Looks",                   "",                   "Looks: ",                    21, 2,        kParagraph},
    {"Nature",               &R::Nature,                "Nature",                  "",                   "Nature: ",                   22, 3,        kParagraph},
    {"CareerAndFinance",     &R::CareerAndFinance,      "Career And Finance",      "Carrer And Finance", "Career And Finance: ",       23, 4,        kParagraph},
    {"LoveAndDomesticLife",  &R::LoveAndDomesticLife,   "Love And Domestic",       "",                   "Love And Domestic Life: ",   24, 5,        kParagraph},
    {"CompatibleWith",       &R::CompatibleWith,        "Compatible With",         "",                   "Compatible With: ",          26, 5,        kLine},
    {"NotCompatibleWith",    &R::NotCompatibleWith,     "Not Compatible With",     "",                   "Not Compatible With: ",      27, 5,        kLine},
    {"Health",               &R::Health,                "Health",                  "",                   "Health: ",                   25, 6,        kParagraph},
    {"LuckyDays",            &R::LuckyDays,             "Lucky Days",              "",                   "Lucky Days: ",               14, 7,        kLine},
    {"LuckyNumbers",         &R::LuckyNumbers,          "Lucky Numbers",           "",                   "Lucky Numbers: ",            15, 7,        kLine},
    {"BestDirection",        &R::BestDirection,         "Best Direction",          "",                   "Best Direction: ",           16, 7,        kLine},
    {"LuckyColors",          &R::LuckyColors,           "Lucky Colors",            "",                   "Lucky Colors: ",             17, 7,        kLine},
    {"LuckyGemstone",        &R::LuckyGemstone,         "Lucky Gemstone",          "",                   "Lucky Gemstone: ",           18, 7,        kLine},
    {"BestPeriodOfActivity", &R::BestPeriodOfActivity,  "Best Period Of Activity", "",                   "Best Period of Activity: ",   9, 7,        kLine},
});

// The report's "Dosha" has neither colon nor blank: the value follows it.
inline constexpr auto kNakshatraFields = std::to_array<NakshatraField>({
//   name                          member                           caption                          boy's caption  report label                         row  place     shape
    {"Nakshatra",                  &N::Nakshatra,                   "Nakshatra",                     "",            "Nakshatra: ",                        1, kHeading, kLine},
    {"RullingPlanet",              &N::RullingPlanet,               "Rulling Planet",                "",            "Rulling Planet: ",                   4, kHeader,  kLine},
    {"AnimalSymbol",               &N::AnimalSymbol,                "Animal Symbol",                 "",            "Animal Symbol: ",                    5, kHeader,  kLine},
    {"Symbol",                     &N::Symbol,                      "Symbol",                        "",            "Symbol: ",                           6, kHeader,  kLine},
    {"AstronomicalName",           &N::AstronomicalName,            "Astronomical Name",             "",            "Astronomical Name: ",                7, kHeader,  kLine},
    {"RullingDeva",                &N::RullingDeva,                 "Name Of Rulling Deva/Demi God", "",            "Rulling Deva: ",                     2, 1,        kLine},
    {"PurposeOfTheDeva",           &N::PurposeOfTheDeva,            "Purpose Of The Deva",           "",            "Purpose Of The Deva: ",              3, 1,        kLine},
    {"Element",                    &N::Element,                     "Element / Tatthwa",             "",            "Element: ",                          8, 1,        kLine},
    {"PartOfBody",                 &N::PartOfBody,                  "Part Of Body",                  "",            "Part Of Body: ",                     9, 1,        kLine},
    {"Nature",                     &N::Nature,                      "Nature Of Nakshatra",           "",            "Nature: ",                          10, 1,        kLine},
    {"Gender",                     &N::Gender,                      "Gender",                        "",            "Gender: ",                          11, 1,        kLine},
    {"PurposeInLife",              &N::PurposeInLife,               "Purpose In Life",               "",            "Purpose In Life: ",                 12, 1,        kLine},
    {"Dosha",                      &N::Dosha,                       "Dosha",                         "",            "Dosha",                             13, 1,        kLine},
    {"Temperaments",               &N::Temperaments,                "Temperaments",                  "",            "Temperaments: ",                    14, 1,        kLine},
    {"BestDirection",              &N::BestDirection,               "Best Direction",                "",            "Best Direction: ",                  15, 1,        kLine},
    {"LuckyGemstone",              &N::LuckyGemstone,               "Lucky Gemstone",                "",            "Lucky Gemstone: ",                  16, 1,        kLine},
    {"GeneralAndPhysicalFeatures", &N::GeneralAndPhysicalFeatures,  "General And Physical Features", "",            "General And Physical Features: ",   17, 2,        kParagraph},
    {"PositiveHumanTraits",        &N::PositiveHumanTraits,         "Positive Human Traits",         "",            "Positive Human Traits: ",           18, 3,        kParagraph},
    {"NegativeHumanTraits",        &N::NegativeHumanTraits,         "Negative Human Traits",         "",            "Negative Human Traits: ",           19, 4,        kParagraph},
    {"BestCareerOptions",          &N::BestCareerOptions,           "Best Career Options",           "",            "Best Career Options: ",             20, 5,        kParagraph},
    {"DomesticLife",               &N::DomesticLife,                "Domestic Life",                 "",            "Domestic Life: ",                   21, 5,        kParagraph},
    {"Health",                     &N::Health,                      "Health",                        "",            "Health: ",                          22, 5,        kParagraph},
});
// clang-format on

}  // namespace field_rows

using field_rows::kNakshatraFields;
using field_rows::kRashiFields;

// The caption of a field in the boy's or the girl's section of the window.
template <typename Record>
constexpr std::string_view WindowCaption(const Field<Record>& field, bool boy) {
  return boy && !field.boy_caption.empty() ? field.boy_caption : field.caption;
}

// A field's label as a front end shows it, and its value.
struct LabelledValue {
  std::string_view label;
  std::string_view value;
};

enum class FieldLabels {
  Report,       // the report's labels, in the report's order
  CommandLine,  // the window's captions (the girl's), in the window's order
};

// Every field of a record, the heading field first, labelled and ordered
// for one front end.
std::vector<LabelledValue> LabelledFields(const RashiInfo& record, FieldLabels labels);
std::vector<LabelledValue> LabelledFields(const NakshatraInfo& record, FieldLabels labels);

// The fields in the order the report lists them.
const std::array<const RashiField*, kRashiFields.size()>& RashiFieldsInReportOrder();
const std::array<const NakshatraField*, kNakshatraFields.size()>& NakshatraFieldsInReportOrder();

}  // namespace gunamela::reference
