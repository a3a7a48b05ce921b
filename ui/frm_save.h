// The report viewer: the saved edition of one report, with live web
// addresses, and the commands that save the reading, print the report or
// keep it as a PDF or RTF document.
#pragma once

#include <QDialog>
#include <QTextEdit>
#include <optional>
#include <string>
#include <string_view>

#include "pipeline/match.h"
#include "report/report.h"

class QGroupBox;
class QPushButton;

namespace gunamela::session {
class Platform;
}

namespace gunamela::ui {

class LinkLabel;

// A read-only rich-text box whose web addresses are links. Only a left
// button press on a link reports it; the press still reaches the box, so
// selecting text works as anywhere else.
class LinkTextBox : public QTextEdit {
  Q_OBJECT

 public:
  explicit LinkTextBox(QWidget* parent = nullptr);

  // Turns every web address in the text into a link; run after the text
  // has been written.
  void MarkWebAddresses();

 signals:
  void linkPressed(const QString& address);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

class frmSave : public QDialog {
  Q_OBJECT

 public:
  // `result` is the match whose reports the viewer shows and whose reading
  // it saves.
  frmSave(session::Platform& platform, pipeline::MatchResult result, QWidget* parent = nullptr);

  // Writes the saved edition of a report into RTB, replacing what it held.
  void WriteReport(report::ReportKind kind);

  LinkTextBox* RTB = nullptr;
  QPushButton* cmdSave = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdSavePdf = nullptr;
  QPushButton* cmdSaveRtf = nullptr;
  LinkLabel* Label1 = nullptr;
  LinkLabel* Label14 = nullptr;
  QGroupBox* fraFullBrand = nullptr;
  LinkLabel* lblCobrand = nullptr;
  LinkLabel* lblFullBrand = nullptr;

 public slots:
  void cmdSave_Click();
  void cmdPrint_Click();
  void cmdSavePdf_Click();
  void cmdSaveRtf_Click();

 private:
  // The save dialog for one kind of file; none when the person cancels.
  std::optional<std::string> ChooseTarget(std::string_view filter, std::string_view extension);
  // Writes the file whole or not at all; a failure is shown to the person.
  void WriteFile(const std::string& path, std::string_view bytes);
  void OpenPage(std::string_view page_key);

  session::Platform& platform_;
  pipeline::MatchResult result_;
  report::ReportKind kind_ = report::ReportKind::Guna;
};

// `path` with "." + `extension` added when its file name has no extension.
std::string WithDefaultExtension(std::string path, std::string_view extension);

// The message for a file that could not be written.
std::string SaveFailureMessage(std::string_view path, std::string_view reason);

}  // namespace gunamela::ui
