// The state and the judge of the RuviZoru game in progress: the ten letters
// drawn, the words the player gave (at most a hundred), whether the solutions
// were shown, and the points a word earns by its length. Text is
// Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "search/anagram.h"

namespace wl {

constexpr int kMaxGivenWords = 100;
// Words of fewer letters are refused; ten is the whole draw.
constexpr int kMinWordLength = 3;
constexpr int kDrawnLetterCount = 10;

struct GivenWord {
  char word[26];   // as the player proposed it, zero-terminated
  char numot[6];   // zero-terminated
};
struct MaxiGameState {
  char DrawnLetters[kDrawnLetterCount + 1];  // ten letters 'A'-'Z' and a terminator
  GivenWord GivenWords[kMaxGivenWords];
  std::int16_t GivenCount;
  bool SolutionsShown;
};
MaxiGameState& MaxiGame();

enum ProposalResult : int {
  kAccepted = 0,
  kAlreadyGiven = -1,
  kWrongLetters = -2,
  kNotAWord = -3,
  kTooShort = -4,
  kGameClosed = -5,  // after the joker, or once the 100 slots are full
};

// Judges a proposal against the draw, the words given and the dictionary; an
// accepted word is stored as proposed with its Numot.
[[nodiscard]] ProposalResult ProposeWord(AnagramIndex& dictionary, std::string_view text);

// The Numot of the i-th newest word given (0 the newest); empty for -1 or an
// index without a word.
std::string GivenWordNumot(int index);

// The words of length L that the ten letters of the current draw make.
void SearchWordsFromDraw(AnagramIndex& dictionary, int length, const WordSink& sink);

// Points of an accepted word of length characters (3 to 10); 0 otherwise.
std::int32_t MaxiPoints(int length);

}  // namespace wl
