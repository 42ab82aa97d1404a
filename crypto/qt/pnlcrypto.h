// The ZivediDedared panel: a hidden quotation uncovered two letters at a time,
// the pair typed in Edit2 (Enter or OK), the joker, and the nine line labels
// (seven for the quotation, two for its author). The quotation, the verdicts
// and the credit are the engine's (crypto/zivedidedared.h); the panel shows
// them and reports the credit and the points won through its host.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <array>

#include "crypto/zivedidedared.h"
#include "games/qt/gamepanel.h"

namespace wl {

class PnlCrypto : public GamePanel {
 public:
  // The game's number: its menu tag, its line of the score board and the
  // index of its pending points.
  static constexpr int kGame = 2;

  PnlCrypto(PanelHost& host, QWidget* parent);

  void ShowSection(int section) override;
  void KeyUp(QObject* target, int key) override;

  void ImgCryptoNouvellePartieClick();
  void ImgCryptoOKClick();
  void ImgCryptoJokerClick();
  void Edit2KeyUp(int key);
  // Fills the nine line labels from the quotation in play.
  void RefreshQuotation();

  PictureControl* ImgFondCrypto;
  PictureControl *ImgCryptoJoker, *ImgCryptoNouvellePartie, *ImgCryptoAide, *ImgCryptoOK;
  QLineEdit* Edit2;
  QLabel* LblCryptoErr;
  // LblCrypto1..LblCrypto7, LblCryptoAuteur1, LblCryptoAuteur2, filled by position.
  std::array<QLabel*, kCryptoLabelCount> CryptoLabels{};

 private:
  // After every action: the labels and the credit shown again, and the
  // keyboard to Edit2 with its text selected, so that the next two keys
  // replace it.
  void ShowTurn();
};

}  // namespace wl
