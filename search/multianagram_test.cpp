/*
 * Checks the search in several words against a plain enumeration of the fixture's words. The
 * fixture writes a dictionary into a test installation, opens the index on it and keeps in words_
 * the spellings the search may use. BruteForce tries each pair or triple of them, and Joined gives
 * both sides the same text for the same words, so that the two sets can be compared. Other tests
 * cover the limit, the accept function and requests that give nothing.
 */
#include "search/multianagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "dict/datafolder.h"
#include "dict/textnorm.h"
#include "search/captions.h"
#include "tests/support/installation.h"

namespace wl {
namespace {

// Sorting first makes the text independent of the order of the words, so one multiset gives one
// string.
std::string Joined(std::vector<std::string> words) {
  std::sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) { return CompareCaptions(a, b) < 0; });
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

std::string Sorted(std::string letters) {
  std::sort(letters.begin(), letters.end());
  return letters;
}

// Every multiset of count words of the list, each at least minLength long,
// whose folded letters are exactly letters.
std::set<std::string> BruteForce(const std::vector<std::string>& words, const std::string& letters, int count,
                                 int minLength) {
  std::set<std::string> found;
  const std::string wanted = Sorted(letters);
  std::vector<std::string> folded;
  for (const std::string& w : words) folded.push_back(FoldedLower(w));
  // Compares sorted letters, so the picks fit only if together they use each wanted letter exactly
  // as often as it occurs.
  auto fits = [&](const std::vector<size_t>& picks) {
    std::string all;
    for (size_t p : picks) {
      if (folded[p].size() < size_t(minLength)) return false;
      all += folded[p];
    }
    return Sorted(all) == wanted;
  };
  // With i <= j <= k a word may be picked again, while the same picks in another order are not
  // tried. Three words make the cost cubic in the size of the list, so the fixture must stay
  // small.
  for (size_t i = 0; i < words.size(); ++i) {
    for (size_t j = i; j < words.size(); ++j) {
      if (count == 2) {
        if (fits({i, j})) found.insert(Joined({words[i], words[j]}));
        continue;
      }
      for (size_t k = j; k < words.size(); ++k) {
        if (fits({i, j, k})) found.insert(Joined({words[i], words[j], words[k]}));
      }
    }
  }
  return found;
}

class MultiWordAnagrams : public ::testing::Test {
 protected:
  void SetUp() override {
    install_.WriteDictionary(test::FixtureWords());
    ASSERT_TRUE(index_.Open(folder_).ok());
    // The words an anagram can give: written once, letters only.
    std::set<std::string> seen;
    // Spellings that fold to something other than a to z are left out, and a spelling under
    // several Numots is kept once, as the search does.
    for (const DictionaryWord& w : test::FixtureWords()) {
      const std::string folded = FoldedLower(w.word);
      if (std::all_of(folded.begin(), folded.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
          seen.insert(w.word).second) {
        words_.push_back(w.word);
      }
    }
  }
  // The order of these members matters: folder_ is built from install_, and index_ is opened on
  // folder_, so each is destroyed before what it was made from.
  test::Installation install_;
  DataFolder folder_{install_.folder()};
  AnagramIndex index_;
  std::vector<std::string> words_;
};

TEST_F(MultiWordAnagrams, SameCombinationsAsBruteForceEachOnceInOrder) {
  struct Case { const char* letters; int words; int minLength; };
  // Some cases sit on an edge: ameameame in 3 words of at least 3 leaves 9 - 2 * 3 = 3 letters as
  // the longest word, so the same group can be needed three times, and the alphabet has the full
  // 26 letters.
  const Case cases[] = {
      {"chienniche", 2, 1}, {"maisonchien", 2, 1}, {"ramesamis", 2, 1}, {"ramesamis", 2, 4}, {"tirerite", 2, 3},
      {"celuiciel", 2, 1}, {"lentetente", 2, 2}, {"mairamesel", 3, 2}, {"ameamiamis", 3, 1}, {"tirritnul", 3, 3},
      {"ameameame", 3, 3}, {"zzzz", 2, 1}, {"abcdefghijklmnopqrstuvwxyz", 2, 1}, {"salleaimerlune", 3, 3},
  };
  for (const Case& c : cases) {
    const MultiWordResult result = SearchMultiWordAnagrams(index_, {c.letters, c.words, c.minLength, 100000});
    ASSERT_TRUE(index_.Failure().ok());
    EXPECT_FALSE(result.limitReached) << c.letters;
    std::vector<std::string> listed;
    for (const WordCombination& combination : result.combinations) {
      ASSERT_EQ(combination.words.size(), size_t(c.words));
      std::vector<std::string> words;
      for (const WordMeaning& w : combination.words) words.push_back(w.word);
      EXPECT_TRUE(std::is_sorted(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
        return CompareCaptions(a, b) < 0;
      })) << Joined(words);
      listed.push_back(Joined(words));
    }
    // The set drops repeats, so a smaller size than the list's shows a combination given twice,
    // which the comparison with BruteForce alone would hide.
    const std::set<std::string> once(listed.begin(), listed.end());
    EXPECT_EQ(once.size(), listed.size()) << c.letters << ": a combination listed twice";
    EXPECT_EQ(once, BruteForce(words_, c.letters, c.words, c.minLength)) << c.letters << " " << c.words;
    std::vector<std::vector<std::string>> keys;
    for (const WordCombination& combination : result.combinations) {
      keys.emplace_back();
      for (const WordMeaning& w : combination.words) keys.back().push_back(CaptionSortKey(w.word));
    }
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << c.letters;
  }
}

TEST_F(MultiWordAnagrams, StopsAtTheLimitAndSaysSo) {
  const MultiWordResult all = SearchMultiWordAnagrams(index_, {"ramesamis", 2, 1, 100000});
  // More than 3 are needed here, or the limit of 3 below would not be exceeded and limitReached
  // would rightly stay false.
  ASSERT_GT(all.combinations.size(), 3u);
  const MultiWordResult some = SearchMultiWordAnagrams(index_, {"ramesamis", 2, 1, 3});
  EXPECT_TRUE(some.limitReached);
  EXPECT_EQ(some.combinations.size(), 3u);
  // A limit equal to the number of combinations cuts nothing, so the flag must stay down.
  const MultiWordResult exact = SearchMultiWordAnagrams(index_, {"ramesamis", 2, 1, all.combinations.size()});
  EXPECT_FALSE(exact.limitReached);
}

TEST_F(MultiWordAnagrams, KeepsOnlyTheWordsAccepted) {
  const auto withoutMais = [](const WordMeaning& w) { return w.word != "mais"; };
  const MultiWordResult result = SearchMultiWordAnagrams(index_, {"ramesmais", 2, 1, 1000}, withoutMais);
  // Without this an empty result would pass, as the loop would check nothing.
  ASSERT_FALSE(result.combinations.empty());
  for (const WordCombination& c : result.combinations) {
    for (const WordMeaning& w : c.words) EXPECT_NE(w.word, "mais");
  }
}

TEST_F(MultiWordAnagrams, RefusesWhatItCannotSplit) {
  EXPECT_TRUE(SearchMultiWordAnagrams(index_, {"chienniche", 4, 1, 100}).combinations.empty());
  // Two words of at least 6 need 12 letters and chienniche has 10: the longest word allowed is 10
  // - 6 = 4, below the minimum.
  EXPECT_TRUE(SearchMultiWordAnagrams(index_, {"chienniche", 2, 6, 100}).combinations.empty());
}

}  // namespace
}  // namespace wl
