#include "grid/gridmodel.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "dict/datasets.h"
#include "dict/random.h"
#include "grid/gridfile.h"
#include "grid/gridscore.h"
#include "platform/registry.h"
#include "tests/support/gridrecords.h"
#include "writers/gridwriter.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

using test::Replace;

constexpr const auto& kSample = test::kSampleGridRecord;

std::string Rows() {
  std::string rows;
  for (int r = 0; r < 4; ++r) rows += GridRowText(r).value_or("?");
  return rows;
}

// ---- reading a record's lines ------------------------------------------------

TEST(ReadRecordLine, LineEndsAndLimits) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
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
    char line[kGridLineLimit + 1];
    int position = 0;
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
  const GridRecord sample{4, 4, {"CHAT", "ORNE", "URES", "PIED"},
                          {{"CHAT", 0, 0, 2, "00012"}, {"COUP", 0, 0, 4, "00013"}},
                          {{2, 1, 1, 1}, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}}};
  struct Case {
    const char* what;
    std::string text;
    std::function<void(GridRecord&)> change;  // from the sample
  };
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
    GridRecord expected = sample, read;
    c.change(expected);
    const Status s = ParseGridRecord(c.text, read);
    ASSERT_TRUE(s.ok()) << c.what << ": " << s.message();
    EXPECT_EQ(read, expected) << c.what;
  }
  GridRecord read;
  ASSERT_TRUE(ParseGridRecord(GridRecordText(sample), read).ok());
  EXPECT_EQ(read, sample) << "the text form reads back";
  const Status refused = ParseGridRecord(Replace(kSample, "00012", "0012"), read);
  EXPECT_EQ(refused.message(), "Grille hors format : numot incorrect pour CHAT");
  EXPECT_EQ(read, GridRecord{});
  EXPECT_EQ(ParseStoredGridRecord(7, "", read).message(), "Grille 7 : Grille hors format : en-tête absent");
}

TEST(LoadGridRecord, AcceptedRecords) {
  struct Case {
    const char* what;
    std::string text;
    int rows, cols, words;
    const char* row0;
  };
  const std::string longRow = "CHAT" + std::string(96, 'z') + "ORNE\r\nURES\r\nPIED\r\n";
  std::string hundredWords = "4,4\r\nCHAT\r\nORNE\r\nURES\r\nPIED\r\n";
  for (int i = 0; i < 100; ++i) hundredWords += "CHAT 0,0 2 00012\r\n";
  hundredWords += "1,1,1,1,\r\n0,0,0,0,\r\n0,0,0,0,\r\n0,0,0,0,\r\n";
  const Case cases[] = {
      {"CR LF", kSample, 4, 4, 2, "CHAT"},
      {"LF everywhere", [] {
         std::string t = kSample;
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
         std::string t = "13,13\r\n";
         for (int r = 0; r < 13; ++r) t += "ABCDEFGHIJKLM\r\n";
         t += "ABCDEFGHIJKLM 0,0 2 00001\r\nMLKJIHGFEDCBA 12,12 6 00002\r\n";
         for (int r = 0; r < 13; ++r) t += "1,1,1,1,1,1,1,1,1,1,1,1,1,\r\n";
         return t;
       }(), 13, 13, 2, "ABCDEFGHIJKLM"},
  };
  for (const Case& c : cases) {
    const Status s = LoadGridRecord(c.text);
    ASSERT_TRUE(s.ok()) << c.what << ": " << s.message();
    const GridModel& g = Grid();
    EXPECT_EQ(g.rows, c.rows) << c.what;
    EXPECT_EQ(g.cols, c.cols) << c.what;
    EXPECT_EQ(g.wordCount, c.words) << c.what;
    EXPECT_EQ(std::string(g.letters[0], strnlen(g.letters[0], size_t(g.cols))), c.row0) << c.what;
  }
  ASSERT_TRUE(LoadGridRecord(kSample).ok());
  const GridModel& g = Grid();
  EXPECT_STREQ(g.words[1].text, "COUP");
  EXPECT_EQ(std::string(g.words[1].numot, 5), "00013");
  EXPECT_EQ(g.words[1].direction, 4);
  EXPECT_EQ(g.coverCounts[0][0], 2);
  EXPECT_EQ(g.coverCounts[0][1], 1);
  EXPECT_EQ(g.coverCounts[3][0], 1);
  EXPECT_EQ(g.coverCounts[3][3], 0);
}

TEST(LoadGridRecord, RefusedRecordsLeaveNoGrid) {
  for (const test::RefusedGridRecord& c : test::RefusedGridRecords()) {
    ASSERT_TRUE(LoadGridRecord(kSample).ok());
    const Status s = LoadGridRecord(c.text);
    EXPECT_FALSE(s.ok()) << c.text;
    EXPECT_NE(s.message().find(c.message), std::string::npos) << s.message() << " / " << c.message;
    EXPECT_EQ(Grid().rows, 0) << c.message;
    EXPECT_EQ(Grid().wordCount, 0) << c.message << ": no word of the previous grid stays";
  }
}

// ---- playing, on grids installed in a temporary folder -------------------------

class GridGame : public ::testing::Test {
 public:
  void SetUp() override {
    char pattern[] = "/tmp/wordlark-grid-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    ::setenv("WORDLARK_HKCU", (folder_ + "/hkcu.reg").c_str(), 1);
    dataFolder_.Use(folder_);
  }
  void TearDown() override {
    fs::remove_all(folder_);
  }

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
    EXPECT_TRUE(WriteGridRecords(folder_, records).ok());
    SetCount(static_cast<std::uint32_t>(records.size()));
    return OpenGrids(dataFolder_).code();
  }

  // A new game on the one record given.
  void Play(const std::string& record) {
    ASSERT_EQ(Install({record}), 0);
    ASSERT_EQ(StartRandomGrid(random_), 0);
    ASSERT_EQ(GetGridState(), GridPlaying);
  }

  std::string folder_;
  DataFolder dataFolder_;
  RandomGenerator random_;
};

TEST_F(GridGame, FindingAndMeltingTheSample) {
  Play(kSample);
  ASSERT_EQ(PrepareGridDisplay(), 4);
  EXPECT_EQ(Rows(), "CHATORNEURESPIED");
  EXPECT_EQ(CheckGridWord("chat"), WordAccepted);
  for (int c = 0; c < 4; ++c) EXPECT_TRUE(IsMeltCell(0, c));
  EXPECT_FALSE(IsMeltCell(1, 0));
  EXPECT_EQ(FoundWordNumot(0).value_or("?"), "00012");
  MeltCurrentWord();
  EXPECT_FALSE(IsMeltCell(0, 0));
  EXPECT_EQ(Rows(), "C   ORNEURESPIED") << "the shared cell keeps its letter";
  EXPECT_EQ(Grid().coverCounts[0][0], 1);
  EXPECT_EQ(GetGridState(), GridPlaying);
  EXPECT_EQ(CheckGridWord("CHAT"), WordAlreadyFound);
  EXPECT_EQ(CheckGridWord("Coup"), WordAccepted);
  EXPECT_EQ(FoundWordNumot(0).value_or("?"), "00013");
  EXPECT_EQ(FoundWordNumot(1).value_or("?"), "00012");
  EXPECT_EQ(FoundWordNumot(-1).value_or("?"), "");
  EXPECT_FALSE(FoundWordNumot(2));
  MeltCurrentWord();
  EXPECT_EQ(Rows(), "     RNE RES IED");
  EXPECT_EQ(GetGridState(), GridFinished);
  EXPECT_EQ(CheckGridWord("CHAT"), NoGridInPlay);
  EXPECT_FALSE(RevealNextWord());
  EXPECT_EQ(PrepareGridDisplay(), 4) << "a finished grid is still drawn";
}

TEST_F(GridGame, TypedWords) {
  Play("1,8\r\nELEVEXYZ\r\nELEVE 0,0 2 00007\r\n1,1,1,1,1,0,0,0,\r\n");
  struct Case {
    std::string typed;
    GridWordResult result;
  };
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
  for (const Case& c : cases) EXPECT_EQ(CheckGridWord(c.typed), c.result) << c.typed;
  MeltCurrentWord();
  for (const char* again : {"ELEVE", "\xC9L\xC8VE", "eleve"}) {
    ASSERT_EQ(StartRandomGrid(random_), 0);
    EXPECT_EQ(CheckGridWord(again), WordAccepted) << again;
  }
  EXPECT_EQ(GridWordPoints("\xE9l\xE8ve"), 20);
}

TEST_F(GridGame, AWordHiddenTwice) {
  Play("1,8\r\nLUNELUNE\r\nLUNE 0,0 2 00001\r\nLUNE 0,4 2 00002\r\n1,1,1,1,1,1,1,1,\r\n");
  EXPECT_EQ(CheckGridWord("lune"), WordAccepted);
  EXPECT_TRUE(IsMeltCell(0, 0));
  EXPECT_FALSE(IsMeltCell(0, 4));
  MeltCurrentWord();
  EXPECT_EQ(GridRowText(0).value_or("?"), "    LUNE");
  EXPECT_EQ(CheckGridWord("lune"), WordAccepted) << "the second one is still to find";
  EXPECT_TRUE(IsMeltCell(0, 4));
  EXPECT_EQ(FoundWordNumot(0).value_or("?"), "00002");
  MeltCurrentWord();
  EXPECT_EQ(GetGridState(), GridFinished);
  EXPECT_EQ(GridRowText(0).value_or("?"), "        ");
}

TEST_F(GridGame, Joker) {
  Play(kSample);
  EXPECT_EQ(RevealNextWord().value_or("?"), "CHAT");
  EXPECT_EQ(FoundWordNumot(0).value_or("?"), "00012");
  EXPECT_TRUE(IsMeltCell(0, 3));
  MeltCurrentWord();
  EXPECT_EQ(CheckGridWord("chat"), WordAlreadyFound);
  EXPECT_EQ(RevealNextWord().value_or("?"), "COUP") << "only the last word is left";
  MeltCurrentWord();
  EXPECT_EQ(GetGridState(), GridFinished);
  EXPECT_FALSE(RevealNextWord());
}

TEST_F(GridGame, LowerCaseCellsAreShownOnceThenBlank) {
  Play("2,3\r\nAxB\r\nXyz\r\nAXB 0,0 2 00001\r\n1,1,1,\r\n0,0,0,\r\n");
  EXPECT_EQ(GridRowText(0).value_or("?"), "AxB");
  EXPECT_EQ(GridRowText(0).value_or("?"), "A B");
  EXPECT_EQ(GridRowText(1).value_or("?"), "Xyz");
  EXPECT_EQ(GridRowText(1).value_or("?"), "X  ") << "an upper-case X stays";
  EXPECT_FALSE(GridRowText(2));
  EXPECT_FALSE(GridRowText(-1));
}

TEST(GridScore, JokerCost) {
  struct Case {
    std::int32_t runPoints, cost;
  };
  for (const Case& c : {Case{0, 0}, Case{30, 30}, Case{50, 50}, Case{100, 50}, Case{-4, 0}}) {
    EXPECT_EQ(JokerCost("00012", c.runPoints), c.cost) << c.runPoints;
  }
}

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

TEST_F(GridGame, OpenGridsCodes) {
  struct Case {
    const char* what;
    std::function<void(GridGame&)> prepare;
    int code;
    const char* message;
  };
  const std::string offsets = "/GRILLE/GRILLES.OFFSET";
  const Case cases[] = {
      {"installed", [](GridGame&) {}, kGridsOpen, ""},
      {"no offset file", [&](GridGame& t) { fs::remove(t.folder_ + offsets); }, kGridsOffsetNotOpened,
       "Pb ouverture de "},
      {"short offset file", [&](GridGame& t) { fs::resize_file(t.folder_ + offsets, 4003); }, kGridsOffsetShort,
       "Pb lecture de "},
      {"no key", [](GridGame& t) { fs::remove(t.folder_ + "/hkcu.reg"); }, kGridsKeyMissing,
       "Exécution Impossible ! Clé Wordlark\\Grilles Introuvable."},
      {"count 0", [](GridGame& t) { t.SetCount(0); }, kGridsCountInvalid, "Nombre d'entrées invalide (0)"},
      {"count 1001", [](GridGame& t) { t.SetCount(1001); }, kGridsCountInvalid, "(1001)"},
      {"negative count", [](GridGame& t) { t.SetCount(0xFFFFFFFFu); }, kGridsCountInvalid, "(-1)"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Install({kSample, kSample}), 0);
    c.prepare(*this);
    const Status why = OpenGrids(dataFolder_);
    EXPECT_EQ(why.code(), c.code) << c.what;
    EXPECT_EQ(why.ok(), c.code == 0) << c.what;
    EXPECT_NE(why.message().find(c.message), std::string::npos) << why.message();
    if (c.code != 0) {
      EXPECT_EQ(StartRandomGrid(random_), -1) << c.what << ": no grid without a count";
    }
  }
  ASSERT_EQ(Install({kSample}), 0);
  ASSERT_TRUE(reg::RegistryFile(folder_ + "/hkcu.reg")
                  .Update([](reg::Hive& hive) {
                    hive.Find("Wordlark\\Grilles")->SetString("Nombres", "12");
                    return Status::Ok();
                  })
                  .ok());
  EXPECT_THROW((void)OpenGrids(dataFolder_), PlatformError);
}

TEST_F(GridGame, GridNumbersReadTheirOwnBytes) {
  const std::string second = "1,4\r\nLUNE\r\nLUNE 0,0 2 00001\r\n1,1,1,1,\r\n";
  const std::string third = "2,5\r\nSOLEIL\r\nxxxxx\r\nSOLE 0,0 2 00002\r\n1,1,1,1,0,\r\n0,0,0,0,0,\r\n";
  ASSERT_EQ(Install({kSample, second, third}), 0);
  SetCount(2);
  ASSERT_TRUE(OpenGrids(dataFolder_).ok());
  ASSERT_TRUE(LoadGridNumber(1).ok());
  EXPECT_EQ(Grid().rows, 1);
  EXPECT_STREQ(Grid().words[0].text, "LUNE");
  ASSERT_TRUE(LoadGridNumber(0).ok());
  EXPECT_EQ(Grid().rows, 4);
  EXPECT_FALSE(LoadGridNumber(2).ok()) << "beyond the count";
  EXPECT_FALSE(LoadGridNumber(-1).ok());
  SetCount(3);
  ASSERT_TRUE(OpenGrids(dataFolder_).ok());
  bool seen[3] = {};
  random_.Seed(7);
  for (int i = 0; i < 60; ++i) {
    ASSERT_EQ(StartRandomGrid(random_), 0);
    seen[Grid().rows == 4 ? 0 : Grid().rows == 1 ? 1 : 2] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

// Writes the offset table by hand: entries 0 and 1 only, the rest 0.
void WriteOffsets(const std::string& folder, std::uint32_t begin, std::uint32_t end) {
  std::string table(kGridOffsetEntries * 4, '\0');
  for (int i = 0; i < 4; ++i) {
    table[size_t(i)] = static_cast<char>(begin >> (8 * i));
    table[size_t(4 + i)] = static_cast<char>(end >> (8 * i));
  }
  std::ofstream(folder + "/GRILLE/GRILLES.OFFSET", std::ios::binary) << table;
}

TEST_F(GridGame, AFailedLoadLeavesNoGridAndNoStaleWord) {
  const std::string data = "/GRILLE/GRILLES.DATA";
  struct Case {
    const char* what;
    std::function<void(const std::string& folder)> damage;
  };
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
    const Status why = OpenGrids(dataFolder_);
    ASSERT_TRUE(why.ok()) << why.message();
    EXPECT_EQ(StartRandomGrid(random_), -1) << c.what;
    EXPECT_EQ(GetGridState(), NoGrid) << c.what;
    EXPECT_EQ(PrepareGridDisplay(), 0) << c.what;
    EXPECT_FALSE(GridRowText(0)) << c.what;
    EXPECT_FALSE(RevealNextWord()) << c.what;
    EXPECT_FALSE(FoundWordNumot(0)) << c.what;
    EXPECT_EQ(CheckGridWord("CHAT"), NoGridInPlay) << c.what;
    EXPECT_FALSE(IsMeltCell(0, 0)) << c.what;
  }
}

TEST_F(GridGame, CellsOutsideTheModel) {
  Play(kSample);
  ASSERT_EQ(CheckGridWord("CHAT"), WordAccepted);
  for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {13, 0}, {0, 13}, {100, 100}}) EXPECT_FALSE(IsMeltCell(r, c));
  MeltCurrentWord();
  MeltCurrentWord();  // a second call melts nothing more
  EXPECT_EQ(Grid().coverCounts[0][0], 1);
  EXPECT_EQ(GetGridState(), GridPlaying);
}

}  // namespace
}  // namespace wl
