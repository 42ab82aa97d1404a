/*
 * Tests the game without its panel, on small sets written to a temporary installation and opened
 * for each test. Most tests either start a game on a set of one entry, so that the draw has one
 * possible result, or load a chosen record directly. They then play letters and check the
 * verdicts, the stake and the tiles, which a helper turns into a text. Further tests cover the
 * draw itself, the day's word, and words that come from a player's list.
 */
#include "vixomots/vixomots.h"

#include <gtest/gtest.h>

#include <numeric>

#include "dict/datasets.h"
#include "dict/random.h"
#include "tests/support/installation.h"

namespace wl {
namespace {

// One record of an entry: its type letter and its text (Windows-1252).
struct Line {
  // 'Q' for a word line, 'C' for an explanation line.
  char type;
  std::string text;
};

class VixoMotsTest : public ::testing::Test {
 protected:
  // Runs also after tests that did not open the set.
  void TearDown() override { CloseNumberedDataSet(set_); }

  // Writes the Pendu set from entries and opens it; returns the record
  // number of each entry's first record.
  std::vector<std::int32_t> WriteSet(const std::vector<std::vector<Line>>& entries) {
    std::vector<test::Entry> records;
    for (size_t n = 0; n < entries.size(); ++n) {
      test::Entry& entry = records.emplace_back();
      for (const Line& line : entries[n]) {
        // Entries are numbered from 1, as 0 stands for no entry. The differing numbers are what
        // separates an entry from the next one.
        entry.push_back(test::SetRecord(static_cast<int>(n + 1), std::string{line.type, ' '}, line.text, '\0'));
      }
    }
    return install.WriteAndOpenSet(set_, kPenduLayout, records);
  }

  // Writes a set of the one entry and starts a game on it.
  void Play(const std::vector<Line>& entry) {
    // With a single entry the draw can only give that one, so the tests need no fixed seed.
    WriteSet({entry});
    ASSERT_GT(game_.NewGame(), 0);
  }

  // The tiles of game as a text: '.' nothing shown, '*' hidden, else the character.
  static std::string Tiles(const VixoMotsGame& game) {
    std::string out;
    for (const VixoMotsTile& t : game.Board().tiles) {
      // Letter and Character tiles both give their own character, so an uncovered A and a hyphen
      // read as on the board.
      out += t.kind == VixoMotsTileKind::None ? '.' : t.kind == VixoMotsTileKind::Hidden ? '*' : t.ch;
    }
    return out;
  }
  std::string Tiles() const { return Tiles(game_); }

  test::Installation install;
  NumberedDataSet set_;
  RandomGenerator random_;
  // Holds references to set_ and random_, so it must be declared after them.
  VixoMotsGame game_{set_, random_};
};

TEST_F(VixoMotsTest, WordIsCentredOnTheTiles) {
  struct Case { const char* word; const char* tiles; };
  // The blank tiles before a word are (17 - n) / 2 rounded down: 6 for the 4 letters of "chat",
  // whose outer blanks take no tile, and 0 for 16 letters, which leaves the one free tile at the
  // end.
  const Case cases[] = {
      {"MAISON", ".....******......"},
      {"lapin", "......*****......"},                 // tiles 7 to 11
      {"anticonstitution", "****************."},      // 16 letters: tiles 1 to 16
      {"anticonstitutions", "*****************"},     // 17 letters: all tiles
      {"  chat  ", "......****......."},
      {"porte-cl\xe9", "....*****-***...."},
      {"aujourd'hui", "...*******'***..."},
      {"pomme de terre", ".***** ** *****.."},
  };
  for (const Case& c : cases) {
    Play({{'Q', c.word}, {'C', "Un mot"}});
    EXPECT_EQ(Tiles(), c.tiles) << c.word;
    // Closed here because the next Play writes and opens the set again.
    CloseNumberedDataSet(set_);
  }
}

TEST_F(VixoMotsTest, LetterFoundThreeTimesUncoversAllWithOneClick) {
  // A stands three times among the six letters, so one guess must take hiddenLetters from 6 to 3.
  Play({{'Q', "ananas"}, {'C', "Un fruit"}});
  EXPECT_EQ(game_.Entry().hiddenLetters, 6);
  EXPECT_EQ(game_.GuessLetter("a"), 0);
  EXPECT_EQ(game_.Entry().hiddenLetters, 3);
  EXPECT_EQ(game_.Line(0), "A*A*A*");
  EXPECT_EQ(game_.GuessLetter("A"), -2) << "already played, whatever its case";
  EXPECT_EQ(game_.Entry().hiddenLetters, 3);
}

TEST_F(VixoMotsTest, EUncoversEveryAccentedE) {
  // Holds é, è, ê, ë and a plain e, in 15 characters that start at the second tile.
  Play({{'Q', "\xe9l\xe8ve-\xeatre-No\xebl"}, {'C', "Pour tester"}});
  EXPECT_EQ(game_.GuessLetter("\xe9"), 0) << "é plays E";
  EXPECT_EQ(game_.Line(0), "E*E*E-E**E-**E*");
  EXPECT_EQ(game_.GuessLetter("e"), -2);
  EXPECT_EQ(Tiles(), ".E*E*E-E**E-**E*.");
  // L stands twice, but like the others it leaves at least the O hidden, so none of these guesses
  // ends the word.
  for (const char* letter : {"L", "V", "T", "R", "N"}) EXPECT_EQ(game_.GuessLetter(letter), 0) << letter;
  EXPECT_EQ(game_.GuessLetter("o"), 1);
  // GuessLetter stops at this state; going on to kVixoMotsShown is left to Reveal, which
  // PlayLetter would have called.
  EXPECT_EQ(game_.Entry().reveal, kVixoMotsJustFound);
  game_.Reveal();
  const VixoMotsBoard board = game_.Board();
  EXPECT_TRUE(board.revealed);
  EXPECT_EQ(board.word, "\xe9l\xe8ve-\xeatre-No\xebl") << "the end label shows the accents";
}

TEST_F(VixoMotsTest, GuessRefusesAnythingButOneLetter) {
  Play({{'Q', "chat"}, {'C', "Un animal"}});
  // The empty text and "ab" fail on their length; the digit, the hyphen and the space are single
  // characters that do not fold to a letter.
  for (const char* text : {"", "ab", "5", "-", " "}) EXPECT_EQ(game_.GuessLetter(text), -3) << '"' << text << '"';
  EXPECT_EQ(game_.GuessLetter("z"), -1);
  EXPECT_EQ(game_.GuessLetter("Z"), -2);
  EXPECT_EQ(game_.Entry().played[25], ' ');
  // The refused "ab" must not have marked A as played.
  EXPECT_EQ(game_.Entry().played[0], 'A');
}

TEST(VixoMotsPenalties, AddUpToTheStake) {
  // The tenth wrong letter has to bring the stake to exactly 0: a larger sum would lose the word
  // earlier, and a smaller one would leave points that PlayLetter wipes out. Change the table and
  // the stake together.
  EXPECT_EQ(std::accumulate(kVixoMotsPenalties.begin(), kVixoMotsPenalties.end(), 0), kVixoMotsStake);
}

TEST_F(VixoMotsTest, WordFoundAfterFourWrongLettersIsWorth125) {
  Play({{'Q', "chat"}, {'C', "Un animal"}});
  // 400 less 100, 100, 50 and 25 in turn.
  const int stakes[] = {300, 200, 150, 125};
  int k = 0;
  for (const char* wrong : {"b", "d", "e", "f"}) {
    const VixoMotsPlay play = game_.PlayLetter(wrong);
    EXPECT_EQ(play.outcome, VixoMotsOutcome::Wrong);
    EXPECT_EQ(game_.Stake(), stakes[k++]);
  }
  // Also shows that a repeated letter does not move on to the next penalty.
  EXPECT_EQ(game_.PlayLetter("b").outcome, VixoMotsOutcome::Ignored) << "a played letter costs nothing";
  EXPECT_EQ(game_.Stake(), 125);
  for (const char* right : {"c", "h", "a"}) EXPECT_EQ(game_.PlayLetter(right).outcome, VixoMotsOutcome::Found);
  const VixoMotsPlay last = game_.PlayLetter("t");
  EXPECT_EQ(last.outcome, VixoMotsOutcome::Won);
  EXPECT_EQ(last.pointsWon, 125);
  // PlayLetter goes past kVixoMotsJustFound by itself, unlike GuessLetter.
  EXPECT_EQ(game_.Entry().reveal, kVixoMotsShown);
  EXPECT_EQ(game_.PlayLetter("x").outcome, VixoMotsOutcome::Ignored) << "the word is over";
}

TEST_F(VixoMotsTest, TenthWrongLetterLosesTheWord) {
  Play({{'Q', "chat"}, {'C', "Un animal"}});
  // Ten different letters, none of them in "chat"; a repeated one would be ignored and spoil the
  // count.
  const char* wrong = "bdefgijklm";
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(game_.PlayLetter(std::string(1, wrong[i])).outcome, VixoMotsOutcome::Wrong) << i;
  }
  // The first nine penalties add up to 380, so 20 points are left for the tenth.
  EXPECT_EQ(game_.Stake(), 20);
  const VixoMotsPlay lost = game_.PlayLetter("m");
  EXPECT_EQ(lost.outcome, VixoMotsOutcome::Lost);
  EXPECT_EQ(lost.pointsWon, 0);
  EXPECT_EQ(game_.Stake(), 0);
  EXPECT_EQ(game_.WrongLetters(), 10);
  const VixoMotsBoard board = game_.Board();
  EXPECT_TRUE(board.revealed);
  EXPECT_EQ(board.word, "chat");
  EXPECT_EQ(game_.PlayLetter("c").outcome, VixoMotsOutcome::Ignored);
}

TEST_F(VixoMotsTest, EntryShapes) {
  // These entries take 2, 5, 1 and 2 records, 10 in all, which is why record 99 cannot be read at
  // the end.
  const std::vector<std::int32_t> first = WriteSet({
      {{'Q', "chien"}, {'C', "Un animal"}},                         // one word line, one explanation
      {{'Q', "pomme"}, {'Q', "de terre"}, {'C', "  Un l\xe9gume  "}, {'C', "cuit"}, {'C', "trop"}},
      {{'Q', "seul"}},                                              // no explanation: ends at the next entry
      {{'Q', "suivant"}, {'C', "Fin"}},
  });
  // Starts at a value LoadEntry cannot give, so the check proves that it was written.
  int explanations = -1;
  EXPECT_EQ(game_.LoadEntry(first[0], explanations), 1);
  EXPECT_EQ(explanations, 1);
  EXPECT_EQ(game_.Explanation(0), "Un animal");
  EXPECT_EQ(game_.Explanation(1), "");
  EXPECT_EQ(game_.Line(1), "");
  EXPECT_EQ(game_.Line(-1), "");

  EXPECT_EQ(game_.LoadEntry(first[1], explanations), 2);
  // The third 'C' record, "trop", is left out.
  EXPECT_EQ(explanations, 2) << "two explanation lines at most";
  EXPECT_EQ(game_.Explanation(0), "Un l\xe9gume");
  // Each line is trimmed before its one leading space is added, so the blanks around the first
  // line are gone.
  EXPECT_EQ(game_.Board().explanation, " Un l\xe9gume cuit");
  // The two word lines become one text with a space between them: 5 + 2 + 5 = 12 letters to find.
  EXPECT_EQ(game_.Word(), "***** ** *****") << "every word line is on the tiles";
  EXPECT_EQ(game_.Entry().hiddenLetters, 12);
  EXPECT_EQ(game_.GuessLetter("r"), 0);
  EXPECT_EQ(game_.Line(1), "** **RR*");

  // The record after "seul" is again a 'Q', so only its different entry number keeps "suivant" out
  // of the word.
  EXPECT_EQ(game_.LoadEntry(first[2], explanations), 1) << "the next entry's word is not read";
  EXPECT_EQ(explanations, 0);
  EXPECT_EQ(game_.Line(0), "****");
  EXPECT_EQ(game_.LoadEntry(99, explanations), 0) << "no such record";
}

TEST_F(VixoMotsTest, TwoGamesOnOneSetKeepTheirOwnWordAndStake) {
  const std::vector<std::int32_t> first =
      WriteSet({{{'Q', "chat"}, {'C', "Un animal"}}, {{'Q', "lapin"}, {'C', "Un rongeur"}}});
  VixoMotsGame other(set_, random_);
  int explanations = 0;
  // Loaded by record rather than drawn, so that each game has a known word; both stakes are still
  // at their initial 400.
  ASSERT_EQ(game_.LoadEntry(first[0], explanations), 1);
  ASSERT_EQ(other.LoadEntry(first[1], explanations), 1);
  EXPECT_EQ(game_.PlayLetter("a").outcome, VixoMotsOutcome::Found);
  EXPECT_EQ(game_.PlayLetter("z").outcome, VixoMotsOutcome::Wrong);
  EXPECT_EQ(other.PlayLetter("z").outcome, VixoMotsOutcome::Wrong) << "played in the other game only";
  EXPECT_EQ(other.PlayLetter("a").outcome, VixoMotsOutcome::Found);
  // The second wrong letter in this game, so its stake falls to 200 while the other game stays at
  // 300.
  EXPECT_EQ(other.PlayLetter("b").outcome, VixoMotsOutcome::Wrong);
  EXPECT_EQ(Tiles(), "......**A*.......");
  EXPECT_EQ(Tiles(other), "......*A***......");
  EXPECT_EQ(game_.Stake(), 300);
  EXPECT_EQ(other.Stake(), 200);
  other.Reveal();
  // Showing the word in one game must leave the other still playing.
  EXPECT_FALSE(game_.Board().revealed);
  EXPECT_EQ(game_.Board().explanation, " Un animal");
  EXPECT_EQ(other.Board().word, "lapin");
}

TEST_F(VixoMotsTest, EntriesThatCannotBeShownAreDrawnAgain) {
  // The first word has 25 letters. In the second entry each line fits by itself, but the joined
  // word needs 23 tiles. The third has no letter to find, so only "lapin" can be played.
  WriteSet({
      {{'Q', "anticonstitutionnellement"}, {'C', "Trop long"}},
      {{'Q', "pomme de terre"}, {'Q', "nouvelle"}, {'C', "Trop long"}},
      {{'Q', "---"}, {'C', "Rien \xe0 trouver"}},
      {{'Q', "lapin"}, {'C', "Un animal"}},
  });
  // Several seeds give different orders of draws, so refused entries get drawn first in some of
  // them.
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    random_.Seed(seed);
    int explanations = 0;
    ASSERT_EQ(game_.PickEntry(explanations), 1);
    EXPECT_EQ(game_.Line(0), "*****");
  }
}

TEST_F(VixoMotsTest, ClosedSetGivesNone) {
  // Starts at 1 to show that the failed draw sets it to 0.
  int explanations = 1;
  EXPECT_EQ(game_.PickEntry(explanations), 0);
  EXPECT_EQ(explanations, 0);
  EXPECT_EQ(game_.Entry().reveal, kVixoMotsShown);
}

TEST_F(VixoMotsTest, SetWithoutAPlayableEntryGivesNone) {
  WriteSet({{{'Q', "anticonstitutionnellement"}, {'C', "Trop long"}}});
  // Each draw gives the same word, too long for the tiles, until the limit of draws ends the
  // search.
  EXPECT_EQ(game_.NewGame(), 0);
  EXPECT_EQ(game_.PlayLetter("a").outcome, VixoMotsOutcome::Ignored);
  // The refused word must not remain in the entry, where the board would show it in full.
  EXPECT_EQ(game_.Board().word, "");
}

// The day's word comes from the date alone (a recorded value for a fixed
// date, another word the next day) and leaves the run's generator as it was.
TEST_F(VixoMotsTest, TheDaysWordDependsOnTheDateOnly) {
  std::vector<std::vector<Line>> entries;
  // Entry n ends in the letter 'a' + n % 26, so the words repeat after 26 entries. That is why the
  // days are compared by entry number: entries 20 and 46 are both "motu".
  for (int n = 1; n <= 50; ++n) entries.push_back({{'Q', "mot" + std::string(1, static_cast<char>('a' + n % 26))}, {'C', "Un mot"}});
  WriteSet(entries);
  // A copy in the same state as random_: if both give the same next value at the end, random_ was
  // not used in between.
  RandomGenerator untouched = random_;
  auto dayWord = [this](const char* day) {
    // A new generator for each call, so that asking twice for one day starts from the same state.
    RandomGenerator daily = DailyGenerator(day, "VixoMots");
    EXPECT_GT(game_.NewGame(daily), 0) << day;
    return game_.Entry().number;
  };
  // A recorded result: it holds for this number of entries and the present generator, and changing
  // either may change it.
  EXPECT_EQ(dayWord("2026-12-18"), 20);
  // Word gives stars while the game is being played.
  game_.Reveal();
  EXPECT_EQ(game_.Word(), "motu") << "the number is the word's";
  EXPECT_EQ(dayWord("2026-12-18"), dayWord("2026-12-18"));
  EXPECT_NE(dayWord("2026-12-19"), dayWord("2026-12-18"));
  EXPECT_EQ(random_.Next(), untouched.Next()) << "the run's generator draws nothing for the day's word";
}

// A word of a list plays as the same word of the set: the same verdicts,
// stake and points, letter after letter, on a won and on a lost word.
TEST_F(VixoMotsTest, AListWordPlaysAsTheSameWordOfTheSet) {
  Play({{'Q', "porte-cl\xe9"}, {'C', "On y accroche ses cl\xe9s"}});
  // Uses the same set but not its entry: the word comes from the item given to NewGame.
  VixoMotsGame fromList(set_, random_);
  ASSERT_EQ(fromList.NewGame(VixoMotsItem{"porte-cl\xe9", "On y accroche ses cl\xe9s"}), 1);
  EXPECT_EQ(Tiles(fromList), Tiles());
  EXPECT_EQ(fromList.Board().explanation, game_.Board().explanation);
  // The first row has one wrong letter, Z, and wins with the L. The second has none of the word's
  // letters: the tenth, G, loses, and H checks that both games then ignore a letter.
  for (const char* letters : {"EZOPRTCL", "XWYKJQBDFGH"}) {
    // The second row needs fresh games; the set has one entry, so the same word is drawn again.
    if (letters[0] == 'X') {
      ASSERT_GT(game_.NewGame(), 0);
      ASSERT_EQ(fromList.NewGame(VixoMotsItem{"porte-cl\xe9", "On y accroche ses cl\xe9s"}), 1);
    }
    for (const char* c = letters; *c; ++c) {
      const VixoMotsPlay fromSet = game_.PlayLetter(std::string(1, *c));
      const VixoMotsPlay listed = fromList.PlayLetter(std::string(1, *c));
      EXPECT_EQ(listed.outcome, fromSet.outcome) << *c;
      EXPECT_EQ(listed.pointsWon, fromSet.pointsWon) << *c;
      EXPECT_EQ(fromList.Stake(), game_.Stake()) << *c;
      EXPECT_EQ(Tiles(fromList), Tiles()) << *c;
    }
    EXPECT_EQ(fromList.Board().word, game_.Board().word);
  }
  EXPECT_EQ(fromList.Stake(), 0) << "the second word is lost";
}

TEST_F(VixoMotsTest, AListWordIsRefusedWhenTheTilesCannotShowIt) {
  struct Case { const char* word; const char* refusal; };
  // 19 letters are too many and 17 just fit; the outer blanks of the second word are not counted,
  // and "17 - 3" fits but has nothing to guess.
  for (const Case& c : {Case{"anticonstitutionnel", "trop long (17 cases au plus)"},
                        Case{"  arc-en-ciel  ", ""}, Case{"17 - 3", "aucune lettre à trouver"},
                        Case{"abcdefghijklmnopq", ""}}) {
    EXPECT_EQ(VixoMotsItemRefusal(c.word), c.refusal) << c.word;
    // *c.refusal is the first character of the expected text, which is zero when the word is
    // accepted.
    EXPECT_EQ(game_.NewGame(VixoMotsItem{c.word, "Un indice"}), *c.refusal ? 0 : 1) << c.word;
    // A refused word leaves an entry that is already shown, so the letter is ignored; in an
    // accepted one, A is at least judged.
    EXPECT_EQ(game_.PlayLetter("A").outcome == VixoMotsOutcome::Ignored, *c.refusal != 0) << c.word;
  }
}

// A long hint is cut at spaces over the explanation lines; what does not fit
// ends in an ellipsis.
TEST_F(VixoMotsTest, AListHintIsCutIntoTheExplanationLines) {
  const std::string hint = "Construction humaine faite pour y habiter, avec des murs, un toit et des portes";
  ASSERT_EQ(game_.NewGame(VixoMotsItem{"maison", hint}), 1);
  EXPECT_EQ(game_.Entry().explanationCount, 2);
  // The cut falls at a space, so "habiter," moves whole to the second line.
  EXPECT_EQ(game_.Explanation(0), "Construction humaine faite pour y");
  // "portes" no longer fits, and the ellipsis that replaces it takes the character kept free for
  // it.
  EXPECT_EQ(game_.Explanation(1), "habiter, avec des murs, un toit et des\x85");
  ASSERT_EQ(game_.NewGame(VixoMotsItem{"maison", "Une demeure"}), 1);
  EXPECT_EQ(game_.Board().explanation, " Une demeure");
}

TEST(VixoMotsShare, TheResultLineTellsHowButNotWhat) {
  // Zero takes the singular, as French has it.
  EXPECT_EQ(VixoMotsShareDetail(true, 0), "mot trouvé, 0 erreur");
  EXPECT_EQ(VixoMotsShareDetail(true, 2), "mot trouvé, 2 erreurs");
  EXPECT_EQ(VixoMotsShareDetail(false, 7), "mot non trouvé, 7 erreurs");
}

}  // namespace
}  // namespace wl
