/*
 * Draws an SVG resource into a fixed square label at the screen's device pixel ratio and remembers
 * the path shown; ShowPicture clears first, so any failure leaves the box empty with no path.
 */
#include "ui/picture_box.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace gunamela::ui {

PictureBox::PictureBox(const QString& object_name, int side, QWidget* parent)
    : QLabel(parent), side_(side) {
  setObjectName(object_name);
  setFixedSize(side, side);
  setAlignment(Qt::AlignCenter);
}

bool PictureBox::ShowPicture(const QString& resource_path) {
  ClearPicture();
  if (!QFile::exists(resource_path)) return false;
  QSvgRenderer renderer(resource_path);
  if (!renderer.isValid()) return false;
  const qreal scale = devicePixelRatioF();
  // The backing pixels are the side times the ratio: side 64 at ratio 1.5 gives a 96 by 96 pixmap,
  // which the ratio set below lays out as 64 by 64.
  QPixmap pixmap(QSize(side_, side_) * scale);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Keep the picture's own proportions inside the square.
    QSizeF size = renderer.defaultSize();
    size.scale(QSizeF(pixmap.size()), Qt::KeepAspectRatio);
    const QPointF corner((pixmap.width() - size.width()) / 2,
                         (pixmap.height() - size.height()) / 2);
    renderer.render(&painter, QRectF(corner, size));
  }
  pixmap.setDevicePixelRatio(scale);
  setPixmap(pixmap);
  path_ = resource_path;
  return true;
}

void PictureBox::ClearPicture() {
  clear();
  path_.clear();
}

}  // namespace gunamela::ui
