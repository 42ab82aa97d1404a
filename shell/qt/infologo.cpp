/*
 * Lays out the licence dialog by hand at a fixed 399 by 300: scrolling text above, picture below,
 * with a hidden OK button over the picture. The constructor does all the setup, and takes the HTML
 * from LicenceText(), a free function that needs no dialog. Button1Click is the one slot, and ends
 * the dialog as accepted.
 */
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
  RichEdit1->setAccessibleName(QStringLiteral("Licence"));
  RichEdit1->setGeometry(0, 0, 400, 217);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit1->setFont(PixelFont(12, false));
  RichEdit1->setHtml(LicenceText());
  Image1->setGeometry(1, 220, 396, 80);
  // Hands over a function and not a finished pixmap, so the picture can be drawn for the ratio it
  // is asked for.
  Image1->SetPicture([](double ratio) { return art::LicencePicture(ratio); });
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(120, 222, 160, 25);
  // While hidden the button cannot be clicked; the dialog is left through its window frame or with
  // Escape, which rejects it.
  Button1->hide();
  connect(Button1, &QPushButton::clicked, this, &TInfoLogo::Button1Click);
  // Without a primary screen the position is left to the window system. Integer division rounds
  // down: on a screen 1920 wide starting at 0, x is (1920 - 399) / 2 = 760.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - 399) / 2, area.y() + (area.height() - 300) / 2);
  }
}

void TInfoLogo::Button1Click() { accept(); }

// The compiler joins the pieces with nothing between them, so a piece that breaks inside a
// sentence must end with its own space: "selon les " and "termes" would otherwise run together.
// infologo_test.cpp searches for exact phrases of this text, so a change of wording there must be
// made in both places.
QString LicenceText() {
  return QStringLiteral(
      "<h3>Licence de Wordlark</h3>"
      "<p>Wordlark est un logiciel libre : vous pouvez le redistribuer et le modifier selon les "
      "termes de la Licence publique générale GNU (GPL) publiée par la Free Software Foundation, "
      "version 3 ou (à votre choix) toute version ultérieure.</p>"
      "<p>Wordlark est distribué dans l'espoir qu'il sera utile, mais SANS AUCUNE GARANTIE, pas même "
      "la garantie implicite de QUALITÉ MARCHANDE ou d'ADÉQUATION À UN USAGE PARTICULIER. Le texte "
      "de la licence est dans /usr/share/common-licenses/GPL-3 ; voir aussi "
      "https://www.gnu.org/licenses/.</p>"
      "<p>Les pseudos et les points du palmarès restent sur votre ordinateur ; rien n'est transmis.</p>"
      "<h3>Crédits</h3>"
      "<p>Le dossier de données que Wordlark construit à la première utilisation provient des "
      "données lexicales libres suivantes, dont il garde les licences :</p>"
      "<ul>"
      "<li><b>Liste de mots française</b> (paquet wfrench), Paul Leyland : GPL version 2 ou "
      "ultérieure.</li>"
      "<li><b>Dictionnaire orthographique français</b> (paquet hunspell-fr-comprehensive), "
      "Olivier R. et les contributeurs de Dicollecte : MPL 2.0.</li>"
      "<li><b>Dictionnaire des synonymes</b> (paquet mythes-fr), Kevin Hendricks, Frédéric Labbé, "
      "Laurent Godard : LGPL version 2.1 ou ultérieure.</li>"
      "<li><b>Dictionnaire français-anglais FreeDict</b> (paquet dict-freedict-fra-eng), "
      "les contributeurs de FreeDict : GPL version 2 ou ultérieure.</li>"
      "<li><b>Vocabulaires de KDE Éducation</b> (paquet kdeedu-kvtml-data), Anne-Marie Mahfouf "
      "et les contributeurs de KDE : GPL version 2 ou ultérieure.</li>"
      "</ul>"
      "<p>Les questions écrites à la main, les citations (d'auteurs du domaine public) et les "
      "proverbes, les images et l'aide sont l'œuvre des développeurs de Wordlark, sous la même "
      "licence que le programme. Wordlark utilise Qt (LGPL version 3) et la police DejaVu Sans.</p>"
      "<p>Les fichiers copyright de chaque paquet, sous /usr/share/doc/, donnent le détail.</p>");
}

}  // namespace wl
