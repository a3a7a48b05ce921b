// A square picture drawn from one of the program's SVG resources, sharp at
// any screen scale.
#pragma once

#include <QLabel>

namespace gunamela::ui {

class PictureBox : public QLabel {
  Q_OBJECT

 public:
  PictureBox(const QString& object_name, int side, QWidget* parent = nullptr);

  // Shows the picture at a resource path (":/rashi/Leo.svg"); a path with no
  // picture behind it leaves the box empty. Returns whether one is shown.
  bool ShowPicture(const QString& resource_path);
  void ClearPicture();

  // The resource path of the picture shown, empty when none.
  const QString& PicturePath() const { return path_; }

 private:
  int side_;
  QString path_;
};

}  // namespace gunamela::ui
