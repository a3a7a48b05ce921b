// The time-zone picker's catalogue: 71 named zones in list order, each with
// the correction from local time to Greenwich time, from which the picker
// writes a panel's zone fields. The values are never read out of the texts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "astro/ephemeris.h"

namespace gunamela::ui {

struct TimeZoneEntry {
  std::string_view ListText;
  std::int16_t Hours;    // the offset's whole hours, sign reversed
  std::int16_t Minutes;  // 30 with the hours' sign for a half hour, else 0
};

// clang-format off
inline constexpr auto kTimeZones = std::to_array<TimeZoneEntry>({
    {"Alaska/Hawaii Daylight Time,AHDT,-9.0",         9,   0},
    {"Alaska/Hawaii Standard Time,AHST,-10.0",       10,   0},
    {"Alaska/Hawaii War Time,AHWT,-9.0",              9,   0},
    {"Atlantic Standard Time,AST,-4.0",               4,   0},
    {"Atlantic War Time,AWT,-3.0",                    3,   0},
    {"Australian Central Daylight Time,ACDT,+10.5", -10, -30},
    {"Australian Central Standard Time,ACST,+9.5",   -9, -30},
    {"Australian Eastern Daylight Time,AEDT,+11.0", -11,   0},
    {"Australian Eastern Standard Time,AEST,+10.0", -10,   0},
    {"Australian Western Daylight Time,AWDT,+9.0",   -9,   0},
    {"Australian Western Standard Time,AWST,+8.0",   -8,   0},
    {"Azores Time, AT, -2.0",                         2,   0},
    {"Baghdad Time, BAT, +3.0",                      -3,   0},
    {"Bering Standard Time,BET,-11.0",               11,   0},
    {"Brazil Zone 2,BZT2,-3.0",                       3,   0},
    {"British Double Summer Time,BDST,+2.0",         -2,   0},
    {"British Summer Time,BST,+1.0",                 -1,   0},
    {"British War Time,BWT,+2.0",                    -2,   0},
    {"Central Daylight Time,CDT,-5.0",                5,   0},
    {"Central European Daylight,CED,+2.0",           -2,   0},
    {"Central European Time,CET,+1.0",               -1,   0},
    {"Central Standard Time,CST,-6.0",                6,   0},
    {"Central War Time,CWT,-5.0",                     5,   0},
    {"China Coast Time,CCT,+8.0",                    -8,   0},
    {"Eastern Daylight Time,EDT,-4.0",                4,   0},
    {"Eastern European Daylight Time,EED,+3.0",      -3,   0},
    {"Eastern European Time,EET,+2.0",               -2,   0},
    {"Eastern Standard Time,EST,-5.0",                5,   0},
    {"Eastern War Time,EWT,-4.0",                     4,   0},
    {"Greenwich Mean Time,GMT,0.0",                   0,   0},
    {"Guam Standard Time,GST,+10.0",                -10,   0},
    {"Hawaiian Daylight Time,HDT,-9.5",               9,  30},
    {"Hawaiian Standard Time,HST,-10.5",             10,  30},
    {"Hawaiian War Time,HWT,-9.5",                    9,  30},
    {"Indian Time, IST, +5.3",                       -5, -30},
    {"Int'l Date Line East,IDLE,+12.0",             -12,   0},
    {"Int'l Date Line West,IDLW,-12.0",              12,   0},
    {"Iran Time, IT, +3.5",                          -3, -30},
    {"Japan Standard Time,JST,+9.0",                 -9,   0},
    {"Java Time, JT, +7.5",                          -7, -30},
    {"Middle European Daylight Time,MED,+2.0",       -2,   0},
    {"Middle European Time,MET,+1.0",                -1,   0},
    {"Moluccas Time, MT, +8.5",                      -8, -30},
    {"Mountain Daylight Time,MDT,-6.0",               6,   0},
    {"Mountain Standard Time,MST,-7.0",               7,   0},
    {"Mountain War Time,MWT,-6.0",                    6,   0},
    {"New Zealand Std Summer Time,NZST,+13.0",      -13,   0},
    {"New Zealand Std Time,NZT,+12.0",              -12,   0},
    {"New Zealand Summer Time,NZS,+12.5",           -12, -30},
    {"New Zealand Time,NZ,+11.5",                   -11, -30},
    {"Newfoundland Standard Time,NST,-3.5",           3,  30},
    {"Nome Time, NT, -11.0",                         11,   0},
    {"North Sumatra Time,NST,+6.5",                  -6, -30},
    {"Pacific Daylight Time,PDT,-7.0",                7,   0},
    {"Pacific Standard Time,PST,-8.0",                8,   0},
    {"Pacific War Time,PWT,-7.0",                     7,   0},
    {"South Australia Daylight Time,SAD,+10.5",     -10, -30},
    {"South Australia Daylight Time,SDT,+10.5",     -10, -30},
    {"South Australia Standard Time,SAST,+9.5",      -9, -30},
    {"South Australia Standard Time,SAT,+9.5",       -9, -30},
    {"South Sumatra Time,SST,+7.0",                  -7,   0},
    {"Universal Time, UT, 0.0",                       0,   0},
    {"USSR Zone 10,UZ10,+11.0",                     -11,   0},
    {"USSR Zone 3,USZ3,+4.0",                        -4,   0},
    {"USSR Zone 4,USZ4,+5.0",                        -5,   0},
    {"USSR Zone 5,USZ5,+6.0",                        -6,   0},
    {"USSR Zone 6,USZ6,+7.0",                        -7,   0},
    {"West Africa Time,WAT,-1.0",                     1,   0},
    {"Yukon Daylight Time,YDT,-8.0",                  8,   0},
    {"Yukon Standard Time,YST,-9.0",                  9,   0},
    {"Yukon War Time,YWT,-8.0",                       8,   0},
});
// clang-format on

static_assert(kTimeZones.size() == 71);

namespace detail {

// The offset at the end of a list text ("+5.3", "-10.5", "0.0") turned into
// the written values, to check each row against its own text. ".3" and ".5"
// both mean half an hour.
constexpr bool RowAgreesWithItsText(const TimeZoneEntry& row) {
  const std::string_view text = row.ListText;
  std::size_t i = text.rfind(',') + 1;
  while (text[i] == ' ') ++i;
  int sign = 1;
  if (text[i] == '+' || text[i] == '-') sign = text[i++] == '-' ? -1 : 1;
  int whole = 0;
  while (text[i] != '.') whole = whole * 10 + (text[i++] - '0');
  const char fraction = text[i + 1];
  const int hours = -sign * whole;
  const int minutes = fraction == '0' ? 0 : -sign * 30;
  return row.Hours == hours && row.Minutes == minutes;
}

}  // namespace detail

static_assert([] {
  for (const auto& row : kTimeZones) {
    if (!detail::RowAgreesWithItsText(row)) return false;
  }
  return true;
}());

// What the picker writes for catalogue row `row`: the magnitudes of the
// hours and minutes ("5", "30") and the zone's direction. A negative value
// in the catalogue is a zone ahead of Greenwich (its clocks show a later
// time), a positive one a zone behind it; a zero offset leaves the
// direction to the longitude, where it changes nothing. None for a
// position outside the list, as when nothing is selected.
struct ZonePick {
  std::string Hours;
  std::string Minutes;
  astro::ZoneDirection Direction = astro::ZoneDirection::FollowLongitude;
};
inline std::optional<ZonePick> ZonePickAt(int row) {
  if (row < 0 || row >= static_cast<int>(kTimeZones.size())) return std::nullopt;
  const auto& entry = kTimeZones[static_cast<std::size_t>(row)];
  const int hours = entry.Hours < 0 ? -entry.Hours : entry.Hours;
  const int minutes = entry.Minutes < 0 ? -entry.Minutes : entry.Minutes;
  ZonePick pick{std::to_string(hours), std::to_string(minutes),
                astro::ZoneDirection::FollowLongitude};
  if (entry.Hours < 0 || entry.Minutes < 0) pick.Direction = astro::ZoneDirection::East;
  if (entry.Hours > 0 || entry.Minutes > 0) pick.Direction = astro::ZoneDirection::West;
  return pick;
}

}  // namespace gunamela::ui
