/*
 * Builds the modal About dialog: the program's picture and caption, the release, the about
 * paragraph, the home-page and branded-edition links, the licence notice and an OK button, stacked
 * top to bottom. Each link opens its web page through the platform the dialog keeps, and OK or
 * Enter accepts the dialog.
 */
#include "ui/frm_about.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "report/report.h"
#include "session/web_pages.h"
#include "ui/enter_presses.h"
#include "ui/link_label.h"
#include "ui/look.h"
#include "ui/picture_box.h"

namespace gunamela::ui {

frmAbout::frmAbout(session::Platform& platform, QWidget* parent)
    : QDialog(parent), platform_(platform) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(ToQt(kWindowCaption));
  ApplyLook(this);
  setModal(true);

  // The icon is drawn in a 64-pixel PictureBox beside the enlarged caption.
  picIcon = new PictureBox(QStringLiteral("picIcon"), 64, this);
  picIcon->ShowPicture(ProgramPicturePath());
  Label2 = new QLabel(ToQt(kWindowCaption), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setFont(LargerFont(5, true));
  Label2->setStyleSheet(QStringLiteral("color: #7A1F1F;"));

  // The release, as the program was built (empty where no application set it).
  lblVersion = new QLabel(this);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  const QString version = QCoreApplication::applicationVersion();
  // With no application version set, the label keeps no text.
  if (!version.isEmpty()) lblVersion->setText(QStringLiteral("Version ") + version);
  lblVersion->setStyleSheet(QStringLiteral("color: #555555;"));

  Label1 = new QLabel(ToQt(report::AboutParagraph()), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  // Plain text keeps any markup-like characters in the paragraph from being read as rich text; the
  // licence notice below is shown the same way.
  Label1->setTextFormat(Qt::PlainText);

  lblLicence = new QLabel(ToQt(report::kLicenceNotice), this);
  lblLicence->setObjectName(QStringLiteral("lblLicence"));
  lblLicence->setWordWrap(true);
  lblLicence->setTextFormat(Qt::PlainText);
  lblLicence->setStyleSheet(QStringLiteral("color: #555555;"));

  Label3 = new QLabel(
      QStringLiteral("Would you like Gunamela with your own name, logo and web address on every "
                     "window and report? A fully branded edition is available."),
      this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setWordWrap(true);
  lblCoBrand = new LinkLabel(QStringLiteral("lblCoBrand"),
                             QStringLiteral("Click here for more details"), this);
  lblHomePage =
      new LinkLabel(QStringLiteral("lblHomePage"),
                    QStringLiteral("Click here to visit ") + ToQt(report::kSiteAddress), this);
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  // As the dialog's default button, OK answers Enter through QDialog even when another widget has
  // the focus.
  cmdOK->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 18, 18, 14);
  layout->setSpacing(10);
  auto* head = new QHBoxLayout;
  head->addWidget(picIcon);
  head->addSpacing(10);
  head->addWidget(Label2, 1);
  layout->addLayout(head);
  layout->addWidget(lblVersion);
  layout->addWidget(Label1);
  layout->addWidget(lblHomePage);
  layout->addSpacing(6);
  layout->addWidget(Label3);
  layout->addWidget(lblCoBrand);
  layout->addSpacing(6);
  layout->addWidget(lblLicence);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  layout->addLayout(buttons);
  setMinimumWidth(460);
  // OK starts with the focus, so the first Enter or Return presses it.
  cmdOK->setFocus();

  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  // Each link lambda captures this and uses the stored platform, so a click opens its page only
  // while the dialog lives.
  connect(lblCoBrand, &LinkLabel::clicked, this,
          [this] { session::OpenWebPage(platform_, session::pages::kFullyBranded); });
  connect(lblHomePage, &LinkLabel::clicked, this,
          [this] { session::OpenWebPage(platform_, session::pages::kHome); });
  // The filter is parented to the dialog and is deleted with it; a focused button other than OK is
  // then pressed by Enter as well.
  EnterPressesFocusedButtons(*this);
}

}  // namespace gunamela::ui
