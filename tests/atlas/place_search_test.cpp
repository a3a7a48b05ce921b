// Searching the atlas by names in any script.
#include <gtest/gtest.h>

#include <filesystem>

#include "atlas/atlas.h"
#include "atlas/place_names.h"

namespace gunamela::atlas {
namespace {

TEST(FoldName, LatinLosesAccentsOtherScriptsKeepTheirLetters) {
  struct Case {
    const char* text;
    const char* folded;
  };
  for (const Case& c : {
           Case{"São Paulo", "sao paulo"}, Case{"ŁÓDŹ", "lodz"},
           Case{"Ærøskøbing", "aeroeskoebing"},  // written out as Danes do
           Case{"Straße", "strasse"}, Case{"İstanbul", "istanbul"},
           Case{"Sa\xCC\x83o Paulo", "sao paulo"},  // the accent given as a mark
           Case{"Москва", "москва"}, Case{"МОСКВА", "москва"}, Case{"北京", "北京"},
           Case{"दिल्ली", "दिल्ली"}, Case{"תל אביב", "תל אביב"},
           Case{"Ελλάδα", "ελλάδα"},  // the Greek accent stays: it is not Latin
       }) {
    // The fold of the expected text too, as letters of other scripts come
    // out decomposed ("ά" as "α" and its accent).
    EXPECT_EQ(FoldName(c.text), FoldName(c.folded)) << c.text;
    EXPECT_EQ(FoldName(c.text).find('?'), std::string::npos) << c.text;
  }
  EXPECT_NE(FoldName("Москва"), FoldName("Зуунмод"));
  EXPECT_NE(FoldName("Москва"), FoldName("Кваксоград"));
}

// Short texts are folded a character at a time and others whole; a name
// folds the same either way.
TEST(FoldName, CharacterAtATimeAgreesWithTheWholeFold) {
  constexpr std::string_view kLong = "北";  // three bytes: the whole fold
  for (const char* text :
       {"São Paulo", "ŁÓDŹ", "Ærøskøbing", "Straße", "İSTANBUL", "ŉ", "Москва", "Йошкар-Ола",
        "Ἀθῆναι", "Ελλάδα", "תל אביב", "القاهرة", "Երևան", "Ǆemal", "ﬀ", "Ǉubljana", "Ꭓ"}) {
    EXPECT_EQ(FoldName(std::string(text) + std::string(kLong)), FoldName(text) + std::string(kLong))
        << text;
  }
}

bool HaveCatalogue(const char* language) {
  return std::filesystem::exists(std::string("/usr/share/locale/") + language +
                                 "/LC_MESSAGES/geonames.mo");
}

// Native names come from the languages' catalogues when they are
// installed; without them such a query finds nothing. Never a city that
// merely has letters the fold could not write in ASCII.
TEST(Atlas, NonLatinNamesFindTheirCity) {
  struct Case {
    const char* query;
    const char* language;
    const char* full_name;
  };
  for (const Case& c : {Case{"Москва", "ru", "Moscow, Moscow, Russia"},
                        Case{"北京", "ja", "Beijing, Beijing Municipality, China"},
                        Case{"दिल्ली", "hi", "Delhi, National Capital Territory of Delhi, India"}}) {
    const auto found = FindPlaces(c.query);
    for (const Place& place : found) EXPECT_NE(place.name, "Зуунмод") << c.query;
    if (!HaveCatalogue(c.language)) {
      EXPECT_TRUE(found.empty()) << c.query;
      continue;
    }
    ASSERT_FALSE(found.empty()) << c.query;
    EXPECT_EQ(found.front().FullName(), c.full_name) << c.query;
  }
}

// Seven letters, as many as "Зуунмод" has.
TEST(Atlas, InventedNamesFindNothing) {
  EXPECT_TRUE(FindPlaces("Квакгор").empty());
  EXPECT_TRUE(FindPlacesByFullName("Квакгор").empty());
  EXPECT_TRUE(FindPlaces("Кваксоград").empty());
  EXPECT_TRUE(FindPlacesByFullName("Кваксоград").empty());
  EXPECT_TRUE(FindPlacesByFullName("Кваксоград, Russia").empty());
  EXPECT_TRUE(FindPlaces("北北北北").empty());
}

TEST(Atlas, LatinSearchStillIgnoresAccents) {
  const auto sao = FindPlaces("sao");
  ASSERT_FALSE(sao.empty());
  EXPECT_EQ(sao.front().name, "São Paulo");
  const auto rozas = FindPlaces("rozas");
  ASSERT_FALSE(rozas.empty());
  EXPECT_EQ(rozas.front().name, "Las Rozas de Madrid");
  // The atlas's own name of a Mongolian town is written in Cyrillic.
  const auto zuunmod = FindPlaces("зуунмод");
  ASSERT_EQ(zuunmod.size(), 1u);
  EXPECT_EQ(zuunmod.front().country, "Mongolia");
  // States and countries are compared the same way.
  EXPECT_FALSE(FindPlacesByFullName("Sao Paulo, Sao Paulo, Brazil").empty());
}

TEST(Atlas, FullNamesInOtherScripts) {
  if (!HaveCatalogue("ru")) GTEST_SKIP() << "no Russian catalogue of libgeonames";
  const auto moscow = FindPlacesByFullName("Москва, Russia");
  ASSERT_EQ(moscow.size(), 1u);
  EXPECT_NEAR(moscow.front().latitude, 55.75, 0.05);
  EXPECT_NEAR(moscow.front().longitude, 37.62, 0.05);
  EXPECT_EQ(moscow.front().zone, "Europe/Moscow");
  // A name in another language must be the whole name, not its start.
  EXPECT_TRUE(FindPlacesByFullName("Моск, Russia").empty());
}

// A catalogue of two entries in either byte order, and damaged ones.
TEST(CatalogueEntries, ReadsBothByteOrders) {
  const auto catalogue = [](bool big_endian) {
    std::string bytes;
    const auto put = [&](std::uint32_t value) {
      for (int i = 0; i < 4; ++i) {
        const int shift = big_endian ? 24 - 8 * i : 8 * i;
        bytes += static_cast<char>((value >> shift) & 0xFF);
      }
    };
    // magic, revision, count, ids table, texts table, hash size, hash table
    for (std::uint32_t v : {0x950412deu, 0u, 2u, 28u, 44u, 0u, 60u}) put(v);
    for (std::uint32_t v : {6u, 60u, 7u, 66u}) put(v);   // "524901", "1816670"
    for (std::uint32_t v : {12u, 73u, 9u, 85u}) put(v);  // "Москва", "北京市"
    bytes += "524901";
    bytes += "1816670";
    bytes += "Москва";
    bytes += "北京市";
    return bytes;
  };
  for (bool big_endian : {false, true}) {
    const std::string bytes = catalogue(big_endian);
    const auto entries = CatalogueEntries(bytes);
    ASSERT_EQ(entries.size(), 2u) << big_endian;
    EXPECT_EQ(entries[0].first, "524901");
    EXPECT_EQ(entries[0].second, "Москва");
    EXPECT_EQ(entries[1].first, "1816670");
    EXPECT_EQ(entries[1].second, "北京市");
    for (std::size_t size = 0; size < bytes.size(); ++size) {
      EXPECT_TRUE(CatalogueEntries(bytes.substr(0, size)).empty()) << size;
    }
  }
  EXPECT_TRUE(CatalogueEntries(std::string(64, 'x')).empty());
}

}  // namespace
}  // namespace gunamela::atlas
