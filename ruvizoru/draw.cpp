#include "ruvizoru/draw.h"

#include <cstring>

#include "dict/random.h"
#include "ruvizoru/ruvizoru_game.h"

namespace wl {
namespace {

constexpr std::array<std::int16_t, 26> kLetterWeights = {244, 48, 118, 67, 480, 36, 57, 48, 263, 5,  4,  141, 90,
                                                         211, 183, 81, 20, 223, 280, 205, 130, 31, 1, 11, 19, 4};

std::array<std::int16_t, 26> cumulative{};

bool IsVowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

}  // namespace

void BuildDrawTable() {
  cumulative.fill(0);
  cumulative[0] = kLetterWeights[0];
  for (int i = 1; i < 26; ++i) cumulative[i] = static_cast<std::int16_t>(cumulative[i - 1] + kLetterWeights[i]);
}

const std::array<std::int16_t, 26>& CumulativeWeights() { return cumulative; }

char LetterForValue(int r) {
  int i = 0;
  while (i < 25 && cumulative[i] < r) ++i;
  return static_cast<char>('A' + i);
}

std::string NewDraw(RandomGenerator& random) {
  if (cumulative[25] != kDrawTotal) BuildDrawTable();
  MaxiGameState& game = MaxiGame();
  game.GivenCount = 0;
  game.SolutionsShown = false;
  std::memset(game.DrawnLetters, 0, sizeof game.DrawnLetters);
  int vowels = 0, consonants = 0, drawn = 0;
  while (drawn < 10) {
    const char letter = LetterForValue(random.Next() % kDrawTotal);
    const int left = 10 - drawn - 1;
    const bool vowel = IsVowel(letter);
    if (!vowel && vowels + left <= 3) continue;     // too few places left for 4 vowels
    if (vowel && consonants + left <= 4) continue;  // too few places left for 5 consonants
    (vowel ? vowels : consonants)++;
    game.DrawnLetters[drawn++] = letter;
  }
  return std::string(game.DrawnLetters, 10);
}

}  // namespace wl
