/*
 * Runs the update reminder. The last reminder date is kept shifted in settings as YYYY-MM-DD,
 * parsed strictly, and compared with today, and the question is asked only outside 14 days either
 * way.
 */
#include "app/update_reminder.h"

#include <cstdio>

#include "report/shift_text.h"
#include "session/platform.h"
#include "session/web_pages.h"

namespace gunamela::app {

namespace {

constexpr int kQuietDays = 14;

// Accepts only ASCII digits, with no sign; empty text gives none.
std::optional<int> Digits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string DateText(std::chrono::year_month_day date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::optional<std::chrono::year_month_day> ParseDateText(std::string_view text) {
  // A date with a one-digit month or day fails the length check here.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = Digits(text.substr(0, 4));
  const auto month = Digits(text.substr(5, 2));
  const auto day = Digits(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{*year},
                                         std::chrono::month{static_cast<unsigned>(*month)},
                                         std::chrono::day{static_cast<unsigned>(*day)}};
  // Rejects well-formed but impossible dates, such as the 31st of a 30-day month.
  if (!date.ok()) return std::nullopt;
  return date;
}

ReminderDecision DecideReminder(std::string_view stored, std::chrono::year_month_day today) {
  if (stored.empty()) return {.Ask = false, .StoreToday = true};
  const auto last = ParseDateText(stored);
  if (!last) return {};
  // Negative when the last reminder lies in the past: 20 days ago gives -20 and asks, while 10
  // days ago gives -10 and stays quiet.
  const auto days = (std::chrono::sys_days{*last} - std::chrono::sys_days{today}).count();
  if (days >= -kQuietDays && days <= kQuietDays) return {};
  return {.Ask = true, .StoreToday = true};
}

void UpdateReminder(session::Platform& platform) {
  const std::string key = report::ShiftText(kLastReminderKey);
  const std::string stored = report::UnshiftText(platform.ReadSetting(kSettingsSection, key));
  const std::chrono::year_month_day today = platform.Today();
  const ReminderDecision decision = DecideReminder(stored, today);
  const bool yes =
      decision.Ask && platform.AskYesNo(kUpdateQuestion, session::MessageIcon::Information);
  if (decision.StoreToday) {
    // Today is written before any page opens, whatever the answer.
    platform.WriteSetting(kSettingsSection, key, report::ShiftText(DateText(today)));
  }
  if (yes) session::OpenWebPage(platform, session::pages::kDownload);
}

}  // namespace gunamela::app
