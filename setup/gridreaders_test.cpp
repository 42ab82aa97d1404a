// One grid record, three readers of the grid files: the game's load,
// wordlark-dico grid and the setup program's verify all read a record through
// ParseGridRecord. Every record that the grid tests refuse is refused by the
// three with the same message, and an accepted record gives the three the same
// grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "grid/gridfile.h"
#include "grid/gridfiles.h"
#include "grid/gridmodel.h"
#include "platform/littleendian.h"
#include "setup/verify.h"
#include "tests/support/dicorun.h"
#include "tests/support/gridrecords.h"
#include "tests/support/installation.h"
#include "writers/gridwriter.h"

namespace wl {
namespace {

// A complete test folder whose grid files hold one record, and the three
// readers run on it.
class GridReaders : public ::testing::Test {
 protected:
  void SetUp() override { install_.WriteComplete(); }

  // The grid files with record alone, even one longer than the writer allows.
  void Store(std::string record) {
    if (record.size() <= static_cast<size_t>(kMaxGridRecord)) {
      ASSERT_TRUE(WriteGridRecords(install_.folder(), {record}).ok());
      return;
    }
    std::string offsets;
    Put32(offsets, 0);
    while (offsets.size() < kGridOffsetEntries * 4) Put32(offsets, static_cast<std::uint32_t>(record.size()));
    ScrambleGridRecord(record);
    std::ofstream(install_.Path("GRILLE/GRILLES.OFFSET"), std::ios::binary) << offsets;
    std::ofstream(install_.Path("GRILLE/GRILLES.DATA"), std::ios::binary) << record;
  }

  // The game's first grid, loaded into game_.
  Status Game() {
    DataFolder folder;  // the registry's, which the fixture points at its folder
    if (Status opened = grids_.Open(folder); !opened.ok()) return opened;
    return game_.LoadGrid(0);
  }

  test::DicoRun Dico() { return test::Dico("--folder '" + install_.folder() + "' grid --seed 1"); }

  // The problems verify finds in the grid, whatever it finds elsewhere.
  std::vector<std::string> VerifyGrid(VerifyReport& report) {
    EXPECT_TRUE(VerifyFolder(install_.folder(), report).ok());
    std::vector<std::string> problems;
    std::copy_if(report.problems.begin(), report.problems.end(), std::back_inserter(problems),
                 [](const std::string& p) { return p.rfind("Grille 0", 0) == 0 || p.rfind("grille 0", 0) == 0; });
    return problems;
  }

  // The grid in the game's model, as a record.
  GridRecord GameGrid() const;

  test::Installation install_;
  GridFiles grids_;
  RandomGenerator random_;
  GridGame game_{grids_, random_};
};

GridRecord GridReaders::GameGrid() const {
  const GridModel& g = game_.Model();
  GridRecord grid{g.rows, g.cols, {}, {}, {}};
  for (int r = 0; r < g.rows; ++r) {
    grid.cells.emplace_back(g.letters[r], size_t(g.cols));
    grid.cover.emplace_back(g.coverCounts[r], g.coverCounts[r] + g.cols);
  }
  for (int k = 0; k < g.wordCount; ++k) {
    const HiddenWord& w = g.words[k];
    grid.words.push_back({w.text, w.row, w.col, w.direction, std::string(w.numot, kGridNumotChars)});
  }
  return grid;
}

// What wordlark-dico grid prints for grid: its rows, a dot for a blank cell,
// then "WORD r,c d" for each word.
std::string DicoText(const GridRecord& grid) {
  std::string text;
  for (std::string row : grid.cells) {
    row.resize(strnlen(row.c_str(), row.size()));
    std::replace(row.begin(), row.end(), ' ', '.');
    text += row + "\n";
  }
  for (const HiddenWordLine& w : grid.words) {
    text += w.word + " " + std::to_string(w.row) + "," + std::to_string(w.col) + " " + std::to_string(w.direction) + "\n";
  }
  return text;
}

TEST_F(GridReaders, EveryRefusedRecordIsRefusedByAllThreeWithOneMessage) {
  for (const test::RefusedGridRecord& c : test::RefusedGridRecords()) {
    GridRecord parsed;
    const Status refusal = ParseGridRecord(c.text, parsed);
    ASSERT_FALSE(refusal.ok()) << c.message;
    EXPECT_NE(refusal.message().find(c.message), std::string::npos) << refusal.message() << " / " << c.message;
    EXPECT_EQ(parsed, GridRecord{}) << c.message;
    // A record over 2000 bytes cannot be stored: its offsets are refused first.
    const bool storable = c.text.size() <= static_cast<size_t>(kMaxGridRecord);
    const std::string expected = "Grille 0 : " + (storable ? refusal.message() : std::string("décalages incohérents"));
    Store(c.text);

    const Status game = Game();
    EXPECT_EQ(game.message(), expected);
    EXPECT_EQ(game_.Model().rows, 0) << c.message;
    const test::DicoRun dico = Dico();
    EXPECT_EQ(dico.status, 3) << c.message;
    EXPECT_EQ(dico.out, "") << c.message;
    EXPECT_EQ(dico.err, "wordlark-dico : " + expected + "\n");
    VerifyReport report;
    EXPECT_EQ(VerifyGrid(report), std::vector<std::string>{expected});
  }
}

TEST_F(GridReaders, AnAcceptedRecordIsTheSameGridForAllThree) {
  const GridRecord fixture = test::FixtureGrid();
  GridRecord parsed;
  ASSERT_TRUE(ParseGridRecord(GridRecordText(fixture), parsed).ok());
  EXPECT_EQ(parsed, fixture);
  Store(GridRecordText(fixture));

  const Status game = Game();
  ASSERT_TRUE(game.ok()) << game.message();
  EXPECT_EQ(GameGrid(), fixture);
  const test::DicoRun dico = Dico();
  EXPECT_EQ(dico.status, 0) << dico.err;
  EXPECT_EQ(dico.out, DicoText(fixture));
  VerifyReport report;
  EXPECT_EQ(VerifyGrid(report), std::vector<std::string>{});
  EXPECT_EQ(report.grids, 1u);
}

}  // namespace
}  // namespace wl
