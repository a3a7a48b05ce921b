// The time-zone picker: its catalogue, and what a double-click or "&Quit"
// writes into which panel.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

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
  std::unique_ptr<Harness> h_;
  QPointer<ui::frmMain> window_;

  QString Zone(const char* person_letter, const char* part) const {
    return Child<QLineEdit>(
               window_,
               QStringLiteral("txt%1Zone%2").arg(QLatin1String(person_letter), QLatin1String(part)))
        ->text();
  }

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
  void cleanup() {
    CloseEverything();
    h_.reset();
  }

  void catalogue_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::newRow("first") << 0 << "Alaska/Hawaii Daylight Time,AHDT,-9.0"
                           << "9"
                           << "0";
    QTest::newRow("half hour east") << 5 << "Australian Central Daylight Time,ACDT,+10.5"
                                    << "-10"
                                    << "-30";
    QTest::newRow("blanks after commas") << 11 << "Azores Time, AT, -2.0"
                                         << "2"
                                         << "0";
    QTest::newRow("Eastern Standard") << 27 << "Eastern Standard Time,EST,-5.0"
                                      << "5"
                                      << "0";
    QTest::newRow("Greenwich") << 29 << "Greenwich Mean Time,GMT,0.0"
                               << "0"
                               << "0";
    QTest::newRow("half hour west") << 32 << "Hawaiian Standard Time,HST,-10.5"
                                    << "10"
                                    << "30";
    QTest::newRow("Indian .3 is half an hour") << 34 << "Indian Time, IST, +5.3"
                                               << "-5"
                                               << "-30";
    QTest::newRow("New Zealand summer") << 46 << "New Zealand Std Summer Time,NZST,+13.0"
                                        << "-13"
                                        << "0";
    QTest::newRow("Newfoundland") << 50 << "Newfoundland Standard Time,NST,-3.5"
                                  << "3"
                                  << "30";
    QTest::newRow("North Sumatra, also NST") << 52 << "North Sumatra Time,NST,+6.5"
                                             << "-6"
                                             << "-30";
    QTest::newRow("South Australia twice, SDT") << 57 << "South Australia Daylight Time,SDT,+10.5"
                                                << "-10"
                                                << "-30";
    QTest::newRow("Universal") << 61 << "Universal Time, UT, 0.0"
                               << "0"
                               << "0";
    QTest::newRow("last") << 70 << "Yukon War Time,YWT,-8.0"
                          << "8"
                          << "0";
  }
  void catalogue() {
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    ui::frmTimeZone picker(h_->session, *window_);
    QCOMPARE(picker.lstTimeZone->count(), 71);
    QCOMPARE(picker.lstTimeZone->item(row)->text(), text);
    const auto texts = ui::ZoneTextsAt(row);
    QVERIFY(texts.has_value());
    QCOMPARE(QString::fromStdString(texts->Hours), hours);
    QCOMPARE(QString::fromStdString(texts->Minutes), minutes);
  }

  void opensWithNothingSelected() {
    ui::frmTimeZone picker(h_->session, *window_);
    QCOMPARE(picker.windowTitle(), QStringLiteral("Gunamela v1.80"));
    QCOMPARE(picker.cmdQuit->text(), QStringLiteral("&Quit"));
    QVERIFY(picker.lstTimeZone->selectedItems().isEmpty());
    QVERIFY(!ui::ZoneTextsAt(-1).has_value());
    QVERIFY(!ui::ZoneTextsAt(71).has_value());
  }

  void doubleClickWritesTheTargetPanel_data() {
    QTest::addColumn<bool>("boy");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::newRow("boy, Indian Time") << true << 34 << "-5"
                                      << "-30";
    QTest::newRow("girl, Eastern Standard") << false << 27 << "5"
                                            << "0";
    QTest::newRow("girl, Hawaiian Standard") << false << 32 << "10"
                                             << "30";
  }
  void doubleClickWritesTheTargetPanel() {
    QFETCH(bool, boy);
    QFETCH(int, row);
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    const char* mine = boy ? "M" : "F";
    const char* other = boy ? "F" : "M";
    Child<QLineEdit>(window_, QStringLiteral("txt%1ZoneHour").arg(QLatin1String(other)))
        ->setText(QStringLiteral("7"));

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
    QCOMPARE(Zone(other, "Hour"), QStringLiteral("7"));  // the other panel untouched
    QCOMPARE(Zone(other, "Minute"), QString());
    QVERIFY(h_->session.TimeZoneTarget == (boy ? Person::Boy : Person::Girl));
    QVERIFY(h_->platform.messages.empty());  // written text is not filtered
  }

  void girlAfterBoyWritesOnlyTheGirl() {
    for (const char* label : {"lblMTZHelp", "lblFTZHelp"}) {
      const int row = QLatin1String(label) == QLatin1String("lblMTZHelp") ? 34 : 29;
      WhenModalIsUp([row](QWidget* modal) {
        DoubleClickRow(qobject_cast<ui::frmTimeZone*>(modal)->lstTimeZone, row);
      });
      QTest::mouseClick(Child<ui::LinkLabel>(window_, QLatin1String(label)), Qt::LeftButton);
    }
    QCOMPARE(Zone("M", "Hour"), QStringLiteral("-5"));
    QCOMPARE(Zone("M", "Minute"), QStringLiteral("-30"));
    QCOMPARE(Zone("F", "Hour"), QStringLiteral("0"));
    QCOMPARE(Zone("F", "Minute"), QStringLiteral("0"));
  }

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

  void nothingSelectedWritesNothingAndCloses() {
    h_->session.TimeZoneTarget = Person::Girl;
    ui::frmTimeZone picker(h_->session, *window_);
    picker.show();
    picker.lstTimeZone_DblClick();
    QVERIFY(!picker.isVisible());
    QCOMPARE(Zone("F", "Hour"), QString());
    QCOMPARE(Zone("F", "Minute"), QString());
  }
};

GUNAMELA_WINDOW_TEST_MAIN(TimeZoneTest)
#include "time_zone_test.moc"
