// The People window: the persons of the profile library, searchable and
// sortable; adding and editing them in the input window's panels, removing
// them, matching two of them, the ranking of one against the others, and
// importing a CSV or JSON Lines file.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pipeline/birth_details.h"
#include "profiles/library.h"
#include "ui/navigator.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace gunamela::session {
class Platform;
struct Session;
}  // namespace gunamela::session

namespace gunamela::ui {

class RankingTable;

class frmPeople : public QDialog {
  Q_OBJECT

 public:
  // `library_path` is the library to show (empty: the user's own); opening
  // another one writes its path there, so that the rest of the run uses it.
  frmPeople(session::Session& session, session::Platform& platform, std::string& library_path,
            QWidget* parent = nullptr);
  ~frmPeople() override;

  // What the person asked for, once the window was accepted.
  const std::optional<PeopleChoice>& Choice() const { return choice_; }
  // The library shown; none when it could not be opened.
  profiles::Library* Library() { return library_ ? &*library_ : nullptr; }
  // The profile ids of the rows in the order shown.
  std::vector<std::int64_t> ShownIds() const;

 public slots:
  void txtSearch_Change();
  void cmdAddBoy_Click();
  void cmdAddGirl_Click();
  void cmdEdit_Click();
  void cmdRemove_Click();
  void cmdMatch_Click();
  void cmdFindMatches_Click();
  void mnuOpenLibrary_Click();
  void mnuImport_Click();

 public:
  QMenuBar* menu = nullptr;
  QMenu* mnuFile = nullptr;
  QAction* mnuOpenLibrary = nullptr;
  QAction* mnuImport = nullptr;
  QAction* mnuClose = nullptr;
  QTabWidget* TSPeople = nullptr;
  QLineEdit* txtSearch = nullptr;
  QTableWidget* lstPeople = nullptr;
  QLabel* lblLibrary = nullptr;
  QPushButton* cmdAddBoy = nullptr;
  QPushButton* cmdAddGirl = nullptr;
  QPushButton* cmdEdit = nullptr;
  QPushButton* cmdRemove = nullptr;
  QPushButton* cmdMatch = nullptr;
  QPushButton* cmdFindMatches = nullptr;
  QPushButton* cmdClose = nullptr;
  RankingTable* Ranking = nullptr;

 private:
  void OpenLibrary(const std::string& path);
  void Reload();
  std::vector<std::int64_t> SelectedIds() const;
  std::optional<profiles::Profile> ShowProfile(std::int64_t id);
  // The one person selected, or a message asking for one.
  std::optional<profiles::Profile> TheSelectedProfile();
  void AddNew(pipeline::Person who);
  // Both profiles into the panels and a match; the boy first whoever was chosen first.
  void MatchProfiles(std::int64_t first, std::int64_t second);

  session::Session& session_;
  session::Platform& platform_;
  std::string& library_path_;
  std::optional<profiles::Library> library_;
  std::optional<std::int64_t> ranked_id_;
  std::optional<PeopleChoice> choice_;
};

}  // namespace gunamela::ui
