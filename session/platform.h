// Everything that leaves the process or waits on a person: message boxes,
// questions, file dialogs, the web browser, the printer, the calendar and
// the settings store. The program runs on its Qt implementation; tests hand
// the windows and the commands a recording fake.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "report/recorded_report.h"

namespace gunamela::session {

// Every message box carries this title and an OK button.
inline constexpr std::string_view kMessageTitle = "Gunamela";

enum class MessageIcon { Error, Information };

// Options of a file dialog; combine with |.
enum FileDialogFlags : unsigned {
  kNoFileDialogFlags = 0,
  kFileMustExist = 1U << 0,
  kPathMustExist = 1U << 1,
  kHideReadOnly = 1U << 2,
  kNoReadOnlyReturn = 1U << 3,
  kOverwritePrompt = 1U << 4,
};

struct FileDialogRequest {
  std::string Title;
  std::string Filter;            // in Qt's form: "Gunamela (*.kun)"
  std::string DefaultExtension;  // without the dot: "kun"
  std::string InitialName;
  unsigned Flags = kNoFileDialogFlags;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // A message box titled "Gunamela" with the icon and an OK button.
  virtual void ShowMessage(std::string_view text, MessageIcon icon) = 0;
  // A Yes/No question titled "Gunamela"; true for Yes.
  virtual bool AskYesNo(std::string_view text, MessageIcon icon) = 0;
  // A warning titled "Gunamela" whose two buttons are the two answers; true
  // for the first. A platform without such buttons asks Yes (the first) or No.
  virtual bool AskWhichOfTwo(std::string_view text, std::string_view first,
                             std::string_view second) {
    std::string question(text);
    question.append("\n\nYes: ").append(first).append("\nNo: ").append(second);
    return AskYesNo(question, MessageIcon::Information);
  }

  // The chosen path, or none when the person cancels.
  virtual std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) = 0;

  // Hands a web address to the default browser; nothing is reported back.
  virtual void OpenWebAddress(std::string_view address) = 0;

  // Prints a report, as the report builder wrote it, on the default printer;
  // false when there is none or printing failed.
  virtual bool PrintReport(const report::RecordedReport& report) = 0;

  virtual std::chrono::year_month_day Today() = 0;

  // The per-user settings store. Values are byte strings kept as they are;
  // a missing key reads as the empty text.
  virtual std::string ReadSetting(std::string_view section, std::string_view key) = 0;
  virtual void WriteSetting(std::string_view section, std::string_view key,
                            std::string_view value) = 0;
};

}  // namespace gunamela::session
