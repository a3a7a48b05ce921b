// The time-zone picker: its catalogue, and what a double-click or "&Quit"
// writes into which panel: the hours and minutes as magnitudes, with the
// zone's direction beside them.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "astro/ephemeris.h"
#include "ui/frm_time_zone.h"
#include "ui/link_label.h"
#include "ui/time_zones.h"
#include "window_test_support.h"

using namespace gunamela;
using namespace gunamela::testing;
using pipeline::Person;

class TimeZoneTest : public QObject {
  Q_OBJECT

 private:
  // A fresh harness for each test function, made in init and dropped in cleanup.
  std::unique_ptr<Harness> h_;
  // The input window the picker writes into; QPointer turns null if the window is deleted.
  QPointer<ui::frmMain> window_;

  // Reads a zone box by its object name; for example, ("M", "Hour") reads txtMZoneHour.
  QString Zone(const char* person_letter, const char* part) const {
    return Child<QLineEdit>(
               window_,
               QStringLiteral("txt%1Zone%2").arg(QLatin1String(person_letter), QLatin1String(part)))
        ->text();
  }

  QString Direction(const char* person_letter) const {
    return Child<QComboBox>(window_,
                            QStringLiteral("cbo%1ZoneDirection").arg(QLatin1String(person_letter)))
        ->currentText();
  }

  // The row is scrolled into view first so that its rectangle lies inside the viewport; the single
  // click selects it, and the double click then fires the picker's handler.
  static void DoubleClickRow(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    const QPoint centre = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
  }

 private slots:
  void init() {
    h_ = std::make_unique<Harness>();
    window_ = h_->NewInputWindow();
  }
  // The windows are deleted before the harness that owns the session and platform they were built
  // with.
  void cleanup() {
    CloseEverything();
    h_.reset();
  }

  void catalogue_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<int>("direction");
    // The directions are stored as ints so that the column and the comparison stay plain integers.
    const int ahead = int(astro::ZoneDirection::East);
    const int behind = int(astro::ZoneDirection::West);
    const int longitude = int(astro::ZoneDirection::FollowLongitude);
    QTest::newRow("first") << 0 << "Alaska/Hawaii Daylight Time,AHDT,-9.0"
                           << "9"
                           << "0" << behind;
    // A fraction of .5 becomes 30 minutes; the hours and minutes are written without a sign, and
    // the sign goes into the direction.
    QTest::newRow("half hour east") << 5 << "Australian Central Daylight Time,ACDT,+10.5"
                                    << "10"
                                    << "30" << ahead;
    QTest::newRow("blanks after commas") << 11 << "Azores Time, AT, -2.0"
                                         << "2"
                                         << "0" << behind;
    QTest::newRow("Eastern Standard") << 27 << "Eastern Standard Time,EST,-5.0"
                                      << "5"
                                      << "0" << behind;
    // A zero offset has no direction; the longitude's side changes nothing.
    QTest::newRow("Greenwich") << 29 << "Greenwich Mean Time,GMT,0.0"
                               << "0"
                               << "0" << longitude;
    QTest::newRow("half hour west") << 32 << "Hawaiian Standard Time,HST,-10.5"
                                    << "10"
                                    << "30" << behind;
    // Here the fraction .3 also becomes 30 minutes, the same as .5 does for +10.5.
    QTest::newRow("Indian .3 is half an hour") << 34 << "Indian Time, IST, +5.3"
                                               << "5"
                                               << "30" << ahead;
    QTest::newRow("New Zealand summer") << 46 << "New Zealand Std Summer Time,NZST,+13.0"
                                        << "13"
                                        << "0" << ahead;
    QTest::newRow("Newfoundland") << 50 << "Newfoundland Standard Time,NST,-3.5"
                                  << "3"
                                  << "30" << behind;
    // Two zones share the abbreviation NST with opposite signs, so a pick is found by row and
    // never by abbreviation.
    QTest::newRow("North Sumatra, also NST") << 52 << "North Sumatra Time,NST,+6.5"
                                             << "6"
                                             << "30" << ahead;
    QTest::newRow("South Australia twice, SDT") << 57 << "South Australia Daylight Time,SDT,+10.5"
                                                << "10"
                                                << "30" << ahead;
    QTest::newRow("Universal") << 61 << "Universal Time, UT, 0.0"
                               << "0"
                               << "0" << longitude;
    QTest::newRow("last") << 70 << "Yukon War Time,YWT,-8.0"
                          << "8"
                          << "0" << behind;
  }
  void catalogue() {
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(int, direction);
    ui::frmTimeZone picker(h_->session, window_);
    // 71 rows, so the valid rows are 0 to 70, the range ZonePickAt is checked against below.
    QCOMPARE(picker.lstTimeZone->count(), 71);
    QCOMPARE(picker.lstTimeZone->item(row)->text(), text);
    // ZonePickAt reads the catalogue by row alone, without the picker widget, so its fields must
    // match the row the list shows.
    const auto pick = ui::ZonePickAt(row);
    QVERIFY(pick.has_value());
    QCOMPARE(QString::fromStdString(pick->Hours), hours);
    QCOMPARE(QString::fromStdString(pick->Minutes), minutes);
    QCOMPARE(int(pick->Direction), direction);
  }

  // The time a zone's fields stand for is the time its list text names.
  void everyZoneGivesItsOwnOffset() {
    // Each catalogue entry is written into the sample boy's panel and run through ReadBirthDetails
    // and ComputeTimeArguments, so a sign or fraction read wrongly anywhere in that path shows up
    // as an hour mismatch.
    for (int row = 0; row < static_cast<int>(ui::kTimeZones.size()); ++row) {
      const auto pick = ui::ZonePickAt(row);
      pipeline::PanelTexts panel = pipeline::SampleBoy();
      panel.ZoneHour = pick->Hours;
      panel.ZoneMinute = pick->Minutes;
      panel.ZoneSide = pick->Direction;
      const pipeline::BirthDetails details = pipeline::ReadBirthDetails(panel);
      const astro::TimeArguments time =
          astro::ComputeTimeArguments(pipeline::ChartInputOf(details));
      const auto& entry = ui::kTimeZones[static_cast<std::size_t>(row)];
      // The catalogue's values are the correction from local time to Greenwich.
      const double correction = entry.Hours + entry.Minutes / 60.0;
      // The tolerance is in hours; a failure names the row by its list text.
      QVERIFY2(std::abs(time.UniversalTime - (time.LocalTime + correction)) < 1e-9,
               entry.ListText.data());
    }
  }

  void opensWithNothingSelected() {
    ui::frmTimeZone picker(h_->session, window_);
    QCOMPARE(picker.windowTitle(), QStringLiteral("Gunamela v1.80"));
    QCOMPARE(picker.cmdQuit->text(), QStringLiteral("&Quit"));
    QVERIFY(picker.lstTimeZone->selectedItems().isEmpty());
    // -1 and 71 are the indices just outside the list, and both give no pick.
    QVERIFY(!ui::ZonePickAt(-1).has_value());
    QVERIFY(!ui::ZonePickAt(71).has_value());
  }

  void doubleClickWritesTheTargetPanel_data() {
    QTest::addColumn<bool>("boy");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("direction");
    QTest::newRow("boy, Indian Time") << true << 34 << "5"
                                      << "30"
                                      << "Ahead of GMT (+)";
    // The "Behind" text uses the minus sign U+2212, not a hyphen, so the expected value must
    // contain that same character.
    QTest::newRow("girl, Eastern Standard") << false << 27 << "5"
                                            << "0" << QStringLiteral("Behind GMT (\u2212)");
    QTest::newRow("girl, Hawaiian Standard") << false << 32 << "10"
                                             << "30" << QStringLiteral("Behind GMT (\u2212)");
  }
  void doubleClickWritesTheTargetPanel() {
    QFETCH(bool, boy);
    QFETCH(int, row);
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(QString, direction);
    // The picker is opened from mine's help label; the other panel's hour is set to 7 first to
    // show the pick leaves it alone.
    const char* mine = boy ? "M" : "F";
    const char* other = boy ? "F" : "M";
    Child<QLineEdit>(window_, QStringLiteral("txt%1ZoneHour").arg(QLatin1String(other)))
        ->setText(QStringLiteral("7"));

    // The click below does not return until the picker closes, so the body is queued first and
    // runs from within the picker's own event loop.
    WhenModalIsUp([row](QWidget* modal) {
      auto* picker = qobject_cast<ui::frmTimeZone*>(modal);
      QVERIFY(picker != nullptr);
      QVERIFY(picker->isModal());
      DoubleClickRow(picker->lstTimeZone, row);
    });
    QTest::mouseClick(
        Child<ui::LinkLabel>(window_, QStringLiteral("lbl%1TZHelp").arg(QLatin1String(mine))),
        Qt::LeftButton);

    QVERIFY(QApplication::activeModalWidget() == nullptr);  // the picker closed
    QCOMPARE(Zone(mine, "Hour"), hours);
    QCOMPARE(Zone(mine, "Minute"), minutes);
    QCOMPARE(Direction(mine), direction);
    QCOMPARE(Zone(other, "Hour"), QStringLiteral("7"));  // the other panel untouched
    // The other panel keeps the input window's defaults: an empty minute and "By longitude".
    QCOMPARE(Zone(other, "Minute"), QString());
    QCOMPARE(Direction(other), QStringLiteral("By longitude"));
    // The session records which person the picker was opened for; this is how the pick finds its
    // panel.
    QVERIFY(h_->session.TimeZoneTarget == (boy ? Person::Boy : Person::Girl));
    QVERIFY(h_->platform.messages.empty());  // written text is not filtered
  }

  // The boy's picker takes Indian Time (row 34), then the girl's takes Greenwich (row 29); the
  // second pick must write only the girl's panel and leave the boy's +5:30 in place.
  void girlAfterBoyWritesOnlyTheGirl() {
    for (const char* label : {"lblMTZHelp", "lblFTZHelp"}) {
      const int row = QLatin1String(label) == QLatin1String("lblMTZHelp") ? 34 : 29;
      WhenModalIsUp([row](QWidget* modal) {
        DoubleClickRow(qobject_cast<ui::frmTimeZone*>(modal)->lstTimeZone, row);
      });
      QTest::mouseClick(Child<ui::LinkLabel>(window_, QLatin1String(label)), Qt::LeftButton);
    }
    QCOMPARE(Zone("M", "Hour"), QStringLiteral("5"));
    QCOMPARE(Zone("M", "Minute"), QStringLiteral("30"));
    QCOMPARE(Direction("M"), QStringLiteral("Ahead of GMT (+)"));
    QCOMPARE(Zone("F", "Hour"), QStringLiteral("0"));
    QCOMPARE(Zone("F", "Minute"), QStringLiteral("0"));
    // Greenwich has no direction of its own, so the girl's box reads "By longitude".
    QCOMPARE(Direction("F"), QStringLiteral("By longitude"));
  }

  // A row is selected, but Quit closes the picker without writing it into the panel.
  void quitWritesNothing() {
    WhenModalIsUp([](QWidget* modal) {
      auto* picker = qobject_cast<ui::frmTimeZone*>(modal);
      QListWidget* list = picker->lstTimeZone;
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->item(3)).center());
      QCOMPARE(list->selectedItems().size(), 1);
      QTest::mouseClick(picker->cmdQuit, Qt::LeftButton);
    });
    QTest::mouseClick(Child<ui::LinkLabel>(window_, QStringLiteral("lblMTZHelp")), Qt::LeftButton);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(Zone("M", "Hour"), QString());
    QCOMPARE(Zone("M", "Minute"), QString());
  }

  // The handler is called directly with no row selected; it still hides the picker, Chosen reports
  // no choice, and the hour typed beforehand stays as it was.
  void nothingSelectedWritesNothingAndCloses() {
    WhenModalIsUp([](QWidget* modal) {
      auto* picker = qobject_cast<ui::frmTimeZone*>(modal);
      QVERIFY(picker != nullptr);
      picker->lstTimeZone_DblClick();
      QVERIFY(!picker->isVisible());
      QVERIFY(!picker->Chosen());
    });
    Child<QLineEdit>(window_, QStringLiteral("txtFZoneHour"))->setText(QStringLiteral("4"));
    QTest::mouseClick(Child<ui::LinkLabel>(window_, QStringLiteral("lblFTZHelp")), Qt::LeftButton);
    QCOMPARE(Zone("F", "Hour"), QStringLiteral("4"));
    QCOMPARE(Zone("F", "Minute"), QString());
  }
};

GUNAMELA_WINDOW_TEST_MAIN(TimeZoneTest)
#include "time_zone_test.moc"
