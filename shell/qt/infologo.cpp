#include "shell/qt/infologo.h"

#include <QGuiApplication>
#include <QScreen>

#include "artwork/artwork.h"
#include "platform/qt/fonts.h"

namespace wl {

TInfoLogo::TInfoLogo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      RichEdit1(new QTextEdit(this)),
      Image1(new PictureControl(this, QStringLiteral("Image1"))),
      Button1(new QPushButton(QStringLiteral("OK"), this)) {
  setObjectName(QStringLiteral("InfoLogo"));
  setWindowTitle(QStringLiteral("MediaWordlark"));
  setFixedSize(399, 300);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setGeometry(0, 0, 400, 217);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit1->setFont(PixelFont(12, false));
  RichEdit1->setHtml(LicenceText());
  Image1->setGeometry(1, 220, 396, 80);
  Image1->SetPicture([](double ratio) { return art::LicencePicture(ratio); });
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(120, 222, 160, 25);
  Button1->hide();
  connect(Button1, &QPushButton::clicked, this, &TInfoLogo::Button1Click);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - 399) / 2, area.y() + (area.height() - 300) / 2);
  }
}

void TInfoLogo::Button1Click() { accept(); }

QString LicenceText() {
  return QStringLiteral(
      "<h3>Contrat de licence de l'utilisateur final de Wordlark</h3>"
      "<p>Veuillez lire attentivement ce contrat avant d'utiliser le logiciel. "
      "En installant ou en utilisant Wordlark, vous acceptez d'être lié par ses termes.</p>"
      "<p><b>Article 1 – Objet.</b> Le présent contrat définit les conditions dans lesquelles "
      "vous pouvez utiliser le logiciel Wordlark, ses jeux, ses outils de dictionnaire et ses "
      "données (dictionnaire, définitions, grilles, questions, citations, images et aide).</p>"
      "<p><b>Article 2 – Droit d'utilisation.</b> Vous pouvez installer et utiliser Wordlark "
      "sur les ordinateurs dont vous avez l'usage, pour votre usage personnel et familial.</p>"
      "<p><b>Article 3 – Données lexicales.</b> Le dictionnaire et les définitions sont construits "
      "à partir de données lexicales libres ; chacune reste soumise à sa propre licence, "
      "que vous trouverez avec les paquets qui la fournissent.</p>"
      "<p><b>Article 4 – Palmarès.</b> Les pseudos et les points du palmarès sont conservés "
      "uniquement sur votre ordinateur, dans votre dossier de configuration. Aucune donnée "
      "n'est transmise à quiconque.</p>"
      "<p><b>Article 5 – Garantie.</b> Le logiciel est fourni « tel quel », sans garantie d'aucune "
      "sorte. Les auteurs ne sauraient être tenus responsables d'un dommage résultant de son "
      "utilisation.</p>"
      "<p><b>Article 6 – Droit applicable.</b> Le présent contrat est soumis au droit français.</p>");
}

}  // namespace wl
