// The welcome screen: play anonymously or under a pseudonym of at most ten
// characters, created when it has no points yet.
#include <QFontMetrics>
#include <utility>

#include "platform/messages.h"
#include "platform/qt/qtext.h"
#include "platform/status.h"
#include "shell/qt/formplaybench.h"
#include "shell/scoreboard.h"

namespace wl {
namespace {

// Top of "Jouer en anonyme" while the pseudonym entry is shown, below it.
constexpr int kAnonymousBelowEntryTop = 296;
constexpr int kPseudoPixels = 11;

}  // namespace

// Shows the pseudonym entry: its caption, the field, OK, and the way back to
// an anonymous game below them.
void TFormPlaybench::ShowPseudoEntry() {
  ui_.LblPseudoSaisie->show();
  ui_.EdtPseudo->clear();
  ui_.EdtPseudo->show();
  ui_.ImgPseudoOk->show();
  ui_.ImgPseudo2->move(ui_.ImgPseudo2->x(), kAnonymousBelowEntryTop);
  ui_.ImgPseudo2->show();
  ui_.EdtPseudo->setFocus();
}

void TFormPlaybench::HidePseudoEntry() {
  ui_.LblPseudoSaisie->hide();
  ui_.EdtPseudo->hide();
  ui_.ImgPseudoOk->hide();
  ui_.ImgPseudo2->hide();
}

void TFormPlaybench::OpenMenu() {
  for (PictureControl* item : ui_.MenuItems) item->show();
  // A wide pseudonym of ten letters is made smaller rather than clipped.
  const QString shown = FromText1252(session_.pseudo());
  QFont font = ui_.LblPseudo->font();
  font.setPixelSize(kPseudoPixels);
  while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(shown) > ui_.LblPseudo->width() - 4) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  ui_.LblPseudo->setFont(font);
  ui_.LblPseudo->setText(shown);
  RefreshTotalPoints();
  session_.OpenMenu();
  FocusMenu();
}

void TFormPlaybench::ImgPseudoClick(PictureControl* sender) {
  ui_.ImgPseudo1->hide();
  ui_.ImgPseudo2->hide();
  if (sender->Tag == 0) {
    ShowPseudoEntry();
    return;
  }
  HidePseudoEntry();
  ShowImageFromList(ui_.ImgFond, welcomeBackgrounds_, 0);
  ShowImageFromList(ui_.ImgPalmares, Images(ImageListId::ImgLstPalmares), 0);
  session_.PlayAnonymously();
  OpenMenu();
  welcomeBackgrounds_.images.clear();
}

void TFormPlaybench::ImgPseudoOkClick(PictureControl*) {
  // Spaces round the name are not part of it; spaces alone are no name.
  const QString typed = ui_.EdtPseudo->text().trimmed();
  Text1252 name;
  const std::string typedUtf8 = typed.toStdString();
  switch (CheckPseudo(typedUtf8, name)) {
    case PseudoCheck::kAccepted:
      break;
    case PseudoCheck::kBlank:
      Beep();
      return;
    case PseudoCheck::kTooLong:
      AppMessageBox("La longueur du Pseudo est limitée à 10 caractères");
      ui_.EdtPseudo->clear();
      return;
    case PseudoCheck::kNotLatin:
      AppMessageBox(NotLatinText(typedUtf8));
      ui_.EdtPseudo->clear();
      return;
  }
  std::uint32_t total = 0;
  try {
    total = LoadPlayerTotal(name, boardNames_);
  } catch (const PlatformError& error) {
    ShowErrorBox(error.what());
    return;
  }
  session_.SignIn(std::move(name), total);
  HidePseudoEntry();
  if (session_.IsNewPlayer()) {
    ui_.ImgPseudoOui->show();
    ui_.ImgPseudoNon->show();
    ui_.LblNewPseudo->setText(QStringLiteral("Le pseudo %1 n'existe pas, voules-vous le créer ?").arg(typed));
    ui_.LblNewPseudo->show();
    ui_.ImgPseudoOui->setFocus();
    return;
  }
  ShowImageFromList(ui_.ImgFond, welcomeBackgrounds_, 1);
  ui_.LblBonjourPseudo->setText(QStringLiteral("Bonjour ") + typed);
  ui_.LblBonjourPseudo->show();
  OpenMenu();
  welcomeBackgrounds_.images.clear();
}

void TFormPlaybench::EdtPseudoKeyUp(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) ImgPseudoOkClick(ui_.ImgPseudoOk);
}

void TFormPlaybench::ImgPseudoOuiClick(PictureControl* sender) {
  ui_.ImgPseudoOui->hide();
  ui_.ImgPseudoNon->hide();
  ui_.LblNewPseudo->hide();
  if (sender->Tag == 0) {
    ShowImageFromList(ui_.ImgFond, welcomeBackgrounds_, 1);
    OpenMenu();
    ui_.LblBonjourPseudo->setText(QStringLiteral("Bonjour ") + FromText1252(session_.pseudo()));
    ui_.LblBonjourPseudo->show();
    welcomeBackgrounds_.images.clear();
    return;
  }
  ShowPseudoEntry();
}

}  // namespace wl
