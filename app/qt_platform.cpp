#include "app/qt_platform.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QTextDocument>
#include <QUrl>

namespace gunamela::app {

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Settings hold byte strings; Latin-1 keeps every byte 0-255 as one character.
QString Bytes(std::string_view bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QMessageBox::Icon IconOf(MessageIcon icon) {
  return icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information;
}

}  // namespace

QtPlatform::QtPlatform(QString application_name) : application_name_(std::move(application_name)) {
  if (application_name_.isEmpty()) {
    application_name_ = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  }
  if (application_name_.isEmpty()) application_name_ = QStringLiteral("gunamela");
}

void QtPlatform::ShowMessage(std::string_view text, MessageIcon icon) {
  QMessageBox box(IconOf(icon), Utf8(kMessageTitle), Utf8(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

bool QtPlatform::AskYesNo(std::string_view text, MessageIcon icon) {
  QMessageBox box(IconOf(icon), Utf8(kMessageTitle), Utf8(text), QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtPlatform::ChooseFile(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(QApplication::activeWindow(), Utf8(request.Title), Utf8(request.InitialName),
                     Utf8(request.Filter));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode((request.Flags & kFileMustExist) != 0 ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
  if (!request.DefaultExtension.empty()) dialog.setDefaultSuffix(Utf8(request.DefaultExtension));
  if (save && (request.Flags & kOverwritePrompt) == 0) {
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  }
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
  QDesktopServices::openUrl(
      QUrl::fromEncoded(QByteArray(address.data(), static_cast<qsizetype>(address.size()))));
}

bool QtPlatform::PrintDocument(const QTextDocument& document) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return false;
  QPrinter printer(info);
  document.print(&printer);
  return printer.printerState() != QPrinter::Error;
}

std::chrono::year_month_day QtPlatform::Today() {
  const QDate today = QDate::currentDate();
  return std::chrono::year_month_day{std::chrono::year{today.year()},
                                     std::chrono::month{static_cast<unsigned>(today.month())},
                                     std::chrono::day{static_cast<unsigned>(today.day())}};
}

std::string QtPlatform::ReadSetting(std::string_view section, std::string_view key) {
  QSettings settings(QSettings::UserScope, application_name_, application_name_);
  settings.beginGroup(Bytes(section));
  return settings.value(Bytes(key)).toString().toLatin1().toStdString();
}

void QtPlatform::WriteSetting(std::string_view section, std::string_view key,
                              std::string_view value) {
  QSettings settings(QSettings::UserScope, application_name_, application_name_);
  settings.beginGroup(Bytes(section));
  settings.setValue(Bytes(key), Bytes(value));
}

}  // namespace gunamela::app
