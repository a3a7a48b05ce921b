// The atlas window: the places of the offline atlas whose name starts with
// what is typed, largest first; OK (or a double-click) takes the selected one.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "atlas/atlas.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace gunamela::ui {

class frmAtlas : public QDialog {
  Q_OBJECT

 public:
  // Opens on the places named `query`, the one that best fits the typed
  // state and country selected.
  frmAtlas(const QString& query, const std::string& state, const std::string& country,
           QWidget* parent = nullptr);

  // The place taken with OK; none before that or after Cancel.
  const std::optional<atlas::Place>& Chosen() const { return chosen_; }
  // The places listed, row by row.
  const std::vector<atlas::Place>& Places() const { return places_; }
  // Selects a row (from 0) as a click does.
  void SelectRow(int row);

  QLineEdit* txtSearch = nullptr;
  QTableWidget* lstPlaces = nullptr;
  QLabel* lblStatus = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdCancel = nullptr;

 public slots:
  void txtSearch_Change();
  void lstPlaces_SelectionChange();
  void lstPlaces_DblClick();
  void cmdOK_Click();
  void cmdCancel_Click();

 private:
  int SelectedRow() const;

  std::string state_;
  std::string country_;
  std::vector<atlas::Place> places_;
  std::optional<atlas::Place> chosen_;
};

}  // namespace gunamela::ui
