/*
 * Turns random numbers into ten letters: each number, reduced below 3000, is looked up in the
 * cumulative weights, and DrawLetters keeps or throws back the letter according to the vowels and
 * consonants already held.
 */
#include "ruvizoru/draw.h"

#include "dict/random.h"

namespace wl {
namespace {

constexpr std::array<std::int16_t, 26> kLetterWeights = {244, 48, 118, 67, 480, 36, 57, 48, 263, 5,  4,  141, 90,
                                                         211, 183, 81, 20, 223, 280, 205, 130, 31, 1, 11, 19, 4};

constexpr std::array<std::int16_t, 26> Accumulated(const std::array<std::int16_t, 26>& weights) {
  std::array<std::int16_t, 26> sums{};
  std::int16_t sum = 0;
  // The addition is done in int, hence the cast; the sum stops at 3000, well within 16 bits.
  for (size_t i = 0; i < weights.size(); ++i) sums[i] = sum = static_cast<std::int16_t>(sum + weights[i]);
  return sums;
}

constexpr std::array<std::int16_t, 26> kCumulativeWeights = Accumulated(kLetterWeights);
static_assert(kCumulativeWeights[25] == kDrawTotal, "the letter weights add up to the draw's total");

bool IsVowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U'; }

}  // namespace

const std::array<std::int16_t, 26>& CumulativeWeights() { return kCumulativeWeights; }

char LetterForValue(int r) {
  int i = 0;
  while (i < 25 && kCumulativeWeights[size_t(i)] < r) ++i;
  return static_cast<char>('A' + i);
}

std::string DrawLetters(RandomGenerator& random) {
  std::string letters;
  int vowels = 0, consonants = 0;
  for (int drawn = 0; drawn < kDrawnLetterCount;) {
    const char letter = LetterForValue(random.Next() % kDrawTotal);
    // Places left after this letter. The two tests below amount to refusing a sixth vowel and a
    // seventh consonant; both limits cannot be reached within ten letters, so some letter is still
    // accepted.
    const int left = kDrawnLetterCount - drawn - 1;
    const bool vowel = IsVowel(letter);
    if (!vowel && vowels + left <= 3) continue;     // too few places left for 4 vowels
    if (vowel && consonants + left <= 4) continue;  // too few places left for 5 consonants
    (vowel ? vowels : consonants)++;
    letters += letter;
    ++drawn;
  }
  return letters;
}

}  // namespace wl
