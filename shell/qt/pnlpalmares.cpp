/*
 * Builds the score board panel and fills it from the saved scores plus the points the player has
 * not saved yet. ShowSection asks the host for the last game chosen and passes its pending points
 * to ShowBoard, which ranks the players and writes the labels. The return and reset buttons share
 * one click handler and are told apart by their Tag. After a reset the board is drawn again
 * through ShowBoard, so the pending points stay visible.
 */
#include "shell/qt/pnlpalmares.h"

#include "artwork/artwork.h"
#include "platform/messages.h"
#include "platform/qt/qtext.h"
#include "platform/status.h"
#include "shell/scoreboard.h"

namespace wl {
namespace {

constexpr int kBoardLines = 6;

}  // namespace

PnlPalmares::PnlPalmares(PanelHost& host, QWidget* parent) : GamePanel(host, parent, "PnlPalmares") {
  ImgFondIdent = AddBackground("ImgFondIdent", [](double ratio) { return art::PanelBackground(6, ratio); });
  LblPalmares = Label("LblPalmares", QRect(24, 8, 417, 33), 19, true);
  art::SetScoreColour(LblPalmares);
  // The score labels are gathered apart and appended after the loop, so BoardLabels holds six
  // names and then six scores. ShowBoard relies on this: the score of line i is at i +
  // kBoardLines.
  std::vector<QLabel*> scores;
  for (int i = 1; i <= kBoardLines; ++i) {
    const std::string name = "LblPalmaresNom" + std::to_string(i);
    const std::string score = "LblPalmaresScore" + std::to_string(i);
    // Lines are 40 pixels apart: the first starts at 64, the sixth at 64 + 40 * 5 = 264 and ends
    // at 289, above the buttons at 312.
    BoardLabels.push_back(Label(name.c_str(), QRect(30, 64 + 40 * (i - 1), 217, 25), 13, true));
    scores.push_back(Label(score.c_str(), QRect(244, 64 + 40 * (i - 1), 217, 25), 13, true));
  }
  BoardLabels.insert(BoardLabels.end(), scores.begin(), scores.end());
  for (QLabel* label : BoardLabels) {
    art::SetScoreColour(label);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  ImgPalmaresRetour = Picture("ImgPalmaresRetour", 80, 312, 129, 23);
  ImgPalmaresRetour->Tag = 0;
  ImgPalmaresRAZ = Picture("ImgPalmaresRAZ", 232, 312, 129, 23);
  ImgPalmaresRAZ->Tag = 1;
  for (PictureControl* button : {ImgPalmaresRetour, ImgPalmaresRAZ}) {
    host.WireButton(button, ImageListId::ILstPalmares, ButtonFamily::Tagged);
    button->setScaledContents(true);
    button->onClick = [this](PictureControl* s) { ImgPalmaresRetourClick(s); };
  }
  ImgPalmaresRetour->setAccessibleName(QStringLiteral("Retour au jeu"));
  ImgPalmaresRetour->setToolTip(QStringLiteral("Retour au jeu (Échap)"));
  ImgPalmaresRAZ->setAccessibleName(QStringLiteral("Remise à zéro du palmarès"));
  ImgPalmaresDefi = Picture("ImgPalmaresDefi", 8, 12, 130, 25);
  ImgPalmaresDefi->Tag = 0;
  ImgPalmaresStatistiques = Picture("ImgPalmaresStatistiques", 343, 12, 130, 25);
  ImgPalmaresStatistiques->Tag = 1;
  for (PictureControl* button : {ImgPalmaresDefi, ImgPalmaresStatistiques}) {
    host.WireButton(button, ImageListId::ILstHistorique, ButtonFamily::Tagged);
    button->onClick = [this](PictureControl* s) { OpenHistoryDoor(Host(), s->Tag); };
  }
  ImgPalmaresDefi->setAccessibleName(QStringLiteral("Défi du jour"));
  ImgPalmaresStatistiques->setAccessibleName(QStringLiteral("Statistiques"));
}

// The section passed in is ignored: what is shown depends on the last game, not on the menu item.
void PnlPalmares::ShowSection(int) {
  const int game = Host().LastGameChosen();
  LblPalmares->setText(QString::fromLatin1(Host().BoardName(game).c_str()));
  show();
  ShowBoard(game, Host().PendingPointsOf(game));
  raise();
}

void PnlPalmares::ShowBoard(int game, std::int32_t currentPoints) {
  std::vector<BoardLine> ranked;
  try {
    // The ranking is built in full before a label is touched, so either kind of failure leaves the
    // former board whole.
    if (Status built = BuildBoard(Host().BoardName(game), Host().PlayerPseudo(), currentPoints, ranked); !built.ok()) {
      AppMessageBox(built.message());
      return;
    }
  } catch (const PlatformError& error) {
    ShowErrorBox(error.what());
    return;
  }
  for (size_t i = 0; i < kBoardLines; ++i) {
    if (i < ranked.size()) {
      BoardLabels[i]->setText(QStringLiteral("%1/ %2").arg(i + 1).arg(FromText1252(ranked[i].name)));
      BoardLabels[i + kBoardLines]->setText(QStringLiteral("%1 points").arg(ranked[i].score));
    } else {
      // Unused lines must be cleared, or players of the board shown before would remain. With
      // three players, labels 3 to 5 and 9 to 11 are emptied; players beyond the sixth are not
      // shown.
      BoardLabels[i]->clear();
      BoardLabels[i + kBoardLines]->clear();
    }
  }
}

void PnlPalmares::ImgPalmaresRetourClick(PictureControl* sender) {
  const int game = Host().LastGameChosen();
  if (game < 0) return;
  if (sender->Tag == 0) {
    // Goes through the menu click, so the highlight, the banner and the panels change just as if
    // the item had been clicked.
    Host().ChooseSection(game);
    return;
  }
  const MessageRequest question{"Palmarès", "Confirmez la remise à zéro du palmarès ", MsgButtons::YesNo,
                                MsgIcon::Exclamation, MsgAnswer::No};
  if (ShowMessage(question) != MsgAnswer::Yes) return;
  if (Status reset = ResetBoard(Host().BoardName(game)); !reset.ok()) AppMessageBox(reset.message());
  // A reset removes saved scores only. The player's pending points are still counted, so they may
  // be alone on the new board.
  ShowBoard(game, Host().PendingPointsOf(game));
}

}  // namespace wl
