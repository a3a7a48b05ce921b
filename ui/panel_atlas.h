// One input panel's use of the offline atlas: "Find in Atlas", the
// type-ahead on the City field, and zone fields that follow the birth date
// and time of a place chosen from the atlas until the person types a place or
// a zone of their own.
#pragma once

#include <QObject>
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

class PanelAtlas : public QObject {
  Q_OBJECT

 public:
  // Watches the panel of `who` on `window`; the panel's controls exist.
  PanelAtlas(frmMain& window, pipeline::Person who, session::Platform& platform);

  // The atlas window for the City text. A City that the atlas does not know
  // is said so, and nothing changes.
  void FindInAtlas();
  // Fills the place fields and the zone fields for the birth date and time;
  // a skipped or repeated time is asked about.
  void ChoosePlace(const atlas::Place& place);

  // The zone's direction and abbreviation, while the zone fields hold what
  // the atlas wrote.
  void AddZoneTo(pipeline::PanelTexts& panel) const;
  // The program wrote the whole panel: its zone is what the texts say, and
  // follows nothing.
  void TakeZoneFrom(const pipeline::PanelTexts& panel);
  // The time-zone picker wrote the zone fields.
  void ZonePicked();

  const ZoneMemory& Memory() const { return memory_; }
  QCompleter* Completer() const { return completer_; }

 private slots:
  void CityEdited(const QString& text);
  void PlaceEdited();
  void ZoneEdited();
  void MomentChanged();
  void Completed(const QModelIndex& index);

 private:
  // The chosen reading of a skipped or repeated time.
  atlas::ZoneReading Ask(const ZoneChoice& choice, const BirthMoment& moment,
                         const atlas::ZoneAtBirth& at);
  void WriteZoneFields(const atlas::ZoneReading& reading);
  void ShowNote();

  frmMain& window_;
  pipeline::Person who_;
  session::Platform& platform_;
  ZoneMemory memory_;
  QCompleter* completer_ = nullptr;
  QStandardItemModel* suggestions_ = nullptr;
  std::vector<atlas::Place> suggested_;
};

}  // namespace gunamela::ui
