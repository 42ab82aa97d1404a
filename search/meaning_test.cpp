/*
 * Checks the searches by meaning from filing to ranking. The MeaningSearch fixture writes a small
 * dictionary, opens the three sources that a search reads and compares results as one line of
 * UTF-8 words, so order is checked along with content. Clues, patterns, filters and English words
 * are tried through it, and the filter is also tested against the fixture's own labels. The last
 * tests need less: headings and keys are checked without files, and a missing index must give its
 * message.
 */
#include "search/meaning.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "dict/datafolder.h"
#include "dict/definitions.h"
#include "platform/cp1252.h"
#include "tests/support/installation.h"

namespace wl {
namespace {

// Joins the lemmas with blanks in the order given; an empty result is an empty string, which the
// cases use for "nothing found".
std::string Words(const std::vector<WordMeaning>& found) {
  std::string out;
  for (const WordMeaning& m : found) out += (out.empty() ? "" : " ") + Cp1252ToUtf8(m.word);
  return out;
}

class MeaningSearch : public ::testing::Test {
 protected:
  // The files must be written before the sources open them. A source that fails to open ends the
  // set-up there, so no test body runs on a half-opened fixture.
  void SetUp() override {
    install_.WriteMeaningDictionary();
    ASSERT_TRUE(anagrams_.Open(folder_).ok());
    ASSERT_TRUE(definitions_.Open(folder_).ok());
    ASSERT_TRUE(meanings_.Open(folder_).ok());
  }
  // Takes UTF-8 and converts it, since the search works on Windows-1252. Each call also checks
  // that no failure was reported, so an empty result means no match and not an unread file.
  std::string Search(std::vector<const char*> clues, WordFilter filter = {}, const char* pattern = "", int length = 0) {
    MeaningRequest request;
    for (const char* c : clues) request.clues.push_back(Utf8ToCp1252(c));
    request.pattern = Utf8ToCp1252(pattern);
    request.length = length;
    request.filter = filter;
    Status failure;
    const std::vector<WordMeaning> found = SearchByMeaning(sources_, request, failure);
    EXPECT_TRUE(failure.ok()) << failure.message();
    return Words(found);
  }
  std::string English(const char* word, WordFilter filter = {}) {
    Status failure;
    const std::vector<WordMeaning> found = SearchEnglish(sources_, Utf8ToCp1252(word), filter, failure);
    EXPECT_TRUE(failure.ok()) << failure.message();
    return Words(found);
  }
  // The order of these members matters: folder_ is built from install_, and sources_ refers to the
  // three stores above it. Destruction runs the other way, so the meaning index is closed before
  // install_ goes.
  test::Installation install_;
  DataFolder folder_{install_.folder()};
  AnagramIndex anagrams_;
  DefinitionStore definitions_;
  MeaningIndex meanings_;
  MeaningSources sources_{anagrams_, definitions_, meanings_};
};

// The fixture's ties: poney lists cheval and petit; canasson, étalon,
// jument, poulain list cheval first; bidet lists it in its second sense.
TEST_F(MeaningSearch, RanksByCluesTiedThenBySenseThenAlphabet) {
  // For petit and cheval, poney leads because it alone ties both clues; the rest tie one and are
  // ordered by rank, bidet last. Neither clue appears in its own results, although petit and
  // cheval can be found through other words.
  struct Case { std::vector<const char*> clues; const char* expected; };
  const Case cases[] = {
      {{"petit", "cheval"}, "poney canasson \xc3\xa9talon jument poulain menu minuscule bidet"},
      {{"cheval"}, "canasson \xc3\xa9talon jument poney poulain bidet"},
      {{"chevaux"}, "canasson \xc3\xa9talon jument poney poulain bidet"},  // a form stands for its lemma
      {{"CHEVAL"}, "canasson \xc3\xa9talon jument poney poulain bidet"},
      {{"petit"}, "menu minuscule poney"},
      {{"petite"}, "menu minuscule poney"},
      {{"jeune"}, "petit poulain"},
      {{"horse"}, "cheval poney"},  // English: a translation, then a word of one
      {{"small", "horse"}, "poney cheval menu petit"},
      {{"rongeur"}, "souris"},
      {{"girafe"}, ""},
      {{"zzzz", "cheval"}, "canasson \xc3\xa9talon jument poney poulain bidet"},
      // At the same rank, a tie that goes both ways first: bourricot lists équidé, not baudet.
      {{"bourricot"}, "\xc3\xa9quid\xc3\xa9 baudet"},
      // Through petit's English (little), baudet ("little donkey") ties both clues.
      {{"petit", "bourricot"}, "baudet \xc3\xa9quid\xc3\xa9 menu minuscule poney"},
      // The clues as one phrase tie the entry that lists it whole.
      {{"little", "donkey"}, "baudet bourricot petit"},
  };
  for (const Case& c : cases) EXPECT_EQ(Search(c.clues), c.expected) << c.clues.front();
}

TEST_F(MeaningSearch, KeepsTheLengthPatternAndFilterAsked) {
  // étalon counts as 6 letters, its accented one included; poney and bidet have 5, poulain 7 and
  // canasson 8.
  EXPECT_EQ(Search({"cheval"}, {}, "", 6), "\xc3\xa9talon jument");
  EXPECT_EQ(Search({"cheval"}, {}, "?o*"), "poney poulain");
  EXPECT_EQ(Search({"cheval"}, {}, "p????"), "poney");
  // A star needs at least one letter, so jument and bidet, which end in t, fail "*t*" and pass
  // "*t" on the next line.
  EXPECT_EQ(Search({"cheval"}, {}, "*t*"), "\xc3\xa9talon");  // the pattern folds accents
  EXPECT_EQ(Search({"cheval"}, {}, "*t"), "jument bidet");
  // The filter's fields are categories, genders and lemmas only, where 0 asks for nothing.
  EXPECT_EQ(Search({"cheval"}, {kCategoryNom, kGenderFeminin, false}), "jument");
  // petit is an adjective too but is a clue, so it stays out; poney and the other horses are
  // refused as nouns.
  EXPECT_EQ(Search({"petit", "cheval"}, {kCategoryAdjectif, 0, false}), "menu minuscule");
  EXPECT_EQ(Search({"petit", "cheval"}, {kCategoryVerbe, 0, false}), "");
}

// Rank decides before the alphabet here: small is a whole translation of menu and petit but only
// one word of poney's "small horse", so poney comes last. "to eat" and "eat" fold to the same
// phrase, and an empty phrase finds nothing.
TEST_F(MeaningSearch, EnglishGivesTheFrenchInTheOrderOfTheirTranslations) {
  struct Case { const char* english; const char* expected; };
  const Case cases[] = {
      {"nag", "canasson bidet"},   // first translation of canasson, second of bidet
      {"small", "menu petit poney"},  // then a word of "small horse"
      {"SMALL", "menu petit poney"},
      {"to eat", "manger"}, {"eat", "manger"}, {"horse", "cheval poney"}, {"student", "\xc3\xa9l\xc3\xa8ve"},
      {"small horse", "poney"}, {"giraffe", ""}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(English(c.english), c.expected) << c.english;
  // menu is only an adjective and drops out; the order of the others does not change.
  EXPECT_EQ(English("small", {kCategoryNom, 0, false}), "petit poney");  // petit is an adjective and a noun
}

// Each word of the fixture against its definition: category, gender, lemma.
TEST_F(MeaningSearch, FiltersFollowTheDefinitions) {
  struct Label { unsigned categories, genders; };
  // Written by hand and apart from the code that reads headings, so that the two can disagree. A
  // fixture word with a category not listed here makes labels.at throw.
  const std::map<std::string, Label> labels = {
      {"nom masculin", {kCategoryNom, kGenderMasculin}},
      {"nom f\xc3\xa9minin", {kCategoryNom, kGenderFeminin}},
      {"nom masculin et f\xc3\xa9minin", {kCategoryNom, kGenderMasculin | kGenderFeminin}},
      {"adjectif et nom", {kCategoryAdjectif | kCategoryNom, 0}},
      {"adjectif", {kCategoryAdjectif, 0}},
      {"verbe du 1er groupe", {kCategoryVerbe, 0}},
      {"adverbe", {kCategoryAdverbe, 0}},
  };
  const WordFilter filters[] = {
      {kCategoryNom, 0, false},    {kCategoryVerbe, 0, false}, {kCategoryAdjectif, 0, false},
      {kCategoryAdverbe, 0, false}, {kCategoryOther, 0, false}, {0, kGenderMasculin, false},
      {0, kGenderFeminin, false},  {0, 0, true},               {kCategoryNom, kGenderFeminin, true},
      {kCategoryAdjectif | kCategoryAdverbe, 0, true},
  };
  WordFactsReader reader(definitions_);
  int kept = 0;
  for (const WordFilter& f : filters) {
    for (const test::MeaningFixtureWord& w : test::MeaningFixture()) {
      const Label label = labels.at(w.category);
      // One shared bit is enough and a zero mask accepts all: "adjectif et nom" passes a filter
      // for either category. Its genders are 0, so any gender filter refuses it.
      const bool expected = (f.categories == 0 || (label.categories & f.categories) != 0) &&
                            (f.genders == 0 || (label.genders & f.genders) != 0) && (!f.lemmasOnly || w.lemma);
      EXPECT_EQ(reader.Accepts(f, w.word, w.numot), expected) << Cp1252ToUtf8(w.word) << " " << f.categories << " "
                                                               << f.genders << " " << f.lemmasOnly;
      kept += expected;
    }
  }
  // Guards against a run in which nearly everything is refused on both sides and the comparisons
  // prove little.
  EXPECT_GT(kept, 20);
  // The same through a search's sink: the anagrams of "mange" that are verbs.
  std::set<std::string> verbs;
  // Collects what passes the filter. The set is not cleared between the two searches; the first
  // must leave it empty, so the second starts afresh.
  const auto collect = [&](std::string_view w, std::string_view) {
    verbs.insert(Cp1252ToUtf8(w));
    return SearchAnswer::Continue;
  };
  // With lemmas only, the filter wraps the sink and holds back both words; the next search drops
  // that demand and lets them through.
  anagrams_.SearchWordsFromLetters("mange", 5, reader.Filtered({kCategoryVerbe, 0, true}, collect));
  EXPECT_TRUE(verbs.empty());  // mange and mangé are forms of manger
  anagrams_.SearchWordsFromLetters("mange", 5, reader.Filtered({kCategoryVerbe, 0, false}, collect));
  EXPECT_EQ(verbs, (std::set<std::string>{"mange", "mang\xc3\xa9"}));
}

// The lemma is cut from the front of the heading and what follows decides. Where two categories
// are named the first is the main one, as for rouge, and a heading without a known label falls to
// "other".
TEST(WordFacts, ReadsTheHeading) {
  struct Case { const char* lemma; const char* heading; const char* category; unsigned genders; };
  const Case cases[] = {
      {"livre", "livre, nom masculin", "nom", kGenderMasculin},
      {"livre", "livre, nom f\xe9minin", "nom", kGenderFeminin},
      {"lent", "lent, adjectif", "adjectif", 0},
      {"rouge", "rouge, adjectif et nom", "adjectif", 0},
      {"aller", "aller, verbe du 3e groupe", "verbe", 0},
      {"ici", "ici, locution adverbiale", "adverbe", 0},
      {"et", "et, conjonction de coordination", "other", 0},
      {"zzyzx", "zzyzx", "other", 0},
      {"paris", "Paris, nom propre", "other", 0},  // a heading that does not begin with the lemma says nothing
  };
  for (const Case& c : cases) {
    const WordFacts facts = FactsOfHeading(c.lemma, c.heading);
    // CategoryName is compared as text, so a failure prints the name and not a bit value.
    EXPECT_STREQ(CategoryName(facts.mainCategory), c.category) << c.heading;
    EXPECT_EQ(facts.genders, c.genders) << c.heading;
  }
}

// Counts the keys filed: one for a single word, three for a phrase of two words. The long phrase
// has 20 + 1 + 20 = 41 characters, over the field's 30, so only its two words are filed.
TEST(MeaningKeys, FilePhrasesAndTheirWords) {
  EXPECT_EQ(MeaningPhrase(kEnglishTie, "  To  Eat "), "eat");
  EXPECT_EQ(MeaningPhrase(kSynonymTie, "\xc9talon"), "etalon");
  EXPECT_EQ(MeaningKeys(kSynonymTie, "cheval", 3, "   12").size(), 1u);
  EXPECT_EQ(MeaningKeys(kEnglishTie, "small horse", 1, "   12").size(), 3u);
  EXPECT_EQ(MeaningKeys(kEnglishTie, std::string(20, 'a') + " " + std::string(20, 'b'), 1, "   12").size(), 2u);  // too long as a whole
  EXPECT_EQ(ParagraphPhrases("Synonymes : a, b c ,d"), (std::vector<std::string>{"a", "b c", "d"}));
}

TEST(MeaningIndexOpen, SaysWhatIsMissing) {
  test::Installation install;
  install.WriteDictionary(test::FixtureWords());
  // Only the meaning index is taken away, so the failure must come from opening it and not from a
  // missing folder.
  std::filesystem::remove(install.Path("DEF/DEF_SENS.IND"));
  DataFolder folder{install.folder()};
  MeaningIndex index;
  const Status s = index.Open(folder);
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.message().find("Recherche par le sens impossible"), std::string::npos) << s.message();
  // A lookup after a failed Open gives an empty list, so a caller need not test IsOpen first.
  EXPECT_TRUE(index.Ties(kSynonymTie, "cheval").empty());
}

}  // namespace
}  // namespace wl
