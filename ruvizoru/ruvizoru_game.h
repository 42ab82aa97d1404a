// One game of RuviZoru: the ten letters drawn, the words the player gave (at
// most a hundred), whether the solutions were shown, and the judge of a
// proposal. Text is Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dict/random.h"
#include "platform/status.h"
#include "ruvizoru/draw.h"
#include "search/anagram.h"

namespace wl {

constexpr int kMaxGivenWords = 100;
// Words of fewer letters are refused; ten is the whole draw.
constexpr int kMinWordLength = 3;

// A word the player gave, as proposed, and its Numot.
struct GivenWord {
  std::string word;
  std::string numot;
};

enum ProposalResult : int {
  kAccepted = 0,
  kAlreadyGiven = -1,
  kWrongLetters = -2,
  kNotAWord = -3,
  kTooShort = -4,
  kGameClosed = -5,  // after the joker, or once the 100 slots are full
};

// The game keeps the dictionary that judges the words and the generator that
// draws the letters by reference for its whole life; games on the same
// dictionary and generator are independent of each other (a search moves the
// dictionary's cursor: one game searches at a time). Before the first game
// there are no letters and no proposal is accepted.
class RuviZoruGame {
 public:
  RuviZoruGame(AnagramIndex& dictionary, RandomGenerator& random);
  RuviZoruGame(const RuviZoruGame&) = delete;
  RuviZoruGame& operator=(const RuviZoruGame&) = delete;

  // Starts a new game on ten letters drawn with the generator (DrawLetters):
  // no word given, the solutions hidden. Returns the letters.
  std::string NewDraw();

  // Starts a new game, as NewDraw does, on the letters given rather than
  // drawn (a known draw to replay). Anything but ten letters 'A'-'Z' is
  // refused with an error, and the game is left as it was.
  Status StartOn(std::string_view letters);

  // The ten letters 'A'-'Z' of the game; empty before the first game.
  const std::string& DrawnLetters() const { return drawn_; }

  // The words accepted in this game, oldest first.
  const std::vector<GivenWord>& GivenWords() const { return given_; }

  // The joker: the solutions are shown and no proposal is accepted until the
  // next game.
  void ShowSolutions() { solutionsShown_ = true; }
  bool SolutionsShown() const { return solutionsShown_; }

  // Judges a proposal against the draw, the words given and the dictionary; an
  // accepted word is stored as proposed with its Numot.
  [[nodiscard]] ProposalResult ProposeWord(std::string_view text);

  // The Numot of the i-th newest word given (0 the newest); empty for -1 or an
  // index without a word.
  std::string GivenWordNumot(int index) const;

  // The words of length L that the ten letters of the draw make, in the
  // dictionary's order (AnagramIndex::SearchWordsFromLetters).
  void SearchWordsFromDraw(int length, const WordSink& sink);

  // Points of an accepted word of length characters (3 to 10); 0 otherwise.
  static std::int32_t Points(int length);

  // For tests: keeps the count oldest words given, or adds blank words up to
  // count (0 to 100), as if that many had been accepted.
  void TEST_SetGivenCount(int count);

 private:
  AnagramIndex& dictionary_;
  RandomGenerator& random_;
  std::string drawn_;
  std::vector<GivenWord> given_;
  bool solutionsShown_ = false;
};

}  // namespace wl
