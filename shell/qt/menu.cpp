// The game menu, the shell state's score operations, help, the licence
// dialog, the keyboard shortcuts and the close sequence.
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

// The value clamped to the range of T.
template <typename T>
T Saturated(std::int64_t value) {
  constexpr std::int64_t low = std::numeric_limits<T>::min(), high = std::numeric_limits<T>::max();
  return static_cast<T>(value < low ? low : value > high ? high : value);
}

// The full path of the help file, built on first use; empty (after its
// message) when the installed folder is not known.
const std::string& HelpFile(DataFolder& folder, std::string& path) {
  if (path.empty()) {
    if (Status built = folder.MakePath(path, "Verbatoria.html"); !built.ok()) AppMessageBox(built.message());
  }
  return path;
}

}  // namespace

void TFormPlaybench::RefreshTotalPoints() { LblTTPoints->setText(QString::number(TotalPoints)); }

void TFormPlaybench::AddPoints(int game, std::int32_t points) {
  std::int32_t& pending = PendingPoints[static_cast<size_t>(game)];
  pending = Saturated<std::int32_t>(std::int64_t{pending} + points);
  TotalPoints = Saturated<std::uint32_t>(std::int64_t{TotalPoints} + points);
}

std::int32_t TFormPlaybench::PendingPointsOf(int game) const {
  return game >= 0 && game < kGameCount ? PendingPoints[static_cast<size_t>(game)] : 0;
}

void TFormPlaybench::ClearPendingPoints(int game) {
  if (game >= 0 && game < kGameCount) PendingPoints[static_cast<size_t>(game)] = 0;
}

void TFormPlaybench::ShowScore(std::int32_t value, const std::string* word) {
  LblScore->setText(word ? QStringLiteral(" %1 : %2").arg(FromText1252(*word)).arg(value)
                         : QStringLiteral(" %1").arg(value));
  RefreshTotalPoints();
}

void TFormPlaybench::ShowCredit(std::int32_t value) {
  LblScore->setText(QStringLiteral("Crédit : %1").arg(value));
  RefreshTotalPoints();
}

void TFormPlaybench::ShowSectionBanner(int index) {
  if (index >= 0 && index < kSectionCount) ShowImageFromList(ImgTitres, SectionBanners, index);
}

void TFormPlaybench::SavePendingPoints() {
  for (int game = 0; game < kGameCount; ++game) {
    std::int32_t& points = PendingPoints[static_cast<size_t>(game)];
    if (points == 0) continue;
    try {
      if (Status saved = SavePoints(Pseudo, kGameNames[static_cast<size_t>(game)], points); !saved.ok()) {
        AppMessageBox(saved.message());
      }
    } catch (const PlatformError& error) {
      ShowErrorBox(error.what());  // this game's points cannot be added; the others still are
    }
    points = 0;
  }
}

bool TFormPlaybench::AskAbandon() {
  const MessageRequest question{"Playbench", "Voulez-vous abandonner cette partie ?", MsgButtons::YesNo,
                                MsgIcon::None, MsgAnswer::Yes};
  return ShowMessage(question) == MsgAnswer::Yes;
}

void TFormPlaybench::ImgChoixClick(PictureControl* sender) {
  const int t = sender->Tag;
  if (!MenuEnabled) return;
  if (sender == ImgPalmares && (LastGame == -1 || Pseudo.empty())) return;
  const ImageList& menu = Images(ImageListId::ILstMotsChoix);
  if (t != kSectionAide) {
    if (LastGame >= 0 && GameInProgress && CurrentSection != kSectionPalmares && !AskAbandon()) {
      // Refused: the section shown keeps its highlight, the item clicked its normal look.
      if (t != CurrentSection) ShowImageFromList(sender, menu, 3 * t);
      if (CurrentSection >= 0) ShowImageFromList(MenuItems[size_t(CurrentSection)], menu, 3 * CurrentSection + 1);
      return;
    }
    if (CurrentSection >= 0 && CurrentSection != t) {
      ShowImageFromList(MenuItems[size_t(CurrentSection)], menu, 3 * CurrentSection);
    }
    ShowSectionBanner(t);
    LblScore->setVisible(IsGameSection(t));
  }
  if (IsGameSection(t)) {
    CurrentSection = t;
    LastGame = t;
    GameInProgress = false;
    if (!Pseudo.empty()) ShowImageFromList(ImgPalmares, Images(ImageListId::ILstMotsChoix), 3 * kSectionPalmares);
    GamePanel* panel = SectionPanels[static_cast<size_t>(t)];
    panel->show();
    panel->raise();
    panel->ShowSection(t);
  } else if (IsSearchSection(t)) {
    CurrentSection = t;
    LastGame = -1;
    GameInProgress = false;
    if (!Pseudo.empty()) ShowImageFromList(ImgPalmares, Images(ImageListId::ImgLstPalmares), 0);
    SectionPanels[static_cast<size_t>(t)]->ShowSection(t);
  } else if (t == kSectionPalmares) {
    CurrentSection = kSectionPalmares;
    SectionPanels[kSectionPalmares]->ShowSection(t);
  } else if (t == kSectionAide) {
    if (!HelpFile(folder_, HelpFilePath).empty()) WinHelp(this, HelpFilePath, HELP_FORCEFILE, 0);
  }
  // The section shown is highlighted, however it was chosen (a click, a key,
  // "Retour au jeu").
  if (t == CurrentSection) ShowImageFromList(sender, menu, 3 * t + 1);
  if (sender == ImgQuitter) close();
}

void TFormPlaybench::ImgChoixDown(PictureControl* sender, Qt::MouseButton, QPoint) {
  const int t = sender->Tag;
  if (sender == ImgPalmares && (Pseudo.empty() || (IsSearchSection(CurrentSection)))) return;
  ResetButtonHover();
  if (CurrentSection != -1 && t != kSectionAide) {
    ShowImageFromList(MenuItems[static_cast<size_t>(CurrentSection)], Images(ImageListId::ILstMotsChoix), 3 * CurrentSection);
  }
  ShowImageFromList(sender, Images(ImageListId::ILstMotsChoix), 3 * t + 1);
}

void TFormPlaybench::ImgChoixMove(PictureControl* sender, Qt::MouseButton, QPoint) {
  const int t = sender->Tag;
  if (sender == ImgPalmares && (Pseudo.empty() || (IsSearchSection(CurrentSection)))) return;
  if (t == CurrentSection) return;
  if (ButtonHover.hoverIndex != 3 * t + 2) {
    ResetButtonHover();
    ShowImageFromList(sender, Images(ImageListId::ILstMotsChoix), 3 * t + 2);
    ButtonHover = {sender, 3 * t + 2, &Images(ImageListId::ILstMotsChoix), 3 * t};
  }
}

void TFormPlaybench::ImgChoixUp(PictureControl* sender, Qt::MouseButton, QPoint) {
  const int t = sender->Tag;
  if (sender == ImgPalmares && (Pseudo.empty() || (IsSearchSection(CurrentSection)))) return;
  ResetButtonHover();
  if (t != CurrentSection && t != kSectionAide) ShowImageFromList(sender, Images(ImageListId::ILstMotsChoix), 3 * t);
}

void TFormPlaybench::ShowRules(int topic) {
  if (!HelpFile(folder_, HelpFilePath).empty()) WinHelp(this, HelpFilePath, HELP_CONTEXT, topic);
}

void TFormPlaybench::ChooseSection(int section) {
  if (section >= 0 && section < static_cast<int>(MenuItems.size())) ImgChoixClick(MenuItems[static_cast<size_t>(section)]);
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
    ImgChoixClick(ImgAide);
  } else if (IsGameSection(LastGame)) {
    SectionPanels[static_cast<size_t>(LastGame)]->FormKeyUp(key);
  }
}

void TFormPlaybench::FormClose() {
  if (closed_) return;
  closed_ = true;
  SectionBanners.images.clear();
  if (!HelpFilePath.empty()) WinHelp(this, HelpFilePath, HELP_QUIT, 0);
  SavePendingPoints();
  dataSets_.close();
  QCoreApplication::quit();
}

}  // namespace wl
