// The time-zone picker: a double-click on a named zone writes its hours and
// minutes into the zone fields of the panel that opened it.
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace gunamela::session {
struct Session;
}

namespace gunamela::ui {

class frmMain;

class frmTimeZone : public QDialog {
  Q_OBJECT

 public:
  // Writes into the panel of session.TimeZoneTarget on `input`.
  frmTimeZone(const session::Session& session, frmMain& input);

  QListWidget* lstTimeZone = nullptr;
  QPushButton* cmdQuit = nullptr;

 public slots:
  void lstTimeZone_DblClick();
  void cmdQuit_Click();

 private:
  // The selected position, -1 when nothing is selected.
  int SelectedRow() const;

  const session::Session& session_;
  frmMain& input_;
};

}  // namespace gunamela::ui
