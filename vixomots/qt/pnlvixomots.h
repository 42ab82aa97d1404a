// The VixoMots panel: a word drawn at random shown as hidden tiles above its
// explanation, 26 letter buttons (or the letter keys) to uncover it, and a
// credit of 400 points that each wrong letter lowers.
#pragma once

#include <QLabel>
#include <array>
#include <string>
#include <vector>

#include "games/qt/gamepanel.h"
#include "vixomots/vixomots.h"

namespace wl {

class PnlVixoMots : public GamePanel {
 public:
  // The game's number: its menu tag, its line of the score board and the
  // index of its pending points.
  static constexpr int kGame = 3;
  // « Imprimer » (PanelHost::PrintGame) and « Ma liste »
  // (PanelHost::PlayWordList); LblMaListe tells which word of the list is
  // in play.
  QPushButton *BtnImprimer = nullptr, *BtnMaListe = nullptr;
  QLabel* LblMaListe = nullptr;

  // The panel keeps the references it is given for its whole life.
  PnlVixoMots(PanelHost& host, QWidget* parent, NumberedDataSet& words, RandomGenerator& random);

  void ShowSection(int section) override;
  // Letter keys A to Z play the matching letter button.
  void FormKeyUp(int key) override;
  void RecordUnfinished() override {
    if (game_.Entry().reveal == kVixoMotsPlaying) RecordPlayed(false, 0);
  }
  // The day's word, drawn from a generator seeded with seed.
  bool StartDaily(std::uint32_t seed) override;

  // Plays the words of items in order, one per new game, then words of the
  // set again; the day's word or a new section leaves the list.
  void PlayListWords(std::vector<VixoMotsItem> items);
  // The words of the list not yet started.
  size_t ListWordsLeft() const { return listWords_.size() - std::min(listWords_.size(), nextListWord_); }

  // The game the panel shows.
  VixoMotsGame& Game() { return game_; }

  void ImgVixoMotsNouvellePartieClick();
  // A letter button's click, or its key.
  void ImgVixoMotsLettre(PictureControl* sender);
  // Redraws the tiles, the explanation and the end label from the game.
  void ShowVixoMotsBoard();

  PictureControl *ImgFondVixoMots, *ImgVixoMotsNouvellePartie, *ImgVixoMotsRegle;
  QLabel *ExplicationMot, *LblVixoMotsErr, *LblVixoMotsTrouve;
  std::array<PictureControl*, 17> VixoMotsSlots{};         // ImgVixoMots1..17
  std::array<PictureControl*, 26> VixoMotsLetterButtons{};  // ImgA..ImgZ, Tag = letter index

 private:
  VixoMotsGame game_;
  // Marks a letter button played: Tag + 2000 and the played look.
  void RetireLetter(PictureControl* button);
  // The letters played in the word shown, in order, and the wrong ones.
  std::string played_, wrong_;
  // Hands the word shown to the history: finished with pointsWon, or left
  // once a letter was played.
  void RecordPlayed(bool finished, int pointsWon);
  // Starts a new word, the day's word of dailySeed when given.
  void StartGame(const std::uint32_t* dailySeed);
  // Starts the next word of the list, or a word of the set once the list is
  // played; returns what VixoMotsGame::NewGame returns.
  int StartNextWord();
  // Leaves the word list.
  void LeaveList();
  std::vector<VixoMotsItem> listWords_;
  size_t nextListWord_ = 0;
};

}  // namespace wl
