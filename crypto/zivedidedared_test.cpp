/*
 * Plays quotations through QuotationGame and compares masking, pair proposals, jokers, credit and
 * loading with results worked out by hand. One fixture builds records in memory and hands them to
 * LoadQuotation through a reader, so its set stays closed. The other writes a set of one quotation
 * to disk, opens it and goes through NewQuotation, which brings in the draw and the credit. State
 * carries over from one call to the next inside a test, so the order of the proposals matters. Two
 * separate tests cover the daily draw and the shared result line.
 */
#include "crypto/zivedidedared.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dict/datasets.h"
#include "dict/random.h"
#include "tests/support/installation.h"
#include "writers/numberedsets.h"

namespace wl {
namespace {

// One record of "Crypto2\Crypto2.DAT" as the setup program writes it; text is
// Windows-1252.
std::string Record(char type, const std::string& text) {
  // The record starts with a number right-aligned on five characters, then the type, a space and
  // the text. Records made here carry number 1 throughout: the in-memory tests tell entries apart
  // by position.
  std::string record = std::string("    1") + type + ' ' + TextField(text, '\0');
  // Reader copies kLength bytes out of this string whatever the text's length, so the string must
  // be filled up to that size.
  record.resize(LinesRecord::kLength, '\0');
  return record;
}

// Records in memory, numbered from 1; a read past the end fails.
struct Book {
  std::vector<std::string> records;

  // The lambda keeps a pointer to this Book, so the Book must outlive the reader. Records replaced
  // later are what the next read sees.
  QuoteRecordReader Reader() const {
    return [this](std::int32_t n, unsigned char* record) {
      // A result other than 1 is a failed read, and record is then left untouched. With two
      // records, n = 2 copies index 1 and n = 3 gives -2.
      if (n < 1 || n > std::int32_t(records.size())) return -2;
      std::memcpy(record, records[size_t(n - 1)].data(), LinesRecord::kLength);
      return 1;
    };
  }
};

// A game on quotations held in memory: its data set is never opened, and
// nothing is drawn.
class Zivedidedared : public ::testing::Test {
 protected:
  // Loads a quotation of these lines and author lines, at a fresh credit.
  void Play(const std::vector<std::string>& lines, const std::vector<std::string>& authors = {"Proverbe"}) {
    // The Book ends with this function. Tests can go on reading the texts because a Quotation
    // holds its lines in its own arrays. The load does not touch the credit: it stands at 2000
    // because each test gets a new fixture, hence a new game.
    Book book;
    for (const std::string& line : lines) book.records.push_back(Record('Q', line));
    for (const std::string& author : authors) book.records.push_back(Record('C', author));
    // LoadQuotation stops at 10 lines, so this equality holds for up to 10 quotation lines. A
    // failure here leaves Play but not the test that called it.
    ASSERT_EQ(game_.LoadQuotation(1, book.Reader()), int(lines.size()));
  }

  // The game keeps references to the set and the generator, so both are declared before it: they
  // are built first and destroyed last.
  NumberedDataSet set_;
  RandomGenerator random_;
  QuotationGame game_{set_, random_};
};

// Seventeen letters get hidden: 2 + 2 + 5 + 4 + 4, with Y and A standing alone. OU occurs twice,
// in POUR and in TOUT, which the pair tests rely on.
const std::string kTout = "Il y a un temps pour tout";

TEST_F(Zivedidedared, MasksEveryLetterButTheWordsOfOneLetter) {
  struct Case {
    std::string line, shown;
    int hidden;
  };
  // At 39 characters the text fills its field, so its end has to be found by length. The lone Y in
  // last place has no character after it to mark the end of the word.
  const std::string thirtyNine = "Ni trop de fleurs ni trop peu de vert y";  // ends on a lone letter, no terminator
  ASSERT_EQ(thirtyNine.size(), 39u);
  // An apostrophe ends a word, so the L of L'amour is a word of one letter and stays visible. A
  // small à folds to A and is shown as such, while a capital À is neither folded nor hidden.
  // Digits and punctuation pass through: "vaincre sans péril, 2 fois" hides 7 + 4 + 5 + 4 = 20.
  const std::vector<Case> cases = {
      {kTout, "** Y A ** ***** **** ****", 17},
      {"L'amour", "L'*****", 5},
      {"Il faut partir \xe0", "** **** ****** A", 12},
      {"\xe9t\xe9 comme hiver", "*** ***** *****", 13},
      {"Va, je ne te hais point.", "**, ** ** ** **** *****.", 17},
      {"\xc0 vaincre sans p\xe9ril, 2 fois", "\xc0 ******* **** *****, 2 ****", 20},
      {"y", "Y", 0},
      {thirtyNine, "** **** ** ****** ** **** *** ** **** Y", 29},
  };
  for (const Case& c : cases) {
    Play({c.line});
    EXPECT_EQ(game_.QuoteLineText(0), c.shown) << c.line;
    EXPECT_EQ(game_.Current().hiddenCount, c.hidden) << c.line;
    // The line "y" has no star from the start, yet its state is QuotePlaying: loading does not
    // solve a quotation, a proposal that uncovers the last stars does.
    EXPECT_EQ(game_.Current().quoteState, QuoteState::QuotePlaying);
  }
}

TEST_F(Zivedidedared, SolutionLinesAreFoldedCapitals) {
  // The text is "Été à l'île". The first É keeps its accent because capitals are not folded, while
  // é, à and î become E, A and I. QuoteLines must keep the bytes as read, since the solved text is
  // shown from them.
  Play({"\xc9t\xe9 \xe0 l'\xeele"});
  EXPECT_STREQ(game_.Current().SolutionLines[0], "\xc9TE A L'ILE");
  EXPECT_STREQ(game_.Current().QuoteLines[0], "\xc9t\xe9 \xe0 l'\xeele");
}

TEST_F(Zivedidedared, PairsUncoverEveryPlaceAtOnce) {
  Play({kTout});
  // Two places of two letters are uncovered in one call, so the count goes from 17 to 13. The
  // three proposals that follow get negative results and must leave it there.
  EXPECT_EQ(game_.ProposePair("ou"), PairUncovers);
  EXPECT_EQ(game_.QuoteLineText(0), "** Y A ** ***** *OU* *OU*");
  EXPECT_EQ(game_.Current().hiddenCount, 13);
  EXPECT_EQ(game_.ProposePair("OU"), PairAlreadyShown);
  EXPECT_EQ(game_.ProposePair("ZZ"), PairAbsent);
  EXPECT_EQ(game_.ProposePair("o"), PairNotTwoLetters);
  EXPECT_EQ(game_.Current().hiddenCount, 13);
}

TEST_F(Zivedidedared, PairsCompareAnyNeighboursButNeverSpanTwoLines) {
  // The first line ends in A and the second begins with B, so a search running across lines would
  // find AB.
  Play({"Tout va", "bien, merci"});
  EXPECT_EQ(game_.ProposePair("AB"), PairAbsent) << "the end of a line and the start of the next";
  EXPECT_EQ(game_.ProposePair(", "), PairAlreadyShown) << "neither character was hidden";
  // One star in the pair is enough for PairUncovers: the comma was visible, the N was not. Once N
  // is shown, the same proposal has nothing left to uncover.
  EXPECT_EQ(game_.ProposePair("N,"), PairUncovers);
  EXPECT_EQ(game_.QuoteLineText(1), "***N, *****");
  EXPECT_EQ(game_.ProposePair("N,"), PairAlreadyShown);
}

TEST_F(Zivedidedared, ProposalsAreFoldedButAccentedCapitalsAreNot) {
  Play({"Vivre et laisser vivre"});
  EXPECT_EQ(game_.ProposePair("\xe9t"), PairUncovers);
  EXPECT_EQ(game_.QuoteLineText(0), "***** ET ******* *****");
  // ER does stand in LAISSER, so PairAbsent here shows that the capital É was not turned into E.
  EXPECT_EQ(game_.ProposePair("\xc9R"), PairAbsent);
  EXPECT_EQ(game_.ProposePair("vI"), PairUncovers);
  EXPECT_EQ(game_.QuoteLineText(0), "VI*** ET ******* VI***");
}

TEST_F(Zivedidedared, OnlyTheLastStarsComplete) {
  Play({"Tout va"});
  // TO and UT take four of the six stars, leaving VA as the pair that completes.
  for (const char* pair : {"TO", "UT"}) EXPECT_EQ(game_.ProposePair(pair), PairUncovers) << pair;
  EXPECT_EQ(game_.ProposePair("VA"), PairCompletes);
  EXPECT_EQ(game_.Current().quoteState, QuoteState::QuoteSolved);
  EXPECT_EQ(game_.QuoteLineText(0), "Tout va") << "shown as written, in its own case";
  // Completion depends on this call uncovering the last stars, not on the count being 0, so
  // repeating the final pair cannot complete again.
  EXPECT_EQ(game_.ProposePair("VA"), PairAlreadyShown) << "never completes twice";
  EXPECT_EQ(game_.ProposePair("ZZ"), PairAbsent);
}

TEST_F(Zivedidedared, JokerTakesTheFirstTwoAdjacentStars) {
  // Both words of the first line have one letter and hide nothing, so the joker has to move on to
  // the second line.
  Play({"A b", "un peu"});
  EXPECT_EQ(game_.JokerPair(), PairUncovers);
  EXPECT_EQ(game_.QuoteLineText(1), "UN ***");
  EXPECT_EQ(game_.ProposePair("PE"), PairUncovers);
  EXPECT_EQ(game_.QuoteLineText(1), "UN PE*");
  // The remaining star is the U of PEU. A joker needs two stars side by side and cannot reach it,
  // but typing EU still would.
  EXPECT_EQ(game_.JokerPair(), NoHiddenPair) << "a star between uncovered letters";
  EXPECT_EQ(game_.Current().hiddenCount, 1);
}

TEST_F(Zivedidedared, LayoutPutsABlankLineBeforeTheAuthor) {
  struct Case {
    int lines, authors;
    std::vector<std::string> expected;
  };
  // The nine positions are filled in order. Six lines, a blank and two authors make exactly 9;
  // seven lines leave no room for the blank, so the authors follow directly. With ten lines
  // loaded, q7 to q9 are not shown.
  const std::vector<Case> cases = {
      {3, 2, {"q0", "q1", "q2", "", "C0", "C1", "", "", ""}},
      {6, 2, {"q0", "q1", "q2", "q3", "q4", "q5", "", "C0", "C1"}},
      {7, 2, {"q0", "q1", "q2", "q3", "q4", "q5", "q6", "C0", "C1"}},
      {10, 1, {"q0", "q1", "q2", "q3", "q4", "q5", "q6", "C0", ""}},
      {1, 0, {"q0", "", "", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines, authors;
    for (int i = 0; i < c.lines; ++i) lines.push_back("q" + std::to_string(i));
    for (int i = 0; i < c.authors; ++i) authors.push_back("C" + std::to_string(i));
    Play(lines, authors);
    // While playing, the labels would hold folded capitals; once revealed they hold "q0" as
    // written, which the expected texts use.
    game_.RevealQuotation();
    const auto labels = game_.Layout();
    for (int i = 0; i < kCryptoLabelCount; ++i) {
      EXPECT_EQ(labels[size_t(i)], c.expected[size_t(i)]) << c.lines << " lines, position " << i;
    }
  }
}

TEST_F(Zivedidedared, TextsOutsideTheLinesAreEmpty) {
  Play({"Tout va"}, {"Proverbe"});
  EXPECT_EQ(game_.QuoteLineText(-1), "");
  EXPECT_EQ(game_.QuoteLineText(1), "");
  EXPECT_EQ(game_.AuthorLineText(0), "Proverbe");
  EXPECT_EQ(game_.AuthorLineText(1), "");
  EXPECT_EQ(game_.AuthorLineText(-1), "");
}

TEST_F(Zivedidedared, EntriesEndAtTheirRecordTypesAndBounds) {
  Book book;
  // Two quotation lines and two author lines are taken. "de trop" is a third author line, past the
  // limit of 2, and ends the entry before "autre".
  book.records = {Record('C', "un"), Record('Q', "deux"), Record('C', "auteur"), Record('C', "suite"),
                  Record('C', "de trop"), Record('Q', "autre")};
  EXPECT_EQ(game_.LoadQuotation(1, book.Reader()), 2) << "the first record is a quotation line whatever its type";
  EXPECT_EQ(game_.Current().authorCount, 2);
  EXPECT_EQ(game_.AuthorLineText(1), "suite");

  book.records.assign(12, Record('Q', "ligne"));
  EXPECT_EQ(game_.LoadQuotation(1, book.Reader()), 10);
  EXPECT_EQ(game_.Current().authorCount, 0) << "the eleventh line is not an author line";

  book.records = {Record('Q', "un"), Record('C', "auteur"), Record('Q', "citation suivante")};
  EXPECT_EQ(game_.LoadQuotation(1, book.Reader()), 1);
  EXPECT_EQ(game_.Current().authorCount, 1) << "the next entry's line ends the author";

  // A type other than Q or C ends the entry, so the author record behind it is not reached.
  book.records = {Record('Q', "un"), Record('X', "inconnu"), Record('C', "auteur")};
  EXPECT_EQ(game_.LoadQuotation(1, book.Reader()), 1);
  EXPECT_EQ(game_.Current().authorCount, 0);

  book.records = {Record('Q', "un"), Record('Q', "deux")};
  EXPECT_EQ(game_.LoadQuotation(2, book.Reader()), 1) << "a failed read ends the entry";
  // The very first read fails here, just after a load that left one line. The 0 stars and the
  // empty label show that the earlier quotation was cleared.
  EXPECT_EQ(game_.LoadQuotation(3, book.Reader()), 0);
  EXPECT_EQ(game_.Current().hiddenCount, 0);
  EXPECT_EQ(game_.Layout()[0], "");
}

TEST_F(Zivedidedared, TextEndsAtItsFirstZeroByte) {
  // The length 5 is given because a string built from the literal alone would stop at the zero and
  // lose "cd".
  std::string record = Record('Q', std::string("ab\0cd", 5));
  Book book{{record}};
  game_.LoadQuotation(1, book.Reader());
  EXPECT_EQ(game_.QuoteLineText(0), "**");
  EXPECT_EQ(game_.Current().hiddenCount, 2);
}

// The credit rules, from a fresh quotation of the data set.
class CryptoGame : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder value and the entry count are in place before the set is opened, and the set is
    // open before NewQuotation draws from it. A failed assertion here skips the test body, but
    // TearDown still runs.
    install_.SetFolderValue(install_.folder());
    size_t written = 0;
    // The text goes in as UTF-8 and comes back as Windows-1252. With one quotation in the set,
    // each draw gives the same text, so the expected stars do not depend on the seed.
    ASSERT_TRUE(WriteCryptoSet(install_.folder(), {{"Il y a un temps pour tout.", "L'Eccl\xc3\xa9siaste"}}, written).ok());
    ASSERT_EQ(written, 1u);
    install_.SetInteger(kCryptoLayout.registryKey, "Nombres", 1);
    ASSERT_TRUE(OpenNumberedDataSet(set_, kCryptoLayout, folder_).ok());
    random_.Seed(7);
    ASSERT_EQ(game_.NewQuotation(), 1);
    ASSERT_EQ(game_.Credit(), 2000);
  }
  void TearDown() override { CloseNumberedDataSet(set_); }

  void Solve() {
    // Eight pairs take two stars and PS takes one, since MP has already shown the P: 17 in all. UT
    // is the one that completes.
    for (const char* pair : {"IL", "UN", "TE", "MP", "PS", "PO", "UR", "TO", "UT"}) game_.PlayPair(pair);
  }

  test::Installation install_;
  DataFolder folder_;
  NumberedDataSet set_;
  RandomGenerator random_;
  QuotationGame game_{set_, random_};
};

TEST_F(CryptoGame, DrawsTheQuotationWrittenBySetup) {
  EXPECT_EQ(game_.DrawQuotation(), 1);
  EXPECT_EQ(game_.Current().authorCount, 1);
  EXPECT_EQ(game_.QuoteLineText(0), "** Y A ** ***** **** ****.");
  EXPECT_EQ(game_.AuthorLineText(0), "L'Eccl\xe9siaste");
  EXPECT_EQ(game_.Current().hiddenCount, 17);
}

TEST_F(CryptoGame, VerdictsAndTheirCost) {
  struct Case {
    std::string typed, message;
    PairResult result;
    std::int32_t credit;
  };
  // The rows are played in sequence on one game, so the credit accumulates: two absent pairs bring
  // it to 1960 and malformed proposals are free. The message repeats the proposal as typed, not
  // folded. The literal "donn\xe9" "es" is split because the next e would be read as a hexadecimal
  // digit.
  const std::vector<Case> cases = {
      {"ou", "", PairUncovers, 2000},
      {"OU", "lettres d\xe9j\xe0 donn\xe9" "es", PairAlreadyShown, 2000},
      {"ZZ", "ZZ : lettres incorrectes", PairAbsent, 1980},
      {"\xc9t", "\xc9t : lettres incorrectes", PairAbsent, 1960},
      {"o", "Il faut donner 2 lettres", PairNotTwoLetters, 1960},
      {"pou", "Il faut donner 2 lettres", PairNotTwoLetters, 1960},
      {"", "Il faut donner 2 lettres", PairNotTwoLetters, 1960},
  };
  for (const Case& c : cases) {
    const CryptoOutcome outcome = game_.PlayPair(c.typed);
    EXPECT_EQ(outcome.result, c.result) << c.typed;
    EXPECT_EQ(outcome.message, c.message) << c.typed;
    EXPECT_EQ(outcome.pointsWon, 0) << c.typed;
    EXPECT_EQ(game_.Credit(), c.credit) << c.typed;
  }
  EXPECT_EQ(game_.Current().hiddenCount, 13);
}

TEST_F(CryptoGame, TheLastPairWinsTheCreditLeft) {
  game_.PlayPair("ZZ");
  game_.PlayPair("IL");
  for (const char* pair : {"UN", "TE", "MP", "PS", "PO", "UR", "TO"}) EXPECT_EQ(game_.PlayPair(pair).pointsWon, 0);
  const CryptoOutcome last = game_.PlayPair("UT");
  EXPECT_EQ(last.result, PairCompletes);
  EXPECT_EQ(last.pointsWon, 1980);
  EXPECT_EQ(game_.QuoteLineText(0), "Il y a un temps pour tout.");
  // Winning leaves the credit in place, at 1980. A repeated pair wins nothing and is free, and ZZ
  // still costs 20, hence 1960 at the end.
  EXPECT_EQ(game_.PlayPair("UT").pointsWon, 0);
  EXPECT_EQ(game_.PlayPair("UT").message, "lettres d\xe9j\xe0 donn\xe9" "es");
  EXPECT_EQ(game_.PlayPair("ZZ").message, "ZZ : lettres incorrectes");
  EXPECT_EQ(game_.Credit(), 1960);
}

TEST_F(CryptoGame, FourJokersSpendTheCreditAndShowTheQuotation) {
  for (std::int32_t credit : {1500, 1000, 500, 0}) {
    EXPECT_EQ(game_.Current().quoteState, QuoteState::QuotePlaying);
    const CryptoOutcome outcome = game_.PlayJoker();
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(outcome.pointsWon, 0);
    EXPECT_EQ(game_.Credit(), credit);
  }
  EXPECT_EQ(game_.Current().quoteState, QuoteState::QuoteRevealed);
  EXPECT_EQ(game_.QuoteLineText(0), "Il y a un temps pour tout.");
  // Revealing changes the text shown but not the stars: 17 - 4 × 2 = 9 remain.
  EXPECT_EQ(game_.Current().hiddenCount, 9) << "four jokers uncovered IL, UN, TE and MP";
  game_.PlayJoker();
  EXPECT_EQ(game_.Credit(), 0) << "a joker stops at 0";
}

TEST_F(CryptoGame, AJokerThatCompletesWinsNothing) {
  for (const char* pair : {"IL", "UN", "TE", "MP", "PS", "PO", "UR", "TO"}) game_.PlayPair(pair);
  const CryptoOutcome outcome = game_.PlayJoker();
  EXPECT_EQ(outcome.result, PairCompletes);
  EXPECT_EQ(outcome.pointsWon, 0);
  EXPECT_EQ(game_.Credit(), 1500);
  EXPECT_EQ(game_.Current().quoteState, QuoteState::QuoteSolved);
  EXPECT_EQ(game_.PlayJoker().result, NoHiddenPair);
}

TEST_F(CryptoGame, AHundredWrongPairsRevealAndTheCreditGoesOnBelowZero) {
  // Ninety-nine wrong pairs cost 1980 and leave 20, so the quotation is still being played. The
  // hundredth brings the credit to exactly 0.
  for (int i = 0; i < 99; ++i) game_.PlayPair("ZZ");
  EXPECT_EQ(game_.Current().quoteState, QuoteState::QuotePlaying);
  game_.PlayPair("ZZ");
  EXPECT_EQ(game_.Credit(), 0);
  EXPECT_EQ(game_.Current().quoteState, QuoteState::QuoteRevealed);
  game_.PlayPair("ZZ");
  EXPECT_EQ(game_.Credit(), -20);
}

// After a revelation the credit keeps paying for wrong pairs, and the proposal
// that uncovers the last stars wins it at its value then: 0 or less.
TEST_F(CryptoGame, CompletingAfterARevelationWinsTheCreditAsItStands) {
  struct Case { const char* how; int jokers; int wrongPairs; std::int32_t won; };
  const Case cases[] = {
      {"revealed by wrong pairs, nothing more", 0, 100, 0},
      {"revealed by wrong pairs, then one more", 0, 101, -20},
      {"revealed by wrong pairs, then five more", 0, 105, -100},
      {"revealed by jokers, then two wrong pairs", 4, 2, -40},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(game_.NewQuotation(), 1);
    // Jokers come before wrong pairs because a joker stops at 0: four of them and then two wrong
    // pairs give -40, while the reverse order would end at 0.
    for (int i = 0; i < c.jokers; ++i) game_.PlayJoker();
    for (int i = 0; i < c.wrongPairs; ++i) game_.PlayPair("ZZ");
    ASSERT_EQ(game_.Current().quoteState, QuoteState::QuoteRevealed) << c.how;
    CryptoOutcome last;
    for (const char* pair : {"IL", "UN", "TE", "MP", "PS", "PO", "UR", "TO", "UT"}) {
      // Proposals stop once no star is left, so last keeps the outcome of the call that uncovered
      // the final ones.
      if (game_.Current().hiddenCount > 0) last = game_.PlayPair(pair);
    }
    EXPECT_EQ(last.result, PairCompletes) << c.how;
    EXPECT_EQ(last.pointsWon, c.won) << c.how;
    EXPECT_EQ(game_.Credit(), c.won) << c.how;
  }
}

TEST_F(CryptoGame, ANewQuotationRestoresTheCredit) {
  game_.PlayJoker();
  game_.PlayPair("ZZ");
  EXPECT_EQ(game_.Credit(), 1480);
  EXPECT_EQ(game_.NewQuotation(), 1);
  EXPECT_EQ(game_.Credit(), 2000);
  EXPECT_EQ(game_.Current().hiddenCount, 17);
}

TEST_F(CryptoGame, TwoGamesSideBySideKeepTheirOwnQuotationAndCredit) {
  // Both games share the set and the generator, so a difference between them can come only from
  // their own quotation and credit.
  QuotationGame other(set_, random_);
  ASSERT_EQ(other.NewQuotation(), 1);
  other.PlayJoker();
  EXPECT_EQ(other.PlayPair("ZZ").message, "ZZ : lettres incorrectes");
  EXPECT_EQ(game_.PlayPair("ou").result, PairUncovers);
  EXPECT_EQ(game_.QuoteLineText(0), "** Y A ** ***** *OU* *OU*.");
  EXPECT_EQ(other.QuoteLineText(0), "IL Y A ** ***** **** ****.");
  EXPECT_EQ(game_.Credit(), 2000);
  EXPECT_EQ(other.Credit(), 1480);

  Solve();
  EXPECT_EQ(game_.Current().quoteState, QuoteState::QuoteSolved);
  EXPECT_EQ(other.Current().quoteState, QuoteState::QuotePlaying);
  EXPECT_EQ(other.Current().hiddenCount, 15);
  // IL is missing from this list because the other game's joker has already uncovered it, leaving
  // 15 stars.
  for (const char* pair : {"UN", "TE", "MP", "PS", "PO", "UR", "TO"}) other.PlayPair(pair);
  EXPECT_EQ(other.PlayPair("UT").pointsWon, 1480);
  EXPECT_EQ(game_.NewQuotation(), 1);
  EXPECT_EQ(other.QuoteLineText(0), "Il y a un temps pour tout.") << "a new quotation in one game leaves the other";
}

// The day's quotation comes from the date alone (a recorded value for a fixed
// date, another quotation the next day) and leaves the run's generator as it
// was; the game knows the number of the quotation it drew.
TEST(CryptoDaily, TheDaysQuotationDependsOnTheDateOnly) {
  test::Installation install;
  install.SetFolderValue(install.folder());
  std::vector<Quote> quotes;
  // Each text contains its own number, so the number returned by Number() can be checked against
  // what is displayed.
  for (int n = 1; n <= 40; ++n) quotes.push_back({"Citation num\xc3\xa9ro " + std::to_string(n) + ".", "Auteur"});
  size_t written = 0;
  ASSERT_TRUE(WriteCryptoSet(install.folder(), quotes, written).ok());
  ASSERT_EQ(written, quotes.size());
  install.SetInteger(kCryptoLayout.registryKey, "Nombres", static_cast<int>(quotes.size()));
  DataFolder folder;
  NumberedDataSet set;
  ASSERT_TRUE(OpenNumberedDataSet(set, kCryptoLayout, folder).ok());
  // Two generators built the same way start in the same state. Comparing their next values at the
  // end shows whether the game drew from the first one.
  RandomGenerator random, untouched;
  QuotationGame game(set, random);
  EXPECT_EQ(game.Number(), 0) << "no quotation yet";
  auto dayQuotation = [&game](const char* day) {
    // A new generator is made on each call, so asking for the same day twice starts from the same
    // point, whatever was drawn in between.
    RandomGenerator daily = DailyGenerator(day, "ZivediDedared");
    EXPECT_EQ(game.NewQuotation(daily), 1) << day;
    return game.Number();
  };
  EXPECT_EQ(dayQuotation("2026-12-18"), 19);
  game.RevealQuotation();
  EXPECT_EQ(game.QuoteLineText(0), "Citation num\xe9ro 19.") << "the number is the quotation's";
  EXPECT_NE(dayQuotation("2026-12-19"), dayQuotation("2026-12-18"));
  EXPECT_EQ(random.Next(), untouched.Next()) << "the run's generator draws nothing for the day's quotation";
  CloseNumberedDataSet(set);
}

TEST(CryptoShare, TheResultLineTellsHowButNotWhat) {
  // No joker means no mention of jokers, and a count of 1 takes the singular. This text is UTF-8,
  // unlike the game's verdicts.
  EXPECT_EQ(QuotationShareDetail(true, 7, 0), "citation trouvée en 7 paires");
  EXPECT_EQ(QuotationShareDetail(true, 1, 1), "citation trouvée en 1 paire, 1 joker");
  EXPECT_EQ(QuotationShareDetail(false, 9, 4), "citation non trouvée, 9 paires, 4 jokers");
}

}  // namespace
}  // namespace wl
