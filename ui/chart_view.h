// A birth chart drawn from its layout: the house outlines, the marks, the
// sign texts and the graha labels, each text centred in the box the layout
// gave it, with a fixed-width font so that the layout's measures hold.
#pragma once

#include <QWidget>
#include <optional>

#include "horoscope/layout.h"

namespace gunamela::ui {

class ChartView : public QWidget {
  Q_OBJECT

 public:
  explicit ChartView(const QString& name, QWidget* parent = nullptr);

  void ShowChart(const horoscope::ChartLayout& layout);
  void ClearChart();
  const std::optional<horoscope::ChartLayout>& Layout() const { return layout_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return width; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<horoscope::ChartLayout> layout_;
};

// The fixed-width font the charts are drawn with, at `pixels` high.
QFont ChartFont(double pixels);

}  // namespace gunamela::ui
