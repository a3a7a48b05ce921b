/*
 * Builds a filter row, a sortable read-only table and two commands, and fills the table from
 * profiles::RankLibrary. Show keeps the library and subject, and every filter change calls
 * Refresh, which ranks again with Options() and rebuilds all rows; until Show is called the table
 * stays empty. Each row's name cell carries the profile id, which Open Result and activating a row
 * emit. ToCsv reads back the text the table shows, in its current order.
 */
#include "ui/ranking_table.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "matching/names.h"
#include "profiles/exchange.h"
#include "session/platform.h"
#include "ui/look.h"

namespace gunamela::ui {

namespace {

constexpr int kColumnCount = static_cast<int>(std::size(kRankingColumns));
constexpr int kTotalColumn = 1;
constexpr int kFirstKutaColumn = 3;
// The columns are Name, Total and Verdict, then one per kuta from column 3, then five more; the
// assert ties this layout to kRankingColumns, so its 16 names leave room for exactly 8 kutas.
static_assert(kFirstKutaColumn + matching::kKutaCount + 5 == kColumnCount);

QTableWidgetItem* TextItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

// A number sorts as a number, not as its text ("10" after "9").
QTableWidgetItem* NumberItem(double value) {
  auto* item = new QTableWidgetItem;
  item->setData(Qt::DisplayRole, value);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

// An absent value reads "unknown", not "no".
QString YesNo(std::optional<bool> value) {
  if (!value) return QStringLiteral("unknown");
  return *value ? QStringLiteral("yes") : QStringLiteral("no");
}

QString Doshas(const profiles::RankRow& row) {
  QStringList names;
  if (row.nadi_dosha) names << QStringLiteral("Nadi");
  if (row.bhakoot_dosha) names << QStringLiteral("Bhakoot");
  // Because this compares with false, an unknown Manglik match (no value) is not listed; only a
  // known incompatibility is.
  if (row.manglik_compatible == false) names << QStringLiteral("Manglik");
  return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
}

}  // namespace

// For example, He said "hi", ok becomes "He said ""hi"", ok" in quotes; text with no comma, quote,
// CR or LF comes back unchanged.
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

RankingTable::RankingTable(session::Platform& platform, QWidget* parent)
    : QWidget(parent), platform_(platform) {
  setObjectName(QStringLiteral("RankingTable"));
  spnMinimum = new QDoubleSpinBox(this);
  spnMinimum->setObjectName(QStringLiteral("spnMinimum"));
  // Totals run from 0 to 36 in half steps and are shown with one decimal.
  spnMinimum->setRange(0, 36);
  spnMinimum->setSingleStep(0.5);
  spnMinimum->setDecimals(1);
  auto* minimum_label = new QLabel(QStringLiteral("Minimum &total:"), this);
  minimum_label->setBuddy(spnMinimum);
  chkNoNadi = new QCheckBox(QStringLiteral("No &Nadi dosha"), this);
  chkNoNadi->setObjectName(QStringLiteral("chkNoNadi"));
  chkManglik = new QCheckBox(QStringLiteral("Man&glik compatible"), this);
  chkManglik->setObjectName(QStringLiteral("chkManglik"));
  chkStable = new QCheckBox(QStringLiteral("Only &stable results"), this);
  chkStable->setObjectName(QStringLiteral("chkStable"));
  chkStable->setToolTip(
      QStringLiteral("Leave out the matches that a birth time off by a quarter of an hour could "
                     "change"));
  lblSummary = new QLabel(this);
  lblSummary->setObjectName(QStringLiteral("lblSummary"));

  tblRanking = new QTableWidget(0, kColumnCount, this);
  tblRanking->setObjectName(QStringLiteral("tblRanking"));
  QStringList headers;
  for (const std::string_view column : kRankingColumns) headers << ToQt(column);
  tblRanking->setHorizontalHeaderLabels(headers);
  tblRanking->setSelectionBehavior(QAbstractItemView::SelectRows);
  tblRanking->setSelectionMode(QAbstractItemView::SingleSelection);
  tblRanking->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tblRanking->verticalHeader()->setVisible(false);
  tblRanking->horizontalHeader()->setStretchLastSection(true);
  tblRanking->setSortingEnabled(true);
  tblRanking->setAlternatingRowColors(true);

  cmdOpenResult = new QPushButton(QStringLiteral("&Open Result"), this);
  cmdOpenResult->setObjectName(QStringLiteral("cmdOpenResult"));
  cmdExportCsv = new QPushButton(QStringLiteral("E&xport CSV..."), this);
  cmdExportCsv->setObjectName(QStringLiteral("cmdExportCsv"));
  // Neither button becomes the default button when it takes focus.
  for (QPushButton* b : {cmdOpenResult, cmdExportCsv}) b->setAutoDefault(false);

  auto* filters = new QHBoxLayout;
  filters->addWidget(minimum_label);
  filters->addWidget(spnMinimum);
  filters->addSpacing(12);
  filters->addWidget(chkNoNadi);
  filters->addWidget(chkManglik);
  filters->addWidget(chkStable);
  filters->addStretch(1);
  auto* commands = new QHBoxLayout;
  commands->addWidget(lblSummary, 1);
  commands->addWidget(cmdOpenResult);
  commands->addWidget(cmdExportCsv);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(filters);
  layout->addWidget(tblRanking, 1);
  layout->addLayout(commands);

  // Any filter change ranks again at once; Refresh returns early until Show has supplied a library
  // and a subject.
  connect(spnMinimum, &QDoubleSpinBox::valueChanged, this, &RankingTable::Refresh);
  for (QCheckBox* box : {chkNoNadi, chkManglik, chkStable}) {
    connect(box, &QCheckBox::toggled, this, &RankingTable::Refresh);
  }
  connect(cmdOpenResult, &QPushButton::clicked, this, &RankingTable::cmdOpenResult_Click);
  connect(cmdExportCsv, &QPushButton::clicked, this, &RankingTable::cmdExportCsv_Click);
  // Activating a row opens it in the same way as the button.
  connect(tblRanking, &QTableWidget::itemActivated, this, &RankingTable::cmdOpenResult_Click);
}

profiles::RankOptions RankingTable::Options() const {
  profiles::RankOptions options;
  options.minimum_total = spnMinimum->value();
  options.no_nadi_dosha = chkNoNadi->isChecked();
  options.manglik_compatible_only = chkManglik->isChecked();
  options.stable_only = chkStable->isChecked();
  return options;
}

void RankingTable::Show(profiles::Library& library, const profiles::RankSubject& subject) {
  library_ = &library;
  subject_ = subject;
  Refresh();
}

void RankingTable::Refresh() {
  // Sorting stays off while the rows are filled, because with sorting on each setItem could
  // re-sort the table and move the row being written.
  tblRanking->setSortingEnabled(false);
  tblRanking->setRowCount(0);
  // The rows are cleared first, so a missing library or subject, or a failed ranking, leaves the
  // table empty; when the library or subject is missing, the summary keeps its old text.
  if (library_ == nullptr || !subject_) return;
  const auto ranking = profiles::RankLibrary(*library_, *subject_, Options());
  if (!ranking) {
    lblSummary->setText(QStringLiteral("The matches could not be found: ") + ToQt(ranking.error()));
    return;
  }
  const QString others =
      subject_->gender == profiles::Gender::Boy ? QStringLiteral("girls") : QStringLiteral("boys");
  // Gives, for example, "4 of 20 girls shown for" followed by the subject's name: the rows that
  // passed the filters out of the candidates ranked.
  lblSummary->setText(QStringLiteral("%1 of %2 %3 shown for %4")
                          .arg(ranking->rows.size())
                          .arg(ranking->candidates)
                          .arg(others, ToQt(subject_->name)));
  tblRanking->setRowCount(static_cast<int>(ranking->rows.size()));
  int r = 0;
  for (const profiles::RankRow& row : ranking->rows) {
    QTableWidgetItem* name = TextItem(ToQt(row.name));
    // The profile id is stored on the name cell so that it stays with its row after any sort.
    name->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(row.id));
    tblRanking->setItem(r, 0, name);
    tblRanking->setItem(r, kTotalColumn, NumberItem(row.total));
    tblRanking->setItem(r, 2, TextItem(ToQt(row.verdict)));
    for (int k = 0; k < matching::kKutaCount; ++k) {
      tblRanking->setItem(r, kFirstKutaColumn + k,
                          NumberItem(row.half_points[static_cast<std::size_t>(k)] / 2.0));
    }
    int c = kFirstKutaColumn + matching::kKutaCount;
    tblRanking->setItem(r, c++,
                        TextItem(ToQt(matching::kSignNames[static_cast<std::size_t>(row.sign)])));
    tblRanking->setItem(
        r, c++, TextItem(ToQt(matching::kNakshatraNames[static_cast<std::size_t>(row.nakshatra)])));
    tblRanking->setItem(r, c++, TextItem(Doshas(row)));
    tblRanking->setItem(r, c++, TextItem(YesNo(row.manglik_compatible)));
    tblRanking->setItem(
        r, c++, TextItem(row.may_change ? QStringLiteral("may change") : QStringLiteral("yes")));
    ++r;
  }
  tblRanking->setSortingEnabled(true);
  // The best total comes first, whatever column was sorted before, and the first row is then
  // selected.
  tblRanking->sortItems(kTotalColumn, Qt::DescendingOrder);
  tblRanking->resizeColumnsToContents();
  if (tblRanking->rowCount() > 0) tblRanking->selectRow(0);
}

std::string RankingTable::ToCsv() const {
  std::string csv;
  for (int c = 0; c < kColumnCount; ++c) {
    if (c > 0) csv += ',';
    csv += CsvField(kRankingColumns[c]);
  }
  csv += "\r\n";
  for (int r = 0; r < tblRanking->rowCount(); ++r) {
    for (int c = 0; c < kColumnCount; ++c) {
      if (c > 0) csv += ',';
      // A cell with no item leaves an empty field between the commas.
      if (const QTableWidgetItem* item = tblRanking->item(r, c))
        csv += CsvField(ToStd(item->text()));
    }
    csv += "\r\n";
  }
  return csv;
}

void RankingTable::cmdOpenResult_Click() {
  const int row = tblRanking->currentRow();
  // With no current row, as in an empty table, nothing is emitted.
  if (row < 0) return;
  if (const QTableWidgetItem* name = tblRanking->item(row, 0)) {
    emit OpenResult(name->data(Qt::UserRole).toLongLong());
  }
}

void RankingTable::cmdExportCsv_Click() {
  session::FileDialogRequest request;
  request.Title = "Export the matches";
  request.Filter = "CSV (*.csv)";
  request.DefaultExtension = "csv";
  // The suggested file name is the subject's name plus " matches.csv", or just "matches.csv"
  // before any Show.
  request.InitialName = subject_ ? subject_->name + " matches.csv" : std::string("matches.csv");
  request.Flags = session::kOverwritePrompt | session::kPathMustExist;
  const auto path = platform_.ChooseFileToSave(request);
  // A cancelled dialog writes nothing.
  if (!path) return;
  // Written whole or not at all.
  if (const auto written = profiles::WriteWholeFile(*path, ToCsv()); !written) {
    platform_.ShowMessage("The matches could not be written: " + written.error(),
                          session::MessageIcon::Error);
  }
}

}  // namespace gunamela::ui
