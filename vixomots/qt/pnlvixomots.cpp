/*
 * Runs the panel of a word-guessing game: the player picks letters by mouse or keyboard, and the
 * row of tiles shows what is known of the word. The rules and the word live in game_; this code
 * passes letters to it, then redraws from its board. Every new game goes through StartGame,
 * whether it comes from the button, a word list or a daily seed, and every letter goes through
 * ImgVixoMotsLettre. played_ and wrong_ gather the letters of the current game until RecordPlayed
 * hands them to the host.
 */
#include "vixomots/qt/pnlvixomots.h"

#include "artwork/artwork.h"
#include "dict/random.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qtext.h"

namespace wl {
namespace {

constexpr int kRulesTopic = 4;
constexpr int kHiddenTile = 26;  // the star of ILstLettresMinuscules

// The left edges are 24 to 31 pixels apart, so tiles 24 pixels wide touch at the closest but never
// overlap.
constexpr std::array<int, kVixoMotsTiles> kTileLeft = {5,   32,  59,  85,  113, 139, 163, 189, 217,
                                                      245, 274, 303, 332, 360, 391, 419, 446};

// The letter buttons' places: A to K, L to T, U to Z.
QPoint LetterPlace(int letter) {
  static constexpr int kRow1[11] = {19, 60, 101, 142, 183, 224, 264, 306, 347, 388, 429};
  static constexpr int kRow2[9] = {60, 101, 142, 183, 224, 264, 306, 347, 388};
  static constexpr int kRow3[6] = {123, 164, 205, 246, 287, 328};
  // Each row subtracts the letters before it: L is letter 11, so it takes kRow2[0] and lands at
  // (60, 228).
  if (letter < 11) return {kRow1[letter], 171};
  if (letter < 20) return {kRow2[letter - 11], 228};
  return {kRow3[letter - 20], 284};
}

}  // namespace

PnlVixoMots::PnlVixoMots(PanelHost& host, QWidget* parent, NumberedDataSet& words, RandomGenerator& random)
    : GamePanel(host, parent, "PnlVixoMots"), game_(words, random) {
  ImgFondVixoMots = AddBackground("ImgFondVixoMots", [](double ratio) { return art::PanelBackground(kGame, ratio); });
  ImgVixoMotsNouvellePartie = Picture("ImgVixoMotsNouvellePartie", 163, 5, 150, 26);
  host.WireButton(ImgVixoMotsNouvellePartie, ImageListId::ILstNouvellePartie, ButtonFamily::NewGame);
  ImgVixoMotsNouvellePartie->onClick = [this](PictureControl*) { ImgVixoMotsNouvellePartieClick(); };
  ImgVixoMotsRegle = Picture("ImgVixoMotsRegle", 319, 5, 150, 26);
  host.WireButton(ImgVixoMotsRegle, ImageListId::ILstRegle, ButtonFamily::Rules);
  ImgVixoMotsRegle->onClick = [this](PictureControl*) { Host().ShowRules(kRulesTopic); };
  BtnImprimer = GameButton("BtnImprimer", "Imprimer", QRect(10, 311, 86, 24));
  BtnImprimer->setToolTip(QStringLiteral("Imprimer ce jeu ou d'autres, avec leurs solutions"));
  connect(BtnImprimer, &QPushButton::clicked, this, [this] { Host().PrintGame(kGame); });
  BtnMaListe = GameButton("BtnMaListe", "Ma liste", QRect(377, 311, 86, 24));
  BtnMaListe->setToolTip(QStringLiteral("Jouer sur les mots de votre liste"));
  connect(BtnMaListe, &QPushButton::clicked, this, [this] { Host().PlayWordList(kGame); });
  LblMaListe = Label("LblMaListe", QRect(5, 5, 156, 26), 11, true);
  LblMaListe->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  art::SetScoreColour(LblMaListe);

  ExplicationMot = Label("ExplicationMot", QRect(32, 41, 433, 57), 13, true);
  ExplicationMot->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ExplicationMot->setWordWrap(true);
  art::SetScoreColour(ExplicationMot);
  for (int k = 0; k < kVixoMotsTiles; ++k) {
    const std::string name = "ImgVixoMots" + std::to_string(k + 1);
    VixoMotsSlots[size_t(k)] = Picture(name.c_str(), kTileLeft[size_t(k)], 100, 24, 31);
  }
  LblVixoMotsErr = Label("LblVixoMotsErr", QRect(128, 138, 265, 19), 13, true);
  art::SetScoreColour(LblVixoMotsErr);
  // This label covers the same band as the tiles (y 92 to 141 against 100 to 131), so
  // ShowVixoMotsBoard shows either the tiles or the label.
  LblVixoMotsTrouve = Label("LblVixoMotsTrouve", QRect(0, 92, 473, 49), 32, true);
  art::SetScoreColour(LblVixoMotsTrouve);
  LblVixoMotsTrouve->hide();

  for (int letter = 0; letter < 26; ++letter) {
    const std::string name = std::string("Img") + char('A' + letter);
    PictureControl* button = Picture(name.c_str(), LetterPlace(letter).x(), LetterPlace(letter).y(), 32, 44);
    // Tag holds the letter's index, 0 to 25, and gains kSpentTileTag once the letter can no longer
    // be played. Code that needs the index back takes the remainder by kSpentTileTag.
    button->Tag = letter;
    ShowImageFromList(button, host.Images(ImageListId::ILstLettres), letter);
    button->setCursor(Qt::PointingHandCursor);
    host.WireLetterTile(button);
    button->onClick = [this](PictureControl* s) { ImgVixoMotsLettre(s); };
    VixoMotsLetterButtons[size_t(letter)] = button;
  }
}

// The list is dropped first, otherwise the new game would take the next word of the list.
void PnlVixoMots::ShowSection(int) {
  LeaveList();
  ImgVixoMotsNouvellePartieClick();
}

// An empty list is harmless: StartNextWord finds nothing left and starts an ordinary game.
void PnlVixoMots::PlayListWords(std::vector<VixoMotsItem> items) {
  listWords_ = std::move(items);
  nextListWord_ = 0;
  ImgVixoMotsNouvellePartieClick();
}

void PnlVixoMots::LeaveList() {
  listWords_.clear();
  nextListWord_ = 0;
  LblMaListe->clear();
}

// Takes the next word of the list, or returns to ordinary games once the list is used up.
// StartGame reads a result of 0 as no word found.
int PnlVixoMots::StartNextWord() {
  if (nextListWord_ >= listWords_.size()) {
    LeaveList();
    return game_.NewGame();
  }
  // The label must be set before the index moves on: index 0 of 5 reads "mot 1 sur 5".
  LblMaListe->setText(QStringLiteral("Ma liste : mot %1 sur %2").arg(nextListWord_ + 1).arg(listWords_.size()));
  return game_.NewGame(listWords_[nextListWord_++]);
}

// Key codes A to Z are consecutive and in the order of the button array, so a key acts just like a
// click on its button, spent letters included.
void PnlVixoMots::FormKeyUp(int key) {
  if (key >= Qt::Key_A && key <= Qt::Key_Z) ImgVixoMotsLettre(VixoMotsLetterButtons[size_t(key - Qt::Key_A)]);
}

// Without a played letter nothing is recorded. Both letter strings are emptied before the host is
// called, so a second call for the same game does nothing.
void PnlVixoMots::RecordPlayed(bool finished, int pointsWon) {
  if (played_.empty()) return;
  PlayedGame played;
  played.finished = finished;
  played.points = pointsWon;
  // The lines are read from the entry game_ holds now, so this must run before another word is
  // started.
  const VixoMotsEntry& entry = game_.Entry();
  for (int line = 0; line < entry.wordLineCount; ++line) played.played += (line ? " " : "") + std::string(entry.read[line]);
  for (char letter : wrong_) played.words.push_back(std::string(1, letter));
  played.detail = VixoMotsShareDetail(pointsWon > 0, static_cast<int>(wrong_.size()));
  played_.clear();
  wrong_.clear();
  Host().RecordGame(kGame, played);
}

void PnlVixoMots::ImgVixoMotsNouvellePartieClick() { StartGame(nullptr); }

bool PnlVixoMots::StartDaily(std::uint32_t seed) {
  StartGame(&seed);
  return true;
}

void PnlVixoMots::StartGame(const std::uint32_t* dailySeed) {
  // A word still in play is recorded as unfinished here, while game_ still holds it; the new game
  // below replaces it.
  if (game_.Entry().reveal == kVixoMotsPlaying) RecordPlayed(false, 0);
  played_.clear();
  wrong_.clear();
  Host().SetGameInProgress(false);
  LblVixoMotsTrouve->hide();
  LblVixoMotsErr->clear();
  Host().ShowCredit(kVixoMotsStake);
  // The day's word is the same for everyone: it leaves the word list.
  if (dailySeed) LeaveList();
  // Without a seed this generator is built but not used: StartNextWord picks the word instead.
  RandomGenerator daily(dailySeed ? *dailySeed : 0);
  if ((dailySeed ? game_.NewGame(daily) : StartNextWord()) == 0) {
    LblVixoMotsErr->setText(QStringLiteral("Aucun mot n'a pu être lu."));
  }
  // When no word is in play, all letters are shown inactive and marked spent, so clicks and keys
  // have no effect.
  const bool playing = game_.Entry().reveal == kVixoMotsPlaying;
  for (PictureControl* button : VixoMotsLetterButtons) {
    // The remainder removes an earlier spent mark before a new one may be added, so the mark never
    // piles up over successive games.
    button->Tag = button->Tag % kSpentTileTag;
    if (!playing) button->Tag += kSpentTileTag;
    ShowImageFromList(button, Host().Images(playing ? ImageListId::ILstLettres : ImageListId::ILstLettresInactif),
                      button->Tag % kSpentTileTag);
  }
  ShowVixoMotsBoard();
}

// The early return keeps the mark from being added twice, which would otherwise happen at the end
// of a word, when all buttons are retired and then the sender again.
void PnlVixoMots::RetireLetter(PictureControl* button) {
  if (button->Tag >= kSpentTileTag) return;
  button->Tag += kSpentTileTag;
  ShowImageFromList(button, Host().Images(ImageListId::ILstLettresInactif), button->Tag % kSpentTileTag);
}

// Plays one letter and carries its outcome through to the record, the score, the buttons and the
// board.
void PnlVixoMots::ImgVixoMotsLettre(PictureControl* sender) {
  if (sender->Tag >= kSpentTileTag) {
    // A played letter changes nothing; while the word is in play it still
    // marks the game as under way.
    if (game_.Entry().reveal == kVixoMotsPlaying) Host().SetGameInProgress(true);
    return;
  }
  Host().SetGameInProgress(true);
  LblVixoMotsErr->clear();
  const char letter = static_cast<char>('A' + sender->Tag);
  const VixoMotsPlay play = game_.PlayLetter(std::string(1, letter));
  // The letter joins played_ and wrong_ before RecordPlayed runs; otherwise the last letter would
  // be absent from the record, and a word won with its first letter would not be recorded at all.
  played_ += letter;
  if (play.outcome == VixoMotsOutcome::Wrong || play.outcome == VixoMotsOutcome::Lost) wrong_ += letter;
  if (play.outcome == VixoMotsOutcome::Won || play.outcome == VixoMotsOutcome::Lost) RecordPlayed(true, play.pointsWon);
  if (play.outcome == VixoMotsOutcome::Wrong || play.outcome == VixoMotsOutcome::Lost) {
    LblVixoMotsErr->setText(QStringLiteral("%1 : Lettre incorrecte").arg(QChar(letter)));
  }
  if (play.outcome == VixoMotsOutcome::Won) Host().AddPoints(kGame, play.pointsWon);
  if (play.outcome == VixoMotsOutcome::Won || play.outcome == VixoMotsOutcome::Lost) {
    for (PictureControl* button : VixoMotsLetterButtons) RetireLetter(button);
    Host().SetGameInProgress(false);  // the word is over: nothing left to abandon
  }
  RetireLetter(sender);
  ShowVixoMotsBoard();
  Host().ShowCredit(game_.Stake());
}

// Redraws everything from a fresh board, so it can be called after any change without knowing what
// changed.
void PnlVixoMots::ShowVixoMotsBoard() {
  const VixoMotsBoard board = game_.Board();
  ExplicationMot->setText(FromText1252(board.explanation));
  if (board.revealed) {
    for (PictureControl* tile : VixoMotsSlots) tile->hide();
    LblVixoMotsTrouve->setText(FromText1252(board.word));
    // With no word to reveal, the label stays hidden along with the tiles.
    LblVixoMotsTrouve->setVisible(!board.word.empty());
    return;
  }
  LblVixoMotsTrouve->hide();
  const ImageList& tiles = Host().Images(ImageListId::ILstLettresMinuscules);
  for (int k = 0; k < kVixoMotsTiles; ++k) {
    PictureControl* slot = VixoMotsSlots[size_t(k)];
    const VixoMotsTile& tile = board.tiles[size_t(k)];
    switch (tile.kind) {
      // This continue belongs to the for loop, so it skips the show() that follows the switch.
      case VixoMotsTileKind::None: slot->hide(); continue;
      case VixoMotsTileKind::Hidden:
        ShowImageFromList(slot, tiles, kHiddenTile);
        slot->setAccessibleName(QStringLiteral("Lettre cachée"));
        break;
      case VixoMotsTileKind::Letter:
        // The list is indexed from A: 'C' gives image 2, and the star comes right after Z at 26.
        ShowImageFromList(slot, tiles, tile.ch - 'A');
        slot->setAccessibleName(QStringLiteral("Lettre %1").arg(QChar(u'A' + (tile.ch - 'A'))));
        break;
      case VixoMotsTileKind::Character:
        // A space leaves a gap between words; a hyphen or an apostrophe is shown.
        if (tile.ch == ' ') {
          slot->hide();
          continue;
        }
        // The lambda keeps its own copy of the text, so it does not depend on board, which is gone
        // once this method returns.
        slot->SetPicture([text = FromText1252(std::string(1, tile.ch))](double ratio) {
          return art::SmallTile(text, ratio);
        });
        slot->setAccessibleName(FromText1252(std::string(1, tile.ch)));
        break;
    }
    slot->show();
  }
}

}  // namespace wl
