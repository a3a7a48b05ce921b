// The result window: both persons' birth details, the guna milan grid, the
// interpretation, and the rashi and nakshatra pages of both persons, behind
// tab strips whose tabs count from 1. It is built once and filled for each
// match it shows.
#pragma once

#include <QMainWindow>
#include <array>
#include <map>
#include <optional>
#include <string>

#include "pipeline/match.h"
#include "pipeline/sensitivity.h"
#include "reference/fields.h"
#include "reference/info.h"
#include "session/whole_chart.h"
#include "ui/rules.h"

class QAction;
class QGridLayout;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QTextEdit;

namespace gunamela::session {
class Platform;
struct Session;
}  // namespace gunamela::session

namespace gunamela::ui {

class ChartView;
class LinkLabel;
class Navigator;
class PictureBox;

class frmVedicResult : public QMainWindow {
  Q_OBJECT

 public:
  frmVedicResult(session::Session& session, session::Platform& platform, Navigator& navigator,
                 QWidget* parent = nullptr);

  // Shows a match as a freshly loaded window would: every page filled from
  // it, every strip on its first tab. `certainty` is what is known of how
  // sure the match is (none for a saved reading).
  // The session's latest match brings the session's latest charts with it;
  // any other match is shown with `charts` (none: no birth charts).
  void Fill(const pipeline::MatchResult& result,
            const std::optional<pipeline::MatchCertainty>& certainty = std::nullopt);
  void Fill(const pipeline::MatchResult& result,
            const std::optional<pipeline::MatchCertainty>& certainty,
            const std::optional<session::CoupleWholeCharts>& charts);

  // The tab strips by name ("TSAll", "TSD", "TSM", "TSF", "TSNM", "TSNF"):
  // the selected tab (from 1; 0 for an unknown strip) and the frame in front.
  int SelectedTab(const QString& strip) const;
  QWidget* FrontFrame(const QString& strip) const;

  // The text a record box shows ("txtMEnglishName", "txtNFDosha", ...).
  QString BoxText(const QString& box_name) const;

  // Tab strips and their frames.
  QTabBar* TSAll = nullptr;
  QTabBar* TSD = nullptr;
  QTabBar* TSM = nullptr;
  QTabBar* TSF = nullptr;
  QTabBar* TSNM = nullptr;
  QTabBar* TSNF = nullptr;
  QGroupBox* fraGuna = nullptr;
  QGroupBox* fraMRashi = nullptr;
  QGroupBox* fraFRashi = nullptr;
  QGroupBox* fraMNakshatra = nullptr;
  QGroupBox* fraFNakshatra = nullptr;
  QGroupBox* fraAbout = nullptr;
  QWidget* fraUserDetails = nullptr;
  QWidget* fraTable = nullptr;
  QWidget* fraInterpretation = nullptr;

  // The birth details page.
  QLabel* lblMName = nullptr;
  QLabel* lblMDOB = nullptr;
  QLabel* lblMTOB = nullptr;
  QLabel* lblMPOB = nullptr;
  QLabel* lblFName = nullptr;
  QLabel* lblFDOB = nullptr;
  QLabel* lblFTOB = nullptr;
  QLabel* lblFPOB = nullptr;
  // In place of each person's detail labels when the match comes from a
  // saved reading, which keeps no birth details.
  QLabel* lblMReadingOnly = nullptr;
  QLabel* lblFReadingOnly = nullptr;
  // Under each person's details the universal time the chart used and how
  // long the Moon stayed where it was; under both, what an error in the
  // birth times would change. Hidden for a match from a saved reading.
  QLabel* lblMUniversalTime = nullptr;
  QLabel* lblMMoonStay = nullptr;
  QLabel* lblFUniversalTime = nullptr;
  QLabel* lblFMoonStay = nullptr;
  QLabel* lblCertaintyNote = nullptr;
  // Under those, each person's Manglik verdict with its reasons and the
  // Lagna's stay; hidden without a whole chart.
  QLabel* lblMManglik = nullptr;
  QLabel* lblFManglik = nullptr;
  QLabel* lblMLagnaStay = nullptr;
  QLabel* lblFLagnaStay = nullptr;

  // The grid: lblVarna_0 .. lblVarna_43.
  std::array<QLabel*, pipeline::kGridLabelCount> lblVarna{};
  // Under the Rashi and the Nadi rows: the Bhakoot and the Nadi dosha with
  // the exceptions that cancel it, shown only when the dosha is present.
  // Under the verdict: the couple's Manglik line.
  QLabel* lblRashiException = nullptr;
  QLabel* lblNadiException = nullptr;
  QLabel* lblCoupleManglik = nullptr;

  // The birth charts page (TSD tab 4): both charts side by side in the
  // chosen style, each under its person's name and Lagna.
  QWidget* fraCharts = nullptr;
  QRadioButton* optNorthIndian = nullptr;
  QRadioButton* optSouthIndian = nullptr;
  ChartView* picMChart = nullptr;
  ChartView* picFChart = nullptr;
  QLabel* lblMChartName = nullptr;
  QLabel* lblMChartLagna = nullptr;
  QLabel* lblFChartName = nullptr;
  QLabel* lblFChartLagna = nullptr;
  QLabel* lblChartsMissing = nullptr;  // in place of the charts when there are none

  // The porutham page (TSD tab 5): ten rows of name, grade, presence,
  // essential mark and reason (lblPorutham_<row>_<column>), the count, the
  // verdict and the rule set in force.
  QWidget* fraPorutham = nullptr;
  std::array<std::array<QLabel*, 5>, matching::kPoruthamCount> lblPorutham{};
  QLabel* lblPoruthamCount = nullptr;
  QLabel* lblPoruthamVerdict = nullptr;
  QLabel* lblPoruthamRules = nullptr;
  QLabel* lblPoruthamMissing = nullptr;  // when the poruthams were not worked out

  QTextEdit* RTB = nullptr;
  LinkLabel* lblHyperlink = nullptr;

  // Section headings and pictures.
  QLabel* lblMRashi = nullptr;
  QLabel* lblFRashi = nullptr;
  QLabel* lblNMNakshatra = nullptr;
  QLabel* lblNFNakshatra = nullptr;
  PictureBox* picMRashi = nullptr;
  PictureBox* picFRashi = nullptr;
  PictureBox* picMNakshatra = nullptr;
  PictureBox* picFNakshatra = nullptr;

  QPushButton* cmdSave = nullptr;
  QPushButton* cmdBack = nullptr;
  LinkLabel* lblFullBrand = nullptr;

  QMenu* mnuFile = nullptr;
  QAction* mnuBack = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mnuOnline = nullptr;
  QAction* mnuVisit = nullptr;
  QAction* mnuHelp1 = nullptr;
  QAction* mnuUpdate = nullptr;
  QAction* mnuHelp2 = nullptr;
  QAction* mnuAbout = nullptr;
  QAction* mnuDonate = nullptr;
  QAction* mnuMakeMoney = nullptr;
  QMenu* mnuSettings = nullptr;
  QAction* mnuPreciseMoon = nullptr;
  QMenu* mnuManglikRules = nullptr;
  QAction* mnuManglikDefault = nullptr;
  QAction* mnuManglikStrict = nullptr;
  QMenu* mnuPoruthamRules = nullptr;

 public slots:
  void TSAll_Click();
  void TSD_Click();
  void TSM_Click();
  void TSF_Click();
  void TSNM_Click();
  void TSNF_Click();
  void cmdSave_Click();
  void cmdBack_Click();
  void mnuBack_Click();
  void mnuAbout_Click();
  void optNorthIndian_Click();
  void optSouthIndian_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // A tab strip over the frames it selects.
  struct Strip {
    QTabBar* tabs = nullptr;
    QStackedWidget* frames = nullptr;
  };
  // One person's rashi or nakshatra pages.
  struct Section {
    Strip strip;
    QLabel* heading = nullptr;
    PictureBox* picture = nullptr;
    QGridLayout* header_fields = nullptr;
  };
  enum class SectionKind { BoyRashi, GirlRashi, BoyNakshatra, GirlNakshatra };

  void CreateMenus();
  QWidget* CreateContent();
  QGroupBox* CreateGunaSection();
  QWidget* CreateUserDetails();
  QWidget* CreateGrid();
  QWidget* CreateInterpretation();
  QGroupBox* CreateInfoSection(SectionKind kind);
  template <typename Record, std::size_t N>
  void AddFields(Section& section, const std::array<reference::Field<Record>, N>& fields,
                 const QString& letters, bool boy, std::vector<QWidget*>& pages);
  QWidget* CreateAboutPage(const QString& home_link_name, const QString& details_link_name);
  QWidget* CreateRecordBox(const QString& name, reference::FieldShape shape, QWidget* parent);
  Strip CreateStrip(const QString& name, QWidget* parent);
  void AddPagingButtons(QWidget* page, QLayout* layout, const QString& prefix, int page_number,
                        int page_count, SectionKind kind);

  void ShowFirstPages();
  void FillDetails(const pipeline::MatchResult& result);
  void FillGrid(const pipeline::MatchResult& result);
  void FillInterpretation(const pipeline::MatchResult& result);
  void FillRashi(SectionKind kind, const std::optional<reference::RashiInfo>& record);
  void FillNakshatra(SectionKind kind, const std::optional<reference::NakshatraInfo>& record);
  // The Settings menu, and the lines of how sure the match is on the birth
  // details page (frm_vedic_result_certainty.cpp).
  void AddSettings();
  void CreateCertaintyLines();
  void ShowCertainty(const pipeline::MatchResult& result,
                     const std::optional<pipeline::MatchCertainty>& certainty);
  // The birth charts page and the Manglik lines (frm_vedic_result_charts.cpp).
  QWidget* CreateCharts();
  void CreateManglikLines();
  void FillCharts(const pipeline::MatchResult& result);
  void DrawCharts();
  void ChooseChartStyle(horoscope::ChartStyle style);
  // The porutham page and the dosha lines of the grid
  // (frm_vedic_result_porutham.cpp).
  QWidget* CreatePorutham();
  void FillPorutham(const pipeline::MatchResult& result);
  void FillDoshaLines(const pipeline::MatchResult& result);

  const Strip* FindStrip(const QString& name) const;
  static void ShowSelectedFrame(const Strip& strip);
  void TurnPage(SectionKind kind, int page, Paging direction);
  void SetBox(const QString& name, std::string_view text);
  void OpenPage(std::string_view page_key);

  session::Session& session_;
  session::Platform& platform_;
  Navigator& navigator_;

  Strip all_;
  Strip guna_;
  std::map<SectionKind, Section> sections_;
  std::map<QString, QWidget*> boxes_;
  // The whole charts of the match on show, when it has them.
  std::optional<session::CoupleWholeCharts> charts_;
};

}  // namespace gunamela::ui
