// The welcome screen: play anonymously or under a pseudonym of at most ten
// characters, created when it has no points yet.
#include <QFontMetrics>

#include "platform/messages.h"
#include "platform/qt/qtext.h"
#include "platform/status.h"
#include "shell/qt/formplaybench.h"
#include "shell/scoreboard.h"

namespace wl {
namespace {

constexpr int kMaxPseudoLength = 10;
// Top of "Jouer en anonyme" while the pseudonym entry is shown, below it.
constexpr int kAnonymousBelowEntryTop = 296;
constexpr int kPseudoPixels = 11;

}  // namespace

// Shows the pseudonym entry: its caption, the field, OK, and the way back to
// an anonymous game below them.
void TFormPlaybench::ShowPseudoEntry() {
  LblPseudoSaisie->show();
  EdtPseudo->clear();
  EdtPseudo->show();
  ImgPseudoOk->show();
  ImgPseudo2->move(ImgPseudo2->x(), kAnonymousBelowEntryTop);
  ImgPseudo2->show();
  EdtPseudo->setFocus();
}

void TFormPlaybench::HidePseudoEntry() {
  LblPseudoSaisie->hide();
  EdtPseudo->hide();
  ImgPseudoOk->hide();
  ImgPseudo2->hide();
}

void TFormPlaybench::OpenMenu() {
  for (PictureControl* item : MenuItems) item->show();
  // A wide pseudonym of ten letters is made smaller rather than clipped.
  const QString shown = FromText1252(Pseudo);
  QFont font = LblPseudo->font();
  font.setPixelSize(kPseudoPixels);
  while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(shown) > LblPseudo->width() - 4) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  LblPseudo->setFont(font);
  LblPseudo->setText(shown);
  RefreshTotalPoints();
  MenuEnabled = true;
}

void TFormPlaybench::ImgPseudoClick(PictureControl* sender) {
  ImgPseudo1->hide();
  ImgPseudo2->hide();
  if (sender->Tag == 0) {
    ShowPseudoEntry();
    return;
  }
  HidePseudoEntry();
  ShowImageFromList(ImgFond, WelcomeBackgrounds, 0);
  ShowImageFromList(ImgPalmares, Images(ImageListId::ImgLstPalmares), 0);
  Pseudo.clear();
  OpenMenu();
  WelcomeBackgrounds.images.clear();
}

void TFormPlaybench::ImgPseudoOkClick(PictureControl*) {
  // Spaces round the name are not part of it; spaces alone are no name.
  const QString typed = EdtPseudo->text().trimmed();
  if (typed.isEmpty() || typed == QLatin1String("0")) {
    Beep();
    return;
  }
  if (typed.size() > kMaxPseudoLength) {
    AppMessageBox("La longueur du Pseudo est limitée à 10 caractères");
    EdtPseudo->clear();
    return;
  }
  const std::string name = ToText1252(typed);
  if (FromText1252(name) != typed) {
    // A character that the score board's text cannot hold would be saved as '?'.
    AppMessageBox("Le pseudo ne peut contenir que des lettres, des chiffres et des signes de l'alphabet latin.");
    EdtPseudo->clear();
    return;
  }
  Pseudo = name;
  try {
    TotalPoints = LoadPlayerTotal(Pseudo);
  } catch (const PlatformError& error) {
    ShowErrorBox(error.what());
    return;
  }
  HidePseudoEntry();
  if (TotalPoints == 0) {
    ImgPseudoOui->show();
    ImgPseudoNon->show();
    LblNewPseudo->setText(QStringLiteral("Le pseudo %1 n'existe pas, voules-vous le créer ?").arg(typed));
    LblNewPseudo->show();
    return;
  }
  ShowImageFromList(ImgFond, WelcomeBackgrounds, 1);
  LblBonjourPseudo->setText(QStringLiteral("Bonjour ") + typed);
  LblBonjourPseudo->show();
  OpenMenu();
  WelcomeBackgrounds.images.clear();
}

void TFormPlaybench::EdtPseudoKeyUp(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) ImgPseudoOkClick(ImgPseudoOk);
}

void TFormPlaybench::ImgPseudoOuiClick(PictureControl* sender) {
  ImgPseudoOui->hide();
  ImgPseudoNon->hide();
  LblNewPseudo->hide();
  if (sender->Tag == 0) {
    ShowImageFromList(ImgFond, WelcomeBackgrounds, 1);
    OpenMenu();
    LblBonjourPseudo->setText(QStringLiteral("Bonjour ") + FromText1252(Pseudo));
    LblBonjourPseudo->show();
    WelcomeBackgrounds.images.clear();
    return;
  }
  ShowPseudoEntry();
}

}  // namespace wl
