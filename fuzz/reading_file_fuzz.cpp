// Any bytes as a reading file: either a reading of four table names, or the
// refusal. A reading that is accepted writes back to bytes that read the same.
#include <cstdlib>

#include "matching/names.h"
#include "pipeline/match.h"
#include "report/reading_file.h"

using namespace gunamela;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto names = report::ParseReadingFile(bytes);
  if (!names) return 0;
  if (!matching::SignIndexOf(names->BoySign) || !matching::SignIndexOf(names->GirlSign) ||
      !matching::NakshatraIndexOf(names->BoyNakshatra) ||
      !matching::NakshatraIndexOf(names->GirlNakshatra)) {
    std::abort();
  }
  for (const auto& degrees : {names->BoyMoonDegrees, names->GirlMoonDegrees}) {
    if (degrees && (*degrees < 0 || *degrees > 29)) std::abort();
  }
  const auto result = pipeline::MatchFromReading(*names);
  if (!result.IsComplete()) std::abort();
  const auto again = report::ParseReadingFile(report::ReadingFileBytes(result));
  if (!again || again->BoySign != names->BoySign || again->GirlNakshatra != names->GirlNakshatra ||
      again->BoyMoonDegrees != names->BoyMoonDegrees ||
      again->GirlMoonDegrees != names->GirlMoonDegrees) {
    std::abort();
  }
  return 0;
}
