// How one window reaches another. A window asks its Navigator to show the
// next one; a single implementation (ui/navigation.h) creates, places and
// closes the windows, so that no window knows another's class.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "atlas/atlas.h"
#include "pipeline/birth_details.h"
#include "report/report.h"
#include "ui/time_zones.h"

class QWidget;

namespace gunamela::ui {

// What the person asked of the People window for the input window to do.
struct PeopleChoice {
  enum class Action {
    Fill,   // show one person in a panel, to be saved back with "Save to People"
    Match,  // fill both panels and match them
  };
  Action action = Action::Fill;
  // Fill: the panel of `who` shows `panel`; the profile `profile_id` (0 for a
  // person not yet stored) keeps `notes` when saved.
  pipeline::Person who = pipeline::Person::Boy;
  pipeline::PanelTexts panel;
  std::int64_t profile_id = 0;
  std::string notes;
  // Match: the two panels.
  pipeline::PanelTexts boy;
  pipeline::PanelTexts girl;
};

class Navigator {
 public:
  virtual ~Navigator() = default;

  // The result window shows the session's latest match and takes the place
  // of the input window, which goes without ending the program.
  virtual void ShowResult(QWidget& input) = 0;
  // A fresh input window takes the place of the result window.
  virtual void BackToInput(QWidget& result) = 0;

  // The report viewer with the report of `kind` of the session's latest
  // match, modal over `parent`; it goes when the person closes it.
  virtual void ShowReport(QWidget& parent, report::ReportKind kind) = 0;
  // The time-zone picker for the session's TimeZoneTarget, modal over
  // `parent`: the zone chosen, or none when the person quits.
  virtual std::optional<ZonePick> PickTimeZone(QWidget& parent) = 0;
  // The about box, modal over `parent`.
  virtual void ShowAbout(QWidget& parent) = 0;
  // The atlas window on the places named `query`, the one that best fits
  // the typed state and country selected: the place taken, or none.
  virtual std::optional<atlas::Place> FindInAtlas(QWidget& parent, const std::string& query,
                                                  const std::string& state,
                                                  const std::string& country) = 0;
  // The People window, modal over `parent`: what the person asked the input
  // window to do, or none when the window was closed.
  virtual std::optional<PeopleChoice> ShowPeople(QWidget& parent) = 0;
  // The profile library the People window shows and "Save to People"
  // writes: the one last opened there, else the user's own.
  virtual std::string PeopleLibrary() = 0;
};

}  // namespace gunamela::ui
