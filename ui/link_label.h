// A label that is clicked like a link: the "TZ Help" labels and the labels
// that open pages of the web site.
#pragma once

#include <QLabel>

namespace gunamela::ui {

class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  LinkLabel(const QString& object_name, const QString& text, QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace gunamela::ui
