// The input window: the boy's and the girl's birth details, and the
// commands that match them, open a saved reading, look up a place and pick
// a time zone.
#pragma once

#include <QMainWindow>

#include "pipeline/birth_details.h"
#include "pipeline/validation.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace gunamela::session {
class Platform;
struct Session;
}  // namespace gunamela::app

namespace gunamela::ui {

class KeystrokeFilter;
class LinkLabel;
class PanelAtlas;

class frmMain : public QMainWindow {
  Q_OBJECT

 public:
  frmMain(session::Session& session, session::Platform& platform, QWidget* parent = nullptr);

  // One panel's controls; object names carry M (boy) or F (girl) after the
  // type prefix: txtMName, cboFYear, optMNorth, ...
  struct PanelControls {
    QGroupBox* Frame = nullptr;
    QLineEdit* txtName = nullptr;
    QComboBox* cboDate = nullptr;
    QComboBox* cboMonth = nullptr;
    QComboBox* cboYear = nullptr;
    QComboBox* cboHH = nullptr;
    QComboBox* cboMM = nullptr;
    QComboBox* cboSS = nullptr;
    QLineEdit* txtLD = nullptr;
    QLineEdit* txtLM = nullptr;
    QRadioButton* optNorth = nullptr;
    QRadioButton* optSouth = nullptr;
    QLineEdit* txtLoD = nullptr;
    QLineEdit* txtLoM = nullptr;
    QRadioButton* optEast = nullptr;
    QRadioButton* optWest = nullptr;
    QLineEdit* txtZoneHour = nullptr;
    QLineEdit* txtZoneMinute = nullptr;
    QCheckBox* chkDST = nullptr;
    QLineEdit* txtCity = nullptr;
    QLineEdit* txtState = nullptr;
    QLineEdit* txtCountry = nullptr;
    LinkLabel* lblTZHelp = nullptr;
    QPushButton* cmdBrowse = nullptr;
    // The offline atlas: "Find in Atlas" (cmdMaleAtlas, cmdFemaleAtlas) and
    // the note beside the zone fields when the atlas filled them.
    QPushButton* cmdAtlas = nullptr;
    QLabel* lblZoneNote = nullptr;
  };
  const PanelControls& Panel(pipeline::Person who) const;

  // The panel as it stands.
  pipeline::PanelTexts ReadPanel(pipeline::Person who) const;
  // Puts texts, list positions and options into a panel as the program
  // writes them (no keystroke filter).
  void FillPanel(pipeline::Person who, const pipeline::PanelTexts& texts);
  // What the time-zone picker writes.
  void WriteZoneTexts(pipeline::Person who, const QString& hours, const QString& minutes);
  // The panel's atlas: its "Find in Atlas", type-ahead and zone that follows
  // the birth date.
  PanelAtlas& Atlas(pipeline::Person who) const;

 public slots:
  void cmdCalculate_Click();
  void cmdOpen_Click();
  void cmdExit_Click();
  void cmdDonate_Click();
  void cmdMaleBrowse_Click();
  void cmdFemaleBrowse_Click();
  void lblMTZHelp_Click();
  void lblFTZHelp_Click();
  void mnuAbout_Click();

 public:
  // The window's own controls.
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QLabel* Label7 = nullptr;
  QPushButton* cmdCalculate = nullptr;
  QPushButton* cmdOpen = nullptr;
  QPushButton* cmdExit = nullptr;
  QPushButton* cmdDonate = nullptr;
  LinkLabel* Label61 = nullptr;
  LinkLabel* lblFullBrand = nullptr;
  LinkLabel* lblCobrand = nullptr;
  QMenu* mnuFile = nullptr;
  QAction* mnuCalculate = nullptr;
  QAction* mnuFileSep = nullptr;
  QAction* mnuExit = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mnuOnline = nullptr;
  QAction* mnuVisit = nullptr;
  QAction* mnuHelpSep1 = nullptr;
  QAction* mnuUpdate = nullptr;
  QAction* mnuHelpSep2 = nullptr;
  QAction* mnuAbout = nullptr;
  QAction* mnuDonate = nullptr;
  QAction* mnuMakeMoney = nullptr;
  QMenu* mnuSettings = nullptr;
  QAction* mnuPreciseMoon = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateMenus();
  QWidget* CreateContent();
  PanelControls CreatePanel(pipeline::Person who);
  void SetTabOrder();
  void ShowFault(const pipeline::ValidationFault& fault);
  void PlaceLookup(pipeline::Person who);
  void ShowTimeZonePicker(pipeline::Person who);
  void OpenPage(std::string_view page_key);

  session::Session& session_;
  session::Platform& platform_;
  KeystrokeFilter* filter_ = nullptr;
  bool switching_ = false;  // the result window is taking this one's place

  PanelControls boy_;
  PanelControls girl_;
  PanelAtlas* boy_atlas_ = nullptr;
  PanelAtlas* girl_atlas_ = nullptr;
};

}  // namespace gunamela::ui
