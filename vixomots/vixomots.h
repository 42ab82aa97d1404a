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
// The state is one process-wide entry and game, as the panel shows them.
// Text is Windows-1252.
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
// Draws tried before PickVixoMotsEntry gives up on a set whose entries cannot
// be shown (see PickVixoMotsEntry).
constexpr int kVixoMotsMaxDraws = 200;

// The points lost for the 1st to the 10th wrong letter; they add up to the stake.
constexpr std::array<int, kVixoMotsMaxWrong> kVixoMotsPenalties = {100, 100, 50, 25, 25, 20, 20, 20, 20, 20};

// Reveal state: playing, word shown in full (won or lost), last letter just found.
enum VixoMotsReveal : int { kVixoMotsPlaying = 0, kVixoMotsShown = 1, kVixoMotsJustFound = 2 };

using VixoMotsText = char[kSetTextLength + 1];

// The entry in play. Each word line is kept as read (descrambled, converted),
// folded (accents removed, A-Z upper case) and masked (every A-Z of the
// folded line replaced by '*'); all three are zero-terminated and hold the
// text up to the record's first zero byte.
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
};

const VixoMotsEntry& CurrentVixoMotsEntry();

// Draws an entry of the Pendu set and loads it. Entries that cannot be played
// are drawn again, kVixoMotsMaxDraws times at most: an entry without a letter
// to find, or whose word (the word lines trimmed and joined by one space, see
// VixoMotsWord) is longer than the 17 tiles. Returns the word-line count (1 to
// 10) and fills explanationCount; 0 when the set is not open or no playable
// entry was found (the entry is then empty, and its reveal state
// kVixoMotsShown so that no letter can be played).
int PickVixoMotsEntry(NumberedDataSet& set, RandomGenerator& random, int& explanationCount);

// Loads the entry whose first record is recordNumber in set, as drawn; the
// played letters are all cleared. Returns the word-line count, 0 when the
// first record cannot be read.
int LoadVixoMotsEntry(NumberedDataSet& set, std::int32_t recordNumber, int& explanationCount);

// True when the loaded entry holds a letter to find and its word fits the tiles.
bool VixoMotsEntryPlayable();

// Word line i: masked while playing, as read once the reveal state is not
// kVixoMotsPlaying; empty for i outside 0 to count - 1.
std::string VixoMotsLine(int i);

// Explanation line i without leading and trailing blanks; empty outside 0 to
// count - 1.
std::string VixoMotsExplanation(int i);

// The word the board shows: every word line (VixoMotsLine) without leading
// and trailing blanks, joined by one space, so that every letter to find has
// its tile.
std::string VixoMotsWord();

// Plays letter, a text of one Windows-1252 character, compared folded (é is E).
// -3 the text is not exactly one letter; -2 the letter was already played;
// -1 the word does not hold it; 0 it uncovered at least one letter; 1 it
// uncovered the last hidden letter (the reveal state becomes
// kVixoMotsJustFound).
int GuessVixoMotsLetter(std::string_view letter);

// Shows the word in full: the reveal state becomes kVixoMotsShown.
void RevealVixoMots();

// ---------------------------------------------------------------------------
// The game around the entry: the points at stake and the wrong letters.

struct VixoMotsGame {
  int stake = kVixoMotsStake;  // points the word is worth now
  int wrongLetters = 0;
};

const VixoMotsGame& CurrentVixoMotsGame();

// Starts a game: stake 400, no wrong letter, a new entry drawn. Returns what
// PickVixoMotsEntry returns.
int NewVixoMotsGame(NumberedDataSet& set, RandomGenerator& random);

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

// Plays letter (a text of one character) in the game in play: guesses it,
// takes the next penalty on a wrong letter, and reveals the word when it is
// won or lost. A letter already played, or any letter once the word is shown,
// changes nothing.
VixoMotsPlay PlayVixoMotsLetter(std::string_view letter);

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

// The board of the entry in play. The word is centred on the 17 tiles: with n
// characters, the tiles before index (17 - n) / 2 and after the word show
// nothing.
VixoMotsBoard CurrentVixoMotsBoard();

}  // namespace wl
