// The input window's keystroke filters: each typed character of a filtered
// text box is looked at before it goes in; a refused one is dropped and the
// person is told why. Text written by the program is not filtered.
#pragma once

#include <QObject>
#include <QPointer>
#include <string_view>
#include <vector>

class QLineEdit;

namespace gunamela::session {
class Platform;
}

namespace gunamela::ui {

enum class FieldKind {
  Number,  // degrees, minutes and the zone fields
  Name,    // letters and spaces
};

inline constexpr int kBackspaceCode = 8;
inline constexpr int kDeleteCode = 127;

// Whether a typed character code may go into a field of this kind.
constexpr bool IsKeystrokeAllowed(int code, FieldKind kind) {
  if (code == kBackspaceCode || code == kDeleteCode) return true;
  if (kind == FieldKind::Number) return code >= '0' && code <= '9';
  return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code == ' ';
}

constexpr std::string_view RefusalMessage(FieldKind kind) {
  return kind == FieldKind::Number ? "Please Enter Only Numbers" : "Please Enter Only Characters";
}

// Watches the key presses of the text boxes it is given. A box may also
// have a typed length limit that is lower than what the program may write
// into it (the zone minute box takes two typed digits but shows "-30").
class KeystrokeFilter : public QObject {
  Q_OBJECT

 public:
  KeystrokeFilter(session::Platform& platform, QObject* parent);

  // typed_limit 0: no limit.
  void Watch(QLineEdit* box, FieldKind kind, int typed_limit = 0);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Watched {
    QPointer<QLineEdit> box;
    FieldKind kind;
    int typed_limit;
  };
  const Watched* Find(QObject* object) const;

  session::Platform& platform_;
  std::vector<Watched> watched_;
};

}  // namespace gunamela::ui
