// gunamela-cli: the matching engine without windows, for scripts and checks.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "pipeline/birth_details.h"

namespace gunamela::cli {

// Runs the command line; output goes to `out`, one-line errors to `err`.
// Returns 0 on success and 2 on bad input or a failed command.
int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// A person's birth details in the command line's text forms, as found in a
// couple file: date "YYYY-MM-DD", time "HH:MM[:SS]", latitude "DD:MM{N|S}",
// longitude "DDD:MM{E|W}", zone "HH:MM" (its direction then follows the
// longitude, as in the input window), "+HH:MM" or "-HH:MM" (ahead of or
// behind Greenwich), or "auto" (from the place's time zone at the birth date
// and time). `place` ("City, State, Country") is looked up in the atlas and
// fills what is not given; `resolve` ("earlier" or "later") chooses a
// reading of a local time that a clock change skipped or repeated.
struct PersonTexts {
  std::string name, date, time, latitude, longitude, zone, city, state, country;
  bool dst = false;
  std::string place, resolve;
};

// The panel a person's texts fill, or the reason they cannot fill one.
// Empty texts leave their fields empty, so that validation names them as
// the input window would.
struct PanelOrError {
  pipeline::PanelTexts panel;
  std::string error;
  std::string zone_name;                  // the IANA zone, when resolved from the atlas
  std::optional<int> utc_offset_minutes;  // east positive, when resolved
  // The atlas place a `place` text named: the one taken (the largest) and
  // how many places fit the text.
  std::string place_taken;
  std::size_t place_matches = 0;
  std::string place_zone;
};
PanelOrError PanelFromTexts(const PersonTexts& person);

}  // namespace gunamela::cli
