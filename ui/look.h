// The program's look, shared by its windows: the font, the window icon, the
// colours, and the conversions between engine text (UTF-8) and Qt text.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

class QWidget;

namespace gunamela::ui {

inline constexpr std::string_view kWindowCaption = "Gunamela v1.80";

// Verdana where it is installed, another sans-serif face where not.
QFont WindowFont();

// A font that only changes the size (and weight) of what a widget would
// inherit from its window.
QFont LargerFont(int extra_points, bool bold = false);

// Sets the font and the icon of a top-level window and makes sure the
// pictures are loaded.
void ApplyLook(QWidget* window);

// The resource paths of the pictures.
QString RashiPicturePath(std::string_view sign_name);
QString NakshatraPicturePath(std::string_view nakshatra_name);
QString ProgramPicturePath();

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string ToStd(const QString& text) { return text.toUtf8().toStdString(); }

namespace palette {
inline const QColor kMaroon{0x7A, 0x1F, 0x1F};
inline const QColor kSaffron{0xF3, 0x9C, 0x12};
inline const QColor kCream{0xFF, 0xF8, 0xEC};
}  // namespace palette

}  // namespace gunamela::ui
