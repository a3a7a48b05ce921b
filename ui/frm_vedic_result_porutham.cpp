// The result window's porutham page, and the Nadi and Bhakoot dosha lines
// under the rows of the guna grid.
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include "matching/exceptions.h"
#include "matching/porutham.h"
#include "ui/frm_vedic_result.h"
#include "ui/look.h"

namespace gunamela::ui {

namespace {

// A column's index here matches its place in the texts array in FillPorutham and the column tests
// in CellStyle calls. Column 0 is the name and column 3 is Essential.
constexpr std::array<const char*, 5> kColumnHeadings = {"Porutham", "Grade", "Present", "Essential",
                                                        "Reason"};

// Cell colours by what the porutham says: present, absent, not known.
constexpr const char* kPassBackground = "#E6F4D7";
constexpr const char* kFailBackground = "#FCE0E3";
constexpr const char* kUndecidedBackground = "#EEEEEE";

// %1 takes the background and %2 takes bold or nothing. CellStyle(kPassBackground, true) gives a
// green cell with "font-weight: bold;".
QString CellStyle(const char* background, bool bold) {
  return QStringLiteral("QLabel { background: %1; color: #2b2118; padding: 4px 8px; %2 }")
      .arg(QLatin1String(background), bold ? QStringLiteral("font-weight: bold;") : QString());
}

// The minimum height of 26 keeps empty cells, and so empty rows, from collapsing.
QLabel* Cell(const QString& text, QWidget* parent) {
  auto* cell = new QLabel(text, parent);
  cell->setTextFormat(Qt::PlainText);
  cell->setWordWrap(true);
  cell->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
  cell->setMinimumHeight(26);
  return cell;
}

// A named, selectable cell used for the page's text lines. It carries no background of its own.
QLabel* Line(const char* name, QWidget* parent) {
  auto* label = Cell(QString(), parent);
  label->setObjectName(QLatin1String(name));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// An empty Present() gives "Undecided", true gives "Pass" and false gives "Fail", the same three
// cases that choose the cell colours.
QString PresenceText(const matching::PoruthamResult& row) {
  const std::optional<bool> present = row.Present();
  if (!present) return QStringLiteral("Undecided");
  return *present ? QStringLiteral("Pass") : QStringLiteral("Fail");
}

// Joins with ", ". An empty list gives an empty string.
QString Joined(const std::vector<std::string>& names) {
  QStringList texts;
  for (const std::string& name : names) texts << ToQt(name);
  return texts.join(QStringLiteral(", "));
}

}  // namespace

// Builds the intro, the hidden missing note, the grid and the three summary lines. Every body cell
// starts grey and undecided, with only the name column bold, until FillPorutham colours it.
QWidget* frmVedicResult::CreatePorutham() {
  auto* page = new QFrame;
  page->setObjectName(QStringLiteral("fraPorutham"));
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(14, 10, 14, 10);
  layout->setSpacing(8);

  auto* intro = new QLabel(
      QStringLiteral("The ten poruthams of the Tamil school, counted from the girl's star to the "
                     "boy's. Dina, Gana, Yoni, Rasi and Rajju are essential. They are shown "
                     "beside the guna milan and change none of its points."),
      page);
  intro->setWordWrap(true);
  intro->setStyleSheet(QStringLiteral("color: #5a4a3a;"));
  layout->addWidget(intro);

  lblPoruthamMissing = Line("lblPoruthamMissing", page);
  lblPoruthamMissing->hide();
  layout->addWidget(lblPoruthamMissing);

  // The table's lines are the background showing between the cells.
  auto* table = new QFrame(page);
  table->setObjectName(QStringLiteral("poruthamTable"));
  table->setStyleSheet(QStringLiteral("QFrame#poruthamTable { background: #B89A78; }"));
  auto* grid = new QGridLayout(table);
  grid->setSpacing(1);
  grid->setContentsMargins(1, 1, 1, 1);
  for (std::size_t column = 0; column < kColumnHeadings.size(); ++column) {
    QLabel* heading = Cell(QLatin1String(kColumnHeadings[column]), table);
    heading->setStyleSheet(
        QStringLiteral("QLabel { background: #7A1F1F; color: #FFFFFF; padding: 4px 8px;"
                       " font-weight: bold; }"));
    grid->addWidget(heading, 0, static_cast<int>(column));
  }
  // The number of rows is fixed by lblPorutham, and row 0 of the grid holds the headings. Row 3,
  // column 4 is named lblPorutham_3_4 and sits at grid row 4.
  for (std::size_t row = 0; row < lblPorutham.size(); ++row) {
    for (std::size_t column = 0; column < kColumnHeadings.size(); ++column) {
      QLabel* cell = Cell(QString(), table);
      cell->setObjectName(QStringLiteral("lblPorutham_%1_%2").arg(row).arg(column));
      cell->setStyleSheet(CellStyle(kUndecidedBackground, column == 0));
      lblPorutham[row][column] = cell;
      grid->addWidget(cell, static_cast<int>(row) + 1, static_cast<int>(column));
    }
  }
  // With stretches 2:1:1:1:6, the Reason column takes 6 of every 11 parts of spare width.
  grid->setColumnStretch(0, 2);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  grid->setColumnStretch(3, 1);
  grid->setColumnStretch(4, 6);
  layout->addWidget(table);

  lblPoruthamCount = Line("lblPoruthamCount", page);
  lblPoruthamCount->setFont(LargerFont(2, true));
  lblPoruthamVerdict = Line("lblPoruthamVerdict", page);
  lblPoruthamVerdict->setFont(LargerFont(2, true));
  lblPoruthamVerdict->setStyleSheet(QStringLiteral("color: #7A1F1F;"));
  lblPoruthamRules = Line("lblPoruthamRules", page);
  lblPoruthamRules->setStyleSheet(QStringLiteral("color: #5a4a3a;"));
  layout->addWidget(lblPoruthamCount);
  layout->addWidget(lblPoruthamVerdict);
  layout->addWidget(lblPoruthamRules);
  layout->addStretch(1);
  return page;
}

void frmVedicResult::FillPorutham(const pipeline::MatchResult& result) {
  // Without a porutham match, only the missing note shows, and the summary lines are hidden.
  const bool known = result.Porutham.has_value();
  lblPoruthamMissing->setText(
      QStringLiteral("The poruthams could not be worked out for this "
                     "match."));
  lblPoruthamMissing->setVisible(!known);
  for (QLabel* label : {lblPoruthamCount, lblPoruthamVerdict, lblPoruthamRules}) {
    label->setVisible(known);
  }
  if (!known) {
    // Cells are emptied but keep the colours from the last fill.
    for (auto& row : lblPorutham) {
      for (QLabel* cell : row) cell->clear();
    }
    return;
  }
  const matching::PoruthamMatch& p = *result.Porutham;
  // Row i of the match fills row i of the grid. Rows past the match's size keep their old
  // contents, and the match must not have more entries than the grid has rows.
  for (std::size_t i = 0; i < p.poruthams.size(); ++i) {
    const matching::PoruthamResult& row = p.poruthams[i];
    const std::optional<bool> present = row.Present();
    const char* background =
        !present ? kUndecidedBackground : (*present ? kPassBackground : kFailBackground);
    const std::array<QString, 5> texts = {
        ToQt(row.Name()), ToQt(matching::Name(row.grade)), PresenceText(row),
        row.essential ? QStringLiteral("Essential") : QString(), ToQt(row.reason)};
    for (std::size_t column = 0; column < texts.size(); ++column) {
      QLabel* cell = lblPorutham[i][column];
      cell->setText(texts[column]);
      // The name column is always bold, and the Essential column is bold only for an essential
      // porutham.
      cell->setStyleSheet(CellStyle(background, column == 0 || (column == 3 && row.essential)));
    }
  }
  // The total is always shown out of 10, whatever the number of grid rows.
  lblPoruthamCount->setText(QStringLiteral("%1 of 10 poruthams present").arg(p.count));
  QString verdict = QStringLiteral("Verdict: ") + ToQt(matching::Name(p.verdict));
  // A non-empty reason is added in brackets, as in "Verdict: X (reason)".
  if (!p.verdict_reason.empty()) verdict += QStringLiteral(" (") + ToQt(p.verdict_reason) + ')';
  lblPoruthamVerdict->setText(verdict);
  lblPoruthamRules->setText(QStringLiteral("Rules in force: ") + Joined(p.rules));
}

// Each label looks for its dosha among the match's exception results. It shows that result's text
// only when the dosha is present, and hides otherwise, including when there are no exceptions at
// all.
void frmVedicResult::FillDoshaLines(const pipeline::MatchResult& result) {
  for (const auto& [label, dosha] : {std::pair{lblNadiException, matching::Dosha::Nadi},
                                     std::pair{lblRashiException, matching::Dosha::Bhakoot}}) {
    const matching::DoshaResult* found = nullptr;
    if (result.Exceptions) {
      for (const matching::DoshaResult& d : result.Exceptions->doshas) {
        // The loop does not stop at a match, so when a dosha is listed twice, the later entry
        // wins.
        if (d.dosha == dosha) found = &d;
      }
    }
    const bool shown = found != nullptr && found->present;
    label->setText(shown ? ToQt(found->text) : QString());
    label->setVisible(shown);
  }
}

}  // namespace gunamela::ui
