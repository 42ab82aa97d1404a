// The VixoMots game: a word drawn from "PENDU\PENDU.DAT" is shown as a row of
// hidden tiles above a short explanation; the player plays letters, each
// letter of the word is uncovered wherever it stands, and each wrong letter
// costs points from a stake of 400. Ten wrong letters lose the word.
//
// The entry is read from the Pendu set (layout in dict/numberedsets_layout.h):
// its first record (a word line whatever its type letter), the 'Q' records
// after it (10 word lines in all at most), then at most 2 'C' records. Every
// record of an entry carries the entry's number; a record of another entry
// ends it.
//
// A VixoMotsGame holds one entry and the stake played on it, as the panel
// shows them. Text is Windows-1252.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "dict/settext.h"

namespace wl {

struct NumberedDataSet;
class RandomGenerator;

constexpr int kVixoMotsMaxWordLines = 10;
constexpr int kVixoMotsMaxExplanations = kVixoMotsMaxExplanationLines;
constexpr int kVixoMotsTiles = kVixoMotsMaxWordLetters;
constexpr int kVixoMotsStake = 400;
constexpr int kVixoMotsMaxWrong = 10;
// Draws tried before VixoMotsGame::PickEntry gives up on a set whose entries
// cannot be shown (see PickEntry).
constexpr int kVixoMotsMaxDraws = 200;

// The points lost for the 1st to the 10th wrong letter; they add up to the stake.
constexpr std::array<int, kVixoMotsMaxWrong> kVixoMotsPenalties = {100, 100, 50, 25, 25, 20, 20, 20, 20, 20};

// Reveal state: playing, word shown in full (won or lost), last letter just found.
enum VixoMotsReveal : int { kVixoMotsPlaying = 0, kVixoMotsShown = 1, kVixoMotsJustFound = 2 };

using VixoMotsText = char[kSetTextLength + 1];

// An entry as a game holds it. Each word line is kept as read (descrambled,
// converted), folded (accents removed, A-Z upper case) and masked (every A-Z
// of the folded line replaced by '*'); all three are zero-terminated and hold
// the text up to the record's first zero byte.
struct VixoMotsEntry {
  VixoMotsText read[kVixoMotsMaxWordLines];
  VixoMotsText folded[kVixoMotsMaxWordLines];
  VixoMotsText masked[kVixoMotsMaxWordLines];
  int wordLineCount = 0;
  VixoMotsText explanations[kVixoMotsMaxExplanations];
  int explanationCount = 0;
  int hiddenLetters = 0;           // '*' left over all masked lines
  char played[26];                 // 'A'..'Z'; a played letter's cell holds ' '
  int reveal = kVixoMotsPlaying;
  std::int32_t number = 0;         // the entry's number as its records carry it, 0 when none
};

enum class VixoMotsOutcome {
  Ignored,  // not a letter, already played, or the game is over: nothing changed
  Wrong,    // a penalty was taken; the word goes on
  Found,    // letters were uncovered; the word goes on
  Won,      // the last letter was found: pointsWon is the stake
  Lost,     // the tenth wrong letter: the stake is 0
};

struct VixoMotsPlay {
  VixoMotsOutcome outcome = VixoMotsOutcome::Ignored;
  int pointsWon = 0;  // to add to the VixoMots score and the grand total
};

// ---------------------------------------------------------------------------
// The board the panel draws.

enum class VixoMotsTileKind { None, Hidden, Letter, Character };

struct VixoMotsTile {
  VixoMotsTileKind kind = VixoMotsTileKind::None;  // None: the tile is hidden
  char ch = 0;  // Letter: 'A'..'Z'; Character: the character (space, hyphen, apostrophe, ...)
};

struct VixoMotsBoard {
  bool revealed = false;     // the word in full replaces the tiles
  std::string word;          // revealed: the word as read, accents included
  std::array<VixoMotsTile, kVixoMotsTiles> tiles{};  // not revealed: tile 1 at index 0
  std::string explanation;   // each explanation line preceded by one space
};

// ---------------------------------------------------------------------------
// One game: the entry in play, the points at stake and the wrong letters. The
// game reads the Pendu set and draws from the generator it is given; both
// must outlive it. Several games may share one set and one generator: each
// keeps its own entry and stake.

// How a word went, for the result line a player shares (UTF-8), telling
// nothing of the word: "mot trouvé, 2 erreurs", "mot non trouvé, 7 erreurs".
std::string VixoMotsShareDetail(bool found, int wrongLetters);

// A word to play that comes from elsewhere than the set (a player's word
// list): the word and its hint, Windows-1252.
struct VixoMotsItem {
  std::string word;
  std::string hint;
};

// Why word cannot be played on the tiles: "trop long (17 cases au plus)",
// "aucune lettre à trouver" (UTF-8); empty when it can.
std::string VixoMotsItemRefusal(const std::string& word);

class VixoMotsGame {
 public:
  VixoMotsGame(NumberedDataSet& words, RandomGenerator& random);

  // Starts a game: stake 400, no wrong letter, a new entry drawn. Returns what
  // PickEntry returns.
  int NewGame();
  // The same, drawing from random rather than from the game's generator: the
  // day's challenge draws from DailyGenerator(day, "VixoMots")
  // (dict/random.h), so that every player gets the same word that day.
  int NewGame(RandomGenerator& random);

  // Starts a game on item rather than on an entry of the set: stake 400, no
  // wrong letter, the word as the one word line, the hint cut at spaces into
  // the explanation lines (a hint longer than they hold ends with "…"). The
  // word is played, scored and shown as an entry of the set would be. Returns
  // 1; 0 when VixoMotsItemRefusal refuses the word (the entry is then empty and
  // shown, as when PickEntry finds nothing).
  int NewGame(const VixoMotsItem& item);

  // Draws an entry of the set and loads it. Entries that cannot be played are
  // drawn again, kVixoMotsMaxDraws times at most: an entry without a letter to
  // find, or whose word (the word lines trimmed and joined by one space, see
  // Word) is longer than the 17 tiles. Returns the word-line count (1 to 10)
  // and fills explanationCount; 0 when the set is not open or no playable
  // entry was found (the entry is then empty, and its reveal state
  // kVixoMotsShown so that no letter can be played).
  int PickEntry(int& explanationCount);
  int PickEntry(int& explanationCount, RandomGenerator& random);

  // Loads the entry whose first record is recordNumber in the set, as drawn;
  // the played letters are all cleared, the stake is left as it is. Returns
  // the word-line count, 0 when the first record cannot be read.
  int LoadEntry(std::int32_t recordNumber, int& explanationCount);

  // The entry in play.
  const VixoMotsEntry& Entry() const { return entry_; }

  // True when the loaded entry holds a letter to find and its word fits the tiles.
  bool EntryPlayable() const;

  // Word line i: masked while playing, as read once the reveal state is not
  // kVixoMotsPlaying; empty for i outside 0 to count - 1.
  std::string Line(int i) const;

  // Explanation line i without leading and trailing blanks; empty outside 0
  // to count - 1.
  std::string Explanation(int i) const;

  // The word the board shows: every word line (Line) without leading and
  // trailing blanks, joined by one space, so that every letter to find has
  // its tile.
  std::string Word() const;

  // Plays letter, a text of one Windows-1252 character, compared folded (é is
  // E), on the entry alone: the stake does not change. -3 the text is not
  // exactly one letter; -2 the letter was already played; -1 the word does
  // not hold it; 0 it uncovered at least one letter; 1 it uncovered the last
  // hidden letter (the reveal state becomes kVixoMotsJustFound).
  int GuessLetter(std::string_view letter);

  // Shows the word in full: the reveal state becomes kVixoMotsShown.
  void Reveal();

  // Plays letter (a text of one character) in the game: guesses it, takes the
  // next penalty on a wrong letter, and reveals the word when it is won or
  // lost. A letter already played, or any letter once the word is shown,
  // changes nothing.
  VixoMotsPlay PlayLetter(std::string_view letter);

  // The points the word is worth now, and the wrong letters played.
  int Stake() const { return stake_; }
  int WrongLetters() const { return wrongLetters_; }

  // The board of the entry in play. The word is centred on the 17 tiles: with
  // n characters, the tiles before index (17 - n) / 2 and after the word show
  // nothing.
  VixoMotsBoard Board() const;

 private:
  NumberedDataSet& words_;
  RandomGenerator& random_;
  VixoMotsEntry entry_{};
  int stake_ = kVixoMotsStake;
  int wrongLetters_ = 0;
};

}  // namespace wl
