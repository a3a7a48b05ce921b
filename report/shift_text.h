// The program's text shifting for stored readings and settings: every byte
// (a Windows-1252 character code) moved up or down by 85.
#pragma once

#include <string>
#include <string_view>

namespace gunamela::report {

inline constexpr int kShift = 85;

// Each byte plus 85; a byte whose code would pass 255 (171 and above) is
// left out.
std::string ShiftText(std::string_view bytes);

// Each byte minus 85; a byte below 85 is left out.
std::string UnshiftText(std::string_view bytes);

}  // namespace gunamela::report
