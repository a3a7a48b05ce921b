// Which window is open when: a match replaces the input window with the
// result window, Back brings a fresh input window, each where the other
// was, and closing either one by the person ends the program. Also opening
// a saved reading.
#include <sys/stat.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "pipeline/match.h"
#include "report/reading_file.h"
#include "window_test_support.h"

using namespace gunamela;
using namespace gunamela::testing;
using pipeline::Person;

// Qt test fixture: each private slot runs as one test, with init before it and cleanup after it,
// so every test starts from a new Harness and no open windows.
class LifecycleTest : public QObject {
  Q_OBJECT

 private:
  // Recreated for every test in init. The tests read what happened through it: messages shown in
  // platform, the match kept in session, and the programs_ended count.
  std::unique_ptr<Harness> h_;

  // Exactly one of the two main windows is open; returns which.
  QString TheOneWindow() {
    FinishClosing();
    const auto inputs = OpenWindows("frmMain");
    const auto results = OpenWindows("frmVedicResult");
    // On a wrong count the result is a description such as "2 input and 0 result windows", not a
    // window name. The QCOMPARE with a window name then fails and prints the actual counts.
    if (inputs.size() + results.size() != 1)
      return QStringLiteral("%1 input and %2 result windows")
          .arg(inputs.size())
          .arg(results.size());
    // Exactly one window is open here, so if no input window is open, the one window must be the
    // result window.
    return inputs.isEmpty() ? QStringLiteral("frmVedicResult") : QStringLiteral("frmMain");
  }

  // Types a person's details as a person would: keys into the boxes, list
  // entries picked, options clicked.
  void TypePanel(ui::frmMain* window, Person who, const pipeline::PanelTexts& p) {
    // Child names are a prefix, then "M" for the boy or "F" for the girl, then the field. For
    // example, the boy's name box is "txtMName" and the girl's latitude-degrees box is "txtFLD".
    const QString m = who == Person::Boy ? QStringLiteral("M") : QStringLiteral("F");
    auto box = [&](const char* name) {
      return Child<QLineEdit>(window, QStringLiteral("txt") + m + QLatin1String(name));
    };
    auto list = [&](const char* name) {
      return Child<QComboBox>(window, QStringLiteral("cbo") + m + QLatin1String(name));
    };
    auto click = [&](const char* name) {
      QTest::mouseClick(
          Child<QRadioButton>(window, QStringLiteral("opt") + m + QLatin1String(name)),
          Qt::LeftButton);
    };
    Type(box("Name"), QString::fromStdString(p.Name));
    // The date and time lists are set by index straight from PanelTexts; only the text boxes are
    // typed key by key.
    list("Date")->setCurrentIndex(p.DayIndex);
    list("Month")->setCurrentIndex(p.MonthIndex);
    list("Year")->setCurrentIndex(p.YearIndex);
    list("HH")->setCurrentIndex(p.HourIndex);
    list("MM")->setCurrentIndex(p.MinuteIndex);
    list("SS")->setCurrentIndex(p.SecondIndex);
    Type(box("LD"), QString::fromStdString(p.LatitudeDegrees));
    Type(box("LM"), QString::fromStdString(p.LatitudeMinutes));
    // South is clicked only when the side equals South. Any other value, including an unset one,
    // clicks North; the same rule gives East below.
    click(p.LatitudeSide == astro::NorthSouth::South ? "South" : "North");
    Type(box("LoD"), QString::fromStdString(p.LongitudeDegrees));
    Type(box("LoM"), QString::fromStdString(p.LongitudeMinutes));
    click(p.LongitudeSide == astro::EastWest::West ? "West" : "East");
    Type(box("ZoneHour"), QString::fromStdString(p.ZoneHour));
    Type(box("ZoneMinute"), QString::fromStdString(p.ZoneMinute));
    Type(box("City"), QString::fromStdString(p.City));
    Type(box("State"), QString::fromStdString(p.State));
    Type(box("Country"), QString::fromStdString(p.Country));
  }

  // Fills both panels with FillPanel rather than by typing, then presses Calculate. Callers check
  // the returned window against nullptr before using it.
  ui::frmVedicResult* MatchSample() {
    ui::frmMain* input = h_->NewInputWindow();
    input->FillPanel(Person::Boy, pipeline::SampleBoy());
    input->FillPanel(Person::Girl, pipeline::SampleGirl());
    QTest::mouseClick(input->cmdCalculate, Qt::LeftButton);
    FinishClosing();
    return TheOpenWindow<ui::frmVedicResult>("frmVedicResult");
  }

 private slots:
  // A new harness for each test, so messages, session state and counts from one test never reach
  // the next.
  void init() { h_ = std::make_unique<Harness>(); }
  void cleanup() {
    // Windows are closed while the harness still exists; the harness is destroyed only after that.
    CloseEverything();
    h_.reset();
  }

  void typedMatchReachesTheResultWindow() {
    ui::frmMain* input = h_->NewInputWindow();
    // The same birth for both: New Delhi, 15 August 1985, 10:30, zone 5:30.
    TypePanel(input, Person::Boy, DelhiBoy());
    // The girl is the boy's birth with only the name changed, so both charts must come out equal.
    pipeline::PanelTexts twin = DelhiBoy();
    twin.Name = "Anjali Sharma";
    TypePanel(input, Person::Girl, twin);
    QTest::mouseClick(input->cmdCalculate, Qt::LeftButton);
    // No message means both panels passed the checks that run before a match.
    QVERIFY(h_->platform.messages.empty());

    QCOMPARE(TheOneWindow(), QStringLiteral("frmVedicResult"));
    // Swapping the input window for the result window must not count as the program ending.
    QCOMPARE(h_->programs_ended, 0);
    auto* result = TheOpenWindow<ui::frmVedicResult>("frmVedicResult");
    QVERIFY(result != nullptr);

    // The chart: Moon at 13°7'42" in Cancer, in Pushya.
    QVERIFY(h_->session.LatestResult.has_value());
    const pipeline::MatchResult& match = *h_->session.LatestResult;
    QCOMPARE(QString::fromStdString(match.BoyChart.RashiName), QStringLiteral("Cancer (Kataka)"));
    QCOMPARE(QString::fromStdString(match.BoyChart.MoonPositionText),
             QStringLiteral("13° 7' 42\" Can"));
    QCOMPARE(QString::fromStdString(match.BoyChart.NakshatraName), QStringLiteral("Pushya"));
    // The same birth details give both charts the same Moon text.
    QCOMPARE(match.GirlChart.MoonPositionText, match.BoyChart.MoonPositionText);

    // Same star for both: Tara 0, Gana Deva-Deva 6, Nadi Pitha/Madhya twice 0.
    const auto cell = [result](int index) {
      return result->lblVarna[static_cast<std::size_t>(index)]->text();
    };
    QCOMPARE(cell(10), QStringLiteral("Pushya"));
    QCOMPARE(cell(11), QStringLiteral("Pushya"));
    QCOMPARE(cell(13), QStringLiteral("0"));
    QCOMPARE(cell(25), QStringLiteral("Deva"));
    QCOMPARE(cell(28), QStringLiteral("6"));
    QCOMPARE(cell(35), QStringLiteral("Pitha/Madhya"));
    QCOMPARE(cell(38), QStringLiteral("0"));
    QCOMPARE(cell(40), QStringLiteral("36"));
    // The whole grid is compared with what the pipeline computes from the same two panels, not
    // only the cells sampled above.
    const auto expected = pipeline::GridTexts(pipeline::MatchFromPanels(DelhiBoy(), twin));
    for (std::size_t i = 0; i < expected.size(); ++i) {
      QCOMPARE(result->lblVarna[i]->text(), QString::fromStdString(expected[i]));
    }
    // Cell 42 holds the verdict that VerdictFor gives for the match's total points.
    QCOMPARE(cell(42), QString::fromUtf8(pipeline::VerdictFor(match.TotalPoints).data()));

    QCOMPARE(result->lblMName->text(), QStringLiteral("Your Name: Rahul Sharma"));
    QCOMPARE(result->lblFName->text(), QStringLiteral("Your Partner's Name: Anjali Sharma"));
    // The expected text shows the seconds unpadded, as "0".
    QCOMPARE(result->lblMTOB->text(), QStringLiteral("Your Time Of Birth: 10:30:0"));
    QCOMPARE(result->lblFPOB->text(),
             QStringLiteral("Your Partner's Place Of Birth: New Delhi, Delhi, India"));
    QCOMPARE(result->BoxText(QStringLiteral("txtMEnglishName")), QStringLiteral("Cancer"));
    QCOMPARE(result->BoxText(QStringLiteral("txtFEnglishName")), QStringLiteral("Cancer"));
    QCOMPARE(result->lblNFNakshatra->text(), QStringLiteral("Pushya"));
  }

  void backGivesAFreshInputWindow_data() {
    // Each row takes a different path to Back: by_menu false clicks cmdBack, true triggers
    // mnuBack. Both must end the same way.
    QTest::addColumn<bool>("by_menu");
    QTest::newRow("cmdBack") << false;
    QTest::newRow("mnuBack") << true;
  }
  void backGivesAFreshInputWindow() {
    QFETCH(bool, by_menu);
    ui::frmVedicResult* result = MatchSample();
    QVERIFY(result != nullptr);
    if (by_menu) {
      result->mnuBack->trigger();
    } else {
      QTest::mouseClick(result->cmdBack, Qt::LeftButton);
    }
    QCOMPARE(TheOneWindow(), QStringLiteral("frmMain"));
    QCOMPARE(h_->programs_ended, 0);
    auto* input = TheOpenWindow<ui::frmMain>("frmMain");
    // Nothing typed survives a match.
    QVERIFY(input->Panel(Person::Boy).txtName->text().isEmpty());
    QCOMPARE(input->Panel(Person::Girl).cboYear->currentIndex(), 0);
    QVERIFY(!input->Panel(Person::Boy).optNorth->isChecked());
    // And it matches again, into a result window that shows the new match
    // from its first pages.
    result = TheOpenWindow<ui::frmVedicResult>("frmVedicResult");
    // Back must leave no result window open at all, not a hidden one.
    QVERIFY(result == nullptr);
    // This girl differs from SampleGirl, so a grid left over from the first match would fail the
    // comparison below.
    pipeline::PanelTexts girl = DelhiBoy();
    girl.Name = "Anjali Sharma";
    input->FillPanel(Person::Boy, pipeline::SampleBoy());
    input->FillPanel(Person::Girl, girl);
    QTest::mouseClick(input->cmdCalculate, Qt::LeftButton);
    QCOMPARE(TheOneWindow(), QStringLiteral("frmVedicResult"));
    QCOMPARE(h_->programs_ended, 0);
    result = TheOpenWindow<ui::frmVedicResult>("frmVedicResult");
    QCOMPARE(result->lblFName->text(), QStringLiteral("Your Partner's Name: Anjali Sharma"));
    // SelectedTab counts from 1, so 1 means the strip shows its first page.
    QCOMPARE(result->SelectedTab(QStringLiteral("TSAll")), 1);
    // The grid is compared with the newest match kept in the session.
    const auto grid = pipeline::GridTexts(*h_->session.LatestResult);
    for (std::size_t i = 0; i < grid.size(); ++i) {
      QCOMPARE(result->lblVarna[i]->text(), QString::fromStdString(grid[i]));
    }
  }

  void refilledWindowStartsOnItsFirstPages() {
    ui::frmVedicResult* result = MatchSample();
    QVERIFY(result != nullptr);
    // Several strips are moved off their first pages, so the reset after the second match can be
    // seen.
    result->TSAll->setCurrentIndex(3);
    result->TSM->setCurrentIndex(5);
    result->TSD->setCurrentIndex(2);
    QTest::mouseClick(result->cmdBack, Qt::LeftButton);
    FinishClosing();
    ui::frmVedicResult* again = MatchSample();
    QCOMPARE(again, result);  // the window is built once
    // Every strip is checked, including TSF, TSNM and TSNF, which were left untouched.
    for (const char* strip : {"TSAll", "TSD", "TSM", "TSF", "TSNM", "TSNF"}) {
      QCOMPARE(again->SelectedTab(QLatin1String(strip)), 1);
    }
    // TSM's first page is the one showing Frame1.
    QCOMPARE(again->FrontFrame(QStringLiteral("TSM"))->objectName(), QStringLiteral("Frame1"));
  }

  // Each window opens in the middle of the screen of the one it replaces,
  // however the person moved that one.
  void windowsOpenWhereTheOtherWas() {
    ui::frmMain* input = h_->NewInputWindow();
    const QRect area = input->screen()->availableGeometry();
    // The same check is used for all three windows.
    const auto centred = InTheMiddleOfItsScreen;
    QVERIFY(centred(input));
    // The window is moved away from the centre. A window that opened at the old window's position,
    // rather than centred, would then fail the checks below.
    input->move(area.topLeft());
    input->FillPanel(Person::Boy, pipeline::SampleBoy());
    input->FillPanel(Person::Girl, pipeline::SampleGirl());
    QTest::mouseClick(input->cmdCalculate, Qt::LeftButton);
    FinishClosing();
    auto* result = TheOpenWindow<ui::frmVedicResult>("frmVedicResult");
    QVERIFY(result != nullptr);
    QVERIFY(centred(result));
    result->move(area.topLeft());
    QTest::mouseClick(result->cmdBack, Qt::LeftButton);
    FinishClosing();
    auto* back = TheOpenWindow<ui::frmMain>("frmMain");
    QVERIFY(back != nullptr);
    QVERIFY(centred(back));
  }

  void enterPressesBackOnTheResultWindow() {
    ui::frmVedicResult* result = MatchSample();
    QVERIFY(result != nullptr);
    // The window is activated and waited for before the key press, so the Return reaches an active
    // window with cmdBack focused.
    result->activateWindow();
    QApplication::setActiveWindow(result);
    QVERIFY(QTest::qWaitForWindowActive(result));
    result->cmdBack->setFocus();
    QTest::keyClick(result->cmdBack, Qt::Key_Return);
    QCOMPARE(TheOneWindow(), QStringLiteral("frmMain"));
    QCOMPARE(h_->programs_ended, 0);
  }

  void closingEndsTheProgram_data() {
    // The "how" text picks the route: any value starting with "result" first makes a match and
    // closes the result window, and the other three act on a fresh input window.
    QTest::addColumn<QString>("how");
    QTest::newRow("input window close box") << "input close";
    QTest::newRow("input window E&xit") << "cmdExit";
    QTest::newRow("input window &Exit") << "mnuExit";
    QTest::newRow("result window close box") << "result close";
  }
  void closingEndsTheProgram() {
    QFETCH(QString, how);
    if (how.startsWith(QLatin1String("result"))) {
      ui::frmVedicResult* result = MatchSample();
      QVERIFY(result != nullptr);
      QCOMPARE(h_->programs_ended, 0);
      result->close();
    } else {
      ui::frmMain* input = h_->NewInputWindow();
      if (how == QLatin1String("cmdExit")) {
        QTest::mouseClick(input->cmdExit, Qt::LeftButton);
      } else if (how == QLatin1String("mnuExit")) {
        input->mnuExit->trigger();
      } else {
        input->close();
      }
    }
    // The end of the program must be counted exactly once, however the window was closed.
    QCOMPARE(h_->programs_ended, 1);
    // Only after closing has finished are both window kinds checked to be gone.
    FinishClosing();
    QVERIFY(OpenWindows("frmMain").isEmpty());
    QVERIFY(OpenWindows("frmVedicResult").isEmpty());
  }

  // ---- Opening a saved reading ---------------------------------------------------

  void openReading() {
    // The folder and the reading written into it are removed when the test returns.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const pipeline::MatchResult saved =
        pipeline::MatchFromPanels(pipeline::SampleBoy(), pipeline::SampleGirl());
    const std::string path =
        QDir(folder.path()).filePath(QStringLiteral("match.kun")).toStdString();
    // A real reading file is written first, so the open path reads genuine contents.
    QVERIFY(report::WriteReadingFile(path, saved).ok);

    ui::frmMain* input = h_->NewInputWindow();  // empty panels: no check runs
    // The queued answer is what the open dialog returns, in place of a person choosing the file.
    h_->platform.open_answers.emplace_back(path);
    QTest::mouseClick(input->cmdOpen, Qt::LeftButton);

    // Exactly one dialog must have been asked for, and its title, filter, extension and must-exist
    // flag are checked as sent.
    QCOMPARE(h_->platform.open_requests.size(), std::size_t{1});
    const session::FileDialogRequest& request = h_->platform.open_requests[0];
    QCOMPARE(request.Title, std::string("Select the source file"));
    QCOMPARE(request.Filter, std::string("Gunamela (*.kun)"));
    QCOMPARE(request.DefaultExtension, std::string("kun"));
    QVERIFY((request.Flags & session::kFileMustExist) != 0);
    QVERIFY(h_->platform.messages.empty());

    QCOMPARE(TheOneWindow(), QStringLiteral("frmVedicResult"));
    QVERIFY(!h_->session.ReadingOpened);  // the calculation cleared it
    auto* result = TheOpenWindow<ui::frmVedicResult>("frmVedicResult");
    const auto grid = pipeline::GridTexts(saved);
    for (std::size_t i = 0; i < grid.size(); ++i) {
      QCOMPARE(result->lblVarna[i]->text(), QString::fromStdString(grid[i]));
    }
    // A reading holds no birth details: the page says what it holds in
    // place of empty detail lines.
    for (QLabel* detail : {result->lblMName, result->lblMDOB, result->lblMTOB, result->lblMPOB,
                           result->lblFName, result->lblFDOB, result->lblFTOB, result->lblFPOB}) {
      // The label's object name is printed on failure to show which detail line was visible.
      QVERIFY2(!detail->isVisible(), qPrintable(detail->objectName()));
    }
    QVERIFY(result->lblMReadingOnly->isVisible());
    QVERIFY(result->lblFReadingOnly->isVisible());
    // The boy's text is checked in full; for the girl, only the first line is checked below.
    QCOMPARE(result->lblMReadingOnly->text(),
             QString::fromStdString("Moon sign (rashi): " + saved.BoySign +
                                    "\nBirth star (nakshatra): " + saved.BoyNakshatra +
                                    "\n\nThis match was opened from a saved reading. A reading "
                                    "holds each person's sign and star only: no name, date, "
                                    "time or place of birth."));
    QVERIFY(result->lblFReadingOnly->text().startsWith(
        QString::fromStdString("Moon sign (rashi): " + saved.GirlSign + "\n")));

    // The next computed match shows its details again in the same window.
    QTest::mouseClick(result->cmdBack, Qt::LeftButton);
    FinishClosing();
    auto* again = TheOpenWindow<ui::frmMain>("frmMain");
    again->FillPanel(Person::Boy, pipeline::SampleBoy());
    again->FillPanel(Person::Girl, pipeline::SampleGirl());
    QTest::mouseClick(again->cmdCalculate, Qt::LeftButton);
    FinishClosing();
    // The same result window object is reused for the next match.
    QCOMPARE(TheOpenWindow<ui::frmVedicResult>("frmVedicResult"), result);
    // A computed match shows the detail lines again and hides the reading-only text.
    QVERIFY(result->lblMName->isVisible());
    QVERIFY(!result->lblMReadingOnly->isVisible());
  }

  void openReadingRefusals_data() {
    // "valid" and "fifo" in the content column are markers that choose what to create, not bytes
    // to write. An empty file name means no answer is queued for the dialog.
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("message");
    QTest::newRow("cancel") << "" << QByteArray() << false;
    QTest::newRow("upper-case extension") << "match.KUN" << QByteArray("valid") << true;
    QTest::newRow("not a reading") << "notes.kun" << QByteArray("hello\r\nworld\r\n") << true;
    QTest::newRow("missing file") << "gone.kun" << QByteArray() << true;
    // The open dialog offers any file that ends in "kun"; a fifo would never
    // end, and nothing is read from it.
    QTest::newRow("fifo") << "pipe.kun" << QByteArray("fifo") << true;
  }
  void openReadingRefusals() {
    QFETCH(QString, file_name);
    QFETCH(QByteArray, content);
    QFETCH(bool, message);
    QTemporaryDir folder;
    ui::frmMain* input = h_->NewInputWindow();
    // For the cancel row no answer is queued, so the dialog returns nothing.
    if (!file_name.isEmpty()) {
      const QString path = QDir(folder.path()).filePath(file_name);
      if (content == "valid") {
        QVERIFY(report::WriteReadingFile(
                    path.toStdString(),
                    pipeline::MatchFromPanels(pipeline::SampleBoy(), pipeline::SampleGirl()))
                    .ok);
      } else if (content == "fifo") {
        // Makes a named pipe with owner read and write. Reading it would wait for a writer that
        // never comes.
        QVERIFY(::mkfifo(path.toLocal8Bit().constData(), 0600) == 0);
      } else if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The QFile closes when the block ends, so the contents are in place before the click.
        file.write(content);
      }
      h_->platform.open_answers.emplace_back(path.toStdString());
    }
    QTest::mouseClick(input->cmdOpen, Qt::LeftButton);

    if (message) {
      QCOMPARE(h_->platform.MessageTexts(), std::vector<std::string>{"Please Check The File."});
      QVERIFY(h_->platform.messages[0].Icon == session::MessageIcon::Error);
    } else {
      QVERIFY(h_->platform.messages.empty());
    }
    // Whatever the refusal, no reading is marked open, no match is kept, and the input window
    // stays.
    QVERIFY(!h_->session.ReadingOpened);
    QVERIFY(!h_->session.LatestResult);
    QCOMPARE(TheOneWindow(), QStringLiteral("frmMain"));
  }

  void incompleteReadingIsRefused() {
    // Names outside the tables leave kutas unscored: such a match is not shown.
    ui::frmMain* input = h_->NewInputWindow();
    // The session is set directly to an opened reading with six stored names. "Ophiuchus" stands
    // in the place where a sign from the tables would go.
    h_->session.ReadingOpened = true;
    h_->session.StoredNames = {"Cancer", "Ophiuchus", "Pushya", "Pushya", {}, {}};
    // The panels are empty, yet the only message is the file one: with ReadingOpened set,
    // Calculate works from the stored names.
    QTest::mouseClick(input->cmdCalculate, Qt::LeftButton);
    QCOMPARE(h_->platform.MessageTexts(), std::vector<std::string>{"Please Check The File."});
    QVERIFY(!h_->session.LatestResult);
    QCOMPARE(TheOneWindow(), QStringLiteral("frmMain"));
  }
};

GUNAMELA_WINDOW_TEST_MAIN(LifecycleTest)
#include "lifecycle_test.moc"
