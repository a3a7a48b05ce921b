/*
 * Runs a modal dialog that lists the atlas places matching the typed text in a four-column table
 * and hands back the one taken. Each edit of the search box rebuilds places_ with
 * atlas::FindPlaces, refills the table row by row, selects the first row and refreshes the status
 * line and the OK button. Table rows and places_ share indexes, which SelectedRow, the status line
 * and cmdOK_Click rely on. OK or a double-click copies the selected place into chosen_ and
 * accepts; Cancel clears chosen_ and rejects.
 */
#include "ui/frm_atlas.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "pipeline/birth_details.h"
#include "session/atlas_fill.h"
#include "ui/enter_presses.h"
#include "ui/look.h"

namespace gunamela::ui {

using session::kAtlasWindowPlaces;

namespace {

// Must match the four header labels and the four cells that txtSearch_Change writes in each row.
constexpr int kColumns = 4;  // City, State, Country, Population

// The flags leave out Qt::ItemIsEditable, so a cell can be selected but never edited. The vertical
// centring is added to whatever horizontal alignment is passed.
QTableWidgetItem* Cell(const std::string& text, Qt::Alignment alignment = Qt::AlignLeft) {
  auto* item = new QTableWidgetItem(ToQt(text));
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  return item;
}

}  // namespace

frmAtlas::frmAtlas(const QString& query, const std::string& state, const std::string& country,
                   QWidget* parent)
    : QDialog(parent), state_(state), country_(country) {
  setObjectName(QStringLiteral("frmAtlas"));
  setWindowTitle(ToQt(kWindowCaption) + QStringLiteral(" - Atlas"));
  ApplyLook(this);
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 12, 14, 12);
  layout->setSpacing(8);

  auto* hint = new QLabel(
      QStringLiteral("Type the first letters of the birth place, choose it in the list and "
                     "press OK: its coordinates and time zone fill the panel. The atlas is on "
                     "this computer; no internet is needed."),
      this);
  hint->setWordWrap(true);
  hint->setStyleSheet(QStringLiteral("color: #5a4a3a;"));
  layout->addWidget(hint);

  auto* search_row = new QHBoxLayout;
  auto* search_caption = new QLabel(QStringLiteral("&City:"), this);
  txtSearch = new QLineEdit(this);
  txtSearch->setObjectName(QStringLiteral("txtSearch"));
  txtSearch->setClearButtonEnabled(true);
  search_caption->setBuddy(txtSearch);
  search_row->addWidget(search_caption);
  search_row->addWidget(txtSearch, 1);
  layout->addLayout(search_row);

  lstPlaces = new QTableWidget(0, kColumns, this);
  lstPlaces->setObjectName(QStringLiteral("lstPlaces"));
  lstPlaces->setHorizontalHeaderLabels({QStringLiteral("City"), QStringLiteral("State"),
                                        QStringLiteral("Country"), QStringLiteral("Population")});
  lstPlaces->setSelectionBehavior(QAbstractItemView::SelectRows);
  lstPlaces->setSelectionMode(QAbstractItemView::SingleSelection);
  lstPlaces->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lstPlaces->setAlternatingRowColors(true);
  lstPlaces->setWordWrap(false);
  lstPlaces->verticalHeader()->hide();
  lstPlaces->verticalHeader()->setDefaultSectionSize(lstPlaces->fontMetrics().height() + 8);
  QHeaderView* header = lstPlaces->horizontalHeader();
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  header->setSectionResizeMode(1, QHeaderView::Interactive);
  header->setSectionResizeMode(2, QHeaderView::Interactive);
  header->setSectionResizeMode(3, QHeaderView::ResizeToContents);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->resizeSection(1, 200);
  header->resizeSection(2, 200);
  layout->addWidget(lstPlaces, 1);

  lblStatus = new QLabel(this);
  lblStatus->setObjectName(QStringLiteral("lblStatus"));
  lblStatus->setTextFormat(Qt::PlainText);
  lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(lblStatus);

  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setAutoDefault(false);
  for (QPushButton* b : {cmdOK, cmdCancel}) b->setMinimumWidth(b->sizeHint().width() + 30);
  auto* commands = new QHBoxLayout;
  commands->addStretch(1);
  commands->addWidget(cmdOK);
  commands->addWidget(cmdCancel);
  layout->addLayout(commands);

  // The text is set before the signal is connected, so it does not run the search early; the
  // explicit call below runs it once the table and buttons exist.
  txtSearch->setText(query);
  connect(txtSearch, &QLineEdit::textChanged, this, &frmAtlas::txtSearch_Change);
  connect(lstPlaces, &QTableWidget::itemSelectionChanged, this,
          &frmAtlas::lstPlaces_SelectionChange);
  connect(lstPlaces, &QTableWidget::cellDoubleClicked, this, &frmAtlas::lstPlaces_DblClick);
  connect(cmdOK, &QPushButton::clicked, this, &frmAtlas::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmAtlas::cmdCancel_Click);
  EnterPressesFocusedButtons(*this);

  resize(780, 480);
  // The search must run first so that places_ holds the rows PreferredRow picks from; a row
  // outside the table is ignored by SelectRow.
  txtSearch_Change();
  SelectRow(session::PreferredRow(places_, state_, country_));
  txtSearch->setFocus(Qt::OtherFocusReason);
}

// Surrounding spaces are trimmed, so a query of only spaces counts as empty and lists nothing
// without calling FindPlaces.
void frmAtlas::txtSearch_Change() {
  const std::string query(pipeline::TrimSpaces(ToStd(txtSearch->text())));
  places_ =
      query.empty() ? std::vector<atlas::Place>{} : atlas::FindPlaces(query, kAtlasWindowPlaces);
  // Cleared before the rows are replaced, so no old selection stays on a row that now holds a
  // different place.
  lstPlaces->clearSelection();
  lstPlaces->setRowCount(static_cast<int>(places_.size()));
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const atlas::Place& place = places_[i];
    const int row = static_cast<int>(i);
    lstPlaces->setItem(row, 0, Cell(place.name));
    lstPlaces->setItem(row, 1, Cell(place.state));
    lstPlaces->setItem(row, 2, Cell(place.country));
    lstPlaces->setItem(row, 3, Cell(session::PopulationText(place.population), Qt::AlignRight));
  }
  // Called directly because an empty list selects nothing, so no selection signal would update the
  // OK button and status line.
  if (!places_.empty()) SelectRow(0);
  lstPlaces_SelectionChange();
}

void frmAtlas::SelectRow(int row) {
  // Rows below 0 or past the last one are ignored; for example, -1 or 5 in a three-row table
  // changes nothing.
  if (row < 0 || row >= lstPlaces->rowCount()) return;
  lstPlaces->selectRow(row);
  // Setting the current cell keeps the keyboard position on the selected row, so arrow keys move
  // on from it.
  lstPlaces->setCurrentCell(row, 0);
  lstPlaces->scrollToItem(lstPlaces->item(row, 0));
}

int frmAtlas::SelectedRow() const {
  const auto rows = lstPlaces->selectionModel()->selectedRows();
  // Single selection means there is at most one row; -1 stands for none.
  return rows.isEmpty() ? -1 : rows.first().row();
}

// The status line has four cases: a selected place shows its summary; an empty query shows the
// prompt; a query with no matches shows the not-found text in bold; rows with none selected clear
// the line.
void frmAtlas::lstPlaces_SelectionChange() {
  const int row = SelectedRow();
  cmdOK->setEnabled(row >= 0);
  const std::string query(pipeline::TrimSpaces(ToStd(txtSearch->text())));
  if (row >= 0) {
    lblStatus->setStyleSheet(QStringLiteral("color: #2b2118;"));
    lblStatus->setText(ToQt(session::PlaceSummary(places_[static_cast<std::size_t>(row)])));
  } else if (query.empty()) {
    lblStatus->setStyleSheet(QStringLiteral("color: #5a4a3a;"));
    lblStatus->setText(QStringLiteral("Type the first letters of a city."));
  } else if (places_.empty()) {
    lblStatus->setStyleSheet(QStringLiteral("color: #9A4A00; font-weight: bold;"));
    lblStatus->setText(ToQt(session::NotFoundText(query)));
  } else {
    lblStatus->clear();
  }
}

void frmAtlas::lstPlaces_DblClick() { cmdOK_Click(); }

void frmAtlas::cmdOK_Click() {
  const int row = SelectedRow();
  // Without a selected row nothing happens and the dialog stays open, which also covers a
  // double-click on an empty table.
  if (row < 0) return;
  chosen_ = places_[static_cast<std::size_t>(row)];
  accept();
}

void frmAtlas::cmdCancel_Click() {
  // Reset so that Chosen() is empty after Cancel, even if a place was taken earlier.
  chosen_.reset();
  reject();
}

}  // namespace gunamela::ui
