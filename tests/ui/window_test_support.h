// Helpers shared by the window tests: a fresh session with a recording
// fake platform and the program's own navigation, finding windows and
// controls by name, typing, and the couples the tests use.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "fake_platform.h"
#include "pipeline/birth_details.h"
#include "pipeline/sample_couple.h"
#include "session/session.h"
#include "ui/frm_main.h"
#include "ui/frm_vedic_result.h"
#include "ui/navigation.h"

namespace gunamela::testing {

// A session whose EndProgram only counts, and the navigation the program
// uses.
struct Harness {
  FakePlatform platform;
  session::Session session;
  ui::WindowNavigator navigator{session, platform};
  int programs_ended = 0;

  Harness() {
    session.EndProgram = [this] { ++programs_ended; };
  }

  ui::frmMain* NewInputWindow() { return navigator.ShowInputWindow(); }

  // A result window showing `match`, as the navigator fills it.
  ui::frmVedicResult* NewResultWindow(const pipeline::MatchResult& match) {
    auto* window = new ui::frmVedicResult(session, platform, navigator);
    window->Fill(match);
    window->show();
    return window;
  }
};

// The visible windows of a class, by object name.
inline QList<QWidget*> OpenWindows(const char* object_name) {
  QList<QWidget*> found;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String(object_name) && w->isVisible()) found.append(w);
  }
  return found;
}

template <typename Window>
Window* TheOpenWindow(const char* object_name) {
  const auto windows = OpenWindows(object_name);
  return windows.size() == 1 ? qobject_cast<Window*>(windows.first()) : nullptr;
}

// Deletes every top-level window, as the end of a test. A popup list (the
// City fields' type-ahead) has no parent but belongs to its completer, which
// deletes it.
inline void CloseEverything() {
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->parentWidget() == nullptr && w->windowType() != Qt::Popup) windows.append(w);
  }
  for (const QPointer<QWidget>& w : windows) delete w.data();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Lets windows closed with WA_DeleteOnClose go.
inline void FinishClosing() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Whether a window stands in the middle of the screen's free area: centred
// along each side where it fits, at the area's edge where it does not. The
// frame the window system adds is only known once the window is shown, so
// the centre may be off by its width.
inline bool InTheMiddleOfItsScreen(const QWidget* window) {
  const QRect area = window->screen()->availableGeometry();
  const QRect frame = window->frameGeometry();
  const int slack = std::max(frame.width() - window->width(), frame.height() - window->height());
  auto fits = [slack](int area_start, int area_length, int start, int length) {
    if (length > area_length) return start == area_start;
    return std::abs((start + length / 2) - (area_start + area_length / 2)) <= slack + 1;
  };
  return fits(area.x(), area.width(), frame.x(), frame.width()) &&
         fits(area.y(), area.height(), frame.y(), frame.height());
}

template <typename Control>
Control* Child(const QWidget* window, const QString& name) {
  return window->findChild<Control*>(name);
}

// One character as the keyboard delivers it: the key press carries the
// character's code as its text (Enter is 13, Ctrl+V is 22).
inline void TypeCode(QWidget* target, int key, int code,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QString text(QChar(static_cast<char16_t>(code)));
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

// Types a text into a box through the keyboard, with the focus on it.
inline void Type(QLineEdit* box, const QString& text) {
  box->setFocus(Qt::OtherFocusReason);
  QTest::keyClicks(box, text);
}

// A couple whose values some tests check: the boy born at New Delhi on 15
// August 1985 at 10:30, whose Moon stands at 13°7'42" in Cancer in Pushya,
// and a girl born at Pune. Tests that need any couple at all use the
// program's sample couple (pipeline::SampleBoy, SampleGirl).
inline pipeline::PanelTexts DelhiBoy() {
  pipeline::PanelTexts p;
  p.Name = "Rahul Sharma";
  p.DayIndex = 14;
  p.MonthIndex = 7;
  p.YearIndex = 1985 - pipeline::kFirstYear;
  p.HourIndex = 10;
  p.MinuteIndex = 30;
  p.LatitudeDegrees = "28";
  p.LatitudeMinutes = "39";
  p.LatitudeSide = astro::NorthSouth::North;
  p.LongitudeDegrees = "77";
  p.LongitudeMinutes = "13";
  p.LongitudeSide = astro::EastWest::East;
  p.ZoneHour = "5";
  p.ZoneMinute = "30";
  p.City = "New Delhi";
  p.State = "Delhi";
  p.Country = "India";
  return p;
}

inline pipeline::PanelTexts PuneGirl() {
  pipeline::PanelTexts p;
  p.Name = "Priya Deshpande";
  p.DayIndex = 2;
  p.MonthIndex = 2;
  p.YearIndex = 1988 - pipeline::kFirstYear;
  p.HourIndex = 6;
  p.MinuteIndex = 45;
  p.LatitudeDegrees = "18";
  p.LatitudeMinutes = "31";
  p.LatitudeSide = astro::NorthSouth::North;
  p.LongitudeDegrees = "73";
  p.LongitudeMinutes = "51";
  p.LongitudeSide = astro::EastWest::East;
  p.ZoneHour = "5";
  p.ZoneMinute = "30";
  p.City = "Pune";
  p.State = "Maharashtra";
  p.Country = "India";
  return p;
}

// Runs `body` on the modal window once it is up; a modal window still open
// after a few seconds is closed so that a failing test cannot hang.
inline void WhenModalIsUp(std::function<void(QWidget*)> body) {
  QTimer::singleShot(0, qApp, [body = std::move(body)] {
    QWidget* modal = QApplication::activeModalWidget();
    body(modal);
  });
  QTimer::singleShot(5000, qApp, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
}

}  // namespace gunamela::testing

// Window tests run without a screen unless told otherwise.
#define GUNAMELA_WINDOW_TEST_MAIN(TestClass)              \
  int main(int argc, char** argv) {                       \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) { \
      qputenv("QT_QPA_PLATFORM", "offscreen");            \
    }                                                     \
    QApplication application(argc, argv);                 \
    QApplication::setQuitOnLastWindowClosed(false);       \
    TestClass test;                                       \
    return QTest::qExec(&test, argc, argv);               \
  }
