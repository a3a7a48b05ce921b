// The result window's Settings menu, and the lines on the birth details page
// that say how sure the match is.
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

#include "session/commands.h"
#include "session/session.h"
#include "ui/frm_vedic_result.h"
#include "ui/look.h"
#include "ui/settings_menu.h"

namespace gunamela::ui {

namespace {

// Makes a named, wrapping label whose text is shown as plain text and can be selected with the
// mouse, in the muted brown of the card's detail lines.
QLabel* DetailLine(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setStyleSheet(QStringLiteral("color: #5a4a3a;"));
  return label;
}

// Puts the two lines under the detail labels of one person's card.
void AddToCard(QLabel* last_detail, QLabel* time, QLabel* moon) {
  // The card is the widget holding the last detail label. When its layout is not a box layout,
  // nothing is added, no rule is made, and the two lines stay unplaced children of the page. The
  // rule's name is the detail label's name plus "Rule", so lblMPOB gives lblMPOBRule, the name
  // ShowCertainty looks up.
  QWidget* card = last_detail->parentWidget();
  auto* column = qobject_cast<QBoxLayout*>(card->layout());
  if (column == nullptr) return;
  auto* rule = new QFrame(card);
  rule->setObjectName(last_detail->objectName() + QStringLiteral("Rule"));
  rule->setFrameShape(QFrame::HLine);
  rule->setStyleSheet(QStringLiteral("color: #E8D3B0;"));
  column->addWidget(rule);
  column->addWidget(time);
  column->addWidget(moon);
}

// An empty text hides the label, so a line with nothing to say takes no room on the card.
void Show(QLabel* label, const std::string& text) {
  label->setText(ToQt(text));
  label->setVisible(!text.empty());
}

}  // namespace

void frmVedicResult::AddSettings() {
  // Alt+S is the Save button's on this window.
  const SettingsMenu settings =
      AddSettingsMenu(*this, mnuHelp, QStringLiteral("Se&ttings"), session_, platform_);
  // Keeps the menu and its actions from the returned SettingsMenu in the window's own fields.
  mnuSettings = settings.menu;
  mnuPreciseMoon = settings.precise_moon;
  mnuManglikRules = settings.manglik_rules;
  mnuManglikDefault = settings.manglik_default;
  mnuManglikStrict = settings.manglik_strict;
  mnuPoruthamRules = settings.porutham_rules;
}

// Must run after fraUserDetails and the cards' lblMPOB and lblFPOB exist, because the new lines
// hang under those labels. ShowCertainty fills them later.
void frmVedicResult::CreateCertaintyLines() {
  lblMUniversalTime = DetailLine("lblMUniversalTime", fraUserDetails);
  lblMMoonStay = DetailLine("lblMMoonStay", fraUserDetails);
  lblFUniversalTime = DetailLine("lblFUniversalTime", fraUserDetails);
  lblFMoonStay = DetailLine("lblFMoonStay", fraUserDetails);
  for (QLabel* time : {lblMUniversalTime, lblFUniversalTime}) {
    time->setToolTip(QStringLiteral(
        "The universal time the Moon was computed for, and the zone's offset from it"));
  }
  AddToCard(lblMPOB, lblMUniversalTime, lblMMoonStay);
  AddToCard(lblFPOB, lblFUniversalTime, lblFMoonStay);

  lblCertaintyNote = new QLabel(fraUserDetails);
  lblCertaintyNote->setObjectName(QStringLiteral("lblCertaintyNote"));
  lblCertaintyNote->setTextFormat(Qt::PlainText);
  lblCertaintyNote->setWordWrap(true);
  lblCertaintyNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lblCertaintyNote->setStyleSheet(
      QStringLiteral("QLabel { background: #FFF3DC; color: #7A4A00; border: 1px solid #E8B872;"
                     " border-radius: 6px; padding: 10px 14px; }"));
  if (auto* page = qobject_cast<QBoxLayout*>(fraUserDetails->layout())) {
    // Inserting the spacing at index 1 pushes the page's second item down, so the note at index 2
    // sits right after the spacing and ahead of that item. A page without a box layout gets no
    // note placed.
    page->insertSpacing(1, 14);
    page->insertWidget(2, lblCertaintyNote);
  }
}

void frmVedicResult::ShowCertainty(const pipeline::MatchResult& result,
                                   const std::optional<pipeline::MatchCertainty>& certainty) {
  // The four lines and the note all come from CertaintyLinesOf, worked from the result, its
  // certainty and the charts held in charts_.
  const session::CertaintyLines lines = session::CertaintyLinesOf(result, certainty, charts_);
  Show(lblMUniversalTime, lines.BoyTime);
  Show(lblFUniversalTime, lines.GirlTime);
  Show(lblMMoonStay, lines.BoyMoon);
  Show(lblFMoonStay, lines.GirlMoon);
  std::string note = lines.Note;
  while (!note.empty() && note.back() == '\n') note.pop_back();
  Show(lblCertaintyNote, note);
  // Only the universal time lines decide the rules. With both time lines empty the rules hide,
  // even if a moon line has text.
  const bool computed = !lines.BoyTime.empty() || !lines.GirlTime.empty();
  for (const char* rule : {"lblMPOBRule", "lblFPOBRule"}) {
    // A rule is found only if AddToCard made one, so a card without a box layout is skipped.
    if (auto* line = fraUserDetails->findChild<QFrame*>(QLatin1String(rule))) {
      line->setVisible(computed);
    }
  }
}

}  // namespace gunamela::ui
