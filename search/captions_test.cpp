/*
 * Checks that the comparison of captions gives French order and that sorting by key gives the same
 * order.
 */
#include "search/captions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace wl {
namespace {

TEST(Captions, FrenchOrder) {
  // Windows-1252: é E9, è E8, É C9, œ 9C, Œ 8C.
  std::vector<std::string> words = {"zoo", "\xe9l\xe8ve", "Elan", "\xe9lan", "elan", "\x9cuvre", "ours",
                                    "\xc9lan", "ecole", "abc"};
  std::sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
    return CompareCaptions(a, b) < 0;
  });
  // The four spellings of elan share their letters, so accents decide first and case second: Elan
  // comes before élan. œuvre is read as oeuvre, hence before ours.
  const std::vector<std::string> expected = {"abc", "ecole", "elan", "Elan", "\xe9lan", "\xc9lan",
                                             "\xe9l\xe8ve", "\x9cuvre", "ours", "zoo"};
  EXPECT_EQ(words, expected);
  EXPECT_EQ(CompareCaptions("abc", "abc"), 0);
  // Sorting by CaptionSortKey gives the same order, prefixes included.
  words.insert(words.end(), {"ab", "él", "elans", "Ab", "ab-c", "æon", "aeon"});
  // Copied before the second sort, so both start from the same unsorted list. No word is repeated,
  // so only one order is right.
  std::vector<std::string> byKey = words;
  std::sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
    return CompareCaptions(a, b) < 0;
  });
  std::sort(byKey.begin(), byKey.end(), [](const std::string& a, const std::string& b) {
    return CaptionSortKey(a) < CaptionSortKey(b);
  });
  EXPECT_EQ(byKey, words);
}

}  // namespace
}  // namespace wl
