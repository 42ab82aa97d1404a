#include "ruvizoru/draw.h"

#include <gtest/gtest.h>

#include <string>

#include "dict/random.h"
#include "ruvizoru/ruvizoru_game.h"

namespace wl {
namespace {

int Vowels(const std::string& draw) {
  int n = 0;
  for (char c : draw) n += std::string("AEIOU").find(c) != std::string::npos;
  return n;
}

TEST(Draw, CumulativeTableAndLookups) {
  BuildDrawTable();
  EXPECT_EQ(CumulativeWeights()[0], 244);
  EXPECT_EQ(CumulativeWeights()[4], 957);
  EXPECT_EQ(CumulativeWeights()[25], 3000);
  struct Case { int r; char letter; };
  for (Case c : {Case{0, 'A'}, Case{244, 'A'}, Case{245, 'B'}, Case{957, 'E'}, Case{958, 'F'},
                 Case{2996, 'Y'}, Case{2997, 'Z'}, Case{2999, 'Z'}}) {
    EXPECT_EQ(LetterForValue(c.r), c.letter) << c.r;
  }
}

TEST(Draw, EveryDrawHasFourOrFiveVowelsAndResetsTheGame) {
  BuildDrawTable();
  RandomGenerator random(12345);
  int withRepeats = 0;
  int vowelHistogram[11] = {};
  for (int i = 0; i < 20000; ++i) {
    MaxiGame().GivenCount = 3;
    MaxiGame().SolutionsShown = true;
    const std::string draw = NewDraw(random);
    ASSERT_EQ(draw.size(), 10u);
    EXPECT_EQ(std::string(MaxiGame().DrawnLetters), draw);
    EXPECT_EQ(MaxiGame().GivenCount, 0);
    EXPECT_FALSE(MaxiGame().SolutionsShown);
    for (char c : draw) ASSERT_TRUE(c >= 'A' && c <= 'Z');
    ++vowelHistogram[Vowels(draw)];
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
  BuildDrawTable();
  RandomGenerator random(99);
  int counts[26] = {};
  constexpr int kDraws = 30000;
  for (int i = 0; i < kDraws; ++i) {
    for (char c : NewDraw(random)) ++counts[c - 'A'];
  }
  // E is the most frequent letter; W, K and Z are rare (weights 1, 4, 4).
  for (int i = 0; i < 26; ++i) {
    if (i != 'E' - 'A') {
      EXPECT_LT(counts[i], counts['E' - 'A']);
    }
  }
  EXPECT_LT(counts['W' - 'A'], kDraws / 100);
  EXPECT_GT(counts['Z' - 'A'], 0);
}

}  // namespace
}  // namespace wl
