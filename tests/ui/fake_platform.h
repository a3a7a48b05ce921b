// A Platform for window tests: records every message, question, dialog and
// web address, and answers from a script. Nothing real is ever opened.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "report/recorded_report.h"
#include "report/sinks.h"
#include "session/platform.h"

namespace gunamela::testing {

class FakePlatform : public session::Platform {
 public:
  // One recorded message or question: its text and icon as passed in.
  struct Message {
    std::string Text;
    session::MessageIcon Icon;
  };

  // The message is recorded before on_message runs, so the callback also finds it as
  // messages.back().
  void ShowMessage(std::string_view text, session::MessageIcon icon) override {
    messages.push_back({std::string(text), icon});
    if (on_message) on_message(messages.back());
  }
  // Answers are taken from the front of yes_no_answers. With the script empty the answer is no,
  // and the question is recorded either way.
  bool AskYesNo(std::string_view text, session::MessageIcon icon) override {
    questions.push_back({std::string(text), icon});
    if (yes_no_answers.empty()) return false;
    const bool answer = yes_no_answers.front();
    yes_no_answers.pop_front();
    return answer;
  }
  bool AskWhichOfTwo(std::string_view text, std::string_view first,
                     std::string_view second) override {
    // With the script empty, the first answer is taken.
    choices.push_back({std::string(text), std::string(first), std::string(second)});
    if (choice_answers.empty()) return true;
    const bool answer = choice_answers.front();
    choice_answers.pop_front();
    return answer;
  }
  // Every request is recorded, whatever the script answers; Next supplies the answer.
  std::optional<std::string> ChooseFileToOpen(const session::FileDialogRequest& request) override {
    open_requests.push_back(request);
    return Next(open_answers);
  }
  std::optional<std::string> ChooseFileToSave(const session::FileDialogRequest& request) override {
    save_requests.push_back(request);
    return Next(save_answers);
  }
  void OpenWebAddress(std::string_view address) override { addresses.emplace_back(address); }
  // The report is kept both as it came and as plain text replayed through a PlainTextSink. This
  // happens even when printer_ready is false and the call reports failure.
  bool PrintReport(const report::RecordedReport& report) override {
    printed_reports.push_back(report);
    report::PlainTextSink text;
    report.ReplayInto(text);
    printed_texts.push_back(text.Text());
    return printer_ready;
  }
  // Returns the today field, which tests may set before acting.
  std::chrono::year_month_day Today() override { return today; }
  // Counts every read, found or not. A missing key reads as an empty string.
  std::string ReadSetting(std::string_view section, std::string_view key) override {
    ++setting_reads;
    const auto found = settings.find(std::string(section) + "/" + std::string(key));
    return found == settings.end() ? std::string() : found->second;
  }
  void WriteSetting(std::string_view section, std::string_view key,
                    std::string_view value) override {
    // Stores under the same "section/key" string that ReadSetting looks up, replacing any earlier
    // value.
    settings[std::string(section) + "/" + std::string(key)] = std::string(value);
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages) texts.push_back(m.Text);
    return texts;
  }

  // What happened.
  std::vector<Message> messages;
  std::vector<Message> questions;
  struct Choice {
    std::string Text;
    std::string First;
    std::string Second;
  };
  std::vector<Choice> choices;  // warnings with two answers
  std::vector<session::FileDialogRequest> open_requests;
  std::vector<session::FileDialogRequest> save_requests;
  std::vector<std::string> addresses;
  std::vector<report::RecordedReport> printed_reports;  // as the printer got them
  std::vector<std::string> printed_texts;               // each one's plain text
  // Raised by each ReadSetting call; nothing in this class resets it.
  int setting_reads = 0;

  // The script. An empty file-dialog script answers "cancel".
  std::deque<bool> yes_no_answers;
  std::deque<bool> choice_answers;  // true takes the first answer, as when empty
  std::deque<std::optional<std::string>> open_answers;
  std::deque<std::optional<std::string>> save_answers;
  std::chrono::year_month_day today{std::chrono::year{2024}, std::chrono::month{5},
                                    std::chrono::day{17}};
  // Keyed by "section/key"; tests fill or inspect it directly.
  std::map<std::string, std::string> settings;
  bool printer_ready = true;  // false: no printer, PrintReport fails

  // Runs while a message is "on screen", before the window goes on.
  std::function<void(const Message&)> on_message;

 private:
  // Takes the front answer off the script. An empty script gives nullopt, just as a scripted
  // nullopt does, and both mean cancel.
  static std::optional<std::string> Next(std::deque<std::optional<std::string>>& answers) {
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace gunamela::testing
