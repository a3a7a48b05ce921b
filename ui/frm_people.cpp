/*
 * A modal dialog over a people library: it lists the stored profiles, filters them by name, and
 * turns the selected rows into a choice for the input window or a ranking on its Matches tab.
 * OpenLibrary keeps the opened library in library_ and then calls Reload, which rebuilds the table
 * from library_->List. Each row's Name item carries the profile id, and every command finds its
 * profiles through that id. Add, Edit and Match write choice_ and close with accept(). ranked_id_
 * holds the person whose ranking the Matches tab shows, and the tab is disabled whenever it is
 * cleared.
 */
#include "ui/frm_people.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "matching/names.h"
#include "profiles/exchange.h"
#include "profiles/rank.h"
#include "session/panel_fields.h"
#include "session/people.h"
#include "session/platform.h"
#include "session/session.h"
#include "ui/help_menu.h"
#include "ui/look.h"
#include "ui/ranking_table.h"

namespace gunamela::ui {

using pipeline::Person;

namespace {

// Column positions in lstPeople. kColumns is their count and sizes the table, and the order must
// follow the header labels set in the constructor.
enum Column { kName, kGender, kBorn, kTime, kPlace, kSign, kNakshatra, kColumns };

// The most faults of an import a message lists; the rest are counted.
constexpr std::size_t kListedErrors = 15;

// Items are selectable and enabled but not editable, so the table only displays what the library
// holds.
QTableWidgetItem* Item(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

// Joins the non-empty parts of city, state and country with ", ". For example, "Pune", "" and
// "India" give "Pune, India". When all three are empty, the single place field is used instead.
QString PlaceOf(const profiles::PersonFields& person) {
  QStringList parts;
  for (const std::string* part : {&person.city, &person.state, &person.country}) {
    if (!part->empty()) parts << ToQt(*part);
  }
  return parts.isEmpty() ? ToQt(person.place) : parts.join(QStringLiteral(", "));
}

}  // namespace

// library_path_ is a reference to the caller's string, so choosing another library from the menu
// changes it for the caller as well.
frmPeople::frmPeople(session::Session& session, session::Platform& platform,
                     std::string& library_path, QWidget* parent)
    : QDialog(parent), session_(session), platform_(platform), library_path_(library_path) {
  setObjectName(QStringLiteral("frmPeople"));
  setWindowTitle(QStringLiteral("People"));
  ApplyLook(this);
  setModal(true);

  menu = new QMenuBar(this);
  mnuFile = menu->addMenu(QStringLiteral("&File"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  mnuOpenLibrary =
      AddMenuAction(mnuFile, QStringLiteral("mnuOpenLibrary"), QStringLiteral("Open &Library..."));
  mnuImport = AddMenuAction(mnuFile, QStringLiteral("mnuImport"), QStringLiteral("&Import..."));
  mnuFile->addSeparator();
  mnuClose = AddMenuAction(mnuFile, QStringLiteral("mnuClose"), QStringLiteral("&Close"));

  TSPeople = new QTabWidget(this);
  TSPeople->setObjectName(QStringLiteral("TSPeople"));

  auto* people = new QWidget(TSPeople);
  txtSearch = new QLineEdit(people);
  txtSearch->setObjectName(QStringLiteral("txtSearch"));
  txtSearch->setPlaceholderText(QStringLiteral("Search by name"));
  txtSearch->setClearButtonEnabled(true);
  auto* search_label = new QLabel(QStringLiteral("&Search:"), people);
  search_label->setBuddy(txtSearch);
  // Starts with no rows; Reload sets the count from the listing.
  lstPeople = new QTableWidget(0, kColumns, people);
  lstPeople->setObjectName(QStringLiteral("lstPeople"));
  lstPeople->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Gender"),
                                        QStringLiteral("Date of Birth"), QStringLiteral("Time"),
                                        QStringLiteral("Place"), QStringLiteral("Moon Sign"),
                                        QStringLiteral("Nakshatra")});
  lstPeople->setSelectionBehavior(QAbstractItemView::SelectRows);
  lstPeople->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstPeople->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstPeople->verticalHeader()->setVisible(false);
  lstPeople->horizontalHeader()->setStretchLastSection(false);
  lstPeople->setAlternatingRowColors(true);
  lstPeople->setSortingEnabled(true);
  // Name ascending is the starting order; Reload keeps whatever column the user sorts by
  // afterwards.
  lstPeople->sortItems(kName, Qt::AscendingOrder);

  // autoDefault is off, so Enter in the search box does not press the first button.
  auto button = [this](const QString& name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
  };
  cmdAddBoy = button(QStringLiteral("cmdAddBoy"), QStringLiteral("Add &Boy"));
  cmdAddGirl = button(QStringLiteral("cmdAddGirl"), QStringLiteral("Add &Girl"));
  cmdEdit = button(QStringLiteral("cmdEdit"), QStringLiteral("&Edit"));
  cmdRemove = button(QStringLiteral("cmdRemove"), QStringLiteral("&Remove"));
  cmdMatch = button(QStringLiteral("cmdMatch"), QStringLiteral("&Match These Two"));
  cmdFindMatches = button(QStringLiteral("cmdFindMatches"), QStringLiteral("&Find Matches"));
  cmdClose = button(QStringLiteral("cmdClose"), QStringLiteral("Close"));
  cmdMatch->setToolTip(QStringLiteral("Select one boy and one girl, then match them"));
  cmdFindMatches->setToolTip(
      QStringLiteral("Rank everyone of the other gender against the selected person"));

  auto* search_row = new QHBoxLayout;
  search_row->addWidget(search_label);
  search_row->addWidget(txtSearch, 1);
  auto* people_commands = new QHBoxLayout;
  for (QPushButton* b : {cmdAddBoy, cmdAddGirl, cmdEdit, cmdRemove}) people_commands->addWidget(b);
  people_commands->addStretch(1);
  people_commands->addWidget(cmdMatch);
  people_commands->addWidget(cmdFindMatches);
  auto* people_layout = new QVBoxLayout(people);
  people_layout->addLayout(search_row);
  people_layout->addWidget(lstPeople, 1);
  people_layout->addLayout(people_commands);
  TSPeople->addTab(people, QStringLiteral("People"));

  Ranking = new RankingTable(platform_, TSPeople);
  auto* matches = new QWidget(TSPeople);
  auto* matches_layout = new QVBoxLayout(matches);
  matches_layout->addWidget(Ranking);
  TSPeople->addTab(matches, QStringLiteral("Matches"));
  // Tab 1 (Matches) stays disabled until Find Matches fills it.
  TSPeople->setTabEnabled(1, false);

  lblLibrary = new QLabel(this);
  lblLibrary->setObjectName(QStringLiteral("lblLibrary"));
  lblLibrary->setStyleSheet(QStringLiteral("color: #5a4a3a;"));
  lblLibrary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblLibrary, 1);
  bottom->addWidget(cmdClose);

  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menu);
  layout->setContentsMargins(12, 8, 12, 10);
  layout->addWidget(TSPeople, 1);
  layout->addLayout(bottom);
  resize(900, 560);

  connect(txtSearch, &QLineEdit::textChanged, this, &frmPeople::txtSearch_Change);
  connect(cmdAddBoy, &QPushButton::clicked, this, &frmPeople::cmdAddBoy_Click);
  connect(cmdAddGirl, &QPushButton::clicked, this, &frmPeople::cmdAddGirl_Click);
  connect(cmdEdit, &QPushButton::clicked, this, &frmPeople::cmdEdit_Click);
  connect(cmdRemove, &QPushButton::clicked, this, &frmPeople::cmdRemove_Click);
  connect(cmdMatch, &QPushButton::clicked, this, &frmPeople::cmdMatch_Click);
  connect(cmdFindMatches, &QPushButton::clicked, this, &frmPeople::cmdFindMatches_Click);
  // Both Close paths reject the dialog without writing choice_; only Add, Edit and Match set it.
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(mnuOpenLibrary, &QAction::triggered, this, &frmPeople::mnuOpenLibrary_Click);
  connect(mnuImport, &QAction::triggered, this, &frmPeople::mnuImport_Click);
  connect(mnuClose, &QAction::triggered, this, &QDialog::reject);
  // Activating a row (double-click or Enter) does the same as Edit.
  connect(lstPeople, &QTableWidget::itemActivated, this, &frmPeople::cmdEdit_Click);
  // The ranking reports the id of a ranked person, who is matched against the subject in
  // ranked_id_. If the subject has been cleared, for example by a removal, the signal is ignored.
  connect(Ranking, &RankingTable::OpenResult, this, [this](std::int64_t id) {
    if (ranked_id_) MatchProfiles(*ranked_id_, id);
  });

  // When the open fails, library_ stays empty and Reload disables every command.
  OpenLibrary(library_path_);
  txtSearch->setFocus();
}

frmPeople::~frmPeople() = default;

// Drops the current library and ranking before opening, so a failed open leaves nothing open
// rather than the old library. An error from resolving the path is wrapped in the same Result type
// as an open error, so one branch reports both.
void frmPeople::OpenLibrary(const std::string& given) {
  library_.reset();
  ranked_id_.reset();
  TSPeople->setTabEnabled(1, false);
  const auto path = session::LibraryPathOf(given);
  auto opened = path ? profiles::Library::Open(*path)
                     : profiles::Result<profiles::Library>(profiles::Error{path.error()});
  if (!opened) {
    lblLibrary->setText(QStringLiteral("No library open"));
    platform_.ShowMessage("The people library could not be opened: " + opened.error(),
                          session::MessageIcon::Error);
  } else {
    library_.emplace(std::move(*opened));
    lblLibrary->setText(QStringLiteral("Library: ") + ToQt(library_->Path().string()));
  }
  Reload();
}

// Sorting is turned off while filling. With it on, each setItem could re-sort the table, and later
// cells of the same row number would land in a different row.
void frmPeople::Reload() {
  lstPeople->setSortingEnabled(false);
  lstPeople->setRowCount(0);
  // The element type is spelled out because the braced list mixes pointers to different button
  // types.
  for (QWidget* w : std::initializer_list<QWidget*>{cmdAddBoy, cmdAddGirl, cmdEdit, cmdRemove,
                                                    cmdMatch, cmdFindMatches}) {
    w->setEnabled(library_.has_value());
  }
  // Import needs an open library, so it is enabled together with the buttons.
  mnuImport->setEnabled(library_.has_value());
  if (!library_) return;
  profiles::ListOptions options;
  // The search text is passed as a name filter; an empty box lists everyone.
  options.name_contains = ToStd(txtSearch->text());
  const auto listed = library_->List(options);
  if (!listed) {
    platform_.ShowMessage("The people could not be read: " + listed.error(),
                          session::MessageIcon::Error);
    return;
  }
  lstPeople->setRowCount(static_cast<int>(listed->size()));
  int r = 0;
  for (const profiles::Profile& profile : *listed) {
    const profiles::PersonFields& p = profile.entry.person;
    QTableWidgetItem* name = Item(ToQt(p.name));
    // The profile id is stored on the Name item. SelectedIds and ShownIds read it from this
    // column, so this item must be set for every row.
    name->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(profile.id));
    lstPeople->setItem(r, kName, name);
    lstPeople->setItem(
        r, kGender,
        Item(profile.entry.gender == Person::Boy ? QStringLiteral("Boy") : QStringLiteral("Girl")));
    lstPeople->setItem(r, kBorn, Item(ToQt(p.date)));
    lstPeople->setItem(r, kTime, Item(ToQt(p.time)));
    lstPeople->setItem(r, kPlace, Item(PlaceOf(p)));
    // Sign and nakshatra are indexes into the name tables; an index outside a table shows as an
    // empty cell rather than being read out of range.
    const auto sign = static_cast<std::size_t>(profile.computed.sign);
    const auto star = static_cast<std::size_t>(profile.computed.nakshatra);
    lstPeople->setItem(
        r, kSign,
        Item(sign < matching::kSignNames.size() ? ToQt(matching::kSignNames[sign]) : QString()));
    lstPeople->setItem(
        r, kNakshatra,
        Item(star < matching::kNakshatraNames.size() ? ToQt(matching::kNakshatraNames[star])
                                                     : QString()));
    ++r;
  }
  // Re-enabling sorting re-sorts the table by its current sort column.
  lstPeople->setSortingEnabled(true);
  lstPeople->resizeColumnsToContents();
  lstPeople->horizontalHeader()->setSectionResizeMode(kPlace, QHeaderView::Stretch);
  // Selects the first row when nothing is selected, so Edit and Find Matches have a target after a
  // reload or a new search.
  if (lstPeople->rowCount() > 0 && lstPeople->selectedItems().isEmpty()) lstPeople->selectRow(0);
}

// Returns the ids of all rows in the table's current display order.
std::vector<std::int64_t> frmPeople::ShownIds() const {
  std::vector<std::int64_t> ids;
  ids.reserve(static_cast<std::size_t>(lstPeople->rowCount()));
  for (int r = 0; r < lstPeople->rowCount(); ++r) {
    ids.push_back(lstPeople->item(r, kName)->data(Qt::UserRole).toLongLong());
  }
  return ids;
}

// Rows are selected whole (SelectRows), so checking the Name item is enough. The ids come out in
// row order, not in the order they were clicked.
std::vector<std::int64_t> frmPeople::SelectedIds() const {
  std::vector<std::int64_t> ids;
  ids.reserve(static_cast<std::size_t>(lstPeople->rowCount()));
  for (int r = 0; r < lstPeople->rowCount(); ++r) {
    const QTableWidgetItem* name = lstPeople->item(r, kName);
    if (name->isSelected()) ids.push_back(name->data(Qt::UserRole).toLongLong());
  }
  return ids;
}

// Accepts exactly one selected row; none and several both get the same message.
std::optional<profiles::Profile> frmPeople::TheSelectedProfile() {
  const auto ids = SelectedIds();
  if (ids.size() != 1) {
    platform_.ShowMessage("Please select one person.", session::MessageIcon::Information);
    return std::nullopt;
  }
  return ShowProfile(ids.front());
}

// Returns nothing when no library is open, without a message. A failed read shows the error.
std::optional<profiles::Profile> frmPeople::ShowProfile(std::int64_t id) {
  if (!library_) return std::nullopt;
  auto profile = library_->Show(id);
  if (!profile) {
    platform_.ShowMessage("The person could not be read: " + profile.error(),
                          session::MessageIcon::Error);
    return std::nullopt;
  }
  return std::move(*profile);
}

void frmPeople::txtSearch_Change() { Reload(); }

void frmPeople::cmdAddBoy_Click() { AddNew(Person::Boy); }

void frmPeople::cmdAddGirl_Click() { AddNew(Person::Girl); }

// A Fill choice with only the gender set: no panel texts and no profile id.
void frmPeople::AddNew(Person who) {
  // A fresh panel of that person in the input window; "Save to People"
  // there stores it with the window's own checks and atlas.
  PeopleChoice choice;
  choice.action = PeopleChoice::Action::Fill;
  choice.who = who;
  choice_ = choice;
  accept();
}

// The stored person is converted into panel texts, and a conversion failure names the person. The
// profile id and notes go with the choice so the input window's "Save to People" replaces this
// profile.
void frmPeople::cmdEdit_Click() {
  const auto profile = TheSelectedProfile();
  if (!profile) return;
  const auto panel = session::PanelOfPerson(profile->entry.person);
  if (!panel) {
    platform_.ShowMessage(
        profile->entry.person.name + " cannot be shown in the panel: " + panel.error(),
        session::MessageIcon::Error);
    return;
  }
  PeopleChoice choice;
  choice.action = PeopleChoice::Action::Fill;
  choice.who = profile->entry.gender;
  choice.panel = *panel;
  choice.profile_id = profile->id;
  choice.notes = profile->entry.notes;
  choice_ = choice;
  accept();
}

// Each selected person is confirmed separately. Answering No or failing to read skips only that
// person, and a failed removal is reported before the loop goes on.
void frmPeople::cmdRemove_Click() {
  const auto ids = SelectedIds();
  if (ids.empty()) {
    platform_.ShowMessage("Please select one person.", session::MessageIcon::Information);
    return;
  }
  for (const std::int64_t id : ids) {
    const auto profile = ShowProfile(id);
    if (!profile) continue;
    if (!platform_.AskYesNo("Remove " + profile->entry.person.name + " from People?",
                            session::MessageIcon::Information)) {
      continue;
    }
    // library_ is open here, because ShowProfile returns a profile only when a library is open.
    if (const auto removed = library_->Remove(id); !removed) {
      platform_.ShowMessage("The person could not be removed: " + removed.error(),
                            session::MessageIcon::Error);
    }
    // If the removed id is the ranking subject, the Matches tab is cleared and disabled.
    if (ranked_id_ == id) {
      ranked_id_.reset();
      TSPeople->setTabEnabled(1, false);
    }
  }
  Reload();
}

void frmPeople::cmdMatch_Click() {
  const auto ids = SelectedIds();
  // Exactly two rows are required; their genders are checked in MatchProfiles.
  if (ids.size() != 2) {
    platform_.ShowMessage("Please select one boy and one girl.", session::MessageIcon::Information);
    return;
  }
  MatchProfiles(ids[0], ids[1]);
}

// The argument order does not matter. Whichever profile is a Boy becomes the boy, so a girl first
// and a boy second gives boy = other and girl = one. Two people of the same gender are refused.
void frmPeople::MatchProfiles(std::int64_t first, std::int64_t second) {
  const auto one = ShowProfile(first);
  const auto other = ShowProfile(second);
  if (!one || !other) return;
  if (one->entry.gender == other->entry.gender) {
    platform_.ShowMessage("Please select one boy and one girl.", session::MessageIcon::Information);
    return;
  }
  const profiles::Profile& boy = one->entry.gender == Person::Boy ? *one : *other;
  const profiles::Profile& girl = one->entry.gender == Person::Boy ? *other : *one;
  PeopleChoice choice;
  choice.action = PeopleChoice::Action::Match;
  // Both people are converted before choice_ is written, so one failure abandons the whole match.
  for (const profiles::Profile* profile : {&boy, &girl}) {
    const auto panel = session::PanelOfPerson(profile->entry.person);
    if (!panel) {
      platform_.ShowMessage(
          profile->entry.person.name + " cannot be shown in the panel: " + panel.error(),
          session::MessageIcon::Error);
      return;
    }
    (profile == &boy ? choice.boy : choice.girl) = *panel;
  }
  // Stores the choice and closes the dialog with accept().
  choice_ = choice;
  accept();
}

// Dereferencing library_ is sound here, because TheSelectedProfile returns a profile only when a
// library is open.
void frmPeople::cmdFindMatches_Click() {
  const auto profile = TheSelectedProfile();
  if (!profile) return;
  // Remembered so a row opened in the ranking can be matched with this person.
  ranked_id_ = profile->id;
  Ranking->Show(*library_, profiles::SubjectOf(*profile));
  TSPeople->setTabEnabled(1, true);
  TSPeople->setTabText(1, QStringLiteral("Matches for ") + ToQt(profile->entry.person.name));
  TSPeople->setCurrentIndex(1);
  Ranking->tblRanking->setFocus();
}

void frmPeople::mnuOpenLibrary_Click() {
  session::FileDialogRequest request;
  request.Title = "Open a people library";
  request.Filter = "People library (*.sqlite *.db);;All files (*)";
  request.DefaultExtension = "sqlite";
  request.Flags = session::kPathMustExist;
  const auto path = platform_.ChooseFileToOpen(request);
  if (!path) return;
  // The caller's path is updated before opening, so it holds the new path even when the open
  // fails.
  library_path_ = *path;
  OpenLibrary(library_path_);
}

// Checks run in order: file chosen, known extension, file read, rows parsed. Each failure shows
// its message and returns before the library is touched.
void frmPeople::mnuImport_Click() {
  if (!library_) return;
  session::FileDialogRequest request;
  request.Title = "Import people";
  request.Filter = "People (*.csv *.jsonl *.ndjson)";
  request.Flags = session::kFileMustExist | session::kPathMustExist;
  const auto path = platform_.ChooseFileToOpen(request);
  if (!path) return;
  const auto format = profiles::FormatOfPath(*path);
  if (!format) {
    platform_.ShowMessage("Please choose a .csv, .jsonl or .ndjson file.",
                          session::MessageIcon::Error);
    return;
  }
  const auto text = profiles::ReadWholeFile(*path);
  if (!text) {
    platform_.ShowMessage("The file could not be read: " + text.error(),
                          session::MessageIcon::Error);
    return;
  }
  const auto rows = profiles::ParseProfiles(*text, *format);
  if (!rows) {
    platform_.ShowMessage("The file could not be read: " + rows.error(),
                          session::MessageIcon::Error);
    return;
  }

  // Each person's Moon and chart take a moment; the bar shows how far it
  // has gone, and Cancel leaves the library as it was.
  QProgressDialog progress(QStringLiteral("Importing people..."), QStringLiteral("Cancel"), 0,
                           static_cast<int>(rows->size()), this);
  progress.setObjectName(QStringLiteral("prgImport"));
  progress.setWindowTitle(QStringLiteral("Gunamela"));
  progress.setWindowModality(Qt::WindowModal);
  // A minimum duration of zero shows the dialog at once instead of after the usual delay.
  progress.setMinimumDuration(0);
  progress.setValue(0);
  // The callback resets the maximum from the total it receives and returns false once Cancel is
  // pressed.
  const auto report = library_->Import(*rows, session::ProgramComputer(session_),
                                       [&progress](std::size_t done, std::size_t total) {
                                         progress.setMaximum(static_cast<int>(total));
                                         progress.setValue(static_cast<int>(done));
                                         return !progress.wasCanceled();
                                       });
  // The progress dialog is taken down before any message box appears.
  progress.reset();
  progress.hide();
  if (!report) {
    platform_.ShowMessage("The people could not be imported: " + report.error(),
                          session::MessageIcon::Error);
    return;
  }
  // A cancelled import reports that nothing was imported and skips the reload.
  if (report->cancelled) {
    platform_.ShowMessage("The import was cancelled: nothing was imported.",
                          session::MessageIcon::Information);
    return;
  }
  std::string message = "Imported " + std::to_string(report->imported) + " of " +
                        std::to_string(report->rows) + " people.";
  // Lists at most kListedErrors line errors and counts the rest. For example, 20 errors give 15
  // "Line" entries and "... and 5 more."
  for (std::size_t i = 0; i < report->errors.size() && i < kListedErrors; ++i) {
    const profiles::RowError& error = report->errors[i];
    message += "\nLine " + std::to_string(error.line) + ": " + error.message;
  }
  if (report->errors.size() > kListedErrors) {
    message += "\n... and " + std::to_string(report->errors.size() - kListedErrors) + " more.";
  }
  // Any row error turns the summary into an error message, even when some people were imported.
  platform_.ShowMessage(message, report->errors.empty() ? session::MessageIcon::Information
                                                        : session::MessageIcon::Error);
  Reload();
}

}  // namespace gunamela::ui
