#include "ui/chart_view.h"

#include <cmath>

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>

#include "ui/look.h"

namespace gunamela::ui {

namespace {

QPointF QtPoint(const horoscope::Point& point) { return {point.x, point.y}; }

QRectF QtRect(const horoscope::Box& box) { return {box.x, box.y, box.width, box.height}; }

QPolygonF Outline(const std::vector<horoscope::Point>& points) {
  QPolygonF polygon;
  for (const horoscope::Point& p : points) polygon << QtPoint(p);
  return polygon;
}

// Text the layout placed, centred in its box, in screen pixels so that the
// font size is not rounded before it is scaled. Labels are measured as one
// cell per character; letting them run a little past a box that the font
// draws narrower or wider than the metric is better than clipping them.
void DrawText(QPainter& painter, const QTransform& to_screen, double scale,
              const horoscope::TextBox& text) {
  if (text.text.empty()) return;
  painter.setFont(ChartFont(text.font_size * scale));
  painter.drawText(to_screen.mapRect(QtRect(text.box)), Qt::AlignCenter | Qt::TextDontClip,
                   ToQt(text.text));
}

}  // namespace

QFont ChartFont(double pixels) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::Monospace);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  return font;
}

ChartView::ChartView(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void ChartView::ShowChart(const horoscope::ChartLayout& layout) {
  layout_ = layout;
  update();
}

void ChartView::ClearChart() {
  layout_.reset();
  update();
}

QSize ChartView::sizeHint() const { return {360, 360}; }

QSize ChartView::minimumSizeHint() const { return {240, 240}; }

void ChartView::paintEvent(QPaintEvent* /*event*/) {
  if (!layout_ || layout_->size <= 0) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);

  // The layout is a square of its own units: scale it to the largest square
  // that fits, centred.
  const double side = std::min(width(), height()) - 2.0;
  const double scale = side / layout_->size;
  painter.translate((width() - side) / 2.0, (height() - side) / 2.0);
  painter.scale(scale, scale);

  const QColor line(0x7A, 0x1F, 0x1F);
  QPen pen(line);
  pen.setCosmetic(true);
  pen.setWidthF(1.5);
  painter.setPen(pen);
  painter.setBrush(QColor(0xFF, 0xF8, 0xEC));
  painter.drawRect(QRectF(0, 0, layout_->size, layout_->size));
  for (const horoscope::HouseCell& house : layout_->houses) {
    // The Lagna's house stands out.
    painter.setBrush(house.house == 1 ? QColor(0xFB, 0xE9, 0xC9) : QColor(0xFF, 0xF8, 0xEC));
    painter.drawPolygon(Outline(house.polygon));
  }
  for (const horoscope::Segment& mark : layout_->marks) {
    painter.drawLine(QtPoint(mark.from), QtPoint(mark.to));
  }

  const QTransform to_screen = painter.transform();
  painter.resetTransform();
  painter.setPen(QColor(0x8a, 0x6a, 0x4a));
  for (const horoscope::HouseCell& house : layout_->houses) {
    DrawText(painter, to_screen, scale, house.sign_text);
  }
  painter.setPen(QColor(0x1a, 0x1a, 0x60));
  for (const horoscope::HouseCell& house : layout_->houses) {
    for (const horoscope::TextBox& label : house.labels) {
      DrawText(painter, to_screen, scale, label);
    }
  }
}

}  // namespace gunamela::ui
