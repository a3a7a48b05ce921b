// The input window: its lists and defaults, the keystroke filters, the
// zone direction, the keyboard, the checks of the calculate command, the
// place lookup and the web pages.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "session/web_pages.h"
#include "ui/frm_time_zone.h"
#include "ui/keystroke_filter.h"
#include "ui/link_label.h"
#include "ui/rules.h"
#include "ui/time_zones.h"
#include "window_test_support.h"

using namespace gunamela;
using namespace gunamela::testing;
using pipeline::PanelTexts;

// Qt Test object for the input window; each private slot is a test function or its data table.
// Before each function (and each data row) init builds a fresh Harness and input window, and
// cleanup tears them down, so fake platform records such as messages, addresses, open requests and
// programs_ended start empty every time.
class InputWindowTest : public QObject {
  Q_OBJECT

 private:
  // Owns the harness for one test function: made in init, destroyed in cleanup.
  std::unique_ptr<Harness> h_;
  // A QPointer, so it turns null if the window is deleted; validation relies on that when it
  // checks `window_ &&` to prove the window still exists.
  QPointer<ui::frmMain> window_;

  // Looks up a named child of the window and stops the whole run with qFatal when none exists, so
  // callers dereference the result without null checks and a misspelled object name fails loudly
  // at once.
  template <typename Control>
  Control* Get(const QString& name) {
    auto* control = Child<Control>(window_, name);
    if (control == nullptr) qFatal("no control %s", qPrintable(name));
    return control;
  }

  // Shows the window active, so that focus moves as a person sees it.
  void Activate() {
    window_->activateWindow();
    QApplication::setActiveWindow(window_);
    QVERIFY(QTest::qWaitForWindowActive(window_));
  }

  // Gives the object name of the application's focus widget, or an empty string when no widget has
  // focus, so a comparison with an expected name fails instead of dereferencing null.
  QString FocusName() const {
    QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? QString() : focus->objectName();
  }

 private slots:
  // Runs before every test function and every data row, so no test sees another's window or
  // recorded calls.
  void init() {
    h_ = std::make_unique<Harness>();
    window_ = h_->NewInputWindow();
  }
  // Windows are closed while the harness they were made from still exists; the harness goes only
  // afterwards.
  void cleanup() {
    CloseEverything();
    h_.reset();
  }

  // ---- Lists and defaults ---------------------------------------------------

  void lists_data() {
    // Each row names one combo box and the entry count, first text and last text it must hold.
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // Builds twelve rows, six for each prefix; for example "cbo" + "M" + "Year" gives "cboMYear",
    // which must hold 150 entries from "1901" to "2050" (2050 − 1901 + 1 = 150), and the HH lists
    // hold 25 entries, 0 to 24.
    for (const QString& m : {QStringLiteral("M"), QStringLiteral("F")}) {
      // The lambda captures m by reference, which is sound because it is only called inside the
      // same loop pass.
      auto row = [&](const char* kind, int count, const char* first, const char* last) {
        const QString name = QStringLiteral("cbo") + m + QLatin1String(kind);
        QTest::newRow(qPrintable(name)) << name << count << first << last;
      };
      row("Date", 31, "1", "31");
      row("Month", 12, "January", "December");
      row("Year", 150, "1901", "2050");
      row("HH", 25, "0", "24");
      row("MM", 60, "0", "59");
      row("SS", 60, "0", "59");
    }
  }
  // Checks one list: size, first entry, the entry at count − 1, the initial selection and that it
  // cannot be edited; for the minute lists, entry 7 reads "7", proving the numbers carry no zero
  // padding.
  void lists() {
    QFETCH(QString, list);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    auto* box = Get<QComboBox>(list);
    QCOMPARE(box->count(), count);
    QCOMPARE(box->itemText(0), first);
    QCOMPARE(box->itemText(count - 1), last);
    QCOMPARE(box->currentIndex(), 0);  // every list starts on its first entry
    QVERIFY(!box->isEditable());
    // Plain numbers, no leading zeros.
    if (list.endsWith(QLatin1String("MM"))) QCOMPARE(box->itemText(7), QStringLiteral("7"));
  }

  // Checks the starting state of both panels: titles, no direction option chosen, daylight saving
  // off, empty text boxes, the length limits and the zone direction list, plus the fixed texts of
  // the calculate button, the boy's lookup button and the Label7 tooltip.
  void defaults() {
    QCOMPARE(window_->windowTitle(), QStringLiteral("Gunamela v1.80"));
    QCOMPARE(Get<QGroupBox>(QStringLiteral("Frame1"))->title(), QStringLiteral("Boy's Details"));
    QCOMPARE(Get<QGroupBox>(QStringLiteral("Frame2"))->title(), QStringLiteral("Girl's Details"));
    for (const QString& m : {QStringLiteral("M"), QStringLiteral("F")}) {
      for (const char* option : {"North", "South", "East", "West"}) {
        // QVERIFY2 adds the option's name to the failure report, so the unchecked option that
        // failed is named.
        QVERIFY2(!Get<QRadioButton>(QStringLiteral("opt") + m + QLatin1String(option))->isChecked(),
                 option);
      }
      QVERIFY(!Get<QCheckBox>(QStringLiteral("chk") + m + QStringLiteral("DST"))->isChecked());
      for (const char* box : {"Name", "LD", "LM", "LoD", "LoM", "ZoneHour", "ZoneMinute", "City",
                              "State", "Country"}) {
        QVERIFY2(Get<QLineEdit>(QStringLiteral("txt") + m + QLatin1String(box))->text().isEmpty(),
                 box);
      }
      for (const char* box : {"LD", "LM", "LoD", "LoM", "ZoneHour"}) {
        // Degree, minute and zone hour boxes cap at three characters; the zone minute box caps at
        // two, checked below.
        QCOMPARE(Get<QLineEdit>(QStringLiteral("txt") + m + QLatin1String(box))->maxLength(), 3);
      }
      QCOMPARE(
          Get<QLineEdit>(QStringLiteral("txt") + m + QStringLiteral("ZoneMinute"))->maxLength(), 2);
      // The zone's direction is shown, and starts on the old rule.
      auto* direction = Get<QComboBox>(QStringLiteral("cbo") + m + QStringLiteral("ZoneDirection"));
      QStringList entries;
      // All entry texts are gathered so one comparison checks both their order and their count.
      for (int i = 0; i < direction->count(); ++i) entries << direction->itemText(i);
      QCOMPARE(entries, (QStringList{"By longitude", "Ahead of GMT (+)",
                                     QStringLiteral("Behind GMT (\u2212)")}));
      QCOMPARE(direction->currentIndex(), 0);
      QVERIFY(!direction->isEditable());
      QVERIFY(Get<QLabel>(QStringLiteral("lbl") + m + QStringLiteral("ZoneAbbreviation"))
                  ->text()
                  .isEmpty());
      // isVisibleTo(window_) tests the label's own hidden state relative to the window, so the
      // check holds whether or not the window itself is on screen.
      QVERIFY(!Get<QLabel>(QStringLiteral("lbl") + m + QStringLiteral("ZoneWarning"))
                   ->isVisibleTo(window_));
    }
    // The single ampersand marks K as the button's Alt mnemonic.
    QCOMPARE(Get<QPushButton>(QStringLiteral("cmdCalculate"))->text(),
             QStringLiteral("Match &Kundali"));
    // A doubled ampersand displays one literal "&" and sets no mnemonic.
    QCOMPARE(Get<QPushButton>(QStringLiteral("cmdMaleBrowse"))->text(),
             QStringLiteral("Click Here To Find Latitude && Longitude"));
    QCOMPARE(Get<QLabel>(QStringLiteral("Label7"))->toolTip(),
             QStringLiteral("To Find Latitude / Logitude Enter your City, State and Country and "
                            "click Find Lat - Long"));
  }

  // Separators are written as "-" so the comparison fixes where they sit among the item texts, not
  // just the texts.
  void menus() {
    auto* file = Get<QMenu>(QStringLiteral("mnuFile"));
    QStringList file_items;
    for (QAction* a : file->actions())
      file_items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(file_items, (QStringList{"&Kundali Match", "&People...", "-", "&Exit"}));
    auto* help = Get<QMenu>(QStringLiteral("mnuHelp"));
    QStringList help_items;
    for (QAction* a : help->actions())
      help_items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(help_items, (QStringList{"&Online Help", "&Visit Us Online", "-",
                                      "Check for Software &Update", "-", "&About Software"}));
    QStringList bar;
    // The top-level entries of the menu bar, in display order.
    for (QAction* a : window_->menuBar()->actions()) bar << a->text();
    QCOMPARE(bar, (QStringList{"&File", "&Settings", "&Help", "Donate", "Make Money &Online"}));
  }

  // Walks the focus chain from the boy's name box and expects 28 stops, fourteen per person, boy
  // first.
  void tabOrder() {
    // The boy's fields, then the girl's, in reading order.
    QStringList expected;
    for (const QString& m : {QStringLiteral("M"), QStringLiteral("F")}) {
      for (const char* name : {"txt%1Name", "cbo%1Date", "cbo%1Month", "cbo%1Year", "cbo%1HH",
                               "cbo%1MM", "cbo%1SS", "txt%1LD", "txt%1LM", "txt%1LoD", "txt%1LoM",
                               "txt%1City", "txt%1State", "txt%1Country"}) {
        // "%1" is replaced by the prefix, so "txt%1Name" becomes "txtMName" and then "txtFName".
        expected << QString::fromLatin1(name).arg(m);
      }
    }
    QStringList actual;
    QWidget* w = Get<QLineEdit>(QStringLiteral("txtMName"));
    for (int i = 0; i < expected.size(); ++i) {
      actual << w->objectName();
      // Widgets that take no focus, have no name or are Qt internals (names starting "qt_") are
      // skipped, so only named focusable controls count; any other named focusable control between
      // two expected ones would make the lists differ.
      w = w->nextInFocusChain();
      while (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty() ||
             w->objectName().startsWith(QLatin1String("qt_"))) {
        w = w->nextInFocusChain();
      }
    }
    QCOMPARE(actual, expected);
  }

  // ---- Keystroke filters --------------------------------------------------------

  void allowedCodes_data() {
    // Each row gives a character code and whether a Number field and a Name field must accept it.
    // Rows sit on both sides of each allowed range: '/' and ':' around the digits, '@' and '['
    // around 'A'–'Z', '`' and '{' around 'a'–'z'. Backspace (8) and delete (127) pass in both
    // kinds; enter (13), code 22 and 0xE9 fail in both; space passes only in names.
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("number");
    QTest::addColumn<bool>("name");
    QTest::newRow("slash, below the digits") << int('/') << false << false;
    QTest::newRow("0") << int('0') << true << false;
    QTest::newRow("9") << int('9') << true << false;
    QTest::newRow("colon, above the digits") << int(':') << false << false;
    QTest::newRow("backspace") << 8 << true << true;
    QTest::newRow("delete") << 127 << true << true;
    QTest::newRow("enter") << 13 << false << false;
    QTest::newRow("ctrl+v") << 22 << false << false;
    QTest::newRow("space") << int(' ') << false << true;
    QTest::newRow("at, below A") << int('@') << false << false;
    QTest::newRow("A") << int('A') << false << true;
    QTest::newRow("Z") << int('Z') << false << true;
    QTest::newRow("bracket, above Z") << int('[') << false << false;
    QTest::newRow("backquote, below a") << int('`') << false << false;
    QTest::newRow("a") << int('a') << false << true;
    QTest::newRow("z") << int('z') << false << true;
    QTest::newRow("brace, above z") << int('{') << false << false;
    QTest::newRow("hyphen") << int('-') << false << false;
    QTest::newRow("apostrophe") << int('\'') << false << false;
    QTest::newRow("e acute") << 0xE9 << false << false;
  }
  void allowedCodes() {
    QFETCH(int, code);
    QFETCH(bool, number);
    QFETCH(bool, name);
    // One row checks the same code against both field kinds.
    QCOMPARE(ui::IsKeystrokeAllowed(code, ui::FieldKind::Number), number);
    QCOMPARE(ui::IsKeystrokeAllowed(code, ui::FieldKind::Name), name);
  }

  // Each row types one key into a named box holding `before` and expects `after` plus the message
  // shown; an empty message means none may appear.
  void typing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("message");
    const QString numbers = QStringLiteral("Please Enter Only Numbers");
    const QString characters = QStringLiteral("Please Enter Only Characters");
    // Modifiers are stored as int so they fit a data column; typing casts them back to
    // Qt::KeyboardModifiers.
    const int none = Qt::NoModifier;
    QTest::newRow("digit in degrees") << "txtMLD"
                                      << "2" << int(Qt::Key_8) << int('8') << none << "28"
                                      << "";
    QTest::newRow("letter in degrees")
        << "txtMLD"
        << "2" << int(Qt::Key_A) << int('a') << none << "2" << numbers;
    QTest::newRow("enter in minutes") << "txtFLM"
                                      << "3" << int(Qt::Key_Return) << 13 << none << "3" << numbers;
    QTest::newRow("paste in zone hour")
        << "txtMZoneHour"
        << "5" << int(Qt::Key_V) << 22 << int(Qt::ControlModifier) << "5" << numbers;
    QTest::newRow("minus in zone minute")
        << "txtFZoneMinute"
        << "" << int(Qt::Key_Minus) << int('-') << none << "" << numbers;
    QTest::newRow("backspace in longitude") << "txtMLoD"
                                            << "77" << int(Qt::Key_Backspace) << 8 << none << "7"
                                            << "";
    // At the three-character limit a digit is dropped without any message, because the filter
    // accepts it and only the length limit stops it.
    QTest::newRow("fourth digit in degrees") << "txtMLoD"
                                             << "180" << int(Qt::Key_1) << int('1') << none << "180"
                                             << "";
    QTest::newRow("third digit in zone minute")
        << "txtMZoneMinute"
        << "30" << int(Qt::Key_1) << int('1') << none << "30"
        << "";
    // A letter at the limit still brings the numbers message, so the filter acts before the length
    // limit matters.
    QTest::newRow("letter at the zone minute's limit")
        << "txtMZoneMinute"
        << "30" << int(Qt::Key_X) << int('x') << none << "30" << numbers;
    QTest::newRow("letter in name") << "txtMName"
                                    << "Ra" << int(Qt::Key_M) << int('m') << none << "Ram"
                                    << "";
    QTest::newRow("space in name") << "txtFName"
                                   << "Sita" << int(Qt::Key_Space) << int(' ') << none << "Sita "
                                   << "";
    QTest::newRow("digit in name")
        << "txtMName"
        << "Ram" << int(Qt::Key_2) << int('2') << none << "Ram" << characters;
    QTest::newRow("hyphen in name")
        << "txtFName"
        << "Anne" << int(Qt::Key_Minus) << int('-') << none << "Anne" << characters;
    QTest::newRow("enter in name")
        << "txtFName"
        << "Anne" << int(Qt::Key_Return) << 13 << none << "Anne" << characters;
    // The city box has no filter, so a hyphen goes in with no message.
    QTest::newRow("hyphen in city, no filter")
        << "txtMCity"
        << "Ahmed" << int(Qt::Key_Minus) << int('-') << none << "Ahmed-"
        << "";
  }
  void typing() {
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(int, code);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    QFETCH(QString, message);
    // The window must be active for setFocus and FocusName to reflect real keyboard focus.
    Activate();
    // Puts "12" on the clipboard so a paste that got through would change the text; the ctrl+v row
    // expects "5" unchanged, proving the paste was refused.
    QApplication::clipboard()->setText(QStringLiteral("12"));
    auto* field = Get<QLineEdit>(box);
    field->setText(before);
    field->setFocus(Qt::OtherFocusReason);
    // Moves the cursor to the end without selecting, so a typed key appends: "2" plus '8' gives
    // "28", and backspace on "77" removes the last digit, leaving "7".
    field->end(false);

    // Shared with the callback, which the fake keeps after this test.
    auto focus_during_message = std::make_shared<QString>();
    // The callback copies the box's text at the moment a message appears, which later shows
    // whether the refused key was already in the box.
    h_->platform.on_message = [focus_during_message, field](const FakePlatform::Message&) {
      *focus_during_message = field->text();
    };
    TypeCode(field, key, code, static_cast<Qt::KeyboardModifiers>(modifiers));

    QCOMPARE(field->text(), after);
    if (message.isEmpty()) {
      QVERIFY(h_->platform.messages.empty());
    } else {
      // A refused key must bring exactly one message, with its text and the error icon.
      QCOMPARE(h_->platform.messages.size(), std::size_t{1});
      QCOMPARE(QString::fromStdString(h_->platform.messages[0].Text), message);
      QVERIFY(h_->platform.messages[0].Icon == session::MessageIcon::Error);
      QCOMPARE(*focus_during_message, before);  // nothing went in before the message
      QCOMPARE(FocusName(), box);               // and the field keeps the focus
    }
  }

  // Three digits typed into the two-character box leave "34". Writing a picked zone then replaces
  // it with hour "5", minute "30" and the East direction, and the list switches to the "Ahead"
  // entry; neither the dropped digit nor the pick shows a message.
  void typedDigitsAndPickedZone() {
    // Typed through the keyboard, the zone minute box holds two digits; the
    // picker writes magnitudes and the direction beside them.
    auto* minute = Get<QLineEdit>(QStringLiteral("txtMZoneMinute"));
    Type(minute, QStringLiteral("345"));
    QCOMPARE(minute->text(), QStringLiteral("34"));
    // The result of ZonePickAt is dereferenced, so this test needs an entry at 34.
    window_->WritePickedZone(pipeline::Person::Boy, *ui::ZonePickAt(34));  // Indian Time
    const PanelTexts panel = window_->ReadPanel(pipeline::Person::Boy);
    QCOMPARE(panel.ZoneHour, std::string("5"));
    QCOMPARE(panel.ZoneMinute, std::string("30"));
    QVERIFY(panel.ZoneSide == astro::ZoneDirection::East);
    QCOMPARE(Get<QComboBox>(QStringLiteral("cboMZoneDirection"))->currentText(),
             QStringLiteral("Ahead of GMT (+)"));
    QVERIFY(h_->platform.messages.empty());
  }

  // What the panel shows is what it reads, and what it reads it shows.
  void panelReadsWhatItShows_data() {
    // The direction enum travels through the table as an int and is cast back in the test.
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("abbreviation");
    QTest::newRow("by longitude") << int(astro::ZoneDirection::FollowLongitude) << "";
    QTest::newRow("ahead, named") << int(astro::ZoneDirection::East) << "IST";
    QTest::newRow("behind, named") << int(astro::ZoneDirection::West) << "EST";
  }
  void panelReadsWhatItShows() {
    QFETCH(int, direction);
    QFETCH(QString, abbreviation);
    // Starts from a full sample so only the zone fields and the longitude option vary; the
    // sample's latitude side must read back as North.
    PanelTexts written = pipeline::SampleBoy();
    written.ZoneSide = static_cast<astro::ZoneDirection>(direction);
    written.ZoneAbbreviation = abbreviation.toStdString();
    written.LongitudeSide.reset();  // no option chosen stays none
    window_->FillPanel(pipeline::Person::Boy, written);
    const PanelTexts read = window_->ReadPanel(pipeline::Person::Boy);
    QVERIFY(read.ZoneSide == written.ZoneSide);
    QCOMPARE(read.ZoneAbbreviation, written.ZoneAbbreviation);
    QVERIFY(!read.LongitudeSide);
    QVERIFY(read.LatitudeSide == astro::NorthSouth::North);
    // The shown text must be the kZoneDirections entry at ZoneDirectionIndex of the written
    // direction, tying that table to the list on screen.
    QCOMPARE(
        Get<QComboBox>(QStringLiteral("cboMZoneDirection"))->currentText(),
        QString::fromUtf8(
            ui::kZoneDirections[static_cast<std::size_t>(ui::ZoneDirectionIndex(written.ZoneSide))]
                .text.data()));
    QCOMPARE(Get<QLabel>(QStringLiteral("lblMZoneAbbreviation"))->text(), abbreviation);

    // The person's own choice of direction makes the zone theirs: the
    // atlas's name for it goes.
    auto* list = Get<QComboBox>(QStringLiteral("cboMZoneDirection"));
    Activate();
    list->setFocus();
    // Picks a different entry: index 1 when the list is on 0, else index 0. Down moves 0 to 1 and
    // Home moves 1 or 2 to 0, so the East row, shown at index 1, ends on 0, "By longitude".
    const int other = list->currentIndex() == 0 ? 1 : 0;
    QTest::keyClick(list, other == 1 ? Qt::Key_Down : Qt::Key_Home);
    QCOMPARE(list->currentIndex(), other);
    const PanelTexts chosen = window_->ReadPanel(pipeline::Person::Boy);
    // The newly chosen entry sets the direction read back, and the abbreviation that came with the
    // filled zone is gone.
    QVERIFY(chosen.ZoneSide == ui::kZoneDirections[static_cast<std::size_t>(other)].direction);
    QCOMPARE(chosen.ZoneAbbreviation, std::string());
  }

  // ---- The keyboard ------------------------------------------------------------

  void timeZoneHelpFromTheKeyboard_data() {
    // Enter for the boy and Space for the girl must each work on the focused "TZ Help" control.
    QTest::addColumn<QString>("person");
    QTest::addColumn<int>("key");
    QTest::newRow("boy, Enter") << "M" << int(Qt::Key_Return);
    QTest::newRow("girl, Space") << "F" << int(Qt::Key_Space);
  }
  void timeZoneHelpFromTheKeyboard() {
    QFETCH(QString, person);
    QFETCH(int, key);
    Activate();
    // Tab from the DST box reaches "TZ Help".
    Get<QCheckBox>(QStringLiteral("chk") + person + QStringLiteral("DST"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("lbl") + person + QStringLiteral("TZHelp"));

    bool picker_up = false;
    // picker_up is captured by reference and stays false if no modal appears or the modal is not
    // the time zone picker; for the picker, a row is chosen and Return accepts it.
    WhenModalIsUp([&picker_up](QWidget* modal) {
      auto* picker = qobject_cast<ui::frmTimeZone*>(modal);
      picker_up = picker != nullptr;
      if (picker == nullptr) return;
      picker->lstTimeZone->setCurrentRow(27);  // Eastern Standard Time
      QTest::keyClick(picker->lstTimeZone, Qt::Key_Return);
    });
    // The key goes to whatever has focus, which the check above proved to be the TZ Help control.
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    QVERIFY(picker_up);
    // After the pick, the panel for the person holds hour "5", minute "0" and the West direction.
    const PanelTexts panel = window_->ReadPanel(
        person == QLatin1String("M") ? pipeline::Person::Boy : pipeline::Person::Girl);
    QCOMPARE(panel.ZoneHour, std::string("5"));
    QCOMPARE(panel.ZoneMinute, std::string("0"));
    QVERIFY(panel.ZoneSide == astro::ZoneDirection::West);
  }

  // Each row focuses one button and presses a key; the check afterwards is whatever that button's
  // click records.
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("Return on Open") << "cmdOpen" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter on Open") << "cmdOpen" << int(Qt::Key_Enter);
    QTest::newRow("Return on Match Kundali") << "cmdCalculate" << int(Qt::Key_Return);
    QTest::newRow("Return on Donate") << "cmdDonate" << int(Qt::Key_Return);
    QTest::newRow("Return on Exit") << "cmdExit" << int(Qt::Key_Return);
  }
  void enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    Activate();
    Get<QPushButton>(button)->setFocus();
    // A keypad Enter carries KeypadModifier, as a real keypad press would.
    QTest::keyClick(Get<QPushButton>(button), static_cast<Qt::Key>(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    if (button == QLatin1String("cmdOpen")) {
      QCOMPARE(h_->platform.open_requests.size(), std::size_t{1});
    } else if (button == QLatin1String("cmdCalculate")) {
      // A fresh window has empty panels, so calculate stops at its first check, the boy's name.
      QCOMPARE(h_->platform.MessageTexts(), std::vector<std::string>{"Please Enter Your Name"});
    } else if (button == QLatin1String("cmdDonate")) {
      QCOMPARE(h_->platform.addresses, std::vector<std::string>{session::PageAddress("donate")});
    } else {
      // cmdExit must end the program exactly once.
      QCOMPARE(h_->programs_ended, 1);
    }
  }

  void opensInTheMiddleOfTheScreen() { QVERIFY(InTheMiddleOfItsScreen(window_)); }

  // ---- The checks of the calculate command ------------------------------------

  void validation_data() {
    // Each row fills both panels, presses calculate and expects exactly one message, whether its
    // icon is Error, the control focused afterwards (empty means it stays on the button) and an
    // option chosen afterwards (empty means none checked).
    QTest::addColumn<PanelTexts>("boy");
    QTest::addColumn<PanelTexts>("girl");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("error_icon");
    QTest::addColumn<QString>("focus");   // the control that has the focus after
    QTest::addColumn<QString>("chosen");  // the option chosen after

    const PanelTexts boy = pipeline::SampleBoy();
    const PanelTexts girl = pipeline::SampleGirl();
    // With everything empty the first failure reported is the boy's name.
    QTest::newRow("all empty") << PanelTexts{} << PanelTexts{} << "Please Enter Your Name" << true
                               << "txtMName"
                               << "";
    {
      PanelTexts b = boy;
      // A boy's empty field is reported even though the girl's panel is wholly empty, so the boy's
      // fields are checked first.
      b.ZoneMinute.clear();
      QTest::newRow("boy's zone minute")
          << b << PanelTexts{} << "Please Enter Your Minute Of Time Zone" << true
          << "txtMZoneMinute"
          << "";
    }
    {
      PanelTexts g = girl;
      g.Name.clear();
      QTest::newRow("girl's name")
          << boy << g << "Please Enter Your Partner's Name" << true << "txtFName"
          << "";
    }
    {
      // An empty field of the girl's comes before the boy's impossible date.
      PanelTexts b = boy;
      // The same impossible-date boy is used twice: with the girl's country empty the country
      // message wins, and with a full girl the date message appears, with a non-error icon and no
      // focus move.
      b.DayIndex = 30;   // 31
      b.MonthIndex = 3;  // April
      PanelTexts g = girl;
      g.Country.clear();
      QTest::newRow("girl's empty field before boy's date")
          << b << g << "Please Enter Country" << true << "txtFCountry"
          << "";
      QTest::newRow("boy's 31 April")
          << b << girl << "Please Enter Your Correct Date Or Month !" << false << ""
          << "";
    }
    {
      PanelTexts g = girl;
      g.LongitudeMinutes.clear();
      QTest::newRow("girl's longitude minutes")
          << boy << g << "Please Enter Minutes in Longitude" << true << "txtFLoM"
          << "";
    }
    {
      PanelTexts b = boy;
      b.LatitudeSide.reset();
      QTest::newRow("boy's latitude direction")
          << b << girl << "Please Select Direction For The Latitude" << true << ""
          << "optMNorth";
    }
    {
      PanelTexts g = girl;
      g.LongitudeSide.reset();
      QTest::newRow("girl's longitude direction")
          << boy << g << "Please Select Direction For The Longitude" << true << ""
          << "optFEast";
    }
    {
      PanelTexts g = girl;
      g.DayIndex = 28;  // 29
      g.MonthIndex = 1;
      // YearIndex counts from kFirstYear, so 2001 sits at index 2001 − kFirstYear; 2001 is not a
      // leap year, so 29 February fails.
      g.YearIndex = 2001 - pipeline::kFirstYear;
      QTest::newRow("girl's 29 February 2001")
          << boy << g << "Please Enter Your Partner's Correct Date Or Month!" << false << ""
          << "";
    }
    {
      PanelTexts b = boy;
      // "91" lies outside the 0 to 90 range, so the message names that range and focus moves to
      // the boy's latitude degrees.
      b.LatitudeDegrees = "91";
      QTest::newRow("latitude beyond the pole")
          << b << girl << "Please Enter Degree in Latitude From 0 To 90" << true << "txtMLD"
          << "";
    }
  }
  void validation() {
    QFETCH(PanelTexts, boy);
    QFETCH(PanelTexts, girl);
    QFETCH(QString, message);
    QFETCH(bool, error_icon);
    QFETCH(QString, focus);
    QFETCH(QString, chosen);
    Activate();
    window_->FillPanel(pipeline::Person::Boy, boy);
    window_->FillPanel(pipeline::Person::Girl, girl);
    // A real mouse click on the button, so focus ends on it unless the check moves it.
    QTest::mouseClick(Get<QPushButton>(QStringLiteral("cmdCalculate")), Qt::LeftButton);
    FinishClosing();

    QCOMPARE(h_->platform.MessageTexts(), std::vector<std::string>{message.toStdString()});
    // Only the Error icon is compared; a false row just requires some other icon.
    QCOMPARE(h_->platform.messages[0].Icon == session::MessageIcon::Error, error_icon);
    // Date and direction faults move no focus: it stays on the pressed button.
    QCOMPARE(FocusName(), focus.isEmpty() ? QStringLiteral("cmdCalculate") : focus);
    if (!chosen.isEmpty()) QVERIFY(Get<QRadioButton>(chosen)->isChecked());
    // Nothing else happened: the input window is still the one window.
    QVERIFY(window_ && window_->isVisible());
    // No result window opened, no result stored in the session and the program kept running.
    QVERIFY(OpenWindows("frmVedicResult").isEmpty());
    QVERIFY(!h_->session.LatestResult);
    QCOMPARE(h_->programs_ended, 0);
  }

  // After the latitude direction message, North has been chosen, so a second click passes that
  // check and stops at the girl's empty name. MessageTexts keeps every message shown, so the
  // second comparison lists both in order.
  void chosenDirectionPassesNextTime() {
    PanelTexts boy = pipeline::SampleBoy();
    boy.LatitudeSide.reset();
    window_->FillPanel(pipeline::Person::Boy, boy);
    auto* calculate = Get<QPushButton>(QStringLiteral("cmdCalculate"));
    calculate->click();
    QCOMPARE(h_->platform.MessageTexts(),
             std::vector<std::string>{"Please Select Direction For The Latitude"});
    QVERIFY(Get<QRadioButton>(QStringLiteral("optMNorth"))->isChecked());
    QVERIFY(!Get<QRadioButton>(QStringLiteral("optMSouth"))->isChecked());
    // The next press passes the boy's direction and stops at the empty girl.
    calculate->click();
    QCOMPARE(h_->platform.MessageTexts(),
             (std::vector<std::string>{"Please Select Direction For The Latitude",
                                       "Please Enter Your Partner's Name"}));
  }

  // The menu action runs the same checks as the button, giving the same first message for empty
  // panels.
  void menuCalculateIsTheButton() {
    Get<QAction>(QStringLiteral("mnuCalculate"))->trigger();
    QCOMPARE(h_->platform.MessageTexts(), std::vector<std::string>{"Please Enter Your Name"});
  }

  // ---- The place lookup -----------------------------------------------------------

  void placeLookup_data() {
    // Each row fills one person's city, state and country, clicks that person's lookup button and
    // expects either a message with the focus it leaves, or exactly one opened address.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("address");
    // Every expected address is this search prefix followed by city, state, country and the words
    // Latitude and Longitude, joined by "%20".
    const QString search = QStringLiteral("https://www.openstreetmap.org/search?query=");
    QTest::newRow("boy, all filled")
        << "cmdMaleBrowse"
        << "Pune"
        << "Maharashtra"
        << "India"
        << ""
        << "" << search + "Pune%20Maharashtra%20India%20Latitude%20Longitude";
    // A leading blank is not trimmed: " Pune" starts the query with "%20".
    QTest::newRow("girl, leading blank kept")
        << "cmdFemaleBrowse"
        << " Pune"
        << "MH"
        << "India"
        << ""
        << "" << search + "%20Pune%20MH%20India%20Latitude%20Longitude";
    QTest::newRow("girl, no city") << "cmdFemaleBrowse"
                                   << ""
                                   << "Goa"
                                   << "India"
                                   << "Please Enter City"
                                   << "txtFCity"
                                   << "";
    QTest::newRow("boy, no state") << "cmdMaleBrowse"
                                   << "Pune"
                                   << ""
                                   << "India"
                                   << "Please Enter State"
                                   << "txtMState"
                                   << "";
    QTest::newRow("boy, no country") << "cmdMaleBrowse"
                                     << "Pune"
                                     << "MH"
                                     << ""
                                     << "Please Enter Country"
                                     << "txtMCountry"
                                     << "";
    // A state of one blank counts as filled and yields three "%20" in a row: the separator, the
    // state's own space and the next separator.
    QTest::newRow("blank state is filled")
        << "cmdMaleBrowse"
        << "Pune"
        << " "
        << "India"
        << ""
        << "" << search + "Pune%20%20%20India%20Latitude%20Longitude";
  }
  void placeLookup() {
    QFETCH(QString, button);
    QFETCH(QString, city);
    QFETCH(QString, state);
    QFETCH(QString, country);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, address);
    Activate();
    // The button's name decides which panel's boxes are filled: "M" for the boy, "F" for the girl.
    const QString m =
        button == QLatin1String("cmdMaleBrowse") ? QStringLiteral("M") : QStringLiteral("F");
    Get<QLineEdit>(QStringLiteral("txt") + m + QStringLiteral("City"))->setText(city);
    Get<QLineEdit>(QStringLiteral("txt") + m + QStringLiteral("State"))->setText(state);
    Get<QLineEdit>(QStringLiteral("txt") + m + QStringLiteral("Country"))->setText(country);
    const PanelTexts before = window_->ReadPanel(pipeline::Person::Boy);

    QTest::mouseClick(Get<QPushButton>(button), Qt::LeftButton);

    if (message.isEmpty()) {
      QVERIFY(h_->platform.messages.empty());
      QCOMPARE(h_->platform.addresses, std::vector<std::string>{address.toStdString()});
    } else {
      QCOMPARE(h_->platform.MessageTexts(), std::vector<std::string>{message.toStdString()});
      QVERIFY(h_->platform.messages[0].Icon == session::MessageIcon::Error);
      QVERIFY(h_->platform.addresses.empty());
      QCOMPARE(FocusName(), focus);
    }
    // The lookup changes no field.
    const PanelTexts after = window_->ReadPanel(pipeline::Person::Boy);
    QCOMPARE(after.City, before.City);
    QCOMPARE(after.State, before.State);
  }

  // ---- Web pages ----------------------------------------------------------------------

  void webPages_data() {
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("page");
    QTest::newRow("mnuOnline") << "mnuOnline"
                               << "help-web-page";
    QTest::newRow("mnuVisit") << "mnuVisit"
                              << "home-page";
    QTest::newRow("mnuUpdate") << "mnuUpdate"
                               << "download-web-page";
    QTest::newRow("mnuDonate") << "mnuDonate"
                               << "donate";
    QTest::newRow("mnuMakeMoney") << "mnuMakeMoney"
                                  << "fully-branded";
    QTest::newRow("cmdDonate") << "cmdDonate"
                               << "donate";
    QTest::newRow("Label61") << "Label61"
                             << "home-page";
    QTest::newRow("lblFullBrand") << "lblFullBrand"
                                  << "fully-branded";
    QTest::newRow("lblCobrand") << "lblCobrand"
                                << "co-brand";
  }
  void webPages() {
    QFETCH(QString, trigger);
    QFETCH(QString, page);
    // Child returns null when no child of that type and name exists, so the trigger is tried as an
    // action, then a push button, then a link label through Get, which aborts the run if none
    // matches.
    if (auto* action = Child<QAction>(window_, trigger)) {
      action->trigger();
    } else if (auto* button = Child<QPushButton>(window_, trigger)) {
      QTest::mouseClick(button, Qt::LeftButton);
    } else {
      QTest::mouseClick(Get<ui::LinkLabel>(trigger), Qt::LeftButton);
    }
    // Every page opens under one fixed prefix followed by the page key from the row; the same key
    // may come from several triggers, such as mnuDonate and cmdDonate.
    QCOMPARE(h_->platform.addresses,
             std::vector<std::string>{"https://www.gunamela.org/gunamela/ssd.php?page=" +
                                      page.toStdString()});
    QVERIFY(h_->platform.messages.empty());
  }

  void aboutBox() {
    // Runs while the about dialog is modal: checks its titles and texts, clicks its two links,
    // then closes it with OK.
    WhenModalIsUp([](QWidget* modal) {
      QVERIFY(modal != nullptr);
      QCOMPARE(modal->objectName(), QStringLiteral("frmAbout"));
      QCOMPARE(modal->windowTitle(), QStringLiteral("Gunamela v1.80"));
      QCOMPARE(Child<QLabel>(modal, QStringLiteral("Label2"))->text(),
               QStringLiteral("Gunamela v1.80"));
      QCOMPARE(Child<QLabel>(modal, QStringLiteral("lblHomePage"))->text(),
               QStringLiteral("Click here to visit https://www.gunamela.org"));
      QVERIFY(Child<QLabel>(modal, QStringLiteral("lblLicence"))
                  ->text()
                  .contains(QStringLiteral("GNU General Public License, version 3")));
      // In the about dialog lblCoBrand opens the "fully-branded" page, not the "co-brand" page
      // that the main window's lblCobrand opens.
      QTest::mouseClick(Child<ui::LinkLabel>(modal, QStringLiteral("lblCoBrand")), Qt::LeftButton);
      QTest::mouseClick(Child<ui::LinkLabel>(modal, QStringLiteral("lblHomePage")), Qt::LeftButton);
      QTest::mouseClick(Child<QPushButton>(modal, QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    Get<QAction>(QStringLiteral("mnuAbout"))->trigger();
    // trigger returns only once the dialog has closed; addresses are recorded in click order, the
    // co-brand link's page first.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(h_->platform.addresses,
             (std::vector<std::string>{session::PageAddress("fully-branded"),
                                       session::PageAddress("home-page")}));
  }
};

GUNAMELA_WINDOW_TEST_MAIN(InputWindowTest)
#include "input_window_test.moc"
