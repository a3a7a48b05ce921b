// How the atlas compares place names, and the names its cities have in
// other languages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gunamela::atlas {

// A name as the search compares it: case folded, Latin letters without
// their accents and with special letters written out ("Łódź" and "lodz",
// "Straße" and "strasse" are the same), every letter of other scripts kept as it
// is ("Москва" is "москва", never a row of placeholders).
std::string FoldName(std::string_view text);

// The (message id, text) pairs of a gettext catalogue (.mo file) in either
// byte order; none when the bytes are not one. The views point into `bytes`.
std::vector<std::pair<std::string_view, std::string_view>> CatalogueEntries(std::string_view bytes);

// The folded names in other languages of each city that libgeonames lists,
// by the city's index, other than its own folded name; empty lists when the
// library's data or catalogues cannot be read. `own_names` are the cities'
// names as the library gives them, to check that its data lines up.
std::vector<std::vector<std::string>> OtherNames(const std::vector<std::string>& own_names,
                                                 const std::vector<std::string>& own_folded);

}  // namespace gunamela::atlas
