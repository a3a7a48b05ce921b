// Shifting then unshifting returns every character that survived the shift:
// all codes below 171, in order.
#include <cstdlib>
#include <string>

#include "report/shift_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string survivors;
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) < 171) survivors += c;
  }
  const std::string shifted = gunamela::report::ShiftText(bytes);
  if (shifted.size() != survivors.size()) std::abort();
  if (gunamela::report::UnshiftText(shifted) != survivors) std::abort();
  // And the other way: unshift keeps codes of 85 and above.
  std::string kept;
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 85) kept += c;
  }
  if (gunamela::report::ShiftText(gunamela::report::UnshiftText(bytes)) != kept) std::abort();
  return 0;
}
