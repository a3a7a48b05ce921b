#include "ui/enter_presses.h"

#include <QKeyEvent>
#include <QPushButton>

namespace gunamela::ui {

namespace {

class EnterPresses : public QObject {
 public:
  explicit EnterPresses(QWidget& window) : QObject(&window), window_(window) {}

 protected:
  // A button that does not take Enter itself lets the key press go on to
  // its window, which is watched here.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    // The key went to the window's focus widget first.
    auto* button = qobject_cast<QPushButton*>(window_.focusWidget());
    if (button == nullptr || !button->isEnabled()) return false;
    button->click();
    return true;
  }

 private:
  QWidget& window_;
};

}  // namespace

void EnterPressesFocusedButtons(QWidget& window) {
  window.installEventFilter(new EnterPresses(window));
}

}  // namespace gunamela::ui
