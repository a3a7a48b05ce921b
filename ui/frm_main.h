// The input window: the boy's and the girl's birth details, and the
// commands that match them, open a saved reading, look up a place and pick
// a time zone.
#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "pipeline/birth_details.h"
#include "pipeline/validation.h"
#include "session/commands.h"
#include "ui/navigator.h"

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
}  // namespace gunamela::session

namespace gunamela::ui {

class KeystrokeFilter;
class LinkLabel;
class PanelAtlas;
struct ZonePick;

// The entries of a panel's zone direction list, in list order.
struct ZoneDirectionEntry {
  std::string_view text;
  astro::ZoneDirection direction;
};
inline constexpr std::array<ZoneDirectionEntry, 3> kZoneDirections = {{
    {"By longitude", astro::ZoneDirection::FollowLongitude},
    {"Ahead of GMT (+)", astro::ZoneDirection::East},
    {"Behind GMT (\u2212)", astro::ZoneDirection::West},
}};
// The list position of a direction.
int ZoneDirectionIndex(astro::ZoneDirection direction);

class frmMain : public QMainWindow {
  Q_OBJECT

 public:
  frmMain(session::Session& session, session::Platform& platform, Navigator& navigator,
          QWidget* parent = nullptr);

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
    // Which way the zone's clocks differ from Greenwich: "By longitude",
    // "Ahead of GMT (+)" or "Behind GMT (−)".
    QComboBox* cboZoneDirection = nullptr;
    // The zone's abbreviation ("IST") when the atlas filled the zone; it
    // names the zone in the result window and the report.
    QLabel* lblZoneAbbreviation = nullptr;
    QCheckBox* chkDST = nullptr;
    QLineEdit* txtCity = nullptr;
    QLineEdit* txtState = nullptr;
    QLineEdit* txtCountry = nullptr;
    LinkLabel* lblTZHelp = nullptr;
    QPushButton* cmdBrowse = nullptr;
    // The offline atlas: "Find in Atlas" (cmdMaleAtlas, cmdFemaleAtlas), the
    // note beside the zone fields when the atlas filled them, and the
    // warning for a birth time that the clocks skipped or repeated.
    QPushButton* cmdAtlas = nullptr;
    QLabel* lblZoneNote = nullptr;
    QLabel* lblZoneWarning = nullptr;
    // Stores the panel's person in the People library (cmdMaleSave,
    // cmdFemaleSave).
    QPushButton* cmdSave = nullptr;
  };
  const PanelControls& Panel(pipeline::Person who) const;

  // The panel exactly as its controls show it.
  pipeline::PanelTexts ReadPanel(pipeline::Person who) const;
  // Puts texts, list positions and options into a panel as the program
  // writes them (no keystroke filter).
  void FillPanel(pipeline::Person who, const pipeline::PanelTexts& texts);
  // Writes what the time-zone picker chose into a panel's zone fields.
  void WritePickedZone(pipeline::Person who, const ZonePick& pick);
  // The panel's atlas: its "Find in Atlas", type-ahead and zone that follows
  // the birth date.
  PanelAtlas& Atlas(pipeline::Person who) const;

  // Opens a saved reading as the open command does once a file is chosen,
  // and shows its result; a file that is no reading is refused with
  // "Please Check The File.".
  void OpenReadingFile(const std::string& path);
  // Does what the person asked of the People window.
  void ApplyPeopleChoice(const PeopleChoice& choice);
  // The profile a panel's "Save to People" replaces; 0 when it adds one.
  std::int64_t PeopleProfileOf(pipeline::Person who) const;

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
  void mnuPeople_Click();
  void cmdMaleSave_Click();
  void cmdFemaleSave_Click();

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
  QAction* mnuPeople = nullptr;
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
  void ShowOutcome(const session::CalculationOutcome& outcome);
  void PlaceLookup(pipeline::Person who);
  void ShowTimeZonePicker(pipeline::Person who);
  void OpenPage(std::string_view page_key);
  void SaveToPeople(pipeline::Person who);
  void SetPeopleProfile(pipeline::Person who, std::int64_t id, std::string notes);

  session::Session& session_;
  session::Platform& platform_;
  Navigator& navigator_;
  KeystrokeFilter* filter_ = nullptr;

  PanelControls boy_;
  PanelControls girl_;
  PanelAtlas* boy_atlas_ = nullptr;
  PanelAtlas* girl_atlas_ = nullptr;
  // The People profile each panel shows, for "Save to People" to replace.
  struct PeopleProfile {
    std::int64_t id = 0;
    std::string notes;
  };
  PeopleProfile boy_profile_;
  PeopleProfile girl_profile_;
};

}  // namespace gunamela::ui
