// The matches of one person in the profile library, best first: a sortable
// table of the ranking with its filters above (minimum total, no Nadi dosha,
// Manglik compatible, only stable results), the command that opens a row's
// full result, and the export of the table as CSV.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

#include "profiles/rank.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace gunamela::session {
class Platform;
}  // namespace gunamela::session

namespace gunamela::ui {

// The table's columns, in order; the CSV export has the same header.
inline constexpr std::string_view kRankingColumns[] = {
    "Name", "Total", "Verdict", "Varna",     "Vasya",     "Tara",   "Yoni",    "Maitri",
    "Gana", "Rashi", "Nadi",    "Moon Sign", "Nakshatra", "Doshas", "Manglik", "Stable"};

// A CSV field as RFC 4180 writes it: quoted when it holds a comma, a quote
// or a line end, its quotes doubled.
std::string CsvField(std::string_view text);

class RankingTable : public QWidget {
  Q_OBJECT

 public:
  RankingTable(session::Platform& platform, QWidget* parent = nullptr);

  // Ranks `subject` against every profile of the other gender in `library`
  // (kept for the filters) and shows the rows that pass the filters.
  void Show(profiles::Library& library, const profiles::RankSubject& subject);
  // Ranks again with the filters as they stand.
  void Refresh();

  // The table as CSV (header and rows in the order shown), CR LF line ends.
  std::string ToCsv() const;

  QDoubleSpinBox* spnMinimum = nullptr;
  QCheckBox* chkNoNadi = nullptr;
  QCheckBox* chkManglik = nullptr;
  QCheckBox* chkStable = nullptr;
  QLabel* lblSummary = nullptr;
  QTableWidget* tblRanking = nullptr;
  QPushButton* cmdOpenResult = nullptr;
  QPushButton* cmdExportCsv = nullptr;

 signals:
  // The person asked for the full result of the subject with profile `id`.
  void OpenResult(std::int64_t id);

 public slots:
  void cmdOpenResult_Click();
  void cmdExportCsv_Click();

 private:
  profiles::RankOptions Options() const;

  session::Platform& platform_;
  profiles::Library* library_ = nullptr;
  std::optional<profiles::RankSubject> subject_;
};

}  // namespace gunamela::ui
