/*
 * Links one person's birth panel on the input window to the atlas. It offers type-ahead places
 * while the city is typed, fills the place and its time zone when a place is chosen, and keeps
 * that zone in step with later changes of the birth date and time. memory_ holds the atlas zone
 * the panel follows and its latest reading. waiting_ holds a pending question about a local time
 * that was skipped or repeated; it shows as a warning until AskAboutTheBirthTime asks it. Typing a
 * place or a zone makes the panel forget what it followed.
 */
#include "ui/panel_atlas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>

#include "session/platform.h"
#include "ui/frm_main.h"
#include "ui/look.h"
#include "ui/navigator.h"

namespace gunamela::ui {

using session::BirthMoment;
using session::ZoneStep;

namespace {

// The type-ahead puts the city's own name into the field; the list shows
// where it is.
constexpr int kCityRole = Qt::UserRole + 1;
// Each suggestion's index into suggested_, which Completed uses to get back the full Place behind
// the chosen item.
constexpr int kRowRole = Qt::UserRole + 2;

// Pads to two digits: 7 gives "07", 12 gives "12".
std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string ZoneWarningText(const atlas::ZoneAtBirth& at, std::string_view place_name,
                            const BirthMoment& m) {
  // The month counts from 1, so month 3 takes entry 2 of kMonthNames.
  const std::string when =
      Two(m.hour) + ":" + Two(m.minute) + " on " + std::to_string(m.day) + " " +
      std::string(pipeline::kMonthNames.at(static_cast<std::size_t>(m.month - 1))) + " " +
      std::to_string(m.year);
  // Any kind other than Skipped is written as a time that happened twice.
  if (at.kind == atlas::LocalTimeKind::Skipped) {
    return when + " never happened in " + std::string(place_name) +
           ": the clocks went forward. Match Kundali will ask which clock the birth time was "
           "read on.";
  }
  return when + " happened twice in " + std::string(place_name) +
         ": the clocks went back. Match Kundali will ask which of the two was the birth.";
}

PanelAtlas::PanelAtlas(frmMain& window, pipeline::Person who, session::Platform& platform,
                       Navigator& navigator)
    : QObject(&window), window_(window), who_(who), platform_(platform), navigator_(navigator) {
  const frmMain::PanelControls& c = window_.Panel(who_);

  // The line edit takes the completer (and the completer its list) with it.
  completer_ = new QCompleter(c.txtCity);
  suggestions_ = new QStandardItemModel(completer_);
  completer_->setModel(suggestions_);
  // Unfiltered, because FindPlaces has already chosen the rows; kCityRole makes a pick put just
  // the city name into the box.
  completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  completer_->setCompletionRole(kCityRole);
  completer_->setCaseSensitivity(Qt::CaseInsensitive);
  completer_->setMaxVisibleItems(12);
  c.txtCity->setCompleter(completer_);

  // The index overload, so Completed gets the chosen row rather than a name that several places
  // may share.
  connect(completer_, QOverload<const QModelIndex&>::of(&QCompleter::activated), this,
          &PanelAtlas::Completed);
  // textEdited fires only for the person's own typing, so texts this class writes with setText
  // never count as edits that make the panel forget its zone.
  connect(c.txtCity, &QLineEdit::textEdited, this, &PanelAtlas::CityEdited);
  for (QLineEdit* box : {c.txtState, c.txtCountry}) {
    connect(box, &QLineEdit::textEdited, this, &PanelAtlas::PlaceEdited);
  }
  for (QLineEdit* box : {c.txtZoneHour, c.txtZoneMinute}) {
    connect(box, &QLineEdit::textEdited, this, &PanelAtlas::ZoneEdited);
  }
  connect(c.chkDST, &QCheckBox::clicked, this, &PanelAtlas::ZoneEdited);
  connect(c.cboZoneDirection, &QComboBox::activated, this, &PanelAtlas::ZoneEdited);
  // currentIndexChanged also fires when the program sets the lists, for example through FillPanel;
  // MomentChanged does nothing unless a zone is followed.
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
  // An empty query goes straight to the atlas window. A non-empty one that matches no place gets a
  // message instead, and a limit of 1 is enough to learn that.
  if (!query.empty() && atlas::FindPlaces(query, 1).empty()) {
    platform_.ShowMessage(session::NotFoundText(query), session::MessageIcon::Information);
    return;
  }
  if (const auto place = navigator_.FindInAtlas(window_, query, ToStd(c.txtState->text()),
                                                ToStd(c.txtCountry->text()))) {
    ChoosePlace(*place);
  }
}

void PanelAtlas::ChoosePlace(const atlas::Place& place) {
  pipeline::PanelTexts panel = window_.ReadPanel(who_);
  session::FillPlace(panel, place);
  const BirthMoment moment = session::BirthMomentOf(panel);

  session::ZoneMemory next;
  next.zone = place.zone;
  next.place = place.name;
  const ZoneStep step = session::ZoneStepFor(next, moment);
  std::optional<Waiting> waiting;
  // Keep leaves the zone fields alone, and Fail explains why and leaves them too. Write fills the
  // single reading, while Ask fills the first of two readings and holds the question.
  switch (step.kind) {
    case ZoneStep::Kind::Keep:
      break;
    case ZoneStep::Kind::Fail:
      platform_.ShowMessage(step.error, session::MessageIcon::Information);
      break;
    case ZoneStep::Kind::Write:
      session::Remember(next, step.reading);
      session::FillZone(panel, step.reading);
      break;
    case ZoneStep::Kind::Ask:
      session::Remember(next, step.choice->first);
      session::FillZone(panel, step.choice->first);
      waiting =
          Waiting{*step.choice, ZoneWarningText(*step.at, place.name, moment), moment, *step.at};
      break;
  }
  window_.FillPanel(who_, panel);  // the zone as the texts say, followed by nothing
  // A failed reading leaves the panel's zone as it was; otherwise (including
  // a date that is not yet a real day, which waits for one) the new memory
  // stands.
  if (step.kind != ZoneStep::Kind::Fail) memory_ = next;
  waiting_ = std::move(waiting);
  ShowNote();
  ShowWarning();
}

void PanelAtlas::AskAboutTheBirthTime() {
  if (!waiting_) return;
  // The question is emptied before the dialog, so it is asked once; the reading for the chosen
  // clock is remembered and written to the fields.
  const Waiting waiting = *std::move(waiting_);
  waiting_.reset();
  const bool first = platform_.AskWhichOfTwo(waiting.choice.text, waiting.choice.first_button,
                                             waiting.choice.second_button);
  WriteZoneFields(session::Remember(memory_, waiting.moment, waiting.at, first));
  ShowNote();
  ShowWarning();
}

void PanelAtlas::TakeZoneFrom(const pipeline::PanelTexts& panel) {
  memory_ = session::ZoneMemory{};
  waiting_.reset();
  // A zone that follows the longitude has no reading. Otherwise the texts' zone becomes the
  // reading, with an unreadable hour or minute taken as 0; OffsetOfFields combines them with the
  // DST flag and side.
  if (panel.ZoneSide != astro::ZoneDirection::FollowLongitude) {
    const bool east = panel.ZoneSide == astro::ZoneDirection::East;
    const int hours = pipeline::ConvertToInteger(panel.ZoneHour).value_or(0);
    const int minutes = pipeline::ConvertToInteger(panel.ZoneMinute).value_or(0);
    memory_.reading = session::ZoneMemory::Reading{
        east, panel.ZoneAbbreviation,
        session::OffsetOfFields(hours, minutes, panel.DaylightSaving, east)};
  }
  ShowNote();
  ShowWarning();
}

// A zone picked in the picker counts as one the person chose.
void PanelAtlas::ZonePicked() { ZoneEdited(); }

void PanelAtlas::CityEdited(const QString& text) {
  session::Forget(memory_, session::PanelEdit::PlaceTyped);
  ShowNote();

  const std::string query(pipeline::TrimSpaces(ToStd(text)));
  suggested_.clear();
  // Text shorter than kTypeAheadMinimumLength leaves the list empty and clears earlier
  // suggestions.
  if (static_cast<int>(query.size()) >= session::kTypeAheadMinimumLength) {
    suggested_ = atlas::FindPlaces(query, session::kTypeAheadPlaces);
  }
  suggestions_->clear();
  // The row shows the full name, and the city-only name under kCityRole is what goes into the box.
  for (std::size_t i = 0; i < suggested_.size(); ++i) {
    const atlas::Place& place = suggested_[i];
    auto* item = new QStandardItem(ToQt(place.FullName()));
    item->setData(ToQt(place.name), kCityRole);
    item->setData(static_cast<int>(i), kRowRole);
    item->setToolTip(ToQt(session::PlaceSummary(place)));
    item->setEditable(false);
    suggestions_->appendRow(item);
  }
}

void PanelAtlas::Completed(const QModelIndex& index) {
  bool ok = false;
  const int row = index.data(kRowRole).toInt(&ok);
  // The row is checked against suggested_, which later typing may have refilled.
  if (!ok || row < 0 || row >= static_cast<int>(suggested_.size())) return;
  const atlas::Place place = suggested_[static_cast<std::size_t>(row)];
  ChoosePlace(place);
}

void PanelAtlas::PlaceEdited() {
  session::Forget(memory_, session::PanelEdit::PlaceTyped);
  ShowNote();
}

void PanelAtlas::ZoneEdited() {
  // The zone is the person's own now: the atlas's name for it goes.
  session::Forget(memory_, session::PanelEdit::ZoneTyped);
  waiting_.reset();
  // Only the atlas abbreviation goes; the offset fields stay as the person left them.
  window_.Panel(who_).lblZoneAbbreviation->clear();
  ShowNote();
  ShowWarning();
}

void PanelAtlas::MomentChanged() {
  // A panel that follows no atlas zone keeps whatever zone its fields show.
  if (!memory_.Follows()) return;
  const BirthMoment moment = session::BirthMomentOf(window_.ReadPanel(who_));
  const ZoneStep step = session::ZoneStepFor(memory_, moment);
  // A question about the moment the lists showed before no longer stands.
  waiting_.reset();
  switch (step.kind) {
    case ZoneStep::Kind::Keep:
      break;
    case ZoneStep::Kind::Fail:
      platform_.ShowMessage(step.error, session::MessageIcon::Information);
      // After a failed reading the panel stops following the place's zone, as if the place had
      // been typed.
      session::Forget(memory_, session::PanelEdit::PlaceTyped);
      break;
    case ZoneStep::Kind::Write:
      session::Remember(memory_, step.reading);
      WriteZoneFields(step.reading);
      break;
    case ZoneStep::Kind::Ask:
      // Asking now would take the keystrokes of a person still choosing the
      // time; the warning waits beside the fields instead.
      session::Remember(memory_, step.choice->first);
      WriteZoneFields(step.choice->first);
      waiting_ =
          Waiting{*step.choice, ZoneWarningText(*step.at, memory_.place, moment), moment, *step.at};
      break;
  }
  ShowNote();
  ShowWarning();
}

void PanelAtlas::WriteZoneFields(const atlas::ZoneReading& reading) {
  // Fresh texts serve only to get the zone fields' text forms. Each control is set directly, which
  // leaves the rest of the panel alone and raises no textEdited.
  pipeline::PanelTexts texts;
  session::FillZone(texts, reading);
  const frmMain::PanelControls& c = window_.Panel(who_);
  c.txtZoneHour->setText(ToQt(texts.ZoneHour));
  c.txtZoneMinute->setText(ToQt(texts.ZoneMinute));
  c.cboZoneDirection->setCurrentIndex(ZoneDirectionIndex(texts.ZoneSide));
  c.lblZoneAbbreviation->setText(ToQt(texts.ZoneAbbreviation));
  c.chkDST->setChecked(texts.DaylightSaving);
}

void PanelAtlas::ShowWarning() {
  QLabel* warning = window_.Panel(who_).lblZoneWarning;
  warning->setText(waiting_ ? ToQt(waiting_->warning) : QString());
  warning->setVisible(waiting_.has_value());
}

void PanelAtlas::ShowNote() {
  QLabel* note = window_.Panel(who_).lblZoneNote;
  if (note == nullptr) return;
  if (!memory_.reading) {
    // With no reading yet, a followed zone says it waits for a real date; otherwise the note is
    // empty.
    note->setText(memory_.Follows()
                      ? ToQt(memory_.zone) + QStringLiteral(": the zone fills in once the birth "
                                                            "date is a real day")
                      : QString());
    note->setToolTip(QString());
    return;
  }
  note->setText(ToQt(session::ZoneNoteText(memory_.zone, memory_.reading->abbreviation,
                                           memory_.reading->offset_minutes)));
  note->setToolTip(
      memory_.Follows()
          ? QStringLiteral("The zone of ") + ToQt(memory_.place) +
                QStringLiteral(" at the birth date and time, from the atlas. It follows "
                               "changes of the date and time.")
          : QStringLiteral("The zone the atlas gave. Typing a zone of your own replaces it."));
}

}  // namespace gunamela::ui
