/*
 * Checks the grid game from the reading of a record's lines to the end of a game, and the grid
 * files it loads from. Parsing and loading tests work on records in memory, through a LoneGame
 * when they need a game. The playing and file tests use InstalledGrids, which writes grid files
 * and a registry file into a temporary folder, opens them and starts games there. Most tables of
 * cases name each case, so that a failure tells which one broke. Several tests damage the
 * installed files on purpose and therefore install them again for each case.
 */
#include "grid/gridmodel.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "dict/datasets.h"
#include "dict/random.h"
#include "grid/gridfile.h"
#include "grid/gridfiles.h"
#include "grid/gridscore.h"
#include "platform/registry.h"
#include "tests/support/gridrecords.h"
#include "tests/support/withoutblocking.h"
#include "writers/gridwriter.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

using test::Replace;

// A reference keeps the array type, so sizeof kSample further down measures the record and its
// terminator, not a pointer.
constexpr const auto& kSample = test::kSampleGridRecord;

// The first four rows of the game's grid, each read once.
std::string Rows(GridGame& game) {
  std::string rows;
  for (int r = 0; r < 4; ++r) rows += game.RowText(r).value_or("?");
  return rows;
}

// A game on grid files never opened, for records given in memory.
struct LoneGame {
  // files and random come before game because members are built in order of declaration and game
  // keeps references to both.
  GridFiles files;
  RandomGenerator random;
  GridGame game{files, random};
};

// ---- reading a record's lines ------------------------------------------------

TEST(ReadRecordLine, LineEndsAndLimits) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // Exactly the line limit: it shows the difference between a line that is cut and one that just
  // fits.
  const std::string hundred(100, 'L');
  const Case cases[] = {
      {"AB\r\nCD\r\n", {"AB", "CD"}},
      {"AB\nCD\n", {"AB", "CD"}},
      {"AB\rCD\r", {"AB", "CD"}},
      {"\r\n\n\rAB\r\n\r\n\nCD\n\r", {"AB", "CD"}},  // leading and empty lines skipped
      {"AB\r\nCD", {"AB"}},                            // a last line without its end is not read
      {"", {}},
      {hundred + "XY\r\n", {hundred, "XY"}},  // cut after 100 characters
      {hundred + "\r\n", {hundred, ""}},      // the line end of a full line is a line of its own
      {hundred, {hundred}},                   // a full line is reported at once
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    // One byte more than the limit, for the terminator after a full line of 100 characters.
    char line[kGridLineLimit + 1];
    int position = 0;
    // Line ends before the first line are skipped once here; those between lines are left to
    // ReadRecordLine. position carries the place reached from one call to the next.
    SkipLineEnds(c.text.data(), static_cast<int>(c.text.size()), position);
    while (ReadRecordLine(c.text.data(), static_cast<int>(c.text.size()), position, line, kGridLineLimit)) {
      lines.emplace_back(line);
    }
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

// ---- parsing records ---------------------------------------------------------

// The record the parser gives: cells of exactly rows x cols, directions 0 to
// 7 or -1, the Numot as written; a refusal leaves an empty record.
TEST(ParseGridRecord, TheRecordRead) {
  // The word fields are text, row, column, direction and Numot. Direction 2 runs to the right and
  // 4 downwards: COUP takes the first letters of CHAT, ORNE, URES and PIED. It shares the C at 0,0
  // with CHAT, hence the cover count of 2 there and 1 on the other cells of both words.
  const GridRecord sample{4, 4, {"CHAT", "ORNE", "URES", "PIED"},
                          {{"CHAT", 0, 0, 2, "00012"}, {"COUP", 0, 0, 4, "00013"}},
                          {{2, 1, 1, 1}, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}}};
  struct Case {
    const char* what;
    std::string text;
    std::function<void(GridRecord&)> change;  // from the sample
  };
  // The length is given because a string built from the literal alone would stop at the first NUL.
  // The two NULs keep the row at exactly 4 cells.
  const auto shortRow = [](GridRecord& g) { g.cells[0] = std::string("CH\0\0", 4); };
  const Case cases[] = {
      {"the sample", kSample, [](GridRecord&) {}},
      {"a short row ends in empty cells", Replace(kSample, "CHAT\r\n", "CH\r\n"), shortRow},
      {"a row stops at a NUL byte", Replace(kSample, "CHAT\r\n", std::string("CH\0T\r\n", 6)), shortRow},
      {"characters after the columns", Replace(kSample, "CHAT\r\n", "CHATEAU\r\n"), [](GridRecord&) {}},
      {"an unknown direction", Replace(kSample, "CHAT 0,0 2", "CHAT 3,3 9"),
       [](GridRecord& g) { g.words[0] = {"CHAT", 3, 3, -1, "00012"}; }},
      {"a Numot padded with spaces", Replace(kSample, "00013", "   13"), [](GridRecord& g) { g.words[1].numot = "   13"; }},
      {"lines after the counts", std::string(kSample) + "FIN\r\n", [](GridRecord&) {}},
  };
  for (const Case& c : cases) {
    // Each case starts from the sample and changes only what its text should change, so the
    // comparison also catches a difference in a field the case does not mention.
    GridRecord expected = sample, read;
    c.change(expected);
    const Status s = ParseGridRecord(c.text, read);
    ASSERT_TRUE(s.ok()) << c.what << ": " << s.message();
    EXPECT_EQ(read, expected) << c.what;
  }
  GridRecord read;
  ASSERT_TRUE(ParseGridRecord(GridRecordText(sample), read).ok());
  EXPECT_EQ(read, sample) << "the text form reads back";
  // A Numot of four characters is refused, whereas one padded to five with spaces was accepted
  // above. read still holds the sample at this point, so the empty record checked next shows that
  // a refusal clears it.
  const Status refused = ParseGridRecord(Replace(kSample, "00012", "0012"), read);
  EXPECT_EQ(refused.message(), "Grille hors format : numot incorrect pour CHAT");
  EXPECT_EQ(read, GridRecord{});
  EXPECT_EQ(ParseStoredGridRecord(7, "", read).message(), "Grille 7 : Grille hors format : en-tête absent");
}

// Each accepted text goes through LoadRecord into the model, and only the sizes, the word count
// and the first row are compared for each case. The letters under a word are not checked against
// it: COUP placed at 3,3 in direction 7 would read DERC, yet the record is accepted because its
// four steps stay inside the grid.
TEST(LoadRecord, AcceptedRecords) {
  LoneGame t;
  struct Case {
    const char* what;
    std::string text;
    int rows, cols, words;
    const char* row0;
  };
  // CHAT and 96 fillers make 100 characters, so the line is cut just before ORNE. The first piece
  // gives row CHAT, its fillers ignored as characters after the columns, and the rest gives row
  // ORNE.
  const std::string longRow = "CHAT" + std::string(96, 'z') + "ORNE\r\nURES\r\nPIED\r\n";
  std::string hundredWords = "4,4\r\nCHAT\r\nORNE\r\nURES\r\nPIED\r\n";
  // One hundred words is the most the model holds. They are all the same word at the same place,
  // and the cover counts of 1 do not reflect that; the record is accepted all the same.
  for (int i = 0; i < 100; ++i) hundredWords += "CHAT 0,0 2 00012\r\n";
  hundredWords += "1,1,1,1,\r\n0,0,0,0,\r\n0,0,0,0,\r\n0,0,0,0,\r\n";
  const Case cases[] = {
      {"CR LF", kSample, 4, 4, 2, "CHAT"},
      {"LF everywhere", [] {
         std::string t = kSample;
         // Each pass removes one CR LF and puts none back, so the loop ends when no pair is left.
         for (size_t at; (at = t.find("\r\n")) != std::string::npos;) t.replace(at, 2, "\n");
         return t;
       }(), 4, 4, 2, "CHAT"},
      {"CR everywhere", [] {
         std::string t = kSample;
         for (size_t at; (at = t.find("\r\n")) != std::string::npos;) t.replace(at, 2, "\r");
         return t;
       }(), 4, 4, 2, "CHAT"},
      {"leading and empty lines", "\n\r\n" + Replace(kSample, "PIED\r\n", "PIED\r\n\r\n\r\n"), 4, 4, 2, "CHAT"},
      {"a line of 104 characters is two rows", "4,4\r\n" + longRow + std::string(kSample).substr(29), 4, 4, 2,
       "CHAT"},
      {"characters after the columns are ignored", Replace(kSample, "CHAT\r\n", "CHATEAU\r\n"), 4, 4, 2, "CHAT"},
      {"a short row ends early", Replace(kSample, "CHAT\r\n", "CH\r\n"), 4, 4, 2, "CH"},
      {"up and left from the corner", Replace(kSample, "COUP 0,0 4", "COUP 3,3 7"), 4, 4, 2, "CHAT"},
      {"an unknown direction makes no step", Replace(kSample, "CHAT 0,0 2", "CHAT 3,3 9"), 4, 4, 2, "CHAT"},
      {"a last line without its end that is not needed", std::string(kSample) + "FIN", 4, 4, 2, "CHAT"},
      {"100 words", hundredWords, 4, 4, 100, "CHAT"},
      {"13 x 13", [] {
         // The largest grid the arrays take. The second word starts in the last corner and runs
         // left in direction 6, so it reads the last row backwards, from M to A.
         std::string t = "13,13\r\n";
         for (int r = 0; r < 13; ++r) t += "ABCDEFGHIJKLM\r\n";
         t += "ABCDEFGHIJKLM 0,0 2 00001\r\nMLKJIHGFEDCBA 12,12 6 00002\r\n";
         for (int r = 0; r < 13; ++r) t += "1,1,1,1,1,1,1,1,1,1,1,1,1,\r\n";
         return t;
       }(), 13, 13, 2, "ABCDEFGHIJKLM"},
  };
  for (const Case& c : cases) {
    const Status s = t.game.LoadRecord(c.text);
    ASSERT_TRUE(s.ok()) << c.what << ": " << s.message();
    const GridModel& g = t.game.Model();
    EXPECT_EQ(g.rows, c.rows) << c.what;
    EXPECT_EQ(g.cols, c.cols) << c.what;
    EXPECT_EQ(g.wordCount, c.words) << c.what;
    // The length is bounded by the columns because a row of 13 letters fills its array and has no
    // terminator; for the short row the NUL after CH ends it earlier.
    EXPECT_EQ(std::string(g.letters[0], strnlen(g.letters[0], size_t(g.cols))), c.row0) << c.what;
  }
  // The sample is loaded again because the last case left a 13 x 13 grid in the model.
  ASSERT_TRUE(t.game.LoadRecord(kSample).ok());
  const GridModel& g = t.game.Model();
  EXPECT_STREQ(g.words[1].text, "COUP");
  // The Numot is stored without a terminator, so its 5 characters are given as a length.
  EXPECT_EQ(std::string(g.words[1].numot, 5), "00013");
  EXPECT_EQ(g.words[1].direction, 4);
  EXPECT_EQ(g.coverCounts[0][0], 2);
  EXPECT_EQ(g.coverCounts[0][1], 1);
  EXPECT_EQ(g.coverCounts[3][0], 1);
  EXPECT_EQ(g.coverCounts[3][3], 0);
}

TEST(LoadRecord, RefusedRecordsLeaveNoGrid) {
  LoneGame t;
  for (const test::RefusedGridRecord& c : test::RefusedGridRecords()) {
    // A good grid is loaded before each refused one; otherwise the model would already be empty
    // and words left behind by a failed load would go unnoticed.
    ASSERT_TRUE(t.game.LoadRecord(kSample).ok());
    const Status s = t.game.LoadRecord(c.text);
    EXPECT_FALSE(s.ok()) << c.text;
    EXPECT_NE(s.message().find(c.message), std::string::npos) << s.message() << " / " << c.message;
    EXPECT_EQ(t.game.Model().rows, 0) << c.message;
    EXPECT_EQ(t.game.Model().wordCount, 0) << c.message << ": no word of the previous grid stays";
  }
}

// ---- playing, on grids installed in a temporary folder -------------------------

class InstalledGrids : public ::testing::Test {
 public:
  void SetUp() override {
    // mkdtemp writes the name it chose over the X's, so the pattern has to be an array that can be
    // modified and not a pointer to a literal.
    char pattern[] = "/tmp/wordlark-grid-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    ::setenv("WORDLARK_HKCU", (folder_ + "/hkcu.reg").c_str(), 1);
    dataFolder_.Use(folder_);
  }
  void TearDown() override {
    fs::remove_all(folder_);
  }

  // The value is unsigned, yet Open reads it as a signed integer: 0xFFFFFFFF comes back as -1.
  void SetCount(std::uint32_t count) {
    ASSERT_TRUE(reg::RegistryFile(folder_ + "/hkcu.reg")
                    .Update([&](reg::Hive& hive) {
                      reg::Key* key = nullptr;
                      Status s = hive.Open("Wordlark\\Grilles", key);
                      if (s.ok()) key->SetInteger("Nombres", count);
                      return s;
                    })
                    .ok());
  }

  // Installs the records and opens them; 0 on success.
  int Install(const std::vector<std::string>& records) {
    // Open comes last because it reads both the offset table and the count. EXPECT is used here
    // since an ASSERT can only stand in a function that returns nothing.
    EXPECT_TRUE(WriteGridRecords(folder_, records).ok());
    SetCount(static_cast<std::uint32_t>(records.size()));
    return grids_.Open(dataFolder_).code();
  }

  // A new game on the one record given.
  void Play(const std::string& record) {
    // With a single record the draw is Next() % 1, which is 0, so the random start can only load
    // this one.
    ASSERT_EQ(Install({record}), 0);
    ASSERT_EQ(game_.StartRandomGrid(), 0);
    ASSERT_EQ(game_.State(), GridPlaying);
  }

  std::string folder_;
  DataFolder dataFolder_;
  RandomGenerator random_;
  GridFiles grids_;
  // Declared last: it keeps references to grids_ and random_, which must be built before it and
  // destroyed after it.
  GridGame game_{grids_, random_};
};

TEST_F(InstalledGrids, FindingAndMeltingTheSample) {
  Play(kSample);
  ASSERT_EQ(game_.DisplayRows(), 4);
  EXPECT_EQ(Rows(game_), "CHATORNEURESPIED");
  EXPECT_EQ(game_.CheckWord("chat"), WordAccepted);
  for (int c = 0; c < 4; ++c) EXPECT_TRUE(game_.IsMeltCell(0, c));
  EXPECT_FALSE(game_.IsMeltCell(1, 0));
  EXPECT_EQ(game_.FoundWordNumot(0).value_or("?"), "00012");
  game_.MeltCurrentWord();
  EXPECT_FALSE(game_.IsMeltCell(0, 0));
  // CHAT has melted, but the C at 0,0 also belongs to COUP: its count fell from 2 to 1, so only H,
  // A and T became spaces.
  EXPECT_EQ(Rows(game_), "C   ORNEURESPIED") << "the shared cell keeps its letter";
  EXPECT_EQ(game_.Model().coverCounts[0][0], 1);
  EXPECT_EQ(game_.State(), GridPlaying);
  // The slot of CHAT in words is empty now, so the answer comes from the list of words found.
  EXPECT_EQ(game_.CheckWord("CHAT"), WordAlreadyFound);
  EXPECT_EQ(game_.CheckWord("Coup"), WordAccepted);
  EXPECT_EQ(game_.FoundWordNumot(0).value_or("?"), "00013");
  EXPECT_EQ(game_.FoundWordNumot(1).value_or("?"), "00012");
  EXPECT_EQ(game_.FoundWordNumot(-1).value_or("?"), "");
  // With two words found, 2 would mean slot 2 - 1 - 2 = -1, before the oldest word.
  EXPECT_FALSE(game_.FoundWordNumot(2));
  game_.MeltCurrentWord();
  // The whole first row and the first column are blank; the cells that no word covers keep their
  // letters to the end.
  EXPECT_EQ(Rows(game_), "     RNE RES IED");
  EXPECT_EQ(game_.State(), GridFinished);
  EXPECT_EQ(game_.CheckWord("CHAT"), NoGridInPlay);
  EXPECT_FALSE(game_.RevealNextWord());
  EXPECT_EQ(game_.DisplayRows(), 4) << "a finished grid is still drawn";
}

TEST_F(InstalledGrids, TypedWords) {
  // One row of 8 cells with ELEVE on the first five; XYZ is covered by no word.
  Play("1,8\r\nELEVEXYZ\r\nELEVE 0,0 2 00007\r\n1,1,1,1,1,0,0,0,\r\n");
  struct Case {
    std::string typed;
    GridWordResult result;
  };
  // The order matters: the accepted word stands last, because accepting it changes the game for
  // whatever follows. The texts of 51 and 52 characters lie on either side of the length limit and
  // get the same answer, one from the search and the other from the limit. In the escapes, l and V
  // are not hexadecimal digits, so they end the byte before them.
  const Case cases[] = {
      {"", WordTooShort},
      {"ele", WordTooShort},
      {"\xE9l\xE8", WordTooShort},
      {"ELEVES", WordNotInGrid},
      {"elev", WordNotInGrid},
      {std::string(51, 'A'), WordNotInGrid},
      {std::string(52, 'A'), WordNotInGrid},
      {"ELEVE" + std::string(60, ' '), WordNotInGrid},
      {"\xE9l\xE8ve", WordAccepted},  // élève, Windows-1252
  };
  for (const Case& c : cases) EXPECT_EQ(game_.CheckWord(c.typed), c.result) << c.typed;
  // Melting the only word finishes the grid, so each spelling below needs a new start to be
  // accepted again.
  game_.MeltCurrentWord();
  for (const char* again : {"ELEVE", "\xC9L\xC8VE", "eleve"}) {
    ASSERT_EQ(game_.StartRandomGrid(), 0);
    EXPECT_EQ(game_.CheckWord(again), WordAccepted) << again;
  }
  EXPECT_EQ(GridWordPoints("\xE9l\xE8ve"), 20);
}

// The same word in two places counts as two words. The slots are tried in file order, so the copy
// at column 0 is found and melted first, and only then does the search reach the one at column 4.
TEST_F(InstalledGrids, AWordHiddenTwice) {
  Play("1,8\r\nLUNELUNE\r\nLUNE 0,0 2 00001\r\nLUNE 0,4 2 00002\r\n1,1,1,1,1,1,1,1,\r\n");
  EXPECT_EQ(game_.CheckWord("lune"), WordAccepted);
  EXPECT_TRUE(game_.IsMeltCell(0, 0));
  EXPECT_FALSE(game_.IsMeltCell(0, 4));
  game_.MeltCurrentWord();
  EXPECT_EQ(game_.RowText(0).value_or("?"), "    LUNE");
  EXPECT_EQ(game_.CheckWord("lune"), WordAccepted) << "the second one is still to find";
  EXPECT_TRUE(game_.IsMeltCell(0, 4));
  EXPECT_EQ(game_.FoundWordNumot(0).value_or("?"), "00002");
  game_.MeltCurrentWord();
  // Two words found out of two, although both have the same text.
  EXPECT_EQ(game_.State(), GridFinished);
  EXPECT_EQ(game_.RowText(0).value_or("?"), "        ");
}

// The joker gives words in file order and goes through the same steps as a typed word: the word
// joins those found, its cells are marked and it has to be melted. CHAT is passed over by the
// second call because its text was emptied.
TEST_F(InstalledGrids, Joker) {
  Play(kSample);
  EXPECT_EQ(game_.RevealNextWord().value_or("?"), "CHAT");
  EXPECT_EQ(game_.FoundWordNumot(0).value_or("?"), "00012");
  EXPECT_TRUE(game_.IsMeltCell(0, 3));
  game_.MeltCurrentWord();
  EXPECT_EQ(game_.CheckWord("chat"), WordAlreadyFound);
  EXPECT_EQ(game_.RevealNextWord().value_or("?"), "COUP") << "only the last word is left";
  game_.MeltCurrentWord();
  EXPECT_EQ(game_.State(), GridFinished);
  EXPECT_FALSE(game_.RevealNextWord());
}

// Two games on the same grid files and generator: what is found, melted or
// started in one leaves the other as it was.
TEST_F(InstalledGrids, TwoGamesSideBySide) {
  Play(kSample);
  // It shares the files and the generator with game_, but has its own model.
  GridGame other(grids_, random_);
  ASSERT_EQ(other.StartRandomGrid(), 0);
  EXPECT_EQ(game_.CheckWord("chat"), WordAccepted);
  EXPECT_FALSE(other.IsMeltCell(0, 1));
  EXPECT_FALSE(other.FoundWordNumot(0)) << "nothing found in the other game";
  game_.MeltCurrentWord();
  EXPECT_EQ(Rows(game_), "C   ORNEURESPIED");
  EXPECT_EQ(Rows(other), "CHATORNEURESPIED");
  EXPECT_EQ(other.CheckWord("CHAT"), WordAccepted);
  other.MeltCurrentWord();
  EXPECT_EQ(other.RevealNextWord().value_or("?"), "COUP");
  other.MeltCurrentWord();
  EXPECT_EQ(other.State(), GridFinished);
  EXPECT_EQ(game_.State(), GridPlaying);
  // A restart of the finished game must not touch the one still in play, which has CHAT found and
  // COUP left.
  ASSERT_EQ(other.StartRandomGrid(), 0);
  EXPECT_EQ(game_.CheckWord("COUP"), WordAccepted) << "a new grid in the other game";
  // COUP was found last and is number 0, so CHAT has moved to number 1.
  EXPECT_EQ(game_.FoundWordNumot(1).value_or("?"), "00012");
  EXPECT_EQ(other.CheckWord("COUP"), WordAccepted);
}

// RowText copies the row before it blanks the small letters, so the first reading shows them and
// the second gives spaces. This holds also for the x under AXB, which a word covers: the case of
// the letter decides, not the cover count.
TEST_F(InstalledGrids, LowerCaseCellsAreShownOnceThenBlank) {
  Play("2,3\r\nAxB\r\nXyz\r\nAXB 0,0 2 00001\r\n1,1,1,\r\n0,0,0,\r\n");
  EXPECT_EQ(game_.RowText(0).value_or("?"), "AxB");
  EXPECT_EQ(game_.RowText(0).value_or("?"), "A B");
  EXPECT_EQ(game_.RowText(1).value_or("?"), "Xyz");
  EXPECT_EQ(game_.RowText(1).value_or("?"), "X  ") << "an upper-case X stays";
  EXPECT_FALSE(game_.RowText(2));
  EXPECT_FALSE(game_.RowText(-1));
}

// For this Numot the expected cost follows the run's points up to 50 and goes no further: 30
// points cost 30, 100 cost 50. A run below zero costs nothing.
TEST(GridScore, JokerCost) {
  struct Case {
    std::int32_t runPoints, cost;
  };
  for (const Case& c : {Case{0, 0}, Case{30, 30}, Case{50, 50}, Case{100, 50}, Case{-4, 0}}) {
    EXPECT_EQ(JokerCost("00012", c.runPoints), c.cost) << c.runPoints;
  }
}

// The singular is used for 1 and -1 alike. The last case is there because the opposite of
// INT32_MIN does not fit in 32 bits: 2147483648 is one more than the largest value, so the sign
// must be dropped in a wider type.
TEST(GridScore, EndTexts) {
  struct Case {
    std::int32_t points;
    const char* text;
  };
  const Case cases[] = {{84, "Bravo, vous avez gagné 84 points"},
                        {-50, "Désolé, vous avez perdu 50 points"},
                        {0, "Grille terminée"},
                        {1, "Bravo, vous avez gagné 1 point"},
                        {-1, "Désolé, vous avez perdu 1 point"},
                        {INT32_MIN, "Désolé, vous avez perdu 2147483648 points"}};
  for (const Case& c : cases) EXPECT_EQ(GridEndText(c.points), c.text);
}

// ---- the files -------------------------------------------------------------------

TEST_F(InstalledGrids, OpenGridsCodes) {
  struct Case {
    const char* what;
    std::function<void(InstalledGrids&)> prepare;
    int code;
    const char* message;
  };
  // The complete table has 1001 entries of 4 bytes, 4004 in all; the short file below is cut to
  // 4003, a single byte less.
  const std::string offsets = "/GRILLE/GRILLES.OFFSET";
  const Case cases[] = {
      {"installed", [](InstalledGrids&) {}, kGridsOpen, ""},
      {"no offset file", [&](InstalledGrids& t) { fs::remove(t.folder_ + offsets); }, kGridsOffsetNotOpened,
       "Pb ouverture de "},
      {"short offset file", [&](InstalledGrids& t) { fs::resize_file(t.folder_ + offsets, 4003); }, kGridsOffsetShort,
       "Pb lecture de "},
      {"no key", [](InstalledGrids& t) { fs::remove(t.folder_ + "/hkcu.reg"); }, kGridsKeyMissing,
       "Exécution Impossible ! Clé Wordlark\\Grilles Introuvable."},
      {"count 0", [](InstalledGrids& t) { t.SetCount(0); }, kGridsCountInvalid, "Nombre d'entrées invalide (0)"},
      {"count 1001", [](InstalledGrids& t) { t.SetCount(1001); }, kGridsCountInvalid, "(1001)"},
      {"negative count", [](InstalledGrids& t) { t.SetCount(0xFFFFFFFFu); }, kGridsCountInvalid, "(-1)"},
  };
  for (const Case& c : cases) {
    // Installed afresh for each case, which undoes the damage of the one before. The count is then
    // valid, so the refusal checked further down shows that the second Open reset it to 0.
    ASSERT_EQ(Install({kSample, kSample}), 0);
    c.prepare(*this);
    const Status why = grids_.Open(dataFolder_);
    EXPECT_EQ(why.code(), c.code) << c.what;
    EXPECT_EQ(why.ok(), c.code == 0) << c.what;
    // An empty expected message is found in every string, so the successful case passes here too.
    EXPECT_NE(why.message().find(c.message), std::string::npos) << why.message();
    if (c.code != 0) {
      EXPECT_EQ(game_.StartRandomGrid(), -1) << c.what << ": no grid without a count";
    }
  }
  ASSERT_EQ(Install({kSample}), 0);
  ASSERT_TRUE(reg::RegistryFile(folder_ + "/hkcu.reg")
                  .Update([](reg::Hive& hive) {
                    // The text "12" would be a valid count as a number; it is the type of the
                    // value that is refused, by an exception and not by a Status code.
                    hive.Find("Wordlark\\Grilles")->SetString("Nombres", "12");
                    return Status::Ok();
                  })
                  .ok());
  EXPECT_THROW((void)grids_.Open(dataFolder_), PlatformError);
}

// A named pipe in place of either grid file is refused at once with its name:
// the offsets at opening, the records at the first grid read. Each read runs
// in a child, so that a reader blocking on the pipe cannot hang the run.
TEST_F(InstalledGrids, ANamedPipeInPlaceOfAGridFileIsRefusedAtOnce) {
  struct Case {
    const char* file;
    std::function<std::string(InstalledGrids&)> read;
  };
  // The offset file is read by Open itself, while the data file is opened only by Load, so each
  // case calls the method that reaches its pipe.
  const Case cases[] = {
      {"/GRILLE/GRILLES.OFFSET", [](InstalledGrids& t) { return t.grids_.Open(t.dataFolder_).message(); }},
      {"/GRILLE/GRILLES.DATA", [](InstalledGrids& t) {
         GridRecord record;
         return t.grids_.Load(0, record).message();
       }},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Install({kSample}), 0);
    const std::string path = folder_ + c.file;
    // The file must go first: mkfifo fails when the path already exists.
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(test::AnswerWithoutBlocking([&] { return c.read(*this); }),
              "Pb ouverture de " + path + " : ce n'est pas un fichier ordinaire")
        << c.file;
    fs::remove(path);  // the next installation would wait on it
  }
}

// Each grid is cut out of the data file by two neighbouring offsets, so a wrong pair would give
// another grid's bytes. The three records have 4, 1 and 2 rows, which is enough to tell them
// apart.
TEST_F(InstalledGrids, GridNumbersReadTheirOwnBytes) {
  const std::string second = "1,4\r\nLUNE\r\nLUNE 0,0 2 00001\r\n1,1,1,1,\r\n";
  const std::string third = "2,5\r\nSOLEIL\r\nxxxxx\r\nSOLE 0,0 2 00002\r\n1,1,1,1,0,\r\n0,0,0,0,0,\r\n";
  ASSERT_EQ(Install({kSample, second, third}), 0);
  // Three records are in the files but the registry announces two: the count, not the table,
  // decides that grid 2 is refused.
  SetCount(2);
  ASSERT_TRUE(grids_.Open(dataFolder_).ok());
  ASSERT_TRUE(game_.LoadGrid(1).ok());
  EXPECT_EQ(game_.Model().rows, 1);
  EXPECT_STREQ(game_.Model().words[0].text, "LUNE");
  ASSERT_TRUE(game_.LoadGrid(0).ok());
  EXPECT_EQ(game_.Model().rows, 4);
  EXPECT_FALSE(game_.LoadGrid(2).ok()) << "beyond the count";
  EXPECT_FALSE(game_.LoadGrid(-1).ok());
  SetCount(3);
  ASSERT_TRUE(grids_.Open(dataFolder_).ok());
  bool seen[3] = {};
  // A fixed seed makes the 60 draws the same in every run, so the check that all three grids turn
  // up cannot fail by chance.
  random_.Seed(7);
  for (int i = 0; i < 60; ++i) {
    ASSERT_EQ(game_.StartRandomGrid(), 0);
    seen[game_.Model().rows == 4 ? 0 : game_.Model().rows == 1 ? 1 : 2] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

// Writes the offset table by hand: entries 0 and 1 only, the rest 0.
void WriteOffsets(const std::string& folder, std::uint32_t begin, std::uint32_t end) {
  std::string table(kGridOffsetEntries * 4, '\0');
  for (int i = 0; i < 4; ++i) {
    // Lowest byte first, the order in which GridFiles reads the table. 2001, or 0x7D1, is written
    // as D1 07 00 00.
    table[size_t(i)] = static_cast<char>(begin >> (8 * i));
    table[size_t(4 + i)] = static_cast<char>(end >> (8 * i));
  }
  // The stream is a temporary: it is closed, and the table written out, at the end of this
  // statement.
  std::ofstream(folder + "/GRILLE/GRILLES.OFFSET", std::ios::binary) << table;
}

// A game already in play must lose its grid when the next start fails, wherever the load breaks:
// opening the file, reading it, checking the offsets or parsing the record.
TEST_F(InstalledGrids, AFailedLoadLeavesNoGridAndNoStaleWord) {
  const std::string data = "/GRILLE/GRILLES.DATA";
  struct Case {
    const char* what;
    std::function<void(const std::string& folder)> damage;
  };
  // The offsets 0 and 2001 lie one byte beyond the largest record. 5000 and 5100 are an acceptable
  // length apart, so that case gets as far as the file, where the read finds nothing. The garbage
  // is as long as the sample, so it is read in full and only the parser refuses it.
  const Case cases[] = {
      {"no data file", [&](const std::string& f) { fs::remove(f + data); }},
      {"short data file", [&](const std::string& f) { fs::resize_file(f + data, 20); }},
      {"offsets backwards", [](const std::string& f) { WriteOffsets(f, 100, 10); }},
      {"record of 2001 bytes", [](const std::string& f) { WriteOffsets(f, 0, 2001); }},
      {"record beyond the file", [](const std::string& f) { WriteOffsets(f, 5000, 5100); }},
      {"scrambled garbage", [&](const std::string& f) {
         std::ofstream(f + data, std::ios::binary) << std::string(sizeof kSample - 1, '\x5A');
       }},
  };
  for (const Case& c : cases) {
    Play(kSample);
    c.damage(folder_);
    // Open still succeeds after each kind of damage, because it neither reads the data file nor
    // compares the offsets.
    const Status why = grids_.Open(dataFolder_);
    ASSERT_TRUE(why.ok()) << why.message();
    Status failure;
    EXPECT_EQ(game_.StartRandomGrid(&failure), -1) << c.what;
    // Some reasons, such as that of the offsets, name only the grid; StartRandomGrid adds the path
    // to them.
    EXPECT_NE(failure.message().find(folder_ + data), std::string::npos) << c.what << ": the file is named, "
                                                                           << failure.message();
    EXPECT_EQ(game_.State(), NoGrid) << c.what;
    EXPECT_EQ(game_.DisplayRows(), 0) << c.what;
    EXPECT_FALSE(game_.RowText(0)) << c.what;
    EXPECT_FALSE(game_.RevealNextWord()) << c.what;
    EXPECT_FALSE(game_.FoundWordNumot(0)) << c.what;
    EXPECT_EQ(game_.CheckWord("CHAT"), NoGridInPlay) << c.what;
    EXPECT_FALSE(game_.IsMeltCell(0, 0)) << c.what;
  }
}

TEST_F(InstalledGrids, CellsOutsideTheModel) {
  Play(kSample);
  ASSERT_EQ(game_.CheckWord("CHAT"), WordAccepted);
  // 13 is the first index past the arrays. The grid here has only 4 rows, but the limit tested is
  // that of the largest grid.
  for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {13, 0}, {0, 13}, {100, 100}}) EXPECT_FALSE(game_.IsMeltCell(r, c));
  game_.MeltCurrentWord();
  game_.MeltCurrentWord();  // a second call melts nothing more
  // The cell shared with COUP lost one count, not two: after the first call the text of CHAT is
  // empty, so the second has no cells to go through.
  EXPECT_EQ(game_.Model().coverCounts[0][0], 1);
  EXPECT_EQ(game_.State(), GridPlaying);
}

// The day's grid comes from the date alone (a recorded number for a fixed
// date, another grid the next day) and leaves the run's generator as it was.
TEST_F(InstalledGrids, TheDaysGridDependsOnTheDateOnly) {
  // Sixty copies of one record, since only the number drawn matters. The number is a remainder by
  // the count, so the value recorded below holds for 60 grids and would change with another count.
  ASSERT_EQ(Install(std::vector<std::string>(60, kSample)), 0);
  RandomGenerator untouched = random_;
  auto dayGrid = [this](const char* day) {
    // A new generator for each call, so asking twice for the same day gives the same first draw.
    RandomGenerator daily = DailyGenerator(day, "ZeravezErav");
    EXPECT_EQ(game_.StartRandomGrid(daily), 0) << day;
    return game_.GridNumber();
  };
  EXPECT_EQ(dayGrid("2026-12-18"), 40);
  EXPECT_EQ(game_.State(), GridPlaying);
  EXPECT_NE(dayGrid("2026-12-19"), dayGrid("2026-12-18"));
  // The copy was taken before the day's grids were drawn. Equal next values show that random_ has
  // not moved since.
  EXPECT_EQ(random_.Next(), untouched.Next()) << "the run's generator draws nothing for the day's grid";
  ASSERT_TRUE(game_.LoadGrid(5).ok());
  EXPECT_EQ(game_.GridNumber(), 5);
  ASSERT_TRUE(game_.LoadRecord(kSample).ok());
  EXPECT_EQ(game_.GridNumber(), -1) << "a record given in memory has no number";
}

// The arguments are the words found, the words in the grid and the jokers used. Zero takes the
// singular for the words, as in French, and leaves out the jokers altogether.
TEST(GridShare, TheResultLineTellsHowButNotWhat) {
  EXPECT_EQ(GridShareDetail(12, 15, 0), "12 mots sur 15");
  EXPECT_EQ(GridShareDetail(1, 4, 1), "1 mot sur 4, 1 joker");
  EXPECT_EQ(GridShareDetail(0, 4, 4), "0 mot sur 4, 4 jokers");
}

}  // namespace
}  // namespace wl
