// The result window's birth charts page, and each person's Manglik verdict
// on the birth details page.
#include <QBoxLayout>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>

#include "session/commands.h"
#include "session/platform.h"
#include "session/session.h"
#include "session/whole_chart.h"
#include "ui/chart_view.h"
#include "ui/frm_vedic_result.h"
#include "ui/look.h"
#include "ui/rules.h"

namespace gunamela::ui {

namespace {

// Shown in place of the charts when IsFromReading says the result came from a saved reading.
constexpr std::string_view kReadingHasNoChart =
    "A saved reading holds only the two Moon signs and birth stars, not the birth details, "
    "so there is no birth chart to draw. Enter the birth details and press Match Kundali to "
    "see both charts.";
// Shown in place of the charts for any other result that has no charts.
constexpr std::string_view kNoChart =
    "The birth charts could not be worked out for these birth details, so there is none to "
    "draw.";

// Makes a named, wrapping, mouse-selectable plain-text label with no colour of its own, which each
// caller sets.
QLabel* TextLine(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// Joins lines for a label, one under another.
QString Lines(const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts << ToQt(line);
  return texts.join(QLatin1Char('\n'));
}

// Hides the label when the text is empty, so a missing verdict or stay line takes no room.
void Show(QLabel* label, const QString& text) {
  label->setText(text);
  label->setVisible(!text.isEmpty());
}

}  // namespace

// Builds the page top to bottom: a row with the style switch and legend, the missing-charts note
// (hidden until FillCharts needs it), then the boy's and girl's columns side by side. The page is
// created with no parent and handed to the caller. Its radio buttons are left unchecked until
// FillCharts sets them from the session.
QWidget* frmVedicResult::CreateCharts() {
  auto* page = new QFrame;
  page->setObjectName(QStringLiteral("fraCharts"));
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(14, 10, 14, 10);
  layout->setSpacing(8);

  auto* switch_row = new QHBoxLayout;
  switch_row->addWidget(new QLabel(QStringLiteral("Chart style:"), page));
  optNorthIndian = new QRadioButton(QStringLiteral("&North Indian"), page);
  optNorthIndian->setObjectName(QStringLiteral("optNorthIndian"));
  optSouthIndian = new QRadioButton(QStringLiteral("So&uth Indian"), page);
  optSouthIndian->setObjectName(QStringLiteral("optSouthIndian"));
  // The group is exclusive by default, so checking one style unchecks the other.
  auto* group = new QButtonGroup(page);
  group->addButton(optNorthIndian);
  group->addButton(optSouthIndian);
  switch_row->addWidget(optNorthIndian);
  switch_row->addWidget(optSouthIndian);
  switch_row->addStretch(1);
  auto* legend = new QLabel(
      QStringLiteral("As: the Lagna.  Su Mo Ma Me Ju Ve Sa Ra Ke: the grahas.  (R): retrograde."),
      page);
  legend->setStyleSheet(QStringLiteral("color: #5a4a3a;"));
  switch_row->addWidget(legend);
  layout->addLayout(switch_row);

  lblChartsMissing = TextLine("lblChartsMissing", page);
  lblChartsMissing->setFont(LargerFont(1));
  lblChartsMissing->setStyleSheet(
      QStringLiteral("QLabel { background: #FFF3DC; color: #7A4A00; border: 1px solid #E8B872;"
                     " border-radius: 6px; padding: 10px 14px; }"));
  // A Maximum vertical policy keeps the note no taller than its text.
  lblChartsMissing->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  lblChartsMissing->hide();
  layout->addWidget(lblChartsMissing);

  auto* charts = new QHBoxLayout;
  charts->setSpacing(24);
  // Creates a column's name label, Lagna line and chart view, writes them into the member pointers
  // passed by reference, and returns the column's layout. The view gets stretch 1 so it takes the
  // column's spare height.
  auto column = [page](const char* name_label, const char* lagna_label, const char* view_name,
                       QLabel*& name, QLabel*& lagna, ChartView*& view) {
    auto* box = new QVBoxLayout;
    box->setSpacing(2);
    name = TextLine(name_label, page);
    name->setFont(LargerFont(3, true));
    name->setStyleSheet(QStringLiteral("color: #7A1F1F;"));
    name->setAlignment(Qt::AlignHCenter);
    lagna = TextLine(lagna_label, page);
    lagna->setFont(LargerFont(1));
    lagna->setAlignment(Qt::AlignHCenter);
    view = new ChartView(QLatin1String(view_name), page);
    box->addWidget(name);
    box->addWidget(lagna);
    box->addSpacing(4);
    box->addWidget(view, 1);
    return box;
  };
  // Both columns have stretch 1, so the two charts share the width equally.
  charts->addLayout(column("lblMChartName", "lblMChartLagna", "picMChart", lblMChartName,
                           lblMChartLagna, picMChart),
                    1);
  charts->addLayout(column("lblFChartName", "lblFChartLagna", "picFChart", lblFChartName,
                           lblFChartLagna, picFChart),
                    1);
  layout->addLayout(charts, 1);
  // Without charts the note stays at the top.
  layout->addStretch(0);

  // Connected to clicked, which fires on a user's click but not on setChecked, so FillCharts can
  // set the buttons without changing the stored style.
  connect(optNorthIndian, &QRadioButton::clicked, this, &frmVedicResult::optNorthIndian_Click);
  connect(optSouthIndian, &QRadioButton::clicked, this, &frmVedicResult::optSouthIndian_Click);
  return page;
}

// Creates the Lagna-stay and Manglik lines and appends them to each card's column, after anything
// already there, such as the certainty lines if CreateCertaintyLines ran first. They start hidden,
// and FillCharts shows those that get text.
void frmVedicResult::CreateManglikLines() {
  lblMLagnaStay = TextLine("lblMLagnaStay", fraUserDetails);
  lblMManglik = TextLine("lblMManglik", fraUserDetails);
  lblFLagnaStay = TextLine("lblFLagnaStay", fraUserDetails);
  lblFManglik = TextLine("lblFManglik", fraUserDetails);
  for (QLabel* label : {lblMLagnaStay, lblFLagnaStay}) {
    label->setStyleSheet(QStringLiteral("color: #5a4a3a;"));
  }
  for (QLabel* label : {lblMManglik, lblFManglik}) {
    label->setStyleSheet(QStringLiteral("color: #4a2a1a;"));
  }
  // Under the lines of the card the last detail label stands in.
  for (const auto& [last, lagna, manglik] : {std::tuple{lblMPOB, lblMLagnaStay, lblMManglik},
                                             std::tuple{lblFPOB, lblFLagnaStay, lblFManglik}}) {
    auto* column = qobject_cast<QBoxLayout*>(last->parentWidget()->layout());
    // When a card has no box layout, its two labels stay unplaced children of fraUserDetails.
    if (column == nullptr) continue;
    lagna->setParent(last->parentWidget());
    manglik->setParent(last->parentWidget());
    column->addWidget(lagna);
    column->addWidget(manglik);
    lagna->hide();
    manglik->hide();
  }
}

void frmVedicResult::FillCharts(const pipeline::MatchResult& result) {
  {
    // The blockers silence both buttons while they are set from session_.ChartStyle, and they are
    // released at the closing brace.
    const QSignalBlocker north(optNorthIndian);
    const QSignalBlocker south(optSouthIndian);
    optNorthIndian->setChecked(session_.ChartStyle == horoscope::ChartStyle::NorthIndian);
    optSouthIndian->setChecked(session_.ChartStyle == horoscope::ChartStyle::SouthIndian);
  }
  // An empty name falls back to "Boy" or "Girl", so a heading is never blank.
  auto name_of = [](const pipeline::BirthDetails& details, const char* otherwise) {
    return details.Name.empty() ? QLatin1String(otherwise) : ToQt(details.Name);
  };
  if (charts_) {
    lblMChartName->setText(name_of(result.BoyDetails, "Boy"));
    lblFChartName->setText(name_of(result.GirlDetails, "Girl"));
    // The Lagna line shows the sign of each chart's Lagna position, for example "Lagna in "
    // followed by the sign's name.
    lblMChartLagna->setText(QStringLiteral("Lagna in ") +
                            ToQt(horoscope::SignName(charts_->boy.chart.lagna.position.sign)));
    lblFChartLagna->setText(QStringLiteral("Lagna in ") +
                            ToQt(horoscope::SignName(charts_->girl.chart.lagna.position.sign)));
    Show(lblMLagnaStay, ToQt(session::LagnaStayText(charts_->boy)));
    Show(lblFLagnaStay, ToQt(session::LagnaStayText(charts_->girl)));
  } else {
    for (QLabel* label : {lblMChartName, lblFChartName, lblMChartLagna, lblFChartLagna}) {
      label->clear();
    }
    Show(lblMLagnaStay, QString());
    Show(lblFLagnaStay, QString());
  }
  // The casts give the braced list one element type, since the labels and the chart views are
  // different types.
  for (QWidget* w : {static_cast<QWidget*>(lblMChartName), static_cast<QWidget*>(lblFChartName),
                     static_cast<QWidget*>(lblMChartLagna), static_cast<QWidget*>(lblFChartLagna),
                     static_cast<QWidget*>(picMChart), static_cast<QWidget*>(picFChart)}) {
    // Every name, Lagna line and chart view shows only while charts_ holds charts.
    w->setVisible(charts_.has_value());
  }
  // The note shows only when there are no charts, and its text depends on whether the result came
  // from a saved reading.
  Show(lblChartsMissing,
       charts_ ? QString() : ToQt(IsFromReading(result) ? kReadingHasNoChart : kNoChart));
  // DrawCharts clears both views when there are no charts, so a previous match's drawing is not
  // left behind.
  DrawCharts();

  // The Manglik verdicts are the match's own, worked out with the rules in
  // force when it was made.
  if (result.Manglik) {
    Show(lblMManglik, Lines(result.Manglik->boy));
    Show(lblFManglik, Lines(result.Manglik->girl));
    Show(lblCoupleManglik, ToQt(result.Manglik->couple));
  } else {
    for (QLabel* label : {lblMManglik, lblFManglik, lblCoupleManglik}) Show(label, QString());
  }
}

// Lays out each chart's marks in the current session style and hands the result to its view. With
// no charts it clears both views and returns.
void frmVedicResult::DrawCharts() {
  if (!charts_) {
    picMChart->ClearChart();
    picFChart->ClearChart();
    return;
  }
  const horoscope::ChartStyle style = session_.ChartStyle;
  picMChart->ShowChart(horoscope::LayoutChart(style, horoscope::MarksOf(charts_->boy.chart)));
  picFChart->ShowChart(horoscope::LayoutChart(style, horoscope::MarksOf(charts_->girl.chart)));
}

// Stores the style in the session and through the platform, then redraws. The saved report's
// drawings and style title are rewritten only when the latest result has a Manglik report and the
// latest charts exist.
void frmVedicResult::ChooseChartStyle(horoscope::ChartStyle style) {
  session_.ChartStyle = style;
  session::StoreChartStyle(platform_, style);
  // The report saved from here shows the charts as the page does.
  if (session_.LatestResult && session_.LatestResult->Manglik && session_.LatestCharts) {
    pipeline::ManglikReport& report = *session_.LatestResult->Manglik;
    report.boy_chart_svg = session::ChartDrawing(session_.LatestCharts->boy, style);
    report.girl_chart_svg = session::ChartDrawing(session_.LatestCharts->girl, style);
    report.chart_style = std::string(session::StyleTitle(style));
  }
  DrawCharts();
}

// A click on North Indian chooses that style.
void frmVedicResult::optNorthIndian_Click() {
  ChooseChartStyle(horoscope::ChartStyle::NorthIndian);
}

// A click on South Indian chooses that style.
void frmVedicResult::optSouthIndian_Click() {
  ChooseChartStyle(horoscope::ChartStyle::SouthIndian);
}

}  // namespace gunamela::ui
