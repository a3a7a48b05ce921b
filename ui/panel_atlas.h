// One input panel's use of the offline atlas: "Find in Atlas", the
// type-ahead on the City field, and zone fields that follow the birth date
// and time of a place chosen from the atlas until the person types a place or
// a zone of their own. A birth time that the clocks skipped or repeated is
// warned of beside the zone fields while the person types, and asked about
// when the match is calculated.
#pragma once

#include <QObject>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "atlas/atlas.h"
#include "pipeline/birth_details.h"
#include "session/atlas_fill.h"

class QCompleter;
class QModelIndex;
class QStandardItemModel;

namespace gunamela::session {
class Platform;
}

namespace gunamela::ui {

class frmMain;
class Navigator;

// The warning beside a panel's zone fields while its birth time is one the
// clocks skipped or repeated, before the person has said which reading it is.
std::string ZoneWarningText(const atlas::ZoneAtBirth& at, std::string_view place_name,
                            const session::BirthMoment& moment);

class PanelAtlas : public QObject {
  Q_OBJECT

 public:
  // Watches the panel of `who` on `window`; the panel's controls exist.
  PanelAtlas(frmMain& window, pipeline::Person who, session::Platform& platform,
             Navigator& navigator);

  // The atlas window for the City text. A City that the atlas does not know
  // is said so, and nothing changes.
  void FindInAtlas();
  // Fills the place fields and the zone fields for the birth date and time;
  // a skipped or repeated time gets the reading in force before the clock
  // change and the warning, until the person answers.
  void ChoosePlace(const atlas::Place& place);

  // The question about a skipped or repeated birth time that the warning
  // announced, asked now; the answer goes into the zone fields. Nothing
  // happens when no question is waiting.
  void AskAboutTheBirthTime();
  bool QuestionWaiting() const { return waiting_.has_value(); }

  // The program wrote the whole panel: its zone is what the texts say, and
  // follows nothing.
  void TakeZoneFrom(const pipeline::PanelTexts& panel);
  // The time-zone picker wrote the zone fields.
  void ZonePicked();

  const session::ZoneMemory& Memory() const { return memory_; }
  QCompleter* Completer() const { return completer_; }

 private slots:
  void CityEdited(const QString& text);
  void PlaceEdited();
  void ZoneEdited();
  void MomentChanged();
  void Completed(const QModelIndex& index);

 private:
  // A question about the birth time, waiting for Match Kundali.
  struct Waiting {
    session::ZoneChoice choice;
    std::string warning;
    session::BirthMoment moment;
    atlas::ZoneAtBirth at;
  };
  void WriteZoneFields(const atlas::ZoneReading& reading);
  void ShowNote();
  void ShowWarning();

  frmMain& window_;
  pipeline::Person who_;
  session::Platform& platform_;
  Navigator& navigator_;
  session::ZoneMemory memory_;
  std::optional<Waiting> waiting_;
  QCompleter* completer_ = nullptr;
  QStandardItemModel* suggestions_ = nullptr;
  std::vector<atlas::Place> suggested_;
};

}  // namespace gunamela::ui
