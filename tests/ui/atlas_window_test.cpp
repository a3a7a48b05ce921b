// The offline atlas on the input window: what choosing a place writes into a
// panel for the birth date and time, the atlas window's list, the type-ahead
// on the City field, zone fields that follow the date, and the warning for a
// local time that the clocks skipped or repeated, whose question waits for
// Match Kundali.
#include <QAbstractItemView>
#include <QCompleter>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "astro/ephemeris.h"
#include "session/atlas_fill.h"
#include "ui/frm_atlas.h"
#include "ui/panel_atlas.h"
#include "ui/time_zones.h"
#include "window_test_support.h"

using namespace gunamela;
using namespace gunamela::testing;
using pipeline::Person;

namespace {

// A birth moment as a person says it, with a month and day that start at 1 and a 24-hour clock.
struct Moment {
  int year, month, day, hour, minute;
};

// The birth moment in a panel's lists.
void SetMoment(pipeline::PanelTexts& p, const Moment& m) {
  // The year list starts at kFirstYear and the month and day lists at 1, so those three are
  // offset; the hour and minute lists start at 0 and take the values as they are. The seconds are
  // left alone.
  p.YearIndex = m.year - pipeline::kFirstYear;
  p.MonthIndex = m.month - 1;
  p.DayIndex = m.day - 1;
  p.HourIndex = m.hour;
  p.MinuteIndex = m.minute;
}

// qFatal ends the whole run when the atlas has no such place, so front() is never called on an
// empty list.
atlas::Place OnlyPlace(const char* full_name) {
  const auto places = atlas::FindPlacesByFullName(full_name);
  if (places.empty()) qFatal("the atlas has no %s", full_name);
  return places.front();
}

// The universal time and zone the chart takes from a panel.
QString ChartTime(const pipeline::PanelTexts& panel) {
  // The same chain the chart takes, from the panel through the birth details and the chart input
  // to the time arguments, so the text shows what the chart would use, for example "UT 09:00, CET
  // +1:00".
  const pipeline::BirthDetails details = pipeline::ReadBirthDetails(panel);
  const astro::TimeArguments time = astro::ComputeTimeArguments(pipeline::ChartInputOf(details));
  return QString::fromStdString(pipeline::UniversalTimeText(time, details.ZoneAbbreviation));
}

// What the zone fields and the place fields of a panel say, in one line,
// so that a difference shows at a glance.
QString Fields(const pipeline::PanelTexts& p) {
  // The first arg call fills %1 to %9; the second then fills %10 to %14, the lowest markers left.
  // An unset side prints "?", and the "east" column prints "unset" while the zone follows the
  // longitude. Without an abbreviation the line ends in a space.
  return QStringLiteral("%1 | %2 | %3 | %4 %5 %6 | %7 %8 %9 | zone %10 %11 dst %12 east %13 %14")
      .arg(QString::fromStdString(p.City), QString::fromStdString(p.State),
           QString::fromStdString(p.Country), QString::fromStdString(p.LatitudeDegrees),
           QString::fromStdString(p.LatitudeMinutes),
           !p.LatitudeSide                               ? QStringLiteral("?")
           : *p.LatitudeSide == astro::NorthSouth::North ? QStringLiteral("N")
                                                         : QStringLiteral("S"),
           QString::fromStdString(p.LongitudeDegrees), QString::fromStdString(p.LongitudeMinutes),
           !p.LongitudeSide                            ? QStringLiteral("?")
           : *p.LongitudeSide == astro::EastWest::East ? QStringLiteral("E")
                                                       : QStringLiteral("W"))
      .arg(QString::fromStdString(p.ZoneHour), QString::fromStdString(p.ZoneMinute),
           p.DaylightSaving ? QStringLiteral("yes") : QStringLiteral("no"),
           p.ZoneSide == astro::ZoneDirection::FollowLongitude ? QStringLiteral("unset")
           : p.ZoneSide == astro::ZoneDirection::East          ? QStringLiteral("yes")
                                                               : QStringLiteral("no"),
           QString::fromStdString(p.ZoneAbbreviation));
}

}  // namespace

// Each test starts from a new harness and a new input window made in init, and cleanup closes
// everything before dropping the harness.
class AtlasWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Harness> h_;
  // A QPointer becomes null if the window is destroyed, instead of dangling.
  QPointer<ui::frmMain> window_;

  // A control renamed or removed from the window ends the run with its name, instead of a null
  // pointer being dereferenced in the test.
  template <typename Control>
  Control* Get(const QString& name) {
    auto* control = Child<Control>(window_, name);
    if (control == nullptr) qFatal("no control %s", qPrintable(name));
    return control;
  }

  // Only the date and time are changed and written back, so the panel's place and zone fields stay
  // as they were.
  void SetBoyMoment(const Moment& m) {
    pipeline::PanelTexts p = window_->ReadPanel(Person::Boy);
    SetMoment(p, m);
    window_->FillPanel(Person::Boy, p);
  }

  // "Find in Atlas" on the boy's panel for `city`, taking the row of
  // `full_name` in the atlas window.
  void ChooseInAtlasWindow(const QString& city, const QString& full_name) {
    // The atlas window searches for the text in the boy's City field.
    Get<QLineEdit>(QStringLiteral("txtMCity"))->setText(city);
    bool shown = false;
    // The handler is registered before the click, since the atlas window is modal; it picks the
    // row and presses OK from inside it.
    WhenModalIsUp([&shown, full_name](QWidget* modal) {
      auto* atlas_window = qobject_cast<ui::frmAtlas*>(modal);
      QVERIFY(atlas_window != nullptr);
      shown = true;
      const auto& places = atlas_window->Places();
      // Rows are matched by full name, because several places can share a city name, as the
      // Springfield cases show.
      int row = -1;
      for (std::size_t i = 0; i < places.size(); ++i) {
        if (QString::fromStdString(places[i].FullName()) == full_name) row = static_cast<int>(i);
      }
      QVERIFY2(row >= 0, qPrintable(full_name));
      atlas_window->SelectRow(row);
      QTest::mouseClick(atlas_window->cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(Get<QPushButton>(QStringLiteral("cmdMaleAtlas")), Qt::LeftButton);
    // The handler ran, so the atlas window did open, and no modal is left, so OK closed it.
    QVERIFY(shown);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  // The cases worth checking, for the fill functions and for the window.
  static void AtlasCases() {
    // The same rows drive fillFunctions and chooseThroughTheWindow, so the fill functions and the
    // window are held to the same fields and chart time.
    QTest::addColumn<QString>("full_name");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("chart_time");
    // Kolkata kept war time (+6:30) from September 1942 to October 1945.
    QTest::newRow("Kolkata, war time")
        << "Kolkata, State of West Bengal, India" << 1942 << 10 << 1 << 12 << 0
        << "Kolkata | State of West Bengal | India | 22 34 N | 88 "
           "22 E | zone 5 30 dst yes east yes "
        << "UT 05:30, zone +6:30";
    // The same place four years on has the standard 5:30 with no DST box, so 12:00 less 5:30 gives
    // 06:30 UT; the war-time row reaches its +6:30 as 5:30 with the box ticked, and has no
    // abbreviation.
    QTest::newRow("Kolkata, after the war")
        << "Kolkata, State of West Bengal, India" << 1946 << 10 << 1 << 12 << 0
        << "Kolkata | State of West Bengal | India | 22 34 N | 88 22 E | zone 5 30 dst no east "
           "yes IST"
        << "UT 06:30, IST +5:30";
    // West of Greenwich, clocks ahead of it.
    QTest::newRow("Madrid, January")
        << "Madrid, Madrid, Spain" << 1990 << 1 << 15 << 10 << 0
        << "Madrid | Madrid | Spain | 40 25 N | 3 42 W | zone 1 0 dst no east yes CET"
        << "UT 09:00, CET +1:00";
    // The DST box adds an hour to the 1:00 zone: 10:00 less 2:00 gives 08:00 UT. The zone is still
    // east although the longitude is west.
    QTest::newRow("Madrid, July")
        << "Madrid, Madrid, Spain" << 1990 << 7 << 15 << 10 << 0
        << "Madrid | Madrid | Spain | 40 25 N | 3 42 W | zone 1 0 dst yes east yes CEST"
        << "UT 08:00, CEST +2:00";
    // 12:00 less 5:45 gives 06:15 UT; with no abbreviation the chart time names the zone by its
    // offset.
    QTest::newRow("Kathmandu, a quarter hour")
        << "Kathmandu, Bagmati Province, Nepal" << 2000 << 1 << 1 << 12 << 0
        << "Kathmandu | Bagmati Province | Nepal | 27 42 N | 85 19 E | zone 5 45 dst no east yes "
        << "UT 06:15, zone +5:45";
    // A west zone is added: 12:00 plus 3:30 gives 15:30 UT.
    QTest::newRow("St. John's, half an hour west")
        << "St. John's, Newfoundland and Labrador, Canada" << 2000 << 1 << 1 << 12 << 0
        << "St. John's | Newfoundland and Labrador | Canada | 47 34 N | 52 43 W | zone 3 30 dst no "
           "east no NST"
        << "UT 15:30, NST -3:30";
    // Zone 6 west with the DST box is -5:00, so 23:15 plus 5:00 runs past midnight into 04:15 on
    // the next day.
    QTest::newRow("Springfield, Illinois, summer")
        << "Springfield, Illinois, United States of America" << 1975 << 6 << 20 << 23 << 15
        << "Springfield | Illinois | United States of America | 39 48 N | 89 39 W | zone 6 0 dst "
           "yes east no CDT"
        << "UT 04:15 next day, CDT -5:00";
    // The zone files list clock changes up to 2037 only.
    QTest::newRow("New York, summer of 2045")
        << "New York, New York, United States of America" << 2045 << 7 << 1 << 12 << 0
        << "New York | New York | United States of America | 40 43 N | 74 0 W | zone 5 0 dst yes "
           "east no EDT"
        << "UT 16:00, EDT -4:00";
    // The hour list goes up to 24: 24:00 less 1:00 gives 23:00 UT, with no daylight saving at the
    // end of December.
    QTest::newRow("Madrid, last day of the lists")
        << "Madrid, Madrid, Spain" << 2050 << 12 << 31 << 24 << 0
        << "Madrid | Madrid | Spain | 40 25 N | 3 42 W | zone 1 0 dst no east yes CET"
        << "UT 23:00, CET +1:00";
  }

 private slots:
  // A fresh harness and window per test, so no place, zone memory or message carries over.
  void init() {
    h_ = std::make_unique<Harness>();
    window_ = h_->NewInputWindow();
  }
  // The windows are closed while the harness they were made by still exists.
  void cleanup() {
    CloseEverything();
    h_.reset();
  }

  // ---- The fill functions -----------------------------------------------------

  void fillFunctions_data() { AtlasCases(); }
  // The path without the window: FillPlace writes the place fields, ZoneStepFor decides from the
  // zone memory what the zone fields get at the birth moment, and FillZone writes that reading.
  void fillFunctions() {
    QFETCH(QString, full_name);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, fields);
    QFETCH(QString, chart_time);
    const atlas::Place place = OnlyPlace(qPrintable(full_name));
    pipeline::PanelTexts panel;
    SetMoment(panel, {year, month, day, hour, minute});
    session::FillPlace(panel, place);

    // A memory holding only the place's zone and name, as right after a place is chosen.
    session::ZoneMemory memory;
    memory.zone = place.zone;
    memory.place = place.name;
    const session::ZoneStep step = session::ZoneStepFor(memory, session::BirthMomentOf(panel));
    // None of these moments is a skipped or repeated local time, so the step is a plain Write; the
    // kinds are cast to int for QCOMPARE.
    QCOMPARE(int(step.kind), int(session::ZoneStep::Kind::Write));
    session::FillZone(panel, step.reading);
    QCOMPARE(Fields(panel), fields);
    QCOMPARE(ChartTime(panel), chart_time);
  }

  // One skipped and one repeated half hour in New York in 2021; the minute is 30 in both.
  void skippedAndRepeatedTimes_data() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first_button");
    QTest::addColumn<QString>("second_button");
    QTest::newRow("skipped") << 2 << 14 << 3
                             << "The clocks in New York went forward over this time: 02:30 on 14 "
                                "March 2021 never happened there.\n\nWhich clock was the birth "
                                "time read on?\nEST -5:00: universal time 07:30\nEDT -4:00: "
                                "universal time 06:30"
                             << "EST -5:00"
                             << "EDT -4:00";
    QTest::newRow("repeated") << 1 << 7 << 11
                              << "The clocks in New York went back over this time: 01:30 on 7 "
                                 "November 2021 happened twice there, first on EDT -4:00 "
                                 "(universal time 05:30), then on EST -5:00 (universal time "
                                 "06:30).\n\nWhich of the two was the birth?"
                              << "The first, EDT -4:00"
                              << "The second, EST -5:00";
  }
  void skippedAndRepeatedTimes() {
    QFETCH(int, hour);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(QString, text);
    QFETCH(QString, first_button);
    QFETCH(QString, second_button);
    session::ZoneMemory memory;
    memory.zone = "America/New_York";
    memory.place = "New York";
    // Each moment in these rows is its hour and 30 minutes.
    const session::BirthMoment moment{2021, month, day, hour, 30};
    const session::ZoneStep step = session::ZoneStepFor(memory, moment);
    // Ask carries both the question to show and the details of the local time, which Remember
    // needs.
    QCOMPARE(int(step.kind), int(session::ZoneStep::Kind::Ask));
    QVERIFY(step.choice && step.at);
    QCOMPARE(QString::fromStdString(step.choice->text), text);
    QCOMPARE(QString::fromStdString(step.choice->first_button), first_button);
    QCOMPARE(QString::fromStdString(step.choice->second_button), second_button);

    // The answer holds for the same clock change, not for another year's.
    const atlas::ZoneReading second = session::Remember(memory, moment, *step.at, false);
    QCOMPARE(memory.reading->offset_minutes, second.offset_minutes);
    // Fifteen minutes later, within the same change, the stored answer is written without asking
    // again.
    const session::ZoneStep again = session::ZoneStepFor(memory, {2021, month, day, hour, 45});
    QCOMPARE(int(again.kind), int(session::ZoneStep::Kind::Write));
    QCOMPARE(again.reading.offset_minutes, second.offset_minutes);
    // A year later the stored answer is not reused: the step either asks again or, when it writes,
    // the local time is unique there.
    const session::ZoneStep next_year = session::ZoneStepFor(memory, {2022, month, day, hour, 30});
    QVERIFY(next_year.kind != session::ZoneStep::Kind::Write ||
            next_year.at->kind == atlas::LocalTimeKind::Unique);
  }

  // How the zone memory follows the date, and what stops it following.
  void followRules() {
    session::ZoneMemory memory;
    memory.zone = "Europe/Madrid";
    memory.place = "Madrid";
    // The reading in force at a January moment in Madrid is stored, as if the place had just been
    // chosen.
    session::Remember(memory,
                      session::ZoneForBirth(memory.zone, {1990, 1, 15, 10, 0}).zone->before);

    // Typing a place stops the following but keeps the zone's direction,
    // which the fields still hold.
    session::ZoneMemory place_typed = memory;
    session::Forget(place_typed, session::PanelEdit::PlaceTyped);
    QVERIFY(!place_typed.Follows());
    QVERIFY(place_typed.reading && place_typed.reading->east);
    // Keep: the zone fields are left exactly as they are, even for a July moment.
    QCOMPARE(int(session::ZoneStepFor(place_typed, {1990, 7, 15, 10, 0}).kind),
             int(session::ZoneStep::Kind::Keep));

    // A typed zone is the person's own, read by the longitude as before.
    session::ZoneMemory zone_typed = memory;
    session::Forget(zone_typed, session::PanelEdit::ZoneTyped);
    QVERIFY(!zone_typed.Follows());
    QVERIFY(!zone_typed.reading);

    // 31 April is no day: the fields wait for a real date.
    QCOMPARE(int(session::ZoneStepFor(memory, {1990, 4, 31, 10, 0}).kind),
             int(session::ZoneStep::Kind::Keep));

    // A zone name the zone data does not know fails with an error that names it.
    session::ZoneMemory unknown;
    unknown.zone = "Atlantis/Capital";
    const session::ZoneStep fail = session::ZoneStepFor(unknown, {1990, 1, 1, 0, 0});
    QCOMPARE(int(fail.kind), int(session::ZoneStep::Kind::Fail));
    QVERIFY(QString::fromStdString(fail.error).contains(QLatin1String("Atlantis/Capital")));
  }

  // The short texts the atlas parts of the window show.
  void smallTexts() {
    QCOMPARE(QString::fromStdString(session::NotFoundText("Qqzx")),
             QStringLiteral("No place named \"Qqzx\" is in the atlas."));
    // Digits are grouped in threes with commas; 999 has no comma and a population of 0 gives no
    // text at all.
    QCOMPARE(QString::fromStdString(session::PopulationText(4631392)), QStringLiteral("4,631,392"));
    QCOMPARE(QString::fromStdString(session::PopulationText(999)), QStringLiteral("999"));
    QCOMPARE(QString::fromStdString(session::PopulationText(1000)), QStringLiteral("1,000"));
    QCOMPARE(QString::fromStdString(session::PopulationText(0)), QString());
    QCOMPARE(QString::fromStdString(session::PlaceSummary(OnlyPlace("Madrid, Madrid, Spain"))),
             QStringLiteral("40°25' N, 3°42' W, Europe/Madrid"));
    // With an abbreviation the note is the zone name, the abbreviation and the offset.
    QCOMPARE(QString::fromStdString(session::ZoneNoteText("Asia/Kolkata", "IST", 330)),
             QStringLiteral("Asia/Kolkata: IST +5:30"));
    // Without an abbreviation the offset is shown after "UTC".
    QCOMPARE(QString::fromStdString(session::ZoneNoteText("Asia/Kathmandu", "", 345)),
             QStringLiteral("Asia/Kathmandu: UTC+5:45"));
    // The DST box moves the clocks an hour ahead on either side of Greenwich.
    QCOMPARE(session::OffsetOfFields(1, 0, true, true), 120);
    // The arguments run hour, minute, DST box, east: five hours west is -300 minutes, and the DST
    // box adds 60, giving -240.
    QCOMPARE(session::OffsetOfFields(5, 0, true, false), -240);
    // Three and a half hours west with no DST box is -210 minutes.
    QCOMPARE(session::OffsetOfFields(3, 30, false, false), -210);
  }

  // ---- The atlas window ---------------------------------------------------------

  void springfieldLargestFirst() {
    // Constructing the atlas window with a search text fills its list at once.
    ui::frmAtlas atlas_window(QStringLiteral("Springfield"), "", "", window_);
    QTableWidget* list = atlas_window.lstPlaces;
    // On failure the message shows how many rows there were.
    QVERIFY2(list->rowCount() >= 5, qPrintable(QString::number(list->rowCount())));
    QCOMPARE(list->rowCount(), static_cast<int>(atlas_window.Places().size()));
    QStringList headers;
    for (int c = 0; c < list->columnCount(); ++c) headers << list->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, (QStringList{"City", "State", "Country", "Population"}));
    QStringList first_row;
    for (int c = 0; c < list->columnCount(); ++c) first_row << list->item(0, c)->text();
    QCOMPARE(first_row,
             (QStringList{"Springfield", "Missouri", "United States of America", "166,810"}));
    // The places are in order of population, largest first.
    for (std::size_t i = 1; i < atlas_window.Places().size(); ++i) {
      QVERIFY(atlas_window.Places()[i - 1].population >= atlas_window.Places()[i].population);
    }
    // The largest is chosen until the person says otherwise.
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    // The largest place, in the first row, starts chosen, and OK is ready for it.
    QCOMPARE(list->selectionModel()->selectedRows().first().row(), 0);
    QVERIFY(atlas_window.cmdOK->isEnabled());
    // The status line shows the chosen place's summary.
    QCOMPARE(atlas_window.lblStatus->text(), QStringLiteral("37°13' N, 93°18' W, America/Chicago"));
  }

  // The state and country typed on the panel choose the matching row; a lower-case state with a
  // shorter country name still finds Ohio, and a state not in the list falls back to the largest
  // place.
  void typedStateChoosesItsRow_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("nothing typed") << ""
                                   << ""
                                   << "Missouri";
    QTest::newRow("Illinois") << "Illinois"
                              << ""
                              << "Illinois";
    QTest::newRow("lower case, with the country") << "ohio"
                                                  << "United States"
                                                  << "Ohio";
    QTest::newRow("a state not listed") << "Nowhere"
                                        << ""
                                        << "Missouri";
  }
  void typedStateChoosesItsRow() {
    QFETCH(QString, state);
    QFETCH(QString, country);
    QFETCH(QString, chosen);
    ui::frmAtlas atlas_window(QStringLiteral("Springfield"), state.toStdString(),
                              country.toStdString(), window_);
    const auto rows = atlas_window.lstPlaces->selectionModel()->selectedRows();
    QCOMPARE(rows.size(), 1);
    // Column 1 is the State column.
    QCOMPARE(atlas_window.lstPlaces->item(rows.first().row(), 1)->text(), chosen);
  }

  // With no search text the list is empty and OK stays off.
  void searchingInTheAtlasWindow() {
    ui::frmAtlas atlas_window(QString(), "", "", window_);
    QCOMPARE(atlas_window.lstPlaces->rowCount(), 0);
    QVERIFY(!atlas_window.cmdOK->isEnabled());
    // keyClicks types a letter at a time; the list follows the typing, and the lower-case prefix
    // finds Kathmandu as its first row.
    QTest::keyClicks(atlas_window.txtSearch, QStringLiteral("kathm"));
    QVERIFY(atlas_window.lstPlaces->rowCount() >= 1);
    QCOMPARE(atlas_window.lstPlaces->item(0, 0)->text(), QStringLiteral("Kathmandu"));
    atlas_window.txtSearch->clear();
    QTest::keyClicks(atlas_window.txtSearch, QStringLiteral("Qqzx"));
    QCOMPARE(atlas_window.lstPlaces->rowCount(), 0);
    QVERIFY(!atlas_window.cmdOK->isEnabled());
    // With no match the status line shows NotFoundText for the search.
    QCOMPARE(atlas_window.lblStatus->text(),
             QStringLiteral("No place named \"Qqzx\" is in the atlas."));
    // With no row the slot has nothing to take, so Chosen stays empty.
    atlas_window.cmdOK_Click();  // nothing to take
    QVERIFY(!atlas_window.Chosen());
  }

  // ---- Choosing a place on the input window -------------------------------------

  void chooseThroughTheWindow_data() { AtlasCases(); }
  // The same cases as fillFunctions, this time through "Find in Atlas" on the boy's panel.
  void chooseThroughTheWindow() {
    QFETCH(QString, full_name);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, fields);
    QFETCH(QString, chart_time);
    SetBoyMoment({year, month, day, hour, minute});
    // The city part of the full name, up to its first comma, goes into the City field as the
    // search text.
    ChooseInAtlasWindow(full_name.section(QLatin1Char(','), 0, 0), full_name);
    const pipeline::PanelTexts panel = window_->ReadPanel(Person::Boy);
    QCOMPARE(Fields(panel), fields);
    QCOMPARE(ChartTime(panel), chart_time);
    // None of these moments is skipped or repeated, so no message is shown and no question asked.
    QVERIFY(h_->platform.messages.empty());
    QVERIFY(h_->platform.choices.empty());
    // The girl's panel is left alone.
    QCOMPARE(window_->ReadPanel(Person::Girl).City, std::string());
    QVERIFY(window_->ReadPanel(Person::Girl).ZoneSide == astro::ZoneDirection::FollowLongitude);
  }

  // When no place matches the City field the atlas window never opens; a message with an
  // Information icon is shown and the panel stays as it was.
  void notFoundChangesNothing() {
    pipeline::PanelTexts before = pipeline::SampleBoy();
    before.City = "Qqzx";
    window_->FillPanel(Person::Boy, before);
    QTest::mouseClick(Get<QPushButton>(QStringLiteral("cmdMaleAtlas")), Qt::LeftButton);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(h_->platform.MessageTexts(),
             (std::vector<std::string>{"No place named \"Qqzx\" is in the atlas."}));
    QVERIFY(h_->platform.messages.front().Icon == session::MessageIcon::Information);
    QCOMPARE(Fields(window_->ReadPanel(Person::Boy)), Fields(before));
  }

  void cancelChangesNothing_data() {
    QTest::addColumn<bool>("by_enter");
    QTest::newRow("clicked") << false;
    // Enter on the focused Cancel used to press the window's default button, OK.
    QTest::newRow("Enter on the focused button") << true;
  }
  // Cancel closes the atlas window and leaves every place and zone field as it was, whether
  // clicked or pressed with Return.
  void cancelChangesNothing() {
    QFETCH(bool, by_enter);
    const pipeline::PanelTexts before = pipeline::SampleBoy();
    window_->FillPanel(Person::Boy, before);
    bool shown = false;
    WhenModalIsUp([by_enter, &shown](QWidget* modal) {
      auto* atlas_window = qobject_cast<ui::frmAtlas*>(modal);
      QVERIFY(atlas_window != nullptr);
      shown = true;
      QVERIFY(atlas_window->lstPlaces->rowCount() > 0);  // "New Delhi" is found
      if (by_enter) {
        atlas_window->cmdCancel->setFocus();
        // Return goes to Cancel itself, which has focus.
        QTest::keyClick(atlas_window->cmdCancel, Qt::Key_Return);
      } else {
        QTest::mouseClick(atlas_window->cmdCancel, Qt::LeftButton);
      }
    });
    QTest::mouseClick(Get<QPushButton>(QStringLiteral("cmdMaleAtlas")), Qt::LeftButton);
    QVERIFY(shown);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(Fields(window_->ReadPanel(Person::Boy)), Fields(before));
  }

  // The girl's City field offers full place names, largest first and at most kTypeAheadPlaces of
  // them; taking one from the popup fills her panel as the atlas window would.
  void typeAheadOnTheCity() {
    QLineEdit* city = Get<QLineEdit>(QStringLiteral("txtFCity"));
    Type(city, QStringLiteral("Springf"));
    QCompleter* completer = city->completer();
    QVERIFY(completer != nullptr);
    QAbstractItemModel* offered = completer->completionModel();
    QVERIFY(offered->rowCount() >= 5);
    QVERIFY(offered->rowCount() <= static_cast<int>(session::kTypeAheadPlaces));
    QCOMPARE(offered->index(0, 0).data().toString(),
             QStringLiteral("Springfield, Missouri, United States of America"));
    int illinois = -1;
    for (int r = 0; r < offered->rowCount(); ++r) {
      if (offered->index(r, 0).data().toString() ==
          QLatin1String("Springfield, Illinois, United States of America")) {
        illinois = r;
      }
    }
    QVERIFY(illinois >= 0);
    // The popup is open, and Return on the current row takes that row.
    QVERIFY(completer->popup()->isVisible());
    completer->popup()->setCurrentIndex(offered->index(illinois, 0));
    QTest::keyClick(completer->popup(), Qt::Key_Return);

    const pipeline::PanelTexts panel = window_->ReadPanel(Person::Girl);
    // The Illinois row, not the first one offered, was taken, with its zone written in the fields.
    QCOMPARE(Fields(panel),
             QStringLiteral("Springfield | Illinois | United States of America | 39 48 N | 89 39 "
                            "W | zone 6 0 dst no east no CST"));
    // The City field keeps only the city, not the full name that was offered.
    QCOMPARE(city->text(), QStringLiteral("Springfield"));
    QCOMPARE(Get<QLabel>(QStringLiteral("lblFZoneNote"))->text(),
             QStringLiteral("America/Chicago: CST -6:00"));
    // The boy's panel is left alone.
    QVERIFY(window_->ReadPanel(Person::Boy).ZoneSide == astro::ZoneDirection::FollowLongitude);
  }

  // With a single letter nothing is offered.
  void typeAheadWaitsForTwoLetters() {
    QLineEdit* city = Get<QLineEdit>(QStringLiteral("txtMCity"));
    Type(city, QStringLiteral("S"));
    QCOMPARE(city->completer()->completionModel()->rowCount(), 0);
  }

  // ---- Zone fields that follow the birth date -------------------------------------

  void zoneFollowsTheDate() {
    // After Madrid is chosen for a January moment, the zone fields follow each change of the date.
    SetBoyMoment({1990, 1, 15, 10, 0});
    ChooseInAtlasWindow(QStringLiteral("Madrid"), QStringLiteral("Madrid, Madrid, Spain"));
    QCheckBox* dst = Get<QCheckBox>(QStringLiteral("chkMDST"));
    QVERIFY(!dst->isChecked());
    // July: the DST box is ticked and the zone hour stays 1, the box giving the second hour, CEST
    // +2:00.
    Get<QComboBox>(QStringLiteral("cboMMonth"))->setCurrentIndex(6);  // July
    QVERIFY(dst->isChecked());
    QCOMPARE(Get<QLineEdit>(QStringLiteral("txtMZoneHour"))->text(), QStringLiteral("1"));
    QCOMPARE(Get<QLabel>(QStringLiteral("lblMZoneNote"))->text(),
             QStringLiteral("Europe/Madrid: CEST +2:00"));
    QCOMPARE(ChartTime(window_->ReadPanel(Person::Boy)), QStringLiteral("UT 08:00, CEST +2:00"));
    Get<QComboBox>(QStringLiteral("cboMMonth"))->setCurrentIndex(0);
    QVERIFY(!dst->isChecked());
    // Kolkata's war time comes and goes with the year.
    ChooseInAtlasWindow(QStringLiteral("Kolkata"),
                        QStringLiteral("Kolkata, State of West Bengal, India"));
    // 1943 is inside the war time: 10:00 less 6:30 gives 03:30 UT.
    Get<QComboBox>(QStringLiteral("cboMYear"))->setCurrentIndex(1943 - pipeline::kFirstYear);
    QCOMPARE(ChartTime(window_->ReadPanel(Person::Boy)), QStringLiteral("UT 03:30, zone +6:30"));
    // 1950 is after it: 10:00 less 5:30 gives 04:30 UT.
    Get<QComboBox>(QStringLiteral("cboMYear"))->setCurrentIndex(1950 - pipeline::kFirstYear);
    QCOMPARE(ChartTime(window_->ReadPanel(Person::Boy)), QStringLiteral("UT 04:30, IST +5:30"));
    QVERIFY(h_->platform.messages.empty());
  }

  // A date that is no day writes the place but leaves the zone fields empty and following the
  // longitude, without a message; a real date then brings the zone.
  void aDateThatIsNoDayWaits() {
    SetBoyMoment({1990, 4, 31, 10, 0});  // 31 April
    ChooseInAtlasWindow(QStringLiteral("Madrid"), QStringLiteral("Madrid, Madrid, Spain"));
    pipeline::PanelTexts panel = window_->ReadPanel(Person::Boy);
    QCOMPARE(panel.City, std::string("Madrid"));
    QCOMPARE(panel.ZoneHour, std::string());
    QVERIFY(panel.ZoneSide == astro::ZoneDirection::FollowLongitude);
    QVERIFY(h_->platform.messages.empty());
    // Index 29 is 30 April, in summer time, so the zone comes with the DST box ticked.
    Get<QComboBox>(QStringLiteral("cboMDate"))->setCurrentIndex(29);  // 30 April
    panel = window_->ReadPanel(Person::Boy);
    QCOMPARE(Fields(panel), QStringLiteral("Madrid | Madrid | Spain | 40 25 N | 3 42 W | zone 1 0 "
                                           "dst yes east yes CEST"));
  }

  // Five ways the person can make the zone their own.
  void typedZoneIsNeverOverwritten_data() {
    QTest::addColumn<QString>("edit");
    QTest::newRow("zone hour typed") << "txtMZoneHour";
    QTest::newRow("zone minute typed") << "txtMZoneMinute";
    QTest::newRow("DST box clicked") << "chkMDST";
    QTest::newRow("direction chosen") << "cboMZoneDirection";
    QTest::newRow("time-zone picker") << "picker";
  }
  void typedZoneIsNeverOverwritten() {
    QFETCH(QString, edit);
    SetBoyMoment({1990, 1, 15, 10, 0});
    ChooseInAtlasWindow(QStringLiteral("Madrid"), QStringLiteral("Madrid, Madrid, Spain"));
    QCOMPARE(Get<QLabel>(QStringLiteral("lblMZoneAbbreviation"))->text(), QStringLiteral("CET"));
    if (edit == QLatin1String("chkMDST")) {
      QTest::mouseClick(Get<QCheckBox>(edit), Qt::LeftButton);
    } else if (edit == QLatin1String("cboMZoneDirection")) {
      auto* list = Get<QComboBox>(edit);
      list->setFocus();
      // Down moves the direction list to its next entry.
      QTest::keyClick(list, Qt::Key_Down);
    } else if (edit == QLatin1String("picker")) {
      window_->WritePickedZone(Person::Boy, *ui::ZonePickAt(20));  // Central European Time
    } else {
      QLineEdit* box = Get<QLineEdit>(edit);
      box->selectAll();
      // Everything in the field is selected, so typing replaces it with "2".
      Type(box, QStringLiteral("2"));
    }
    // The zone is the person's own: the atlas's name for it goes, and the
    // panel reads the direction its list shows, nothing else.
    const pipeline::PanelTexts typed = window_->ReadPanel(Person::Boy);
    QCOMPARE(typed.ZoneAbbreviation, std::string());
    QCOMPARE(Get<QLabel>(QStringLiteral("lblMZoneAbbreviation"))->text(), QString());
    // The direction the panel reads is the one the direction list shows.
    QCOMPARE(ui::ZoneDirectionIndex(typed.ZoneSide),
             Get<QComboBox>(QStringLiteral("cboMZoneDirection"))->currentIndex());
    QCOMPARE(Get<QLabel>(QStringLiteral("lblMZoneNote"))->text(), QString());

    // A July date would tick the DST box on a zone that still followed the date; here every zone
    // field stays as typed.
    Get<QComboBox>(QStringLiteral("cboMMonth"))->setCurrentIndex(6);
    const pipeline::PanelTexts after = window_->ReadPanel(Person::Boy);
    QCOMPARE(after.ZoneHour, typed.ZoneHour);
    QCOMPARE(after.ZoneMinute, typed.ZoneMinute);
    QCOMPARE(after.DaylightSaving, typed.DaylightSaving);
    QVERIFY(after.ZoneSide == typed.ZoneSide);
    QVERIFY(h_->platform.messages.empty());
  }

  // Typing into the State field counts as typing the place: the zone stops following the date but
  // keeps its direction and its name.
  void typedPlaceStopsFollowingButKeepsTheDirection() {
    SetBoyMoment({1990, 1, 15, 10, 0});
    ChooseInAtlasWindow(QStringLiteral("Madrid"), QStringLiteral("Madrid, Madrid, Spain"));
    QLineEdit* state = Get<QLineEdit>(QStringLiteral("txtMState"));
    state->setFocus();
    QTest::keyClick(state, Qt::Key_End);
    // The cursor is put at the end first, so the text is added after "Madrid".
    QTest::keyClicks(state, QStringLiteral(" Centro"));
    Get<QComboBox>(QStringLiteral("cboMMonth"))->setCurrentIndex(6);
    const pipeline::PanelTexts panel = window_->ReadPanel(Person::Boy);
    QCOMPARE(panel.ZoneHour, std::string("1"));
    QVERIFY(!panel.DaylightSaving);  // no longer follows
    // but +1 is still east of Greenwich, and still named
    QVERIFY(panel.ZoneSide == astro::ZoneDirection::East);
    QCOMPARE(panel.ZoneAbbreviation, std::string("CET"));
    // 10:00 less 1:00 gives 09:00 UT, with no DST for July.
    QCOMPARE(ChartTime(panel), QStringLiteral("UT 09:00, CET +1:00"));
  }

  // Choosing New York for a skipped or repeated moment shows a warning and asks nothing; the
  // question comes with AskAboutTheBirthTime, and the answer sets the chart time.
  void skippedOrRepeatedTimeWaitsForTheAnswer_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<bool>("take_first");
    QTest::addColumn<QString>("first_button");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("chart_time");
    // 02:30 on EST is 07:30 UT.
    QTest::newRow("skipped, standard time")
        << 3 << 14 << 2 << true << "EST -5:00"
        << "02:30 on 14 March 2021 never happened in New York: the clocks went forward. Match "
           "Kundali will ask which clock the birth time was read on."
        << "UT 07:30, EST -5:00";
    // 02:30 on EDT is 06:30 UT.
    QTest::newRow("skipped, summer time")
        << 3 << 14 << 2 << false << "EST -5:00"
        << "02:30 on 14 March 2021 never happened in New York: the clocks went forward. Match "
           "Kundali will ask which clock the birth time was read on."
        << "UT 06:30, EDT -4:00";
    // 01:30 on EDT is 05:30 UT.
    QTest::newRow("repeated, the first")
        << 11 << 7 << 1 << true << "The first, EDT -4:00"
        << "01:30 on 7 November 2021 happened twice in New York: the clocks went back. Match "
           "Kundali will ask which of the two was the birth."
        << "UT 05:30, EDT -4:00";
    // 01:30 on EST is 06:30 UT.
    QTest::newRow("repeated, the second")
        << 11 << 7 << 1 << false << "The first, EDT -4:00"
        << "01:30 on 7 November 2021 happened twice in New York: the clocks went back. Match "
           "Kundali will ask which of the two was the birth."
        << "UT 06:30, EST -5:00";
  }
  void skippedOrRepeatedTimeWaitsForTheAnswer() {
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(bool, take_first);
    QFETCH(QString, first_button);
    QFETCH(QString, warning);
    QFETCH(QString, chart_time);
    SetBoyMoment({2021, month, day, hour, 30});
    // The answer the platform gives to the next question: true takes its first button.
    h_->platform.choice_answers = {take_first};
    ChooseInAtlasWindow(QStringLiteral("New York"),
                        QStringLiteral("New York, New York, United States of America"));
    // Nothing is asked yet: the warning stands beside the zone fields, which
    // hold the reading in force before the change.
    QVERIFY(h_->platform.choices.empty());
    auto* shown = Get<QLabel>(QStringLiteral("lblMZoneWarning"));
    QVERIFY(shown->isVisibleTo(window_));
    QCOMPARE(shown->text(), warning);
    QVERIFY(window_->Atlas(Person::Boy).QuestionWaiting());
    // Before the change: EST in March, EDT in November.
    QCOMPARE(Get<QCheckBox>(QStringLiteral("chkMDST"))->isChecked(), month == 11);

    // What Match Kundali does before it calculates.
    window_->Atlas(Person::Boy).AskAboutTheBirthTime();
    // Exactly one question was asked, and its first button is the one the row expects.
    QCOMPARE(h_->platform.choices.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(h_->platform.choices.front().First), first_button);
    QCOMPARE(ChartTime(window_->ReadPanel(Person::Boy)), chart_time);
    QVERIFY(!shown->isVisibleTo(window_));
    QVERIFY(!window_->Atlas(Person::Boy).QuestionWaiting());

    // Moving within the same clock change neither warns nor asks again.
    Get<QComboBox>(QStringLiteral("cboMMM"))->setCurrentIndex(45);
    // Moving the minute from 30 to 45 stays within the same change, so no second question is
    // asked.
    QCOMPARE(h_->platform.choices.size(), std::size_t{1});
    QVERIFY(!shown->isVisibleTo(window_));
    // Only the zone part after the comma is compared, since the universal time moves with the
    // minute.
    QCOMPARE(ChartTime(window_->ReadPanel(Person::Boy)).section(QLatin1Char(','), 1),
             chart_time.section(QLatin1Char(','), 1));
    window_->Atlas(Person::Boy).AskAboutTheBirthTime();  // nothing waits
    QCOMPARE(h_->platform.choices.size(), std::size_t{1});
  }

  // From 01:30 before the change, moving the hour into the skipped 02:xx warns without asking, and
  // moving on to 03:30, after the change, ticks the DST box and takes the warning away.
  void changingIntoASkippedTimeWarns() {
    SetBoyMoment({2021, 3, 14, 1, 30});
    ChooseInAtlasWindow(QStringLiteral("New York"),
                        QStringLiteral("New York, New York, United States of America"));
    auto* warning = Get<QLabel>(QStringLiteral("lblMZoneWarning"));
    QVERIFY(!warning->isVisibleTo(window_));
    // At 01:30 the clocks are still on EST.
    QVERIFY(!Get<QCheckBox>(QStringLiteral("chkMDST"))->isChecked());
    Get<QComboBox>(QStringLiteral("cboMHH"))->setCurrentIndex(2);
    QVERIFY(h_->platform.choices.empty());
    QVERIFY(warning->isVisibleTo(window_));
    QVERIFY(warning->text().contains(QLatin1String("went forward")));
    QVERIFY(!Get<QCheckBox>(QStringLiteral("chkMDST"))->isChecked());  // EST until answered
    Get<QComboBox>(QStringLiteral("cboMHH"))->setCurrentIndex(3);      // 03:30, after the change
    QVERIFY(Get<QCheckBox>(QStringLiteral("chkMDST"))->isChecked());
    QVERIFY(!warning->isVisibleTo(window_));
    QVERIFY(!window_->Atlas(Person::Boy).QuestionWaiting());
    QVERIFY(h_->platform.choices.empty());
  }

  // The question used to pop up while the person was still typing the hour
  // and took the next keystrokes. Now the keystrokes reach the list, and the
  // question comes with Match Kundali, before the calculation.
  void theQuestionWaitsForMatchKundali() {
    // The boy's moment starts at 00:30 on the day of the change, before the skipped hour.
    pipeline::PanelTexts boy = pipeline::SampleBoy();
    SetMoment(boy, {2021, 3, 14, 0, 30});
    window_->FillPanel(Person::Boy, boy);
    window_->FillPanel(Person::Girl, pipeline::SampleGirl());
    ChooseInAtlasWindow(QStringLiteral("New York"),
                        QStringLiteral("New York, New York, United States of America"));
    // The window has to be active for the key clicks to reach the hour list and for the focus
    // check below.
    window_->activateWindow();
    QApplication::setActiveWindow(window_);
    QVERIFY(QTest::qWaitForWindowActive(window_));
    auto* hour = Get<QComboBox>(QStringLiteral("cboMHH"));
    auto* warning = Get<QLabel>(QStringLiteral("lblMZoneWarning"));
    hour->setFocus();

    // Typing "2" in the hour list selects hour 2, which is skipped, and only the warning appears.
    QTest::keyClicks(hour, QStringLiteral("2"));
    QCOMPARE(hour->currentIndex(), 2);
    QVERIFY(h_->platform.choices.empty());
    QVERIFY(warning->isVisibleTo(window_));
    QTest::keyClicks(hour, QStringLiteral("3"));  // "23": the list took the keystroke
    QCOMPARE(hour->currentIndex(), 23);
    QVERIFY(!warning->isVisibleTo(window_));
    QCOMPARE(QApplication::focusWidget(), hour);
    // A pause, so that the list's search starts afresh.
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    // Home first, then "2", puts the list back on hour 2.
    QTest::keyClick(hour, Qt::Key_Home);
    QTest::keyClicks(hour, QStringLiteral("2"));
    QCOMPARE(hour->currentIndex(), 2);
    QVERIFY(warning->isVisibleTo(window_));
    QVERIFY(h_->platform.choices.empty());

    h_->platform.choice_answers = {false};  // the clock had gone forward: EDT
    // Match Kundali asks the waiting question first, then calculates with the answer.
    QTest::mouseClick(Get<QPushButton>(QStringLiteral("cmdCalculate")), Qt::LeftButton);
    QCOMPARE(h_->platform.choices.size(), std::size_t{1});
    QVERIFY(h_->platform.messages.empty());
    QVERIFY(h_->session.LatestResult.has_value());
    const pipeline::MatchResult& match = *h_->session.LatestResult;
    QCOMPARE(match.BoyDetails.ZoneAbbreviation, std::string("EDT"));
    QVERIFY(match.BoyMoon.has_value());
    // 02:30 on EDT is 06:30 UT.
    QCOMPARE(QString::fromStdString(pipeline::UniversalTimeText(match.BoyMoon->time,
                                                                match.BoyDetails.ZoneAbbreviation)),
             QStringLiteral("UT 06:30, EDT -4:00"));
  }

  // The girl's panel is empty, so validation tells its fault first, and the question stays waiting
  // instead of being asked.
  void aFaultIsToldBeforeTheQuestion() {
    pipeline::PanelTexts boy = pipeline::SampleBoy();
    SetMoment(boy, {2021, 3, 14, 2, 30});
    window_->FillPanel(Person::Boy, boy);
    ChooseInAtlasWindow(QStringLiteral("New York"),
                        QStringLiteral("New York, New York, United States of America"));
    QTest::mouseClick(Get<QPushButton>(QStringLiteral("cmdCalculate")), Qt::LeftButton);
    QCOMPARE(h_->platform.MessageTexts(),
             std::vector<std::string>{"Please Enter Your Partner's Name"});
    QVERIFY(h_->platform.choices.empty());
    QVERIFY(window_->Atlas(Person::Boy).QuestionWaiting());
  }

  // A zone taken from the atlas reaches the match result with its direction, its abbreviation and
  // the place's full name.
  void atlasZoneReachesTheMatch() {
    pipeline::PanelTexts boy = pipeline::SampleBoy();
    SetMoment(boy, {1990, 1, 15, 10, 0});
    window_->FillPanel(Person::Boy, boy);
    window_->FillPanel(Person::Girl, pipeline::SampleGirl());
    ChooseInAtlasWindow(QStringLiteral("Madrid"), QStringLiteral("Madrid, Madrid, Spain"));
    QTest::mouseClick(Get<QPushButton>(QStringLiteral("cmdCalculate")), Qt::LeftButton);
    QVERIFY(h_->session.LatestResult.has_value());
    const pipeline::BirthDetails& details = h_->session.LatestResult->BoyDetails;
    QVERIFY(details.ZoneSide == astro::ZoneDirection::East);
    QCOMPARE(details.ZoneAbbreviation, std::string("CET"));
    QCOMPARE(details.Place, std::string("Madrid, Madrid, Spain"));
    QVERIFY(h_->session.LatestResult->BoyMoon.has_value());
    // 10:00 less 1:00 for Madrid in January gives a universal time of 9.0 hours.
    QCOMPARE(h_->session.LatestResult->BoyMoon->time.UniversalTime, 9.0);
  }
};

GUNAMELA_WINDOW_TEST_MAIN(AtlasWindowTest)
#include "atlas_window_test.moc"
