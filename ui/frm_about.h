// The about box: the program's name and version, what it does, and links
// to its web site.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace gunamela::session {
class Platform;
}

namespace gunamela::ui {

class LinkLabel;
class PictureBox;

class frmAbout : public QDialog {
  Q_OBJECT

 public:
  frmAbout(session::Platform& platform, QWidget* parent);

  PictureBox* picIcon = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* lblLicence = nullptr;  // the licence and the data's sources
  LinkLabel* lblCoBrand = nullptr;
  LinkLabel* lblHomePage = nullptr;
  QPushButton* cmdOK = nullptr;

 private:
  session::Platform& platform_;
};

}  // namespace gunamela::ui
