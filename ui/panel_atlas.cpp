#include "ui/panel_atlas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>

#include "session/platform.h"
#include "ui/frm_atlas.h"
#include "ui/frm_main.h"
#include "ui/look.h"

namespace gunamela::ui {

namespace {

// The type-ahead puts the city's own name into the field; the list shows
// where it is.
constexpr int kCityRole = Qt::UserRole + 1;
constexpr int kRowRole = Qt::UserRole + 2;

}  // namespace

PanelAtlas::PanelAtlas(frmMain& window, pipeline::Person who, session::Platform& platform)
    : QObject(&window), window_(window), who_(who), platform_(platform) {
  const frmMain::PanelControls& c = window_.Panel(who_);

  // The line edit takes the completer (and the completer its list) with it.
  completer_ = new QCompleter(c.txtCity);
  suggestions_ = new QStandardItemModel(completer_);
  completer_->setModel(suggestions_);
  completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  completer_->setCompletionRole(kCityRole);
  completer_->setCaseSensitivity(Qt::CaseInsensitive);
  completer_->setMaxVisibleItems(12);
  c.txtCity->setCompleter(completer_);

  connect(completer_, QOverload<const QModelIndex&>::of(&QCompleter::activated), this,
          &PanelAtlas::Completed);
  connect(c.txtCity, &QLineEdit::textEdited, this, &PanelAtlas::CityEdited);
  for (QLineEdit* box : {c.txtState, c.txtCountry}) {
    connect(box, &QLineEdit::textEdited, this, &PanelAtlas::PlaceEdited);
  }
  for (QLineEdit* box : {c.txtZoneHour, c.txtZoneMinute}) {
    connect(box, &QLineEdit::textEdited, this, &PanelAtlas::ZoneEdited);
  }
  connect(c.chkDST, &QCheckBox::clicked, this, &PanelAtlas::ZoneEdited);
  for (QComboBox* list : {c.cboDate, c.cboMonth, c.cboYear, c.cboHH, c.cboMM}) {
    connect(list, &QComboBox::currentIndexChanged, this, &PanelAtlas::MomentChanged);
  }
  if (c.cmdAtlas != nullptr) {
    connect(c.cmdAtlas, &QPushButton::clicked, this, &PanelAtlas::FindInAtlas);
  }
  ShowNote();
}

void PanelAtlas::FindInAtlas() {
  const frmMain::PanelControls& c = window_.Panel(who_);
  const std::string query(pipeline::TrimSpaces(ToStd(c.txtCity->text())));
  if (!query.empty() && atlas::FindPlaces(query, 1).empty()) {
    platform_.ShowMessage(NotFoundText(query), session::MessageIcon::Information);
    return;
  }
  frmAtlas dialog(ToQt(query), ToStd(c.txtState->text()), ToStd(c.txtCountry->text()), &window_);
  if (dialog.exec() != QDialog::Accepted || !dialog.Chosen()) return;
  ChoosePlace(*dialog.Chosen());
}

void PanelAtlas::ChoosePlace(const atlas::Place& place) {
  pipeline::PanelTexts panel = window_.ReadPanel(who_);
  FillPlace(panel, place);
  const BirthMoment moment = BirthMomentOf(panel);

  ZoneMemory next;
  next.zone = place.zone;
  next.place = place.name;
  const ZoneStep step = ZoneStepFor(next, moment);
  switch (step.kind) {
    case ZoneStep::Kind::Keep:
      break;
    case ZoneStep::Kind::Fail:
      platform_.ShowMessage(step.error, session::MessageIcon::Information);
      break;
    case ZoneStep::Kind::Write:
      Remember(next, step.reading);
      FillZone(panel, step.reading);
      break;
    case ZoneStep::Kind::Ask: {
      const bool first = platform_.AskWhichOfTwo(step.choice->text, step.choice->first_button,
                                                 step.choice->second_button);
      FillZone(panel, Remember(next, moment, *step.at, first));
      break;
    }
  }
  window_.FillPanel(who_, panel);  // the zone as the texts say, followed by nothing
  // A failed reading keeps the old memory; otherwise (including a date that
  // is not yet a real day, which waits for one) the new one stands.
  if (step.kind != ZoneStep::Kind::Fail) memory_ = next;
  ShowNote();
}

void PanelAtlas::AddZoneTo(pipeline::PanelTexts& panel) const {
  if (!memory_.reading) return;
  panel.ZoneEast = memory_.reading->east;
  panel.ZoneAbbreviation = memory_.reading->abbreviation;
}

void PanelAtlas::TakeZoneFrom(const pipeline::PanelTexts& panel) {
  memory_ = ZoneMemory{};
  if (panel.ZoneEast) {
    const int hours = pipeline::ConvertToInteger(panel.ZoneHour).value_or(0);
    const int minutes = pipeline::ConvertToInteger(panel.ZoneMinute).value_or(0);
    memory_.reading =
        ZoneMemory::Reading{*panel.ZoneEast, panel.ZoneAbbreviation,
                            OffsetOfFields(hours, minutes, panel.DaylightSaving, *panel.ZoneEast)};
  }
  ShowNote();
}

void PanelAtlas::ZonePicked() {
  Forget(memory_, PanelEdit::ZoneTyped);
  ShowNote();
}

void PanelAtlas::CityEdited(const QString& text) {
  Forget(memory_, PanelEdit::PlaceTyped);
  ShowNote();

  const std::string query(pipeline::TrimSpaces(ToStd(text)));
  suggested_.clear();
  if (static_cast<int>(query.size()) >= kTypeAheadMinimumLength) {
    suggested_ = atlas::FindPlaces(query, kTypeAheadPlaces);
  }
  suggestions_->clear();
  for (std::size_t i = 0; i < suggested_.size(); ++i) {
    const atlas::Place& place = suggested_[i];
    auto* item = new QStandardItem(ToQt(place.FullName()));
    item->setData(ToQt(place.name), kCityRole);
    item->setData(static_cast<int>(i), kRowRole);
    item->setToolTip(ToQt(PlaceSummary(place)));
    item->setEditable(false);
    suggestions_->appendRow(item);
  }
}

void PanelAtlas::Completed(const QModelIndex& index) {
  bool ok = false;
  const int row = index.data(kRowRole).toInt(&ok);
  if (!ok || row < 0 || row >= static_cast<int>(suggested_.size())) return;
  const atlas::Place place = suggested_[static_cast<std::size_t>(row)];
  ChoosePlace(place);
}

void PanelAtlas::PlaceEdited() {
  Forget(memory_, PanelEdit::PlaceTyped);
  ShowNote();
}

void PanelAtlas::ZoneEdited() {
  Forget(memory_, PanelEdit::ZoneTyped);
  ShowNote();
}

void PanelAtlas::MomentChanged() {
  if (!memory_.Follows()) return;
  const BirthMoment moment = BirthMomentOf(window_.ReadPanel(who_));
  const ZoneStep step = ZoneStepFor(memory_, moment);
  switch (step.kind) {
    case ZoneStep::Kind::Keep:
      return;
    case ZoneStep::Kind::Fail:
      platform_.ShowMessage(step.error, session::MessageIcon::Information);
      Forget(memory_, PanelEdit::PlaceTyped);
      break;
    case ZoneStep::Kind::Write:
      Remember(memory_, step.reading);
      WriteZoneFields(step.reading);
      break;
    case ZoneStep::Kind::Ask: {
      const bool first = platform_.AskWhichOfTwo(step.choice->text, step.choice->first_button,
                                                 step.choice->second_button);
      WriteZoneFields(Remember(memory_, moment, *step.at, first));
      break;
    }
  }
  ShowNote();
}

void PanelAtlas::WriteZoneFields(const atlas::ZoneReading& reading) {
  pipeline::PanelTexts texts;
  FillZone(texts, reading);
  const frmMain::PanelControls& c = window_.Panel(who_);
  c.txtZoneHour->setText(ToQt(texts.ZoneHour));
  c.txtZoneMinute->setText(ToQt(texts.ZoneMinute));
  c.chkDST->setChecked(texts.DaylightSaving);
}

void PanelAtlas::ShowNote() {
  QLabel* note = window_.Panel(who_).lblZoneNote;
  if (note == nullptr) return;
  if (!memory_.reading) {
    note->setText(memory_.Follows()
                      ? ToQt(memory_.zone) + QStringLiteral(": the zone fills in once the birth "
                                                            "date is a real day")
                      : QString());
    note->setToolTip(QString());
    return;
  }
  note->setText(ToQt(
      ZoneNoteText(memory_.zone, memory_.reading->abbreviation, memory_.reading->offset_minutes)));
  note->setToolTip(
      memory_.Follows()
          ? QStringLiteral("The zone of ") + ToQt(memory_.place) +
                QStringLiteral(" at the birth date and time, from the atlas. It follows "
                               "changes of the date and time.")
          : QStringLiteral("The zone the atlas gave. Typing a zone of your own replaces it."));
}

}  // namespace gunamela::ui
