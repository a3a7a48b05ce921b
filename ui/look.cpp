/*
 * Gives top-level windows their shared font, group-box title colour and icon, and builds the
 * resource paths of the sign, nakshatra and program pictures. ApplyLook and each path builder call
 * LoadPictureResources first, so the pictures are registered whichever of them runs first.
 */
#include "ui/look.h"

#include <QIcon>
#include <QWidget>

#include "reference/info.h"

// Resources live in the static library; they must be registered by name
// from the global namespace before the first picture is drawn.
static void LoadPictureResources() {
  // A function-local static is initialised on the first call only, so the resource is registered
  // once however many callers pass through.
  static const bool loaded = [] {
    Q_INIT_RESOURCE(pictures);
    return true;
  }();
  (void)loaded;
}

namespace gunamela::ui {

QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("Bitstream Vera Sans"), QStringLiteral("Arial")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(9);
  return font;
}

QFont LargerFont(int extra_points, bool bold) {
  QFont font;
  // The size is WindowFont's 9 plus extra_points (3 gives 12); the family is left unset, so the
  // widget keeps the window's.
  font.setPointSize(WindowFont().pointSize() + extra_points);
  if (bold) font.setBold(true);
  return font;
}

void ApplyLook(QWidget* window) {
  LoadPictureResources();
  window->setFont(WindowFont());
  window->setStyleSheet(QStringLiteral("QGroupBox::title { color: #7A1F1F; }"));
  window->setWindowIcon(QIcon(ProgramPicturePath()));
}

QString RashiPicturePath(std::string_view sign_name) {
  LoadPictureResources();
  return QStringLiteral(":/rashi/") + ToQt(reference::PictureFileName(sign_name));
}

QString NakshatraPicturePath(std::string_view nakshatra_name) {
  LoadPictureResources();
  return QStringLiteral(":/nakshatra/") + ToQt(reference::PictureFileName(nakshatra_name));
}

QString ProgramPicturePath() {
  LoadPictureResources();
  return QStringLiteral(":/gunamela/gunamela.svg");
}

}  // namespace gunamela::ui
