// The reference records against the published tables, the written
// paragraphs against their lengths, and the pictures against the names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "matching/kuta.h"
#include "matching/names.h"
#include "reference/info.h"

namespace gunamela::reference {
namespace {

// clang-format off
// The published short fields, one line per record with the fields joined by " | ", in
// the column order named above each table.
// VedicName | RullingPlanet | Symbol | InbornNature | SignColor | TypeOfSign | Gender | BestPeriodOfActivity | Barren | SignCaste | SignPosition | Constituent | Physique | LuckyDays | LuckyNumbers | BestDirection | LuckyColors | LuckyGemstone | PartOfTheBody | CompatibleWith | NotCompatibleWith
constexpr std::string_view kRashiRows[] = {
    "Aries | Mesha | Mars | The Ram | Fire | Red, Brown, Copper | Movable | Male | Night | Barren | Kshatriya | Dwara | Mineral (Dhatu) | Short | Monday, Tuesday | 9, 1 | East | Red, Brown, Copper | Coral | Head | Leo, Sagittarius, Gemini, Aquarius, Libra | Scorpio, Pisces, Cancer",
    "Taurus | Vrishabha | Venus | The Bull | Earth | White | Fixed | Female | Night | Semi-Fruitful | Vaisya | Bahya | Vegetable (Moola) | Short | Thursday, Friday | 2, 8 | South | Pink, Green | Diamond | Face | Cancer, Virgo, Scorpio, Capricorn, Pisces | Gemini, Aquarius, Libra",
    "Gemini | Mithuna | Mercury | The Twins | Air | Green | Mixed | Female | Night | Barren | Sudra | Garbha | Animal (Jeeva) | Even | Monday, Wednesday | 3, 7 | West | Yellow, Purple, Blue | Emerald | Shoulders | Aries, Leo, Libra, Sagittarius, Aquarius | Taurus, Virgo, Capricorn",
    "Cancer | Kataka | Moon | The Crab | Water | Pink | Movable | Female | Night | Fruitful | Brahmana | Dwara | Mineral (Dhatu) | Even | Monday, Thursday | 2, 7, 9 | North | White, Red, Yellow | Pearl | Chest | Virgo, Scorpio, Capricorn, Pisces, Taurus | Aries, Leo, Sagittarius",
    "Leo | Simha | Sun | The Lion | Fire | White | Fixed | Male | Day | Barren | Kshatriya | Bahya | Vegetable (Moola) | Tall | Sunday, Monday | 1, 4, 5, 9 | East | Orange, Red, Green | Ruby | Heart & Stomach | Libra, Sagittarius, Aquarius, Aries, Gemini | Scorpio, Pisces, Cancer",
    "Virgo | Kanya | Mercury | The Virgin | Earth | Multicolored | Mixed | Female | Day | Barren | Vaisya | Garbha | Animal (Jeeva) | Tall | Wednesday, Friday | 2, 3, 5, 6 | South | Green | Emerald | Abdomen | Scorpio, Capricorn, Pisces, Cancer | Gemini, Aquarius, Libra",
    "Libra | Thula | Venus | The Balance | Air | Black | Movable | Male | Day | Semi-Fruitful | Sudra | Dwara | Mineral (Dhatu) | Tall | Friday, Wednesday, Thursday | 1, 2, 4 | West | White, Green, Yellow | Diamond | Lower Abdomen & Groin | Sagittarius, Aquarius, Aries, Gemini, Leo | Taurus, Virgo, Capricorn",
    "Scorpio | Vrischika | Mars | The Scorpion | Water | Reddish Brown | Fixed | Female | Day | Fruitful | Brahmana | Bahya | Vegetable (Moola) | Tall | Monday, Tuesday, Thursday | 3, 7, 9 | North | Brown, Red, Yellow, White | Coral | External Genitalia | Capricorn, Pisces, Taurus, Cancer, Virgo | Aries, Leo, Sagittarius",
    "Sagittarius | Dhanus | Jupiter | The Archer | Fire | Yellowish brown | Mixed | Male | Night | Semi-Fruitful | Kshatriya | Garbha | Animal (Jeeva) | Even | Sunday, Thursday | 3, 5, 6, 8 | East | Yellow, Gray, Brown | Yellow Sapphire | Thighs | Aquarius, Aries, Gemini, Leo, Libra | Scorpio, Pisces, Cancer",
    "Capricorn | Makara | Saturn | The Crocodile | Earth | Multicolored | Movable | Female | Night | Barren | Vaisya | Dwara | Mineral (Dhatu) | Even | Saturday, Wednesday | 6, 8, 9 | South | Black, Blue | Blue Sapphire | Knees | Pisces, Taurus, Cancer, Virgo, Scorpio | Gemini, Aquarius, Libra",
    "Aquarius | Kumbha | Saturn | The Water Carrier | Air | Deep Brown | Fixed | Male | Day | Semi-Fruitful | Sudra | Bahya | Vegetable (Moola) | Short | Thursday, Friday, Saturday | 2, 3, 7, 9 | West | Blue, Black | Blue Sapphire | Calves | Aquarius, Libra, Gemini | Taurus, Virgo, Capricorn",
    "Pisces | Meena | Jupiter | The Double Fish | Water | Blue | Mixed | Female | Day | Fruitful | Brahmana | Garbha | Animal (Jeeva) | Short | Thursday, Monday, Tuesday | 1, 3, 4 | North | Pink, Cream | Yellow Sapphire | Feet | Taurus, Cancer, Virgo, Scorpio, Capricorn | Aries, Leo, Sagittarius",
};
// RullingDeva | PurposeOfTheDeva | RullingPlanet | AnimalSymbol | Symbol | AstronomicalName | Element | PartOfBody | Nature | Gender | PurposeInLife | Dosha | Temperaments | BestDirection | LuckyGemstone
constexpr std::string_view kNakshatraRows[] = {
    "Ashwini | Ashwina Kumara | Physician of the Demi Gods | Ketu | Horse | Head of a Horse | Beta Arietis | Prithvi (Earth) | Upper Part of Feet | Light / Swift | Male | Dharma | Vata | Deva (Godly) | North-East | Cat's Eye",
    "Bharani | Yamaraja | Punisher of Death | Venus | Elephant | Yoni ( Female Sexual Organ) | 35 Arietis | Prithvi (Earth) | Soles | Ferocious | Male | Artha | Pitta | Manushya (Human) | North-East | Diamond",
    "Krittika | Agni | The Demi God of Fire | Sun | Sheep | A Razor | Eta Tauri | Prithvi (Earth) | Head | Sharp & Soft | Female | Kama | Kapha | Rakshasa (Demon) | Central | Ruby",
    "Rohini | Brahma | Creator of the Universe | Moon | Serpent | A Chariot | Aldebaran | Prithvi (Earth) | Forehead | Fixed | Male | Moksha | Kapha | Manushya (Human) | Central | White Pearl",
    "Mrigasira | Chandra | Moon, Deity of the Mind | Mars | Serpent | Head of a Deer | Lambda Orionis | Prithvi (Earth) | Eye Brows | Soft | Female | Moksha | Pitta | Deva (Godly) | Central | Red Coral",
    "Ardra | Rudra | Shiva, Lord of Destruction & Anger | Rahu | Dog | Precious Stone | Alpha Orionis | Jala (Water) | Eyes | Sharp & Dreadful | Female | Kama | Vata | Manushya (Human) | East | Gomeda",
    "Punarvasu | Aditi | Mother of the Demigods | Jupiter | Cat | A Bow / A House | Beta Geminorium | Jala (Water) | Nose | Mutable | Female | Artha | Vata | Deva (Godly) | East | Yellow Sapphire",
    "Pushya | Brihaspati | Jupiter, Teacher of the Demigods | Saturn | Sheep | A Circle / A Flower/ An Arrow | Delta Cancri | Jala (Water) | Face | Light / Swift | Male | Dharma | Pitta | Deva (Godly) | East | Blue Sapphire",
    "Ashlesha | Naga | The Serpent Demigod | Mercury | Cat | A Serpent | Alpha Hydroe | Jala (Water) | Ears | Sharp & Dreadful | Male | Dharma | Kapha | Rakshasa (Demon) | South-East | Emerald",
    "Magha | Pitara | The Forefathers | Ketu | Rat | A House or a Palaquin | Regulus | Jala (Water) | Lips & Chin | Ferocious | Male | Artha | Kapha | Rakshasa (Demon) | South-East | Cat's Eye",
    "Poorva Phalguni | Bhaga | The Demi God of Lavishness | Venus | Rat | A Fire Place | Delta Leonis | Jala (Water) | Right Hand | Ferocious | Female | Kama | Pitta | Manushya (Human) | South-East | Diamond",
    "Uttara Phalguni | Aryama | Lord of the Manes | Sun | Cow | A Small Bed | Beta Leonis | Tejo (Fire) | Left Hand | Fixed | Male | Moksha | Vata | Manushya (Human) | South | Ruby",
    "Hasta | Aditya | The Sun, Demi God of Light | Moon | Buffalo | The Fist | Delta Corvi | Tejo (Fire) | Fingers | Light / Swift | Female | Moksha | Vata | Deva (Godly) | South | White Pearl",
    "Chitra | Thvasta | Vishwakarma, Architect of the Demigods | Mars | Tiger | A Pearl | Spica Virginis -Vegus | Tejo (Fire) | Neck | Soft | Female | Kama | Pitta | Rakshasa (Demon) | South | Coral",
    "Swati | Vayu | Demi God of Wind | Rahu | Buffalo | A Coral | Arcturus | Tejo (Fire) | Chest | Mutable | Male | Artha | Kapha | Deva (Godly) | South-West | Gomeda",
    "Vishakha | Shakragni | Combination of Indra & Agni | Jupiter | Tiger | A Potter's Wheel | Alpha Libroe | Tejo (Fire) | Breasts | Sharp & Soft | Male | Dharma | Kapha | Rakshasa (Demon) | South-West | Yellow Sapphire",
    "Anuradha | Mitra | Demi God of Brain | Saturn | Hare | A Lotus Flower | Delta Scorpio | Tejo (Fire) | Stomach | Soft | Female | Dharma | Pitta | Deva (Godly) | South-West | Blue Sapphire",
    "Jyeshtha | Indra | Vasava, King of the Demigods | Mercury | Hare | An Umbrella | Antares | Vayu (Air) | Right Side of Trunk | Sharp & Dreadful | Male | Artha | Vata | Rakshasa (Demon) | West | Emerald",
    "Moola | Nirriti | Rakshasa, King of Demons | Ketu | Dog | Tail of a Lion | Lambda Scorpio | Vayu (Air) | Left Side of Trunk | Sharp & Dreadful | Male | Kama | Vata | Rakshasa (Demon) | West | Cat's Eye",
    "Purva Ashadha | Varuna | Demi God of Water | Venus | Monkey | Tusk of an Elephant / A Handfan | Delta Sagittari | Vayu (Air) | Back | Ferocious | Male | Moksha | Pitta | Manushya (Human) | West | Diamond",
    "Uttara Ashadha | Vishwadeva | Demi God of the Stars | Sun | Mongoose | A Small Cot | Sigma Sagittari | Vayu (Air) | Waist | Fixed | Male | Moksha | Kapha | Manushya (Human) | North-West | Ruby",
    "Shravana | Govinda | Lord Vishnu | Moon | Monkey | An Ear /An Arrow / Three Footprints | Alpha Aquiloe | Vayu (Air) | Sex Organs | Mutable | Female | Artha | Kapha | Manushya (Human) | North-West | White Pearl",
    "Dhanistha | Vasu | Deity of the Sun | Mars | Lion | A Musical Drum / A Flute | Beta Delphinum | Akasha (Space) | Anus | Mutable | Female | Dharma | Pitta | Rakshasa (Demon) | North-West | Red Coral",
    "Shatabhisha | Varuna | God of the Rains | Rahu | Horse | Hundred Flowers / A Circle | Lambda Aquarius | Akasha (Space) | Right Thigh | Mutable | Female | Dharma | Vata | Rakshasa (Demon) | North | Gomeda",
    "Poorva Bhadrapada | Ajaekapat | A form of Shiva | Jupiter | Lion | A Sword | Alpha Pegasi | Akasha (Space) | Left Thigh | Ferocious | Male | Artha | Vata | Manushya (Human) | North | Yellow Sapphire",
    "Uttara Bhadrapada | Ahirbudhanya | The Snake that holds the Universe | Saturn | Cow | Twins or the Number Two | Gama Pegasi | Akasha (Space) | Shins | Fixed | Female | Kama | Pitta | Manushya (Human) | North | Blue Sapphire",
    "Revati | Pushan | Demi God for Agriculture | Mercury | Elephant | A Fish | Zeta Piscum | Akasha (Space) | Ankles | Soft | Female | Moksha | Kapha | Deva (Godly) | North-East | Emerald",
};
// clang-format on

std::vector<std::string> Split(std::string_view row) {
  // Splits a row at each " | "; the last cell runs to the end, so "a | b | c" gives three cells
  // and a row without a separator gives one.
  std::vector<std::string> cells;
  std::size_t start = 0;
  while (true) {
    const auto bar = row.find(" | ", start);
    // With npos as the count, substr takes the rest of the row.
    cells.emplace_back(row.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) return cells;
    // Skips the three characters of the separator.
    start = bar + 3;
  }
}

TEST(RashiRecords, ShortFieldsAsPublished) {
  // One row per sign, in the order of kSignNames.
  ASSERT_EQ(std::size(kRashiRows), 12u);
  for (int s = 0; s < 12; ++s) {
    const auto cells = Split(kRashiRows[s]);
    // 22 cells: the English name, which the header leaves out, then its 21 fields.
    ASSERT_EQ(cells.size(), 22u) << kRashiRows[s];
    // The record is looked up by the English name in the first cell.
    const auto record = RashiInfoOf(cells[0]);
    ASSERT_TRUE(record) << cells[0];
    EXPECT_EQ(record->EnglishName, matching::kSignNames[static_cast<std::size_t>(s)]);
    // Listed in the header's column order, so field f is compared with cell f + 1.
    const std::vector<std::string_view> fields = {
        record->VedicName,        record->RullingPlanet,
        record->Symbol,           record->InbornNature,
        record->SignColor,        record->TypeOfSign,
        record->Gender,           record->BestPeriodOfActivity,
        record->Barren,           record->SignCaste,
        record->SignPosition,     record->Constituent,
        record->Physique,         record->LuckyDays,
        record->LuckyNumbers,     record->BestDirection,
        record->LuckyColors,      record->LuckyGemstone,
        record->PartOfTheBody,    record->CompatibleWith,
        record->NotCompatibleWith};
    for (std::size_t f = 0; f < fields.size(); ++f) {
      // Failure messages give the record and the field index, to find the cell.
      EXPECT_EQ(fields[f], cells[f + 1]) << cells[0] << " field " << f;
    }
  }
}

TEST(NakshatraRecords, ShortFieldsAsPublished) {
  // One row per star, in the order of kNakshatraNames.
  ASSERT_EQ(std::size(kNakshatraRows), 27u);
  for (int n = 0; n < 27; ++n) {
    const auto cells = Split(kNakshatraRows[n]);
    // 16 cells: the star's name, then the 15 header fields.
    ASSERT_EQ(cells.size(), 16u) << kNakshatraRows[n];
    const auto record = NakshatraInfoOf(cells[0]);
    ASSERT_TRUE(record) << cells[0];
    // The record must also sit at row n's position in the name list.
    EXPECT_EQ(record->Nakshatra, matching::kNakshatraNames[static_cast<std::size_t>(n)]);
    const std::vector<std::string_view> fields = {
        record->RullingDeva,  record->PurposeOfTheDeva, record->RullingPlanet, record->AnimalSymbol,
        record->Symbol,       record->AstronomicalName, record->Element,       record->PartOfBody,
        record->Nature,       record->Gender,           record->PurposeInLife, record->Dosha,
        record->Temperaments, record->BestDirection,    record->LuckyGemstone};
    for (std::size_t f = 0; f < fields.size(); ++f) {
      EXPECT_EQ(fields[f], cells[f + 1]) << cells[0] << " field " << f;
    }
  }
}

TEST(Records, LookupIsExact) {
  // Lookup is case-sensitive and takes the bare English name only.
  EXPECT_FALSE(RashiInfoOf("capricorn"));
  EXPECT_FALSE(RashiInfoOf("Capricorn (Makara)"));
  // Spot checks of single fields through the lookup by name.
  EXPECT_EQ(RashiInfoOf("Capricorn")->Symbol, "The Crocodile");
  EXPECT_EQ(RashiInfoOf("Scorpio")->VedicName, "Vrischika");
  EXPECT_EQ(RashiInfoOf("Aquarius")->CompatibleWith, "Aquarius, Libra, Gemini");
  EXPECT_EQ(NakshatraInfoOf("Ashlesha")->AstronomicalName, "Alpha Hydroe");
  EXPECT_EQ(NakshatraInfoOf("Krittika")->RullingDeva, "Agni");
  // The record is spelled Poorva Phalguni, and this other spelling finds nothing.
  EXPECT_FALSE(NakshatraInfoOf("Purva Phalguni"));
}

// Facts that tie the records to the Yoni table: the stars sharing an animal
// are exactly the pairs that score 4, and gender decides the diagonal.
TEST(NakshatraRecords, AnimalsAndGenderAgreeWithTheYoniTable) {
  // Counts stars whose animal is Mongoose; exactly one is expected, so by the rule below that star
  // scores 4 with no other.
  int mongoose = 0;
  for (int a = 0; a < 27; ++a) {
    const auto ra = NakshatraInfoAt(a);
    mongoose += ra.AnimalSymbol == "Mongoose";
    for (int b = 0; b < 27; ++b) {
      const auto rb = NakshatraInfoAt(b);
      // Points come back as an optional text, dereferenced here.
      const auto points = *matching::ScoreYoniKuta(ra.Nakshatra, rb.Nakshatra).Points;
      // A star paired with itself scores 2 if its record says Male and 3 otherwise, so gender
      // decides the diagonal.
      if (a == b) {
        EXPECT_EQ(points, ra.Gender == "Male" ? "2" : "3") << ra.Nakshatra;
      } else {
        // Off the diagonal, 4 points appear exactly when the animals match; every ordered pair is
        // tried, so both directions are covered.
        EXPECT_EQ(points == "4", ra.AnimalSymbol == rb.AnimalSymbol)
            << ra.Nakshatra << "-" << rb.Nakshatra;
      }
    }
  }
  EXPECT_EQ(mongoose, 1);
}

// Counts bytes; the check below allows only printable ASCII, so bytes and characters agree.
std::size_t Length(std::string_view text) { return text.size(); }

TEST(Paragraphs, WithinTheirLengthsAndPlainText) {
  // Inclusive length bounds for one field, with the field's name for failure messages.
  struct Range {
    const char* field;
    std::size_t low, high;
  };
  auto check = [](std::string_view owner, const Range& range, std::string_view text,
                  std::set<std::string>& seen) {
    EXPECT_GE(Length(text), range.low) << owner << " " << range.field;
    EXPECT_LE(Length(text), range.high) << owner << " " << range.field;
    // No double spaces and no space at either end.
    EXPECT_EQ(text.find("  "), std::string_view::npos) << owner << " " << range.field;
    EXPECT_NE(text.front(), ' ');
    EXPECT_NE(text.back(), ' ');
    // Only characters from 0x20 to 0x7E pass, which rules out line breaks, tabs and any non-ASCII
    // byte.
    for (unsigned char c : text) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << owner << " " << range.field;
    // seen is shared by every sign and star, so a paragraph repeated under any other record or
    // field fails.
    EXPECT_TRUE(seen.insert(std::string(text)).second) << "repeated paragraph: " << owner;
  };
  // One set for the whole test, filled across both loops.
  std::set<std::string> seen;
  for (int s = 0; s < 12; ++s) {
    const auto r = RashiInfoAt(s);
    // Each sign field has its own range; a sign's Looks, for example, must run 117 to 244
    // characters.
    check(r.EnglishName, {"Looks", 117, 244}, r.Looks, seen);
    check(r.EnglishName, {"Nature", 515, 883}, r.Nature, seen);
    check(r.EnglishName, {"CareerAndFinance", 126, 282}, r.CareerAndFinance, seen);
    check(r.EnglishName, {"LoveAndDomesticLife", 140, 324}, r.LoveAndDomesticLife, seen);
    check(r.EnglishName, {"Health", 81, 166}, r.Health, seen);
  }
  for (int n = 0; n < 27; ++n) {
    const auto r = NakshatraInfoAt(n);
    // Star fields have wider ranges than sign fields; DomesticLife allows as few as 37 characters.
    check(r.Nakshatra, {"GeneralAndPhysicalFeatures", 253, 753}, r.GeneralAndPhysicalFeatures,
          seen);
    check(r.Nakshatra, {"PositiveHumanTraits", 250, 960}, r.PositiveHumanTraits, seen);
    check(r.Nakshatra, {"NegativeHumanTraits", 290, 862}, r.NegativeHumanTraits, seen);
    check(r.Nakshatra, {"BestCareerOptions", 83, 387}, r.BestCareerOptions, seen);
    check(r.Nakshatra, {"DomesticLife", 37, 343}, r.DomesticLife, seen);
    check(r.Nakshatra, {"Health", 44, 291}, r.Health, seen);
  }
}

// Every sign and star has its picture, and each picture is a small SVG of
// the common size.
TEST(Pictures, OnePerNameKeyedByName) {
  // Rooted at GUNAMELA_SOURCE_DIR, so the test reads the pictures where they sit in the source
  // tree.
  const std::filesystem::path pictures =
      std::filesystem::path(GUNAMELA_SOURCE_DIR) / "reference" / "pictures";
  auto check = [&](const char* folder, std::string_view name) {
    // The file name comes from PictureFileName, which is also checked directly below.
    const auto path = pictures / folder / PictureFileName(name);
    std::ifstream in(path);
    // A fatal assertion here leaves only this lambda call; the loop goes on with the next name.
    ASSERT_TRUE(in) << path;
    std::stringstream content;
    content << in.rdbuf();
    const std::string svg = content.str();
    EXPECT_NE(svg.find("<svg"), std::string::npos) << path;
    // Every picture must use the 96 by 96 view box.
    EXPECT_NE(svg.find("viewBox=\"0 0 96 96\""), std::string::npos) << path;
    // A picture must neither embed an image element nor carry text.
    EXPECT_EQ(svg.find("<image"), std::string::npos) << path;
    EXPECT_EQ(svg.find("<text"), std::string::npos) << path;
  };
  // Signs are looked for in the rashi folder and stars in the nakshatra folder.
  for (auto name : matching::kSignNames) check("rashi", name);
  for (auto name : matching::kNakshatraNames) check("nakshatra", name);
  // Spaces become underscores and .svg is added.
  EXPECT_EQ(PictureFileName("Poorva Phalguni"), "Poorva_Phalguni.svg");
  // Each folder must hold exactly as many entries as there are names: 12 for signs and 27 for
  // stars.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures / "rashi"), {}), 12);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures / "nakshatra"), {}), 27);
}

}  // namespace
}  // namespace gunamela::reference
