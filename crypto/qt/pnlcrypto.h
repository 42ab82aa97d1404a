// The ZivediDedared panel: a hidden quotation uncovered two letters at a time,
// the pair typed in Edit2 (Enter or OK), the joker, and the nine line labels
// (seven for the quotation, two for its author). The quotation, the verdicts
// and the credit are those of the panel's QuotationGame
// (crypto/zivedidedared.h); the panel shows them and reports the credit and
// the points won through its host.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <array>
#include <string>
#include <vector>

#include "crypto/zivedidedared.h"
#include "dict/datasets.h"
#include "games/qt/gamepanel.h"

namespace wl {

class PnlCrypto : public GamePanel {
 public:
  // The game's number: its menu tag, its line of the score board and the
  // index of its pending points.
  static constexpr int kGame = 2;
  // « Imprimer » (PanelHost::PrintGame).
  QPushButton* BtnImprimer = nullptr;

  // The panel's game keeps the references it is given for the panel's whole
  // life.
  PnlCrypto(PanelHost& host, QWidget* parent, NumberedDataSet& quotations, RandomGenerator& random);

  // The game the panel shows.
  QuotationGame& Game() { return game_; }

  void ShowSection(int section) override;
  void KeyUp(QObject* target, int key) override;
  void RecordUnfinished() override { RecordPlayed(0); }
  // The day's quotation, drawn from a generator seeded with seed.
  bool StartDaily(std::uint32_t seed) override;

  void ImgCryptoNouvellePartieClick();
  void ImgCryptoOKClick();
  void ImgCryptoJokerClick();
  void Edit2KeyUp(int key);
  // Fills the nine line labels from the game's quotation.
  void RefreshQuotation();

  PictureControl* ImgFondCrypto;
  PictureControl *ImgCryptoJoker, *ImgCryptoNouvellePartie, *ImgCryptoAide, *ImgCryptoOK;
  QLineEdit* Edit2;
  QLabel* LblCryptoErr;
  // LblCrypto1..LblCrypto7, LblCryptoAuteur1, LblCryptoAuteur2, filled by position.
  std::array<QLabel*, kCryptoLabelCount> CryptoLabels{};

 private:
  QuotationGame game_;
  // After every action: the labels and the credit shown again, and the
  // keyboard to Edit2 with its text selected, so that the next two keys
  // replace it.
  void ShowTurn();
  // The pairs typed and the jokers used on the quotation shown, and whether
  // it went to the history.
  std::vector<std::string> pairs_;
  int jokers_ = 0;
  bool recorded_ = true;
  // Hands the quotation shown to the history, once: finished when solved or
  // revealed (with pointsWon), else left once a pair or a joker was played.
  void RecordPlayed(std::int32_t pointsWon);
  // Starts a new quotation, the day's quotation of dailySeed when given.
  void StartGame(const std::uint32_t* dailySeed);
};

}  // namespace wl
