// The decisions of the windows, kept out of their slots so that they can be
// read and tested on their own: which page a paging button shows, which
// report a tab has, the detail label texts and the place lookup.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pipeline/birth_details.h"
#include "pipeline/match.h"
#include "pipeline/validation.h"
#include "report/report.h"

namespace gunamela::ui {

// ---- The place lookup ---------------------------------------------------

struct LookupFault {
  std::string_view Message;
  pipeline::PanelField Field;
};

// The first of city, state and country that is exactly empty.
std::optional<LookupFault> CheckPlaceForLookup(std::string_view city, std::string_view state,
                                               std::string_view country);

// city + " " + state + " " + country + " Latitude Longitude", untrimmed.
std::string PlaceSearchText(std::string_view city, std::string_view state,
                            std::string_view country);

// A map search for the text; every byte but A-Z a-z 0-9 - . _ ~ is
// percent-encoded.
std::string MapSearchAddress(std::string_view search_text);

// ---- The result window ---------------------------------------------------

// The four detail labels of one person, as the birth details page shows them.
struct DetailTexts {
  std::string Name;
  std::string DateOfBirth;
  std::string TimeOfBirth;
  std::string PlaceOfBirth;
};
DetailTexts DetailLabelTexts(const pipeline::BirthDetails& details, pipeline::Person who);

// Whether a match was scored from a saved reading: it has no charts.
bool IsFromReading(const pipeline::MatchResult& result);

// What the birth details page says of one person of a match from a saved
// reading, in place of the detail labels: the sign and the star, and that a
// reading holds nothing more.
std::string ReadingOnlyText(const pipeline::MatchResult& result, pipeline::Person who);

enum class Paging { Back, Next };

// The page a paging button on `page` (from 1) shows.
int PageAfter(int page, Paging direction);

// The report of a top tab (from 1); the about tab has none.
std::optional<report::ReportKind> ReportKindOfTab(int tab);

}  // namespace gunamela::ui
