// gunamela-render-icon: draws the program's SVG icon as a square PNG of a
// given size, for the icon theme's fixed-size folders. It uses the same Qt
// SVG renderer that draws the icon in the program's windows, so the build
// needs nothing beyond the Qt it already has. Run by the build, not
// installed.
//
//   gunamela-render-icon ICON.svg OUT.png SIZE
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: gunamela-render-icon ICON.svg OUT.png SIZE\n", stderr);
    return 2;
  }
  const std::string size_text = argv[3];
  int size = 0;
  for (const char c : size_text) {
    if (c < '0' || c > '9' || size > 4096) {
      size = 0;
      break;
    }
    size = size * 10 + (c - '0');
  }
  if (size < 1 || size > 4096) {
    std::fprintf(stderr, "gunamela-render-icon: not a size: %s\n", argv[3]);
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "gunamela-render-icon: cannot read %s\n", argv[1]);
    return 2;
  }
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
  }
  // Written beside the target and renamed, so a failed run leaves no PNG
  // that the build would take as up to date.
  const QString target = QString::fromLocal8Bit(argv[2]);
  const QString part = target + QStringLiteral(".part");
  bool written = image.save(part, "PNG");
  if (written) {
    QFile::remove(target);
    written = QFile::rename(part, target);
  }
  if (!written) {
    QFile::remove(part);
    std::fprintf(stderr, "gunamela-render-icon: cannot write %s\n", argv[2]);
    return 2;
  }
  return 0;
}
