/*
 * Checks the letter draw at three levels: the cumulative table and its lookups, exact draws for
 * fixed seeds, and properties measured over thousands of draws. The middle test also drives
 * RuviZoruGame, since a new draw must clear the words given and the solutions shown.
 */
#include "ruvizoru/draw.h"

#include <gtest/gtest.h>

#include <string>

#include "dict/random.h"
#include "ruvizoru/ruvizoru_game.h"
#include "search/anagram.h"

namespace wl {
namespace {

int Vowels(const std::string& draw) {
  int n = 0;
  for (char c : draw) n += std::string("AEIOU").find(c) != std::string::npos;
  return n;
}

TEST(Draw, CumulativeTableAndLookups) {
  EXPECT_EQ(CumulativeWeights()[0], 244);
  EXPECT_EQ(CumulativeWeights()[4], 957);
  EXPECT_EQ(CumulativeWeights()[25], 3000);
  struct Case { int r; char letter; };
  // Pairs on both sides of a limit: 244 is the last value for A and 245 the first for B.
  for (Case c : {Case{0, 'A'}, Case{244, 'A'}, Case{245, 'B'}, Case{957, 'E'}, Case{958, 'F'},
                 Case{2996, 'Y'}, Case{2997, 'Z'}, Case{2999, 'Z'}}) {
    EXPECT_EQ(LetterForValue(c.r), c.letter) << c.r;
  }
}

// A seed gives the same draws from one version of the program to the next:
// replays of a seeded run depend on it.
TEST(Draw, ASeedGivesTheSameDraw) {
  struct Case { std::uint32_t seed; const char* draw; };
  // Letters thrown back use up random numbers too, so a change to the refusal rule alters these
  // strings as much as a change to the weights.
  for (Case c : {Case{1, "UPHNTABAUA"}, Case{42, "EPSRPNIVEA"}, Case{1000, "OEEDUENRRB"},
                 Case{4294967295u, "REAOLLFMRI"}}) {
    RandomGenerator random(c.seed);
    EXPECT_EQ(DrawLetters(random), c.draw) << c.seed;
  }
}

TEST(Draw, EveryDrawHasFourOrFiveVowelsAndResetsTheGame) {
  RandomGenerator random(12345);
  AnagramIndex dictionary;  // never opened: a draw does not read it
  RuviZoruGame game(dictionary, random);
  int withRepeats = 0;
  int vowelHistogram[11] = {};
  for (int i = 0; i < 20000; ++i) {
    // Puts the game in a used state before each draw, so that the checks below see a real reset.
    game.TEST_SetGivenCount(3);
    game.ShowSolutions();
    const std::string draw = game.NewDraw();
    ASSERT_EQ(draw.size(), 10u);
    EXPECT_EQ(game.DrawnLetters(), draw);
    EXPECT_EQ(game.GivenWords().size(), 0u);
    EXPECT_FALSE(game.SolutionsShown());
    for (char c : draw) ASSERT_TRUE(c >= 'A' && c <= 'Z');
    ++vowelHistogram[Vowels(draw)];
    // A letter whose first and last positions differ occurs more than once.
    for (char c : draw) withRepeats += draw.find(c) != draw.rfind(c);
  }
  for (int v = 0; v <= 10; ++v) {
    if (v != 4 && v != 5) {
      EXPECT_EQ(vowelHistogram[v], 0) << v << " vowels";
    }
  }
  EXPECT_GT(vowelHistogram[4], 0);
  EXPECT_GT(vowelHistogram[5], 0);
  EXPECT_GT(withRepeats, 0) << "a letter may be drawn more than once";
}

TEST(Draw, LetterFrequenciesFollowTheWeights) {
  RandomGenerator random(99);
  int counts[26] = {};
  constexpr int kDraws = 30000;
  for (int i = 0; i < kDraws; ++i) {
    for (char c : DrawLetters(random)) ++counts[c - 'A'];
  }
  // E is the most frequent letter; W, K and Z are rare (weights 1, 4, 4).
  for (int i = 0; i < 26; ++i) {
    if (i != 'E' - 'A') {
      EXPECT_LT(counts[i], counts['E' - 'A']);
    }
  }
  // The limit is 300 among 300,000 letters; a weight of 1 in 3000 leads to about 100.
  EXPECT_LT(counts['W' - 'A'], kDraws / 100);
  EXPECT_GT(counts['Z' - 'A'], 0);
}

}  // namespace
}  // namespace wl
