// The Platform on Qt: QMessageBox, QFileDialog, QDesktopServices, the
// default QPrinter, the system clock and QSettings.
#pragma once

#include <QString>
#include <memory>

#include "session/platform.h"

class QMessageBox;
class QWidget;

namespace gunamela::app {

using session::FileDialogRequest;
using session::MessageIcon;

// The box ShowMessage (or, with `yes_no`, AskYesNo) shows, not yet shown.
std::unique_ptr<QMessageBox> NewMessageBox(std::string_view text, MessageIcon icon, bool yes_no,
                                           QWidget* parent);

// The warning AskWhichOfTwo shows, not yet shown: the first button is the
// default one, and Escape takes it too.
std::unique_ptr<QMessageBox> NewChoiceBox(std::string_view text, std::string_view first,
                                          std::string_view second, QWidget* parent);

class QtPlatform : public session::Platform {
 public:
  // Settings are kept per user under `application_name`; by default the
  // name of the program's executable file.
  explicit QtPlatform(QString application_name = QString());

  void ShowMessage(std::string_view text, MessageIcon icon) override;
  bool AskYesNo(std::string_view text, MessageIcon icon) override;
  bool AskWhichOfTwo(std::string_view text, std::string_view first,
                     std::string_view second) override;
  std::optional<std::string> ChooseFileToOpen(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseFileToSave(const FileDialogRequest& request) override;
  void OpenWebAddress(std::string_view address) override;
  bool PrintReport(const report::RecordedReport& report) override;
  std::chrono::year_month_day Today() override;
  std::string ReadSetting(std::string_view section, std::string_view key) override;
  void WriteSetting(std::string_view section, std::string_view key,
                    std::string_view value) override;

 private:
  std::optional<std::string> ChooseFile(const FileDialogRequest& request, bool save);

  QString application_name_;
};

}  // namespace gunamela::app
