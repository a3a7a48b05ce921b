// The People window and "Save to People": the library of persons, kept in
// a file of each test's own, driven through the windows as a person would.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include "profiles/exchange.h"
#include "profiles/library.h"
#include "session/commands.h"
#include "session/panel_fields.h"
#include "session/people.h"
#include "ui/frm_people.h"
#include "ui/ranking_table.h"
#include "window_test_support.h"

using namespace gunamela;
using namespace gunamela::testing;
using pipeline::Person;

namespace {

// Builds a library entry from a panel through the same PersonFieldsOf conversion used by the
// windows. It serves both direct stores and the import file.
profiles::ProfileEntry EntryOf(Person who, const pipeline::PanelTexts& panel) {
  profiles::ProfileEntry entry;
  entry.gender = who;
  entry.person = session::PersonFieldsOf(panel);
  return entry;
}

// Girls born a few days apart, so that their Moons (and scores) differ.
pipeline::PanelTexts GirlBornOn(const char* name, int day_index) {
  // day_index is a list index, so each girl is PuneGirl moved to another day.
  pipeline::PanelTexts p = PuneGirl();
  p.Name = name;
  p.DayIndex = day_index;
  return p;
}

// A file that cannot be opened reads as an empty string, which then fails the export checks
// instead of crashing.
std::string ReadText(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

}  // namespace

// Fixture: each test gets its own temporary folder holding people.sqlite, sets it as the library
// the windows use, and opens one input window.
class PeopleWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Harness> h_;
  std::unique_ptr<QTemporaryDir> folder_;
  // Full path of this test's library file inside folder_.
  std::string library_;

  // The input window opened by init; People is reached through its menu.
  ui::frmMain* input_ = nullptr;

  // Opens a fresh handle on each call, so every check sees what the windows wrote in between.
  profiles::Library OpenLibrary() { return profiles::Library::Open(library_).value(); }

  // Writes straight to the library, bypassing the windows; returns 0 when Add gives no id.
  std::int64_t Store(Person who, const pipeline::PanelTexts& panel) {
    auto library = OpenLibrary();
    const auto id = library.Add(EntryOf(who, panel), session::ProgramComputer(h_->session));
    return id ? *id : 0;
  }

  // Opens the People window from the input window's File menu and runs
  // `body` in it; the window is closed afterwards unless `body` closed it.
  void InPeople(const std::function<void(ui::frmPeople*)>& body) {
    bool ran = false;
    // The handler is registered before the menu is triggered, since the People window comes up as
    // a modal. Its body runs while the modal is up.
    WhenModalIsUp([&](QWidget* modal) {
      auto* people = qobject_cast<ui::frmPeople*>(modal);
      QVERIFY(people != nullptr);
      ran = true;
      body(people);
      // reject closes a window the body left open, so the trigger below can return.
      if (people->isVisible()) people->reject();
    });
    input_->mnuPeople->trigger();
    // ran stays false if no modal came up, and the test then fails here.
    QVERIFY(ran);
  }

  // Clears the selection, then selects the whole row of each person whose first-column text is in
  // names. Names that match no row select nothing.
  static void SelectRowsNamed(QTableWidget* table, const QStringList& names) {
    table->clearSelection();
    for (int r = 0; r < table->rowCount(); ++r) {
      if (names.contains(table->item(r, 0)->text())) {
        table->selectionModel()->select(table->model()->index(r, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
      }
    }
  }

  // Names in display order, so the result reflects sorting and search filtering.
  static QStringList Names(const QTableWidget* table) {
    QStringList names;
    for (int r = 0; r < table->rowCount(); ++r) names << table->item(r, 0)->text();
    return names;
  }

 private slots:
  void init() {
    h_ = std::make_unique<Harness>();
    folder_ = std::make_unique<QTemporaryDir>();
    library_ = QDir(folder_->path()).filePath(QStringLiteral("people.sqlite")).toStdString();
    // The library path is set before the input window is made, so the window's People actions use
    // this test's file.
    h_->navigator.SetPeopleLibrary(library_);
    input_ = h_->NewInputWindow();
  }
  void cleanup() {
    CloseEverything();
    h_.reset();
    // The folder, and the library in it, is removed after the harness is gone.
    folder_.reset();
  }

  // ---- Save to People --------------------------------------------------------

  void saveToPeopleAddsThenReplaces() {
    input_->FillPanel(Person::Boy, DelhiBoy());
    input_->Panel(Person::Boy).cmdSave->click();
    QCOMPARE(h_->platform.MessageTexts(),
             std::vector<std::string>{"Rahul Sharma is saved to People."});
    // After the first save the button offers to save changes, since the panel is now tied to a
    // stored person.
    QCOMPARE(input_->Panel(Person::Boy).cmdSave->text(), QStringLiteral("Save Changes to People"));
    {
      // Scoped so this handle is gone before the panel saves a second time.
      auto library = OpenLibrary();
      const auto listed = library.List();
      QCOMPARE(listed->size(), std::size_t{1});
      QVERIFY(listed->front().entry.gender == Person::Boy);
      QVERIFY(listed->front().entry.person == session::PersonFieldsOf(DelhiBoy()));
    }
    // A second save keeps the one person, with the new details.
    input_->Panel(Person::Boy).txtCity->setText(QStringLiteral("Delhi Cantonment"));
    input_->Panel(Person::Boy).cmdSave->click();
    auto library = OpenLibrary();
    const auto listed = library.List();
    QCOMPARE(listed->size(), std::size_t{1});
    QCOMPARE(listed->front().entry.person.city, std::string("Delhi Cantonment"));
  }

  // A panel that a match would refuse is refused with the very message the
  // match gives, and nothing is stored.
  void saveToPeopleChecksAsTheMatchDoes_data() {
    QTest::addColumn<int>("who");
    QTest::addColumn<int>("fault");  // 0 no name, 1 no longitude side, 2 a 31st of April
    for (int who : {0, 1}) {
      for (int fault : {0, 1, 2}) {
        // Six rows: each fault for each person.
        QTest::addRow("%s, fault %d", who == 0 ? "boy" : "girl", fault) << who << fault;
      }
    }
  }
  void saveToPeopleChecksAsTheMatchDoes() {
    QFETCH(int, who);
    QFETCH(int, fault);
    const Person person = who == 0 ? Person::Boy : Person::Girl;
    pipeline::PanelTexts panel = person == Person::Boy ? DelhiBoy() : PuneGirl();
    if (fault == 0) panel.Name.clear();
    if (fault == 1) panel.LongitudeSide.reset();
    if (fault == 2) {
      // Month index 3 is April and day index 30 is the 31st, since both lists count from 0.
      panel.MonthIndex = 3;
      panel.DayIndex = 30;
    }
    // The other panel gets valid sample data, so only the injected fault can cause a refusal.
    input_->FillPanel(Person::Boy, person == Person::Boy ? panel : DelhiBoy());
    input_->FillPanel(Person::Girl, person == Person::Girl ? panel : PuneGirl());
    input_->cmdCalculate->click();
    // The match must give exactly one message; it becomes the expected message for the save.
    QCOMPARE(h_->platform.messages.size(), std::size_t{1});
    const auto from_match = h_->platform.messages[0];
    // The fault's action (an option chosen) is undone for the second try.
    input_->FillPanel(person, panel);
    input_->Panel(person).cmdSave->click();
    QCOMPARE(h_->platform.messages.size(), std::size_t{2});
    QCOMPARE(h_->platform.messages[1].Text, from_match.Text);
    QVERIFY(h_->platform.messages[1].Icon == from_match.Icon);
    // Refused saves store nothing.
    QCOMPARE(*OpenLibrary().Count(), std::int64_t{0});
  }

  // ---- The list: search, sort, remove with a question, edit, add ------------------

  void listSearchAndRemove() {
    Store(Person::Boy, DelhiBoy());
    Store(Person::Girl, PuneGirl());
    Store(Person::Girl, GirlBornOn("Anita Rao", 5));
    InPeople([&](ui::frmPeople* people) {
      QCOMPARE(people->lstPeople->rowCount(), 3);
      // Sorted by name; a click on a heading sorts by that column.
      QCOMPARE(Names(people->lstPeople),
               (QStringList{"Anita Rao", "Priya Deshpande", "Rahul Sharma"}));
      // Sorting by the second column puts "Boy" before "Girl".
      people->lstPeople->sortItems(1, Qt::AscendingOrder);
      QCOMPARE(people->lstPeople->item(0, 1)->text(), QStringLiteral("Boy"));
      // Lower-case "pri" finds "Priya Deshpande", so the search matches part of a name regardless
      // of case.
      QTest::keyClicks(people->txtSearch, QStringLiteral("pri"));
      QCOMPARE(Names(people->lstPeople), QStringList{"Priya Deshpande"});
      people->txtSearch->clear();
      QCOMPARE(people->lstPeople->rowCount(), 3);

      // No: nothing goes. Yes: the person goes.
      SelectRowsNamed(people->lstPeople, {"Anita Rao"});
      // The queued answer is used for the removal question; No must leave all three rows.
      h_->platform.yes_no_answers = {false};
      people->cmdRemove->click();
      QCOMPARE(h_->platform.questions.back().Text, std::string("Remove Anita Rao from People?"));
      QCOMPARE(people->lstPeople->rowCount(), 3);
      SelectRowsNamed(people->lstPeople, {"Anita Rao"});
      h_->platform.yes_no_answers = {true};
      people->cmdRemove->click();
      // Two removals ask two questions; only the Yes removes a row.
      QCOMPARE(h_->platform.questions.size(), std::size_t{2});
      QCOMPARE(Names(people->lstPeople).contains(QStringLiteral("Anita Rao")), false);
      QCOMPARE(people->lstPeople->rowCount(), 2);
    });
    // After the window closes, the library itself holds two, so the removal was written and not
    // only hidden.
    QCOMPARE(*OpenLibrary().Count(), std::int64_t{2});
  }

  void editInThePanelAndSaveBack() {
    const std::int64_t id = Store(Person::Girl, PuneGirl());
    InPeople([&](ui::frmPeople* people) {
      SelectRowsNamed(people->lstPeople, {"Priya Deshpande"});
      people->cmdEdit->click();
    });
    // Edit ties the girl's panel to the stored id, and the panel shows the stored details.
    QCOMPARE(input_->PeopleProfileOf(Person::Girl), id);
    QVERIFY(session::PersonFieldsOf(input_->ReadPanel(Person::Girl)) ==
            session::PersonFieldsOf(PuneGirl()));
    QCOMPARE(input_->Panel(Person::Girl).cmdSave->text(), QStringLiteral("Save Changes to People"));
    // Hour index 7 gives hour 07, so with the stored 45 minutes the time is saved as "07:45:00".
    input_->Panel(Person::Girl).cboHH->setCurrentIndex(7);
    input_->Panel(Person::Girl).cmdSave->click();
    auto library = OpenLibrary();
    QCOMPARE(*library.Count(), std::int64_t{1});
    // Still one person: saving changes replaced the entry rather than adding one.
    QCOMPARE(library.Show(id)->entry.person.time, std::string("07:45:00"));
  }

  void addGirlThroughThePanel() {
    input_->FillPanel(Person::Girl, PuneGirl());
    // Add Girl clears the girl panel and unties it from any stored person, with id 0.
    InPeople([](ui::frmPeople* people) { people->cmdAddGirl->click(); });
    // A fresh panel for the new person, which the window's checks guard.
    QCOMPARE(input_->Panel(Person::Girl).txtName->text(), QString());
    QCOMPARE(input_->PeopleProfileOf(Person::Girl), std::int64_t{0});
    input_->Panel(Person::Girl).cmdSave->click();
    // An empty name is refused with the girl panel's own message.
    QCOMPARE(h_->platform.MessageTexts(),
             std::vector<std::string>{"Please Enter Your Partner's Name"});
    input_->FillPanel(Person::Girl, GirlBornOn("Meera Iyer", 9));
    input_->Panel(Person::Girl).cmdSave->click();
    auto library = OpenLibrary();
    const auto listed = library.List();
    QCOMPARE(listed->size(), std::size_t{1});
    QCOMPARE(listed->front().entry.person.name, std::string("Meera Iyer"));
    QVERIFY(listed->front().entry.gender == Person::Girl);
  }

  // ---- Matching two, and the ranking -------------------------------------------------

  void matchTheseTwo() {
    Store(Person::Girl, PuneGirl());
    Store(Person::Boy, DelhiBoy());
    InPeople([&](ui::frmPeople* people) {
      people->cmdMatch->click();  // one row selected: refused
      QCOMPARE(h_->platform.MessageTexts().back(),
               std::string("Please select one boy and one girl."));
      SelectRowsNamed(people->lstPeople, {"Priya Deshpande", "Rahul Sharma"});
      people->cmdMatch->click();
      // A match of two closes the People window.
      QVERIFY(!people->isVisible());
    });
    FinishClosing();
    QCOMPARE(OpenWindows("frmVedicResult").size(), 1);
    QVERIFY(h_->session.LatestResult.has_value());
    QCOMPARE(h_->session.LatestResult->BoyDetails.Name, std::string("Rahul Sharma"));
    QCOMPARE(h_->session.LatestResult->GirlDetails.Name, std::string("Priya Deshpande"));
    // A separate session computes the same couple, giving an independent total to compare with.
    session::Session fresh;
    session::Calculate(fresh, DelhiBoy(), PuneGirl());
    QCOMPARE(h_->session.LatestResult->TotalPoints, fresh.LatestResult->TotalPoints);
  }

  void rankingSortedFilteredOpenedAndExported() {
    Store(Person::Boy, DelhiBoy());
    // Days spread four list entries apart so that totals differ across the ranking.
    const std::vector<pipeline::PanelTexts> girls = {PuneGirl(),
                                                     GirlBornOn("Anita Rao", 4),
                                                     GirlBornOn("Meera Iyer", 8),
                                                     GirlBornOn("Kavya Nair", 12),
                                                     GirlBornOn("Divya Menon", 16),
                                                     GirlBornOn("Sita Das", 20)};
    for (const auto& girl : girls) Store(Person::Girl, girl);
    // What the match of the input window gives each couple.
    std::map<QString, double> totals;
    for (const auto& girl : girls) {
      session::Session fresh;
      QVERIFY(
          std::holds_alternative<session::Calculated>(session::Calculate(fresh, DelhiBoy(), girl)));
      totals[QString::fromStdString(girl.Name)] = fresh.LatestResult->TotalPoints;
    }
    const std::string csv_path = QDir(folder_->path()).filePath("matches.csv").toStdString();

    InPeople([&](ui::frmPeople* people) {
      SelectRowsNamed(people->lstPeople, {"Rahul Sharma"});
      people->cmdFindMatches->click();
      // Find Matches switches to the second page, which holds the ranking.
      QCOMPARE(people->TSPeople->currentIndex(), 1);
      QTableWidget* table = people->Ranking->tblRanking;
      QCOMPARE(table->rowCount(), 6);
      // Starts above any total so the first row always passes the best-first check.
      double previous = 100;
      for (int r = 0; r < table->rowCount(); ++r) {
        const double total = table->item(r, 1)->data(Qt::DisplayRole).toDouble();
        QVERIFY2(total <= previous, "best first");
        previous = total;
        QCOMPARE(total, totals[table->item(r, 0)->text()]);
      }
      // Sorting by a heading and back.
      table->sortItems(1, Qt::AscendingOrder);
      QVERIFY(table->item(0, 1)->data(Qt::DisplayRole).toDouble() <=
              table->item(5, 1)->data(Qt::DisplayRole).toDouble());
      // Sorting back to descending restores best first before the filters are tried.
      table->sortItems(1, Qt::DescendingOrder);

      // The filters.
      const double best = table->item(0, 1)->data(Qt::DisplayRole).toDouble();
      people->Ranking->spnMinimum->setValue(best);
      for (int r = 0; r < table->rowCount(); ++r) {
        QVERIFY(table->item(r, 1)->data(Qt::DisplayRole).toDouble() >= best);
      }
      int at_best = 0;
      // Counts every girl at or above the best total, so ties at the top are expected to stay.
      for (const auto& [name, total] : totals) at_best += total >= best ? 1 : 0;
      QCOMPARE(table->rowCount(), at_best);
      people->Ranking->spnMinimum->setValue(0);
      people->Ranking->chkNoNadi->setChecked(true);
      for (int r = 0; r < table->rowCount(); ++r) {
        // Column 10 holds the Nadi points; with the box checked, only rows with Nadi above 0
        // remain.
        QVERIFY(table->item(r, 10)->data(Qt::DisplayRole).toDouble() > 0);  // Nadi points
      }
      people->Ranking->chkNoNadi->setChecked(false);
      // Unchecking brings all six back.
      QCOMPARE(table->rowCount(), 6);

      // Exported as shown.
      h_->platform.save_answers = {csv_path};
      people->Ranking->cmdExportCsv->click();
      const std::string csv = ReadText(csv_path);
      QVERIFY(csv.starts_with("Name,Total,Verdict,Varna,"));
      // Seven newlines: the heading line and six rows.
      QCOMPARE(static_cast<int>(std::count(csv.begin(), csv.end(), '\n')), 7);
      // Lines end in CRLF; skipping past the first one gives text starting at the first row.
      const std::string first_line = csv.substr(csv.find("\r\n") + 2);
      QVERIFY(first_line.starts_with(table->item(0, 0)->text().toStdString() + ","));
      // The exported file must equal the table's own CSV text.
      QCOMPARE(csv, people->Ranking->ToCsv());

      // A row's full result.
      table->selectRow(2);
      people->Ranking->cmdOpenResult->click();
    });
    FinishClosing();
    QCOMPARE(OpenWindows("frmVedicResult").size(), 1);
    QCOMPARE(h_->session.LatestResult->BoyDetails.Name, std::string("Rahul Sharma"));
    QCOMPARE(h_->session.LatestResult->TotalPoints,
             totals[QString::fromStdString(h_->session.LatestResult->GirlDetails.Name)]);
  }

  // ---- Import and another library ------------------------------------------------------

  void importWithProgressAndErrors() {
    std::vector<profiles::ProfileEntry> entries = {
        EntryOf(Person::Boy, DelhiBoy()), EntryOf(Person::Girl, PuneGirl()),
        EntryOf(Person::Girl, GirlBornOn("Anita Rao", 4))};
    std::string csv = profiles::ToCsv(entries);
    // A fourth row with 31 February, which the import must refuse.
    csv +=
        "Bad Date,girl,1988-02-31,06:45:00,18:31N,73:51E,5:30,false,Pune,Maharashtra,India,,,"
        "\r\n";
    const std::string path = QDir(folder_->path()).filePath("people.csv").toStdString();
    QVERIFY(profiles::WriteWholeFile(path, csv).ok());

    // Cancelled on the bar: nothing is imported.
    InPeople([&](ui::frmPeople* people) {
      bool bar_seen = false;
      // Queued at zero delay, so it runs once the import lets events run, by which time the bar
      // exists.
      QTimer::singleShot(0, people, [&] {
        if (auto* bar = people->findChild<QProgressDialog*>(QStringLiteral("prgImport"))) {
          bar_seen = true;
          bar->cancel();
        }
      });
      h_->platform.open_answers = {path};
      people->mnuImport->trigger();
      // The bar must have been seen and cancelled, or the cancel path was not exercised.
      QVERIFY(bar_seen);
      QCOMPARE(h_->platform.MessageTexts().back(),
               std::string("The import was cancelled: nothing was imported."));
      QCOMPARE(people->lstPeople->rowCount(), 0);
    });
    QCOMPARE(*OpenLibrary().Count(), std::int64_t{0});

    InPeople([&](ui::frmPeople* people) {
      int highest = 0;
      QTimer progress_watch;
      // A zero-interval timer fires whenever events run during the import, keeping the highest bar
      // value seen.
      connect(&progress_watch, &QTimer::timeout, people, [&] {
        if (auto* bar = people->findChild<QProgressDialog*>(QStringLiteral("prgImport"))) {
          highest = std::max(highest, bar->value());
        }
      });
      progress_watch.start(0);
      h_->platform.open_answers = {path};
      people->mnuImport->trigger();
      progress_watch.stop();
      QVERIFY(highest >= 1);
      const std::string message = h_->platform.MessageTexts().back();
      QVERIFY2(message.starts_with("Imported 3 of 4 people.\nLine 5: "), message.c_str());
      QVERIFY(h_->platform.messages.back().Icon == session::MessageIcon::Error);
      // Only the good rows are added; the refused row does not stop the others.
      QCOMPARE(people->lstPeople->rowCount(), 3);
    });
  }

  void openAnotherLibrary() {
    Store(Person::Boy, DelhiBoy());
    const std::string other = QDir(folder_->path()).filePath("other.sqlite").toStdString();
    InPeople([&](ui::frmPeople* people) {
      QCOMPARE(people->lstPeople->rowCount(), 1);
      h_->platform.open_answers = {other};
      people->mnuOpenLibrary->trigger();
      // The new file opens empty, and the window names it.
      QCOMPARE(people->lstPeople->rowCount(), 0);
      QVERIFY(people->lblLibrary->text().contains(QStringLiteral("other.sqlite")));
    });
    // The switch is kept beyond the People window.
    QCOMPARE(h_->navigator.PeopleLibrary(), other);
    // "Save to People" now writes there.
    input_->FillPanel(Person::Girl, PuneGirl());
    input_->Panel(Person::Girl).cmdSave->click();
    // The save lands in the new library while the first one still holds its one person.
    QCOMPARE(*profiles::Library::Open(other)->Count(), std::int64_t{1});
    QCOMPARE(*OpenLibrary().Count(), std::int64_t{1});
  }
};

GUNAMELA_WINDOW_TEST_MAIN(PeopleWindowTest)
#include "people_window_test.moc"
