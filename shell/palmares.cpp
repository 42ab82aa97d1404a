// The score board panel: the six best players of the last game chosen, and
// its reset.
#include "platform/messages.h"
#include "platform/qtext.h"
#include "platform/status.h"
#include "shell/formplaybench.h"
#include "shell/scoreboard.h"

namespace wl {

void TFormPlaybench::ShowBoard(int game, std::int32_t currentPoints) {
  std::vector<BoardLine> ranked;
  try {
    if (!BuildBoard(game, Pseudo, currentPoints, ranked)) return;  // the labels keep what they showed
  } catch (const PlatformError& error) {
    ShowErrorBox(error.what());
    return;
  }
  // BoardLabels holds six names followed by six scores, so the second player uses labels 1 and 7.
  // Rows beyond the last ranked player are blanked, which removes lines left from another game.
  for (size_t i = 0; i < 6; ++i) {
    if (i < ranked.size()) {
      BoardLabels[i]->setText(QStringLiteral("%1/ %2").arg(i + 1).arg(FromText1252(ranked[i].name)));
      BoardLabels[i + 6]->setText(QStringLiteral("%1 points").arg(ranked[i].score));
    } else {
      BoardLabels[i]->clear();
      BoardLabels[i + 6]->clear();
    }
  }
}

// Serves both buttons of the panel: Tag 0 goes back to the game through the menu, which starts a
// new one, and any other Tag resets the board.
void TFormPlaybench::ImgPalmaresRetourClick(PictureControl* sender) {
  if (LastGame < 0) return;
  if (sender->Tag == 0) {
    ImgChoixClick(MenuItems[static_cast<size_t>(LastGame)]);
    return;
  }
  const MessageRequest question{"Palmarès", "Confirmez la remise à zéro du palmarès ", MsgButtons::YesNo,
                                MsgIcon::Exclamation, MsgAnswer::No};
  if (ShowMessage(question) != MsgAnswer::Yes) return;
  ResetBoard(LastGame);
  // The reset does not touch PendingPoints, so the redrawn board still takes the current points
  // into account.
  ShowBoard(LastGame, PendingPoints[static_cast<size_t>(LastGame)]);
}

}  // namespace wl
