/*
 * A QLabel drawn as an underlined link. It emits clicked on a left-button release inside it or,
 * once reached by Tab, on Return, Enter or Space; all other events go to QLabel.
 */
#include "ui/link_label.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace gunamela::ui {

LinkLabel::LinkLabel(const QString& object_name, const QString& text, QWidget* parent)
    : QLabel(text, parent) {
  setObjectName(object_name);
  setCursor(Qt::PointingHandCursor);
  // Plain text, so the label's text is never taken as rich-text markup.
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::TabFocus);
  setProperty("link", true);
  setStyleSheet(
      QStringLiteral("QLabel { color: #1a4fb0; text-decoration: underline; }"
                     "QLabel:hover { color: #b0301a; }"
                     "QLabel:focus { border: 1px dotted #1a4fb0; }"));
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // The release must land inside the label, so a press dragged off it and released elsewhere is
  // not a click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
    return;
  }
  QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Space) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

}  // namespace gunamela::ui
