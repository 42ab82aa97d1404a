// The RuviZoru panel: ten drawn letters, words of three letters or more
// scored by their length, the joker that lists the longest solutions, and the
// definitions of the words given and found.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <array>
#include <cstdint>

#include "dict/definitions.h"
#include "dict/random.h"
#include "games/qt/gamepanel.h"
#include "ruvizoru/ruvizoru_game.h"
#include "search/anagram.h"
#include "search/qt/resultlist.h"

namespace wl {

class PnlRuviZoru : public GamePanel {
 public:
  // The game's number: its menu tag, its line of the score board and the
  // index of its pending points.
  static constexpr int kGame = 0;

  // The panel keeps the references it is given for its whole life.
  PnlRuviZoru(PanelHost& host, QWidget* parent, AnagramIndex& dictionary, DefinitionStore& definitions, RandomGenerator& random);

  // The game the panel plays (for tests).
  RuviZoruGame& Game() { return game_; }

  void ShowSection(int section) override;
  void KeyUp(QObject* target, int key) override;
  bool StartDaily(std::uint32_t seed) override;
  void RecordUnfinished() override { RecordPlayed(false); }

  void ImgRuviZoruNouvellePartieClick();
  void ShowDrawnTiles();
  void ImgLClick(PictureControl* sender);
  void Edit1KeyUp(int key);
  void ImgRuviZoruOKClick();
  void ImgRuviZoruJokerClick();
  void ImgLenClick(PictureControl* sender);
  void ListBox1Click();
  void LstViewRuviZoruClick();
  void LstViewRuviZoruKeyUp(int key);

  std::int32_t LastWordPoints = 0;

  PictureControl* ImgFondRuviZoru;
  PictureControl *ImgRuviZoruJoker, *ImgRuviZoruNouvellePartie, *ImgRuviZoruRegle, *ImgRuviZoruOK;
  std::array<PictureControl*, 10> ImgL{};            // ImgL1..ImgL10
  std::array<PictureControl*, 8> LengthButtons{};    // Img10L, Img9L, ..., Img3L
  QLabel *LblRuviZoruTrouves, *MessageRuviZoru;
  // A bar under the length button whose words the list shows.
  QLabel* LblLongueurListee;
  QLineEdit* Edit1;
  QListWidget* ListBox1;
  QTreeWidget* LstViewRuviZoru;
  QTextEdit* RichEdit1;
  // Where the solutions of the draw are listed.
  ResultTargets Results;

 private:
  DefinitionStore& definitions_;
  RuviZoruGame game_;
  // True once the game shown went to the history (or has nothing to record).
  bool recorded_ = true;
  // Starts a new game, on the day's draw of dailySeed when given.
  void StartGame(const std::uint32_t* dailySeed);
  // Hands the game shown to the history, once: finished after the joker,
  // else left (only when a word was given).
  void RecordPlayed(bool finished);
  // Runs the search with the wait cursor; true when the list got words.
  bool SearchDrawInto(int length);
  // Shows a tile in the look of its state (spent or not).
  void ShowTile(PictureControl* tile);
  // Puts the bar under the button of length (hidden for 0).
  void MarkListedLength(int length);
};

}  // namespace wl
