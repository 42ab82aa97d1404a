// The game menu, the score labels, help, the licence dialog, the keyboard
// shortcuts and the close sequence: the session decides, the window draws.
#include <QApplication>

#include <limits>

#include "dict/datafolder.h"
#include "platform/messages.h"
#include "platform/qt/helpwindow.h"
#include "platform/qt/qtext.h"
#include "platform/status.h"
#include "shell/qt/formplaybench.h"
#include "shell/qt/infologo.h"
#include "shell/scoreboard.h"
#include "search/qt/resultlist.h"

namespace wl {
namespace {

// The full path of the help file, built on first use; empty (after its
// message) when the installed folder is not known.
const std::string& HelpFile(DataFolder& folder, std::string& path) {
  if (path.empty()) {
    if (Status built = folder.MakePath(path, "Verbatoria.html"); !built.ok()) AppMessageBox(built.message());
  }
  return path;
}

}  // namespace

void TFormPlaybench::RefreshTotalPoints() { ui_.LblTTPoints->setText(QString::number(session_.totalPoints())); }

void TFormPlaybench::ShowScore(std::int32_t value, const std::string* word) {
  ui_.LblScore->setText(word ? QStringLiteral(" %1 : %2").arg(FromText1252(*word)).arg(value)
                         : QStringLiteral(" %1").arg(value));
  RefreshTotalPoints();
}

void TFormPlaybench::ShowCredit(std::int32_t value) {
  ui_.LblScore->setText(QStringLiteral("Crédit : %1").arg(value));
  RefreshTotalPoints();
}

void TFormPlaybench::ShowSectionBanner(int index) {
  if (index >= 0 && index < kSectionCount) ShowImageFromList(ui_.ImgTitres, sectionBanners_, index);
}

void TFormPlaybench::SavePendingPoints() {
  for (const PendingSave& pending : session_.TakePendingPoints()) {
    try {
      const std::string& game = BoardName(pending.game);
      if (Status saved = SavePoints(session_.pseudo(), game, pending.points); !saved.ok()) {
        AppMessageBox(saved.message());
      }
    } catch (const PlatformError& error) {
      ShowErrorBox(error.what());  // this game's points cannot be added; the others still are
    }
  }
}

bool TFormPlaybench::AskAbandon() {
  const MessageRequest question{"Playbench", "Voulez-vous abandonner cette partie ?", MsgButtons::YesNo,
                                MsgIcon::None, MsgAnswer::Yes};
  return ShowMessage(question) == MsgAnswer::Yes;
}

void TFormPlaybench::ImgChoixClick(PictureControl* sender) {
  const int t = sender->Tag;
  if (!session_.Answers(t)) return;
  const ImageList& menu = Images(ImageListId::ILstMotsChoix);
  const int shown = session_.currentSection();
  if (session_.AsksAbandon(t) && !AskAbandon()) {
    // Refused: the section shown keeps its highlight, the item clicked its normal look.
    if (t != shown) ShowImageFromList(sender, menu, 3 * t);
    if (shown >= 0) ShowImageFromList(ui_.MenuItems[size_t(shown)], menu, 3 * shown + 1);
    return;
  }
  if (t != kSectionAide) {
    if (shown >= 0 && shown != t) ShowImageFromList(ui_.MenuItems[size_t(shown)], menu, 3 * shown);
    ShowSectionBanner(t);
    ui_.LblScore->setVisible(IsGameSection(t));
  }
  session_.Choose(t);
  const bool named = !session_.pseudo().empty();
  if (IsGameSection(t)) {
    if (named) ShowImageFromList(ui_.ImgPalmares, Images(ImageListId::ILstMotsChoix), 3 * kSectionPalmares);
    GamePanel* panel = sectionPanels_[static_cast<size_t>(t)];
    ShowGamePanel(t, panel);
  } else if (IsSearchSection(t)) {
    if (named) ShowImageFromList(ui_.ImgPalmares, Images(ImageListId::ImgLstPalmares), 0);
    sectionPanels_[static_cast<size_t>(t)]->ShowSection(t);
  } else if (t == kSectionPalmares) {
    sectionPanels_[kSectionPalmares]->ShowSection(t);
  } else if (t == kSectionAide) {
    if (!HelpFile(folder_, helpFilePath_).empty()) WinHelp(this, helpFilePath_, HELP_FORCEFILE, 0);
  }
  // The section shown is highlighted, however it was chosen (a click, a key,
  // "Retour au jeu").
  if (t == session_.currentSection()) ShowImageFromList(sender, menu, 3 * t + 1);
  if (sender == ui_.ImgQuitter) close();
}

void TFormPlaybench::ImgChoixDown(PictureControl* sender, Qt::MouseButton, QPoint) {
  const int t = sender->Tag;
  if (t == kSectionPalmares && !session_.ScoreBoardItemLive()) return;
  ResetButtonHover();
  const ImageList& menu = Images(ImageListId::ILstMotsChoix);
  const int shown = session_.currentSection();
  if (shown != -1 && t != kSectionAide) ShowImageFromList(ui_.MenuItems[static_cast<size_t>(shown)], menu, 3 * shown);
  ShowImageFromList(sender, menu, 3 * t + 1);
}

void TFormPlaybench::ImgChoixMove(PictureControl* sender, Qt::MouseButton, QPoint) {
  const int t = sender->Tag;
  if (t == kSectionPalmares && !session_.ScoreBoardItemLive()) return;
  if (t == session_.currentSection()) return;
  if (buttonHover_.hoverIndex != 3 * t + 2) {
    ResetButtonHover();
    ShowImageFromList(sender, Images(ImageListId::ILstMotsChoix), 3 * t + 2);
    buttonHover_ = {sender, 3 * t + 2, &Images(ImageListId::ILstMotsChoix), 3 * t};
  }
}

void TFormPlaybench::ImgChoixUp(PictureControl* sender, Qt::MouseButton, QPoint) {
  const int t = sender->Tag;
  if (t == kSectionPalmares && !session_.ScoreBoardItemLive()) return;
  ResetButtonHover();
  if (t != session_.currentSection() && t != kSectionAide) {
    ShowImageFromList(sender, Images(ImageListId::ILstMotsChoix), 3 * t);
  }
}

void TFormPlaybench::ShowRules(int topic) {
  if (!HelpFile(folder_, helpFilePath_).empty()) WinHelp(this, helpFilePath_, HELP_CONTEXT, topic);
}

void TFormPlaybench::ChooseSection(int section) {
  if (section >= 0 && section < kMenuItemCount) ImgChoixClick(ui_.MenuItems[static_cast<size_t>(section)]);
}

void TFormPlaybench::LblLicenceClick(PictureControl*) {
  hide();
  {
    TInfoLogo dialog;
    dialog.exec();
  }
  show();
}

void TFormPlaybench::FormKeyUp(int key) {
  if (key == Qt::Key_F1) {
    ImgChoixClick(ui_.ImgAide);
  } else if (IsGameSection(session_.lastGame())) {
    sectionPanels_[static_cast<size_t>(session_.lastGame())]->FormKeyUp(key);
  }
}

void TFormPlaybench::FormClose() {
  if (closed_) return;
  closed_ = true;
  sectionBanners_.images.clear();
  if (!helpFilePath_.empty()) WinHelp(this, helpFilePath_, HELP_QUIT, 0);
  for (GamePanel* panel : panels_) panel->RecordUnfinished();
  SavePendingPoints();
  dataSets_.close();
  QCoreApplication::quit();
}

}  // namespace wl
