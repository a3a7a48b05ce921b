// The time-zone picker: a double-click on a named zone takes its hours,
// minutes and direction for the zone fields of the panel that opened it.
#pragma once

#include <QDialog>
#include <optional>

#include "ui/time_zones.h"

class QListWidget;
class QPushButton;

namespace gunamela::session {
struct Session;
}

namespace gunamela::ui {

class frmTimeZone : public QDialog {
  Q_OBJECT

 public:
  // For the panel of session.TimeZoneTarget.
  frmTimeZone(const session::Session& session, QWidget* parent);

  // The zone taken by a double-click; none before that, after "&Quit" or
  // after a double-click with nothing selected.
  const std::optional<ZonePick>& Chosen() const { return chosen_; }

  QListWidget* lstTimeZone = nullptr;
  QPushButton* cmdQuit = nullptr;

 public slots:
  void lstTimeZone_DblClick();
  void cmdQuit_Click();

 private:
  // The selected position, -1 when nothing is selected.
  int SelectedRow() const;

  const session::Session& session_;
  std::optional<ZonePick> chosen_;
};

}  // namespace gunamela::ui
