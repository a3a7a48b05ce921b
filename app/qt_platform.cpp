/*
 * Implements the session's Platform with Qt widgets and services. Message and choice boxes come
 * from two factory functions that the screenshot tour also uses, and each dialog is parented to
 * whichever window is active. Opening and saving share one file-dialog path that differs only in
 * accept mode and flags. Printing replays a recorded report into a text document before sending it
 * to the default printer. Settings are read and written per user through QSettings under the
 * application name, with sections, keys and values passed through the Windows-1252 conversion.
 */
#include "app/qt_platform.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QTextDocument>
#include <QUrl>

#include "app/windows_1252.h"
#include "ui/look.h"
#include "ui/qt_rich_text_sink.h"

namespace gunamela::app {

namespace {

// The size is passed explicitly, so the view needs no terminating null.
QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Settings hold byte strings of the Windows-1252 page; each byte 0-255 is
// one character and comes back as the same byte.
QString Bytes(std::string_view bytes) { return FromWindows1252(bytes); }

// Only Error maps to Critical; any other icon shows as Information.
QMessageBox::Icon IconOf(MessageIcon icon) {
  return icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information;
}

}  // namespace

// Falls back from the given name to the executable's base name, then to a fixed name when both are
// empty.
QtPlatform::QtPlatform(QString application_name) : application_name_(std::move(application_name)) {
  if (application_name_.isEmpty()) {
    application_name_ = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  }
  if (application_name_.isEmpty()) application_name_ = QStringLiteral("gunamela");
}

std::unique_ptr<QMessageBox> NewMessageBox(std::string_view text, MessageIcon icon, bool yes_no,
                                           QWidget* parent) {
  // A CR alone ends a line in the program's texts.
  QString shown = Utf8(text);
  // Pairs must be replaced before lone CRs, or "a\r\nb" would show two line breaks instead of one.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return std::make_unique<QMessageBox>(
      IconOf(icon), Utf8(session::kMessageTitle), shown,
      yes_no ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
}

std::unique_ptr<QMessageBox> NewChoiceBox(std::string_view text, std::string_view first,
                                          std::string_view second, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, Utf8(session::kMessageTitle),
                                           Utf8(text), QMessageBox::NoButton, parent);
  // The roles only place the buttons; the answer is read by comparing the clicked button in
  // AskWhichOfTwo.
  QPushButton* first_button = box->addButton(Utf8(first), QMessageBox::AcceptRole);
  box->addButton(Utf8(second), QMessageBox::RejectRole);
  box->setDefaultButton(first_button);
  box->setEscapeButton(first_button);
  return box;
}

void QtPlatform::ShowMessage(std::string_view text, MessageIcon icon) {
  NewMessageBox(text, icon, false, QApplication::activeWindow())->exec();
}

bool QtPlatform::AskYesNo(std::string_view text, MessageIcon icon) {
  return NewMessageBox(text, icon, true, QApplication::activeWindow())->exec() == QMessageBox::Yes;
}

bool QtPlatform::AskWhichOfTwo(std::string_view text, std::string_view first,
                               std::string_view second) {
  const auto box = NewChoiceBox(text, first, second, QApplication::activeWindow());
  box->exec();
  // True for the first button, which Escape also triggers; false for the second.
  return box->clickedButton() == box->defaultButton();
}

std::optional<std::string> QtPlatform::ChooseFile(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(QApplication::activeWindow(), Utf8(request.Title), Utf8(request.InitialName),
                     Utf8(request.Filter));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Without kFileMustExist, any typed name is accepted, including one that does not exist yet.
  dialog.setFileMode((request.Flags & session::kFileMustExist) != 0 ? QFileDialog::ExistingFile
                                                                    : QFileDialog::AnyFile);
  if (!request.DefaultExtension.empty()) dialog.setDefaultSuffix(Utf8(request.DefaultExtension));
  // Qt confirms overwrites by default, so the prompt is switched off unless the request asks for
  // it.
  if (save && (request.Flags & session::kOverwritePrompt) == 0) {
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  }
  // A cancelled dialog or an empty selection gives none; otherwise only the first chosen file is
  // returned.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.first().toStdString();
}

std::optional<std::string> QtPlatform::ChooseFileToOpen(const FileDialogRequest& request) {
  return ChooseFile(request, false);
}

std::optional<std::string> QtPlatform::ChooseFileToSave(const FileDialogRequest& request) {
  return ChooseFile(request, true);
}

void QtPlatform::OpenWebAddress(std::string_view address) {
  // The bytes are taken as an already encoded address and are not escaped again.
  QDesktopServices::openUrl(
      QUrl::fromEncoded(QByteArray(address.data(), static_cast<qsizetype>(address.size()))));
}

bool QtPlatform::PrintReport(const report::RecordedReport& report) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  // With no default printer, nothing is printed and the call reports failure.
  if (info.isNull()) return false;
  // The report goes onto the page as the viewer shows it.
  QTextDocument document;
  document.setDefaultFont(ui::WindowFont());
  ui::QtRichTextSink sink(&document);
  report.ReplayInto(sink);
  QPrinter printer(info, QPrinter::HighResolution);
  document.print(&printer);
  // Success is judged by the printer's state once printing has finished.
  return printer.printerState() != QPrinter::Error;
}

std::chrono::year_month_day QtPlatform::Today() {
  const QDate today = QDate::currentDate();
  return std::chrono::year_month_day{std::chrono::year{today.year()},
                                     std::chrono::month{static_cast<unsigned>(today.month())},
                                     std::chrono::day{static_cast<unsigned>(today.day())}};
}

std::string QtPlatform::ReadSetting(std::string_view section, std::string_view key) {
  // A fresh QSettings object per call, with the application name as both organization and
  // application; a missing key reads as an empty QString.
  QSettings settings(QSettings::UserScope, application_name_, application_name_);
  settings.beginGroup(Bytes(section));
  return ToWindows1252(settings.value(Bytes(key)).toString());
}

void QtPlatform::WriteSetting(std::string_view section, std::string_view key,
                              std::string_view value) {
  QSettings settings(QSettings::UserScope, application_name_, application_name_);
  settings.beginGroup(Bytes(section));
  // QSettings writes the value back to storage when it is destroyed at the end of this scope.
  settings.setValue(Bytes(key), Bytes(value));
}

}  // namespace gunamela::app
