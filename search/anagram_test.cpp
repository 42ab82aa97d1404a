/*
 * Checks the letter-count keys of words, the enumeration of the choices that a set of letters
 * allows, and the dictionary searches that rest on both. The first tests need no files: Hex and
 * Letters turn a key into readable text, so a failure shows which count is off. The tests on
 * WordEngineTest run against an opened dictionary of fixture words. There the search by letters is
 * compared with two slower ways to the same answer: a scan of the word list, which checks the
 * content, and a lookup of each choice in the index, which also checks the order.
 */
#include "search/anagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>

#include "dict/datafolder.h"
#include "dict/indexbinding.h"
#include "dict/textnorm.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "tests/support/installation.h"
#include "tests/support/openeddictionary.h"

namespace wl {
namespace {

// Two digits a byte with a blank between, so the first n bytes take 3n - 1 characters; the prefix
// test below cuts the text by that rule. A cell holds a blank, two digits and the ending zero.
std::string Hex(const AnagramKey& key) {
  std::string out;
  char cell[4];
  for (std::uint8_t b : key) {
    std::snprintf(cell, sizeof cell, out.empty() ? "%02x" : " %02x", b);
    out += cell;
  }
  return out;
}

// Rebuilds the letters in alphabetical order from their counts. Byte 0 is the length; each later
// byte counts two letters, the first in its low half and the second in its high half. m and n are
// letters 12 and 13, so both fall in byte 7, and 11 there means one of each.
std::string Letters(const AnagramKey& key) {
  std::string out;
  for (int i = 0; i < 26; ++i) {
    const int count = (key[1 + i / 2] >> (i % 2 ? 4 : 0)) & 15;
    out.append(static_cast<size_t>(count), static_cast<char>('a' + i));
  }
  return out;
}

TEST(AnagramKey, CountsFoldedLetters) {
  struct Case { std::string word; std::string folded; const char* key; };
  const Case cases[] = {
      {"maison", "maison", "06 01 00 00 00 01 00 11 01 00 01 00 00 00"},
      {"aimons", "aimons", "06 01 00 00 00 01 00 11 01 00 01 00 00 00"},
      {"chien", "chien", "05 00 01 01 10 01 00 10 00 00 00 00 00 00"},
      {"\xe9t\xe9", "ete", "03 00 00 02 00 00 00 00 00 00 10 00 00 00"},
      {"porte-cl\xe9", "porte-cle", "09 00 01 02 00 00 10 00 11 10 10 00 00 00"},
  };
  // Each case is copied because MakeAnagramKey folds the word it is given in place, which the
  // second check confirms. The length byte counts the hyphen too: porte-clé has 09 there, though
  // only eight letters are counted.
  for (Case c : cases) {
    EXPECT_EQ(Hex(MakeAnagramKey(c.word)), c.key) << c.folded;
    EXPECT_EQ(c.word, c.folded);
  }
  // The length is 21, hex 15. The count of a stops at 15, the low f of 1f, and the 1 in the high
  // half is the b; a carry out of the low half would change the count of b.
  std::string many(20, 'a');
  many += 'b';
  EXPECT_EQ(Hex(MakeAnagramKey(many)), "15 1f 00 00 00 00 00 00 00 00 00 00 00 00")
      << "a count above 15 stays in its half byte";
}

std::vector<std::string> Choices(std::string_view letters, int length) {
  std::vector<std::string> out;
  // Choices are stored as they are visited, so the callers check order and repeats as well as
  // content.
  EnumerateLetterChoices(letters, length, [&](const AnagramKey& key) {
    EXPECT_EQ(key[0], length);
    out.push_back(Letters(key));
    return true;
  });
  return out;
}

TEST(LetterChoices, EachChoiceOnceInAlphabeticalOrder) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Choices("aabc", 2), (V{"aa", "ab", "ac", "bc"}));
  EXPECT_EQ(Choices("aaa", 2), (V{"aa"}));
  EXPECT_EQ(Choices("CBA", 3), (V{"abc"})) << "capitals count as small letters";
  EXPECT_EQ(Choices("abc", 4), V{});
  EXPECT_EQ(Choices("abc", 0), V{});
  EXPECT_EQ(Choices("", 1), V{});
  EXPECT_EQ(Choices("ab-1", 2), (V{"ab"})) << "other characters are not letters of the set";
  // Leaving out one letter of 26 gives 26 choices; taking 3 of 26 gives 26 x 25 x 24 / 6 = 2600.
  EXPECT_EQ(Choices("abcdefghijklmnopqrstuvwxyz", 25).size(), 26u);
  EXPECT_EQ(Choices("abcdefghijklmnopqrstuvwxyz", 3).size(), 2600u);
  // Twenty a and one b: at most 15 a are used, and the count never spills
  // into the b half of the byte.
  EXPECT_EQ(Choices(std::string(20, 'a') + "b", 16), (V{std::string(15, 'a') + "b"}));
  // With a held at 15 and no other letter to add, a length of 16 cannot be reached.
  EXPECT_EQ(Choices(std::string(20, 'a'), 16), V{});
}

TEST(LetterChoices, APrefixTestSkipsTheChoicesBeginningAsItRefuses) {
  // Refuses every partial choice holding exactly one a; a complete choice is
  // always visited, and the others keep their order.
  std::vector<std::string> tested, visited;
  EnumerateLetterChoices(
      "aabc", 2,
      [&](const AnagramKey& key) {
        visited.push_back(Letters(key));
        return true;
      },
      [&](const AnagramKey& key, int fixedBytes) {
        // Only the first fixedBytes bytes are settled when the test is asked, so only their text
        // is recorded: 2 bytes give 5 characters, as in "02 01".
        tested.push_back(Hex(key).substr(0, static_cast<size_t>(fixedBytes) * 3 - 1));
        // Byte 1 holds both a and b, so its count of a is judged only once fixedBytes reaches 2.
        // One a without b reads 01 and is refused, which drops ac; ab is already complete when its
        // b is taken, so it is visited untested.
        return !(fixedBytes >= 2 && (key[1] & 15) == 1);
      });
  EXPECT_EQ(visited, (std::vector<std::string>{"aa", "ab", "bc"}));
  EXPECT_EQ(tested, (std::vector<std::string>{"02", "02 01", "02", "02 10"})) << "the length, then a and b, fixed";
}

using WordEngineTest = test::OpenedDictionaryTest;

TEST_F(WordEngineTest, FindsWordsWhateverTheirAccents) {
  std::string numot;
  // The result is 0 for a word found and 1 for a word not found. A Numot is text of five
  // characters, filled with blanks on the left, and is compared with those blanks.
  EXPECT_EQ(dictionary.FindWordNumot("maison", numot), 0);
  EXPECT_EQ(numot, "    1");
  EXPECT_EQ(dictionary.FindWordNumot("ete", numot), 0);
  EXPECT_EQ(numot, "    7");
  EXPECT_EQ(dictionary.FindWordNumot("ECRAN", numot), 0) << "écran";
  EXPECT_EQ(dictionary.FindWordNumot("maisons", numot), 1);
  EXPECT_EQ(dictionary.FindWordNumot("xyz", numot), 1);
}

// The form typed wins over the words that differ from it only by accents;
// ligatures and typographic apostrophes typed or pasted are read as the
// dictionary spells them.
TEST_F(WordEngineTest, TheFormTypedWinsThenItsUnaccentedEquivalents) {
  const std::vector<DictionaryWord> words = test::FixtureWords();
  // Takes the Numot of the first fixture word with exactly these bytes, accents included. A
  // misspelt expectation gives "absent", which equals no Numot, so it fails instead of passing
  // unnoticed.
  auto numotOf = [&](const char* utf8) {
    const std::string word = Utf8ToCp1252(utf8);
    for (const DictionaryWord& w : words) {
      if (w.word == word) return w.numot;
    }
    return std::string("absent");
  };
  struct Case { const char* typed; const char* expected; };
  const Case cases[] = {{"tache", "tache"}, {"tâche", "tâche"}, {"TACHE", "tache"}, {"mur", "mur"},
                        {"mûr", "mûr"}, {"côte", "côte"}, {"cote", "cote"}, {"  mur ", "mur"},
                        {"œil", "oeil"}, {"ŒIL", "oeil"}, {"oeil", "oeil"}, {"ete", "été"}, {"tâché", "tâche"}};
  for (const Case& c : cases) {
    std::string numot;
    EXPECT_EQ(dictionary.FindWordNumot(Utf8ToCp1252(c.typed), numot), 0) << c.typed;
    EXPECT_EQ(numot, numotOf(c.expected)) << c.typed;
    // The list of meanings must open with the very entry that the single lookup chose, so that
    // both agree on which spelling wins.
    const std::vector<WordMeaning> meanings = dictionary.WordMeanings(Utf8ToCp1252(c.typed));
    ASSERT_FALSE(meanings.empty()) << c.typed;
    EXPECT_EQ(meanings.front().numot, numotOf(c.expected)) << c.typed;
  }
  EXPECT_EQ(dictionary.WordMeanings("cote").size(), 2u) << "both spellings are still listed";
  EXPECT_EQ(TypedForm(Utf8ToCp1252(" l’œuf ")), "l'oeuf");
  EXPECT_EQ(TypedForm(Utf8ToCp1252("Æ")), "AE");
  EXPECT_EQ(TypedForm("   "), "");
}

TEST_F(WordEngineTest, SearchAgreesWithAScanOfTheWordList) {
  const std::vector<DictionaryWord> words = test::FixtureWords();
  struct Case { const char* letters; int length; };
  const Case cases[] = {{"maisonelan", 6}, {"maisonelan", 4}, {"maisonelan", 3}, {"aimera", 5},
                        {"ecranrancegd", 5}, {"tiraitre", 3}, {"abcdefghijklmnopqrstuvwxyz", 5},
                        {"ssseeiaabrl", 6}, {"niche", 5}, {"zzz", 3}};
  for (const Case& c : cases) {
    // Multisets leave the order aside but keep repeats, so an entry given twice by the search
    // fails the comparison.
    std::multiset<std::pair<std::string, std::string>> expected, found;
    for (const DictionaryWord& w : words) {
      std::string f = w.word;
      LowerCaseLatin1(f.data());
      FoldText(f.data(), static_cast<int>(f.size()));
      if (static_cast<int>(f.size()) != c.length) continue;
      std::string pool = c.letters;
      bool fits = true;
      // Each letter used is taken out of the pool, so a word with two s needs two in the draw. A
      // character outside a to z, such as a hyphen, rules the word out.
      for (char ch : f) {
        const size_t at = pool.find(ch);
        if (ch < 'a' || ch > 'z' || at == std::string::npos) {
          fits = false;
          break;
        }
        pool.erase(at, 1);
      }
      if (fits && f.size() == w.word.size()) expected.insert({w.word, w.numot});
    }
    dictionary.SearchWordsFromLetters(c.letters, c.length, [&](std::string_view word, std::string_view numot) {
      found.insert({std::string(word), std::string(numot)});
      return SearchAnswer::Continue;
    });
    EXPECT_EQ(found, expected) << c.letters << " " << c.length;
  }
}

// Every choice of letters looked up in turn, with no skipping: the words in
// the order the search must give them.
std::vector<std::string> EveryChoiceLookedUp(const std::string& path, std::string_view letters, int length) {
  std::vector<std::string> words;
  IdxIndexHandle index{};
  EXPECT_EQ(Idx().IdxOpenIndex(path.c_str(), &index, kAnagramEntryLength, 0), 1);
  EnumerateLetterChoices(letters, length, [&](const AnagramKey& key) {
    IdxKeyEntry e{};
    // Only the letter counts are set; the rest of the key stays zero, so the seek asks for the
    // lowest key with these letters. The loop then walks the neighbours until the counts differ,
    // which gathers all anagrams and homographs of one choice.
    std::memcpy(e.bytes + kIdxKeyOffset, key.data(), key.size());
    for (int r = Idx().IdxSeekKey(&index, &e); r == 1 && std::memcmp(e.bytes + kIdxKeyOffset, key.data(), key.size()) == 0;
         r = Idx().IdxNextKey(&index, &e)) {
      words.push_back(std::string(reinterpret_cast<const char*>(e.bytes + kIdxKeyOffset + kNumotOffset), kNumotLength));
    }
    return true;
  });
  Idx().IdxCloseIndex(&index);
  return words;
}

TEST_F(WordEngineTest, SkippingAbsentBeginningsKeepsTheWordsAndTheirOrder) {
  const char* draws[] = {"abcdefghijklmnopqrstuvwxyz", "maisonelan", "ecranrancegd", "ssseeiaabrl",
                         "eeeeeeeeeeeeeeeeeessst", "tirebouchonnerait", "niche", "zzz", "aimera"};
  for (const char* letters : draws) {
    // Lengths beyond the draw are included on purpose: 4 letters from zzz must give nothing by
    // either way.
    for (int length = 1; length <= 12; ++length) {
      std::vector<std::string> found;
      dictionary.SearchWordsFromLetters(letters, length, [&](std::string_view, std::string_view numot) {
        found.emplace_back(numot);
        return SearchAnswer::Continue;
      });
      // Lists are compared, not sets: skipping may save lookups but must not move, lose or repeat
      // a word.
      EXPECT_EQ(found, EveryChoiceLookedUp(install.Path("VUVERURE/VUVERURE.IND"), letters, length)) << letters << " " << length;
      EXPECT_TRUE(dictionary.Failure().ok());
    }
  }
}

TEST_F(WordEngineTest, HomographsComeOncePerMeaningAndAStopEndsTheSearch) {
  std::vector<std::string> numots;
  dictionary.SearchWordsFromLetters("niche", 5, [&](std::string_view word, std::string_view numot) {
    if (word == "niche") numots.emplace_back(numot);
    return SearchAnswer::Continue;
  });
  EXPECT_EQ(numots, (std::vector<std::string>{"    4", "    5"}));
  // One call shows that Stop took effect at once; 0 would mean that the fixture had no word of
  // four letters to offer.
  int calls = 0;
  dictionary.SearchWordsFromLetters("abcdefghijklmnopqrstuvwxyz", 4, [&](std::string_view, std::string_view) {
    ++calls;
    return SearchAnswer::Stop;
  });
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace wl
