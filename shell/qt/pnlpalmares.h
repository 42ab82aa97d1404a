// The score board panel: the six best players of the last game chosen, with
// "Retour au jeu" and "Remise à zéro", and the doors to the history: the
// game's statistics and the day's challenge.
#pragma once

#include <QLabel>
#include <cstdint>
#include <vector>

#include "games/qt/gamepanel.h"

namespace wl {

class PnlPalmares : public GamePanel {
 public:
  PnlPalmares(PanelHost& host, QWidget* parent);

  // Shows the board of the last game chosen, with its pending points.
  void ShowSection(int section) override;

  // Fills the labels with the board of game, the player counted with
  // currentPoints. The labels keep what they showed when it cannot be read.
  void ShowBoard(int game, std::int32_t currentPoints);
  void ImgPalmaresRetourClick(PictureControl* sender);

  PictureControl* ImgFondIdent;
  QLabel* LblPalmares;
  PictureControl *ImgPalmaresRetour, *ImgPalmaresRAZ;
  std::vector<QLabel*> BoardLabels;  // LblPalmaresNom1..6, LblPalmaresScore1..6
  // Start the day's challenge of the last game chosen (Tag 0); open its
  // statistics (Tag 1).
  PictureControl *ImgPalmaresDefi, *ImgPalmaresStatistiques;
};

}  // namespace wl
