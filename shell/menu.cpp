// The game menu, the shell state's score operations, help, the licence
// dialog, the keyboard shortcuts and the close sequence.
#include <QApplication>

#include "dict/datasets.h"
#include "dict/loading.h"
#include "platform/helpwindow.h"
#include "platform/messages.h"
#include "platform/qtext.h"
#include "platform/status.h"
#include "shell/formplaybench.h"
#include "shell/infologo.h"
#include "shell/scoreboard.h"

namespace wl {
namespace {

// Both values are menu tags. A tag also picks the item's pictures in ILstMotsChoix: 3t is normal,
// 3t + 1 pressed and 3t + 2 hover, so the board item at 8 uses 24 to 26.
constexpr int kHelpItem = 9, kBoardSection = 8;

bool IsGame(int section) { return section >= 0 && section < kGameCount; }

}  // namespace

void TFormPlaybench::RefreshTotalPoints() { LblTTPoints->setText(QString::number(TotalPoints)); }

// word may be null, and then only the number is shown. The word "CHAT" with 12 gives " CHAT : 12".
void TFormPlaybench::ShowScore(std::int32_t value, const std::string* word) {
  LblScore->setText(word ? QStringLiteral(" %1 : %2").arg(FromText1252(*word)).arg(value)
                         : QStringLiteral(" %1").arg(value));
  RefreshTotalPoints();
}

void TFormPlaybench::ShowCredit(std::int32_t value) {
  LblScore->setText(QStringLiteral("Crédit : %1").arg(value));
  RefreshTotalPoints();
}

// An index outside 0 to 8 leaves the banner as it is, so ImgChoixClick can pass any menu tag
// without testing it first.
void TFormPlaybench::ShowSectionBanner(int index) {
  if (index >= 0 && index < 9) ShowImageFromList(ImgTitres, SectionBanners, index);
}

// Each game's points are set back to zero once handled, even after a failed save, so a second call
// cannot add them twice.
void TFormPlaybench::SavePendingPoints() {
  for (int game = 0; game < kGameCount; ++game) {
    std::int32_t& points = PendingPoints[static_cast<size_t>(game)];
    if (points == 0) continue;
    try {
      SavePoints(Pseudo, kGameNames[static_cast<size_t>(game)], points);
    } catch (const PlatformError& error) {
      ShowErrorBox(error.what());  // this game's points cannot be added; the others still are
    }
    points = 0;
  }
}

// True only for an answer of Yes; on anything else ImgChoixClick returns before it has changed any
// state.
bool TFormPlaybench::AskAbandon() {
  const MessageRequest question{"Playbench", "Voulez-vous abandonner cette partie ?", MsgButtons::YesNo,
                                MsgIcon::None, MsgAnswer::Yes};
  return ShowMessage(question) == MsgAnswer::Yes;
}

void TFormPlaybench::StartNewGame(int game) {
  // Games not built yet show their panel and background only.
  if (game == 0) ImgRuviZoruNouvellePartieClick();
}

// The three searches share this panel, so whatever the previous search left behind is cleared
// here. combo must be one of the three boxes: it becomes the only visible one and takes the focus
// once the panel is in front.
void TFormPlaybench::ResetSearchPanel(int background, bool plusMinus, QComboBox* combo) {
  ShowImageFromList(ImgFondAnagrammes, ILstFondAnaRimes, background);
  ImgAnagrammesPlus->setVisible(plusMinus);
  ImgAnagrammesMoins->setVisible(plusMinus);
  LblAnagrammesMotsTrouves->clear();
  LblAnagrammesMessages->hide();
  LblAnagrammesUpDown->hide();
  for (QComboBox* box : {CbBoxAnagrammes, CbBoxMotsCroises, CbBoxRimes}) box->setVisible(box == combo);
  combo->setEditText(QString());
  LstViewAnagrammes->clear();
  REdtAnagrammes->clear();
  PnlAnagrammes->show();
  PnlAnagrammes->raise();
  combo->setFocus();
}

// All menu choices pass through here, including F1 and the board's return button. The refusals
// come first, so a refused choice leaves section, banner and panels untouched.
void TFormPlaybench::ImgChoixClick(PictureControl* sender) {
  const int t = sender->Tag;
  if (!MenuEnabled) return;
  // The board branch uses LastGame as an array index, so -1 has to be stopped here.
  if (sender == ImgPalmares && (LastGame == -1 || Pseudo.empty())) return;
  if (t != kHelpItem) {
    // Opening the board from a running game already asks this question, so leaving the board does
    // not ask it again.
    if (LastGame >= 0 && GameInProgress && CurrentSection != kBoardSection && !AskAbandon()) return;
    ShowSectionBanner(t);
    LblScore->setVisible(t < 5);
  }
  if (IsGame(t)) {
    CurrentSection = t;
    LastGame = t;
    GameInProgress = false;
    if (t == 0) Results.SearchMode = kSearchRuviZoru;
    // Puts back the normal look of the board item, picture 24, which a search may have replaced.
    if (!Pseudo.empty()) ShowImageFromList(ImgPalmares, ILstMotsChoix, 3 * kBoardSection);
    QWidget* panels[kGameCount] = {PnlRuviZoru, PnlZeravezErav, PnlCrypto, PnlVixoMots, PnlQuizz};
    panels[t]->show();
    panels[t]->raise();
    StartNewGame(t);
  } else if (t >= 5 && t <= 7) {
    CurrentSection = t;
    // With no last game, a click on the board item is refused until a game is chosen again.
    LastGame = -1;
    GameInProgress = false;
    if (!Pseudo.empty()) ShowImageFromList(ImgPalmares, ImgLstPalmares, 0);
    static constexpr int kModes[3] = {kSearchAnagrams, kSearchCrosswords, kSearchRhymes};
    // t - 5 selects the mode, the combo box and the background, so these orders must agree. Tag 6
    // gives the crossword mode, CbBoxMotsCroises and background 1, without the plus and minus
    // buttons.
    Results.SearchMode = kModes[t - 5];
    QComboBox* combos[3] = {CbBoxAnagrammes, CbBoxMotsCroises, CbBoxRimes};
    ResetSearchPanel(t - 5, t == 5, combos[t - 5]);
  } else if (t == kBoardSection) {
    CurrentSection = kBoardSection;
    LblPalmares->setText(QString::fromLatin1(kGameNames[static_cast<size_t>(LastGame)]));
    PnlPalmares->show();
    // The pending points are passed along because they are not saved until the program closes.
    ShowBoard(LastGame, PendingPoints[static_cast<size_t>(LastGame)]);
    PnlPalmares->raise();
  } else if (t == kHelpItem) {
    // The path is built once and then kept; FormClose reads a non-empty path as the sign that help
    // was used.
    if (HelpFilePath.empty()) MakeDataPath(HelpFilePath, "Verbatoria.html");
    WinHelp(this, HelpFilePath, HELP_FORCEFILE, 0);
  }
  if (sender == ImgQuitter) close();
}

void TFormPlaybench::ImgChoixDown(PictureControl* sender, Qt::MouseButton, QPoint) {
  const int t = sender->Tag;
  if (sender == ImgPalmares && (Pseudo.empty() || (CurrentSection >= 5 && CurrentSection <= 7))) return;
  ResetButtonHover();
  // The current section's item stays in its pressed look, so it must be released when another is
  // pressed. Going from section 2 to item 5 shows picture 6 on the old item and 16 on the new one.
  // Help does not change the section, so it releases nothing.
  if (CurrentSection != -1 && t != kHelpItem) {
    ShowImageFromList(MenuItems[static_cast<size_t>(CurrentSection)], ILstMotsChoix, 3 * CurrentSection);
  }
  ShowImageFromList(sender, ILstMotsChoix, 3 * t + 1);
}

void TFormPlaybench::ImgChoixMove(PictureControl* sender, Qt::MouseButton, QPoint) {
  const int t = sender->Tag;
  if (sender == ImgPalmares && (Pseudo.empty() || (CurrentSection >= 5 && CurrentSection <= 7))) return;
  if (t == CurrentSection) return;
  // Moves arrive continuously; the comparison avoids repainting an item that is already
  // highlighted.
  if (ButtonHover.hoverIndex != 3 * t + 2) {
    ResetButtonHover();
    ShowImageFromList(sender, ILstMotsChoix, 3 * t + 2);
    // Keeps what ResetButtonHover needs to undo the highlight: for item 4, hover picture 14 and
    // normal picture 12.
    ButtonHover = {sender, 3 * t + 2, &ILstMotsChoix, 3 * t};
  }
}

void TFormPlaybench::ImgChoixUp(PictureControl* sender, Qt::MouseButton, QPoint) {
  const int t = sender->Tag;
  if (sender == ImgPalmares && (Pseudo.empty() || (CurrentSection >= 5 && CurrentSection <= 7))) return;
  ResetButtonHover();
  // The item of the current section is left pressed to mark where the player is.
  if (t != CurrentSection && t != kHelpItem) ShowImageFromList(sender, ILstMotsChoix, 3 * t);
}

// topic is the help context number; the games' rules buttons pass their menu tag plus one.
void TFormPlaybench::ShowRules(int topic) {
  if (HelpFilePath.empty()) MakeDataPath(HelpFilePath, "Verbatoria.html");
  WinHelp(this, HelpFilePath, HELP_CONTEXT, topic);
}

void TFormPlaybench::LblLicenceClick(PictureControl*) {
  hide();
  {
    // The inner block destroys the dialog before the main window is shown again.
    TInfoLogo dialog;
    dialog.exec();
  }
  show();
}

void TFormPlaybench::FormKeyUp(int key) {
  if (key == Qt::Key_F1) {
    ImgChoixClick(ImgAide);
  } else if (key >= Qt::Key_A && key <= Qt::Key_Z && LastGame == 3 &&
             static_cast<size_t>(key - Qt::Key_A) < VixoMotsLetterButtons.size()) {
    // The VixoMots letter operation is called here once that game exists.
  }
}

// closed_ makes a repeated call harmless. The points are saved before the data sets are closed and
// the application is told to quit, while an error box can still be shown.
void TFormPlaybench::FormClose() {
  if (closed_) return;
  closed_ = true;
  SectionBanners.images.clear();
  if (!HelpFilePath.empty()) WinHelp(this, HelpFilePath, HELP_QUIT, 0);
  SavePendingPoints();
  CloseDataSets();
  QCoreApplication::quit();
}

}  // namespace wl
