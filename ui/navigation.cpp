#include "ui/navigation.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "session/people.h"
#include "session/session.h"
#include "ui/frm_about.h"
#include "ui/frm_atlas.h"
#include "ui/frm_main.h"
#include "ui/frm_people.h"
#include "ui/frm_save.h"
#include "ui/frm_time_zone.h"
#include "ui/frm_vedic_result.h"
#include "ui/look.h"

namespace gunamela::ui {

void CentreInPlaceOf(QWidget& window, const QWidget* replaced) {
  const QScreen* screen = replaced != nullptr ? replaced->screen() : nullptr;
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
  const QRect area = screen->availableGeometry();
  // The frame the window system adds is not known before the window is
  // shown; the window itself is centred. A window wider or taller than the
  // screen starts at its edge, so that its top left can be reached.
  auto start = [](int area_start, int area_length, int length) {
    return area_start + std::max(0, (area_length - length) / 2);
  };
  window.move(start(area.x(), area.width(), window.width()),
              start(area.y(), area.height(), window.height()));
}

WindowNavigator::WindowNavigator(session::Session& session, session::Platform& platform)
    : session_(session), platform_(platform) {}

WindowNavigator::~WindowNavigator() { delete result_.data(); }

frmMain* WindowNavigator::ShowInputWindow() {
  auto* input = new frmMain(session_, platform_, *this);
  CentreInPlaceOf(*input, nullptr);
  input->show();
  return input;
}

void WindowNavigator::PrepareResultWindow() { ResultWindow(); }

frmVedicResult& WindowNavigator::ResultWindow() {
  if (result_ == nullptr) result_ = new frmVedicResult(session_, platform_, *this);
  return *result_;
}

void WindowNavigator::ShowResult(QWidget& input) {
  if (!session_.LatestResult) return;
  frmVedicResult& result = ResultWindow();
  result.Fill(*session_.LatestResult, session_.LatestCertainty);
  CentreInPlaceOf(result, &input);
  result.show();
  result.raise();
  result.activateWindow();
  // The input window goes without a close, which would end the program.
  input.hide();
  input.deleteLater();
}

void WindowNavigator::BackToInput(QWidget& result) {
  auto* input = new frmMain(session_, platform_, *this);
  CentreInPlaceOf(*input, &result);
  input->show();
  input->raise();
  input->activateWindow();
  // Kept, hidden, for the next match.
  result.hide();
}

void WindowNavigator::ShowReport(QWidget& parent, report::ReportKind kind) {
  if (!session_.LatestResult) return;
  // A new viewer each time; it goes when the person closes it.
  frmSave viewer(platform_, *session_.LatestResult, &parent);
  viewer.WriteReport(kind);
  viewer.exec();
}

std::optional<ZonePick> WindowNavigator::PickTimeZone(QWidget& parent) {
  frmTimeZone picker(session_, &parent);
  if (picker.exec() != QDialog::Accepted) return std::nullopt;
  return picker.Chosen();
}

void WindowNavigator::ShowAbout(QWidget& parent) {
  frmAbout about(platform_, &parent);
  about.exec();
}

std::optional<atlas::Place> WindowNavigator::FindInAtlas(QWidget& parent, const std::string& query,
                                                         const std::string& state,
                                                         const std::string& country) {
  frmAtlas dialog(ToQt(query), state, country, &parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Chosen();
}

std::optional<PeopleChoice> WindowNavigator::ShowPeople(QWidget& parent) {
  frmPeople people(session_, platform_, people_library_, &parent);
  if (people.exec() != QDialog::Accepted) return std::nullopt;
  return people.Choice();
}

std::string WindowNavigator::PeopleLibrary() {
  if (!people_library_.empty()) return people_library_;
  const auto path = session::LibraryPathOf("");
  return path ? path->string() : std::string();
}

}  // namespace gunamela::ui
