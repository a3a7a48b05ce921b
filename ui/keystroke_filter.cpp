/*
 * Screens each typed character of the registered line edits. Watch records a box with its kind and
 * typed limit and installs this object as the box's event filter. eventFilter finds the box again
 * on every key press, drops a refused character with a message, and swallows typing once the text
 * that would stay reaches the limit.
 */
#include "ui/keystroke_filter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "session/platform.h"

namespace gunamela::ui {

KeystrokeFilter::KeystrokeFilter(session::Platform& platform, QObject* parent)
    : QObject(parent), platform_(platform) {}

void KeystrokeFilter::Watch(QLineEdit* box, FieldKind kind, int typed_limit) {
  watched_.push_back({box, kind, typed_limit});
  box->installEventFilter(this);
  // Pasting and dropping would bring in characters no key ever typed.
  box->setAcceptDrops(false);
  box->setContextMenuPolicy(Qt::NoContextMenu);
}

const KeystrokeFilter::Watched* KeystrokeFilter::Find(QObject* object) const {
  for (const auto& w : watched_) {
    if (w.box == object) return &w;
  }
  return nullptr;
}

bool KeystrokeFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const Watched* field = Find(watched);
  if (field == nullptr || field->box == nullptr) return QObject::eventFilter(watched, event);

  const auto* key = static_cast<QKeyEvent*>(event);
  // Tab moves the focus; it never reaches the box as a character.
  if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
  const QString text = key->text();
  if (text.isEmpty()) return false;  // arrows, Home, End: no character

  // Only the first character of the event's text is judged, so a key press that carries several
  // characters is kept or refused on that one alone.
  const int code = text.at(0).unicode();
  if (!IsKeystrokeAllowed(code, field->kind)) {
    platform_.ShowMessage(RefusalMessage(field->kind), session::MessageIcon::Error);
    return true;
  }
  if (code == kBackspaceCode || code == kDeleteCode) return false;

  QLineEdit* box = field->box;
  // The selection is replaced by the new character, so only the rest counts: with limit 2, text
  // "12" and "1" selected, kept is 1 and the key goes in.
  const qsizetype kept = box->text().size() - box->selectedText().size();
  if (field->typed_limit > 0 && kept >= field->typed_limit) return true;
  return false;
}

}  // namespace gunamela::ui
