// The reminder, every two weeks or so, to look for a newer version of the
// program, and the one date the program keeps between runs for it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace gunamela::session {
class Platform;
struct Session;
}  // namespace gunamela::session

namespace gunamela::app {

// Where the date of the last reminder is kept: the key and the value pass
// through ShiftText on their way into the store.
inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kLastReminderKey = "Duration";

inline constexpr std::string_view kUpdateQuestion =
    "There maybe an update to this software available\rDo you want to check for an update?";

// Dates are kept as "YYYY-MM-DD".
std::string DateText(std::chrono::year_month_day date);
// None unless the text is a real date in that form.
std::optional<std::chrono::year_month_day> ParseDateText(std::string_view text);

struct ReminderDecision {
  bool Ask = false;         // show the update question
  bool StoreToday = false;  // keep today as the date of the last reminder
  friend bool operator==(const ReminderDecision&, const ReminderDecision&) = default;
};

// What the reminder does with the stored date (unshifted) on `today`:
// nothing stored yet keeps today without asking; a date that cannot be read
// is left alone; a date more than 14 days before or after today asks, and
// today is kept whatever the answer.
ReminderDecision DecideReminder(std::string_view stored, std::chrono::year_month_day today);

// Runs the reminder through the platform: reads the stored date, asks when
// it is time, keeps today, and opens the download page on Yes.
void UpdateReminder(session::Platform& platform);

}  // namespace gunamela::app
