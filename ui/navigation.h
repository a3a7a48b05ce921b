// The one place where windows are made, placed and taken away: the
// Navigator the program hands to every window. A window that opens takes
// the place of the one it replaces, centred on that window's screen. The
// result window is built once and filled again for each match.
#pragma once

#include <QPointer>
#include <string>

#include "ui/navigator.h"

namespace gunamela::session {
class Platform;
struct Session;
}  // namespace gunamela::session

namespace gunamela::ui {

class frmMain;
class frmVedicResult;

class WindowNavigator : public Navigator {
 public:
  WindowNavigator(session::Session& session, session::Platform& platform);
  ~WindowNavigator() override;
  WindowNavigator(const WindowNavigator&) = delete;
  WindowNavigator& operator=(const WindowNavigator&) = delete;

  // A fresh input window, centred on the primary screen: the first window
  // of a run.
  frmMain* ShowInputWindow();

  // Builds the result window ahead of the first match, hidden, so that the
  // first match shows as quickly as the next ones.
  void PrepareResultWindow();

  void ShowResult(QWidget& input) override;
  void BackToInput(QWidget& result) override;
  void ShowReport(QWidget& parent, report::ReportKind kind) override;
  std::optional<ZonePick> PickTimeZone(QWidget& parent) override;
  void ShowAbout(QWidget& parent) override;
  std::optional<atlas::Place> FindInAtlas(QWidget& parent, const std::string& query,
                                          const std::string& state,
                                          const std::string& country) override;
  std::optional<PeopleChoice> ShowPeople(QWidget& parent) override;
  std::string PeopleLibrary() override;
  // Another library for the rest of the run (tests keep theirs apart).
  void SetPeopleLibrary(std::string path) { people_library_ = std::move(path); }

 private:
  frmVedicResult& ResultWindow();

  session::Session& session_;
  session::Platform& platform_;
  QPointer<frmVedicResult> result_;
  std::string people_library_;  // empty: the user's own
};

// Moves a top-level window, not yet shown, to the middle of the screen that
// `replaced` is on (the primary screen without one); along a side where it
// does not fit, to the screen's edge.
void CentreInPlaceOf(QWidget& window, const QWidget* replaced);

}  // namespace gunamela::ui
