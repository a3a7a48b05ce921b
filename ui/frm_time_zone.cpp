/*
 * Offers the named time zones of kTimeZones as a single-selection list in table order, so a row's
 * index is also its index in that table. Activating a row stores ZonePickAt of the selected row
 * and accepts the dialog; Quit rejects it, leaving Chosen empty. The hint names the panel given by
 * session.TimeZoneTarget.
 */
#include "ui/frm_time_zone.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/session.h"
#include "ui/enter_presses.h"
#include "ui/look.h"

namespace gunamela::ui {

frmTimeZone::frmTimeZone(const session::Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName(QStringLiteral("frmTimeZone"));
  setWindowTitle(ToQt(kWindowCaption));
  ApplyLook(this);
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  auto* hint = new QLabel(
      QStringLiteral("Double-click a time zone to fill the zone fields of the ") +
          (session_.TimeZoneTarget == pipeline::Person::Boy ? QStringLiteral("boy's details.")
                                                            : QStringLiteral("girl's details.")),
      this);
  hint->setWordWrap(true);
  layout->addWidget(hint);

  lstTimeZone = new QListWidget(this);
  lstTimeZone->setObjectName(QStringLiteral("lstTimeZone"));
  lstTimeZone->setSelectionMode(QAbstractItemView::SingleSelection);
  for (const auto& zone : kTimeZones) lstTimeZone->addItem(ToQt(zone.ListText));
  // No zone starts out current or selected, so Enter before a choice gives SelectedRow -1.
  lstTimeZone->setCurrentRow(-1);
  lstTimeZone->clearSelection();
  // The list is wide enough for the longest zone text plus 40 pixels, and about eighteen rows
  // tall.
  const int width = lstTimeZone->sizeHintForColumn(0) + 40;
  lstTimeZone->setMinimumSize(width, lstTimeZone->sizeHintForRow(0) * 18);
  layout->addWidget(lstTimeZone, 1);

  cmdQuit = new QPushButton(QStringLiteral("&Quit"), this);
  cmdQuit->setObjectName(QStringLiteral("cmdQuit"));
  cmdQuit->setAutoDefault(false);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(cmdQuit);
  layout->addLayout(row);

  // Activation is a double-click (or Enter on the selected zone).
  connect(lstTimeZone, &QListWidget::itemActivated, this, &frmTimeZone::lstTimeZone_DblClick);
  connect(cmdQuit, &QPushButton::clicked, this, &frmTimeZone::cmdQuit_Click);
  EnterPressesFocusedButtons(*this);
}

int frmTimeZone::SelectedRow() const {
  const auto selected = lstTimeZone->selectedItems();
  // Single selection allows at most one selected item, so the first one is the only one.
  return selected.isEmpty() ? -1 : lstTimeZone->row(selected.first());
}

void frmTimeZone::lstTimeZone_DblClick() {
  chosen_ = ZonePickAt(SelectedRow());
  accept();
}

void frmTimeZone::cmdQuit_Click() { reject(); }

}  // namespace gunamela::ui
