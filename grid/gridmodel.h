// The grid game: the grid in play, loaded from the grid files (GridFiles,
// grid/gridfiles.h; format in grid/gridfile.h), its hidden words, the words
// found and the operations of the game (check a typed word, reveal one, melt
// the word found, give a row for display).
//
// A game's model lives in fixed arrays sized for the largest grid (13 x 13
// cells, 100 words of at most 25 letters). A load reads the record with
// ParseGridRecord (grid/gridfile.h), which checks every rule of the format,
// and copies the parsed record into the arrays, which it always fits: nothing
// is written past them, whatever the file holds, and the model is never
// reallocated. A record that breaks the format is refused as a failed
// load, with the parser's message.
// Text is Windows-1252, one byte per character. No Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dict/datafolder.h"
#include "dict/random.h"
#include "grid/gridfile.h"
#include "grid/gridfiles.h"
#include "platform/status.h"

namespace wl {

constexpr int kMaxTypedChars = 51;    // longer typed texts are never hidden words
constexpr int kGridRowTextBytes = 15;  // the cols letters of a row and their terminator
constexpr int kShortestGridWord = 4;

enum GridState : int { NoGrid = 0, GridPlaying = 1, GridFinished = 2 };

// The answer to a typed word.
enum GridWordResult : int {
  WordAccepted = 0,
  WordAlreadyFound = -1,
  WordNotInGrid = -2,
  WordTooShort = -3,
  NoGridInPlay = -4,
};

// A word slot: the word (zero-terminated, empty once melted), its Numot (5
// characters, no terminator), and its first cell and direction.
struct HiddenWord {
  char text[kMaxGridWordChars + 1];
  char numot[kGridNumotChars];
  std::int8_t row, col, direction;
};

// The grid in play of one game.
struct GridModel {
  GridState state = NoGrid;
  std::int16_t rows = 0, cols = 0;
  char letters[kMaxGridSide][kMaxGridSide] = {};  // a blank cell holds a space
  std::uint8_t coverCounts[kMaxGridSide][kMaxGridSide] = {};
  std::uint8_t meltMask[kMaxGridSide][kMaxGridSide] = {};
  HiddenWord words[kMaxHiddenWords] = {};
  std::int16_t wordCount = 0;
  HiddenWord foundWords[kMaxHiddenWords] = {};  // oldest first
  std::int16_t foundCount = 0;
  std::int16_t currentWord = -1;  // the word last accepted or revealed
  char rowText[kGridRowTextBytes] = {};
  char numotText[kGridNumotChars + 1] = {};
};

// One game of grids: the grid in play and what was found in it. The game
// loads its grids from the grid files and draws from the generator it is
// given; both must outlive it. Several games may share one GridFiles and one
// generator: each keeps its own grid, words found and melting.
class GridGame {
 public:
  GridGame(GridFiles& grids, RandomGenerator& random);
  GridGame(const GridGame&) = delete;
  GridGame& operator=(const GridGame&) = delete;

  // A new game: loads a random grid. 0 a grid is in play; -1 the load failed,
  // leaving NoGrid and no word of any earlier grid, and *failure (when given)
  // holds LoadRandomGrid's reason, naming the file. The words found are
  // cleared either way.
  int StartRandomGrid(Status* failure = nullptr);
  // The same, drawing the grid from random rather than from the game's
  // generator: the day's challenge draws from DailyGenerator(day,
  // "ZeravezErav") (dict/random.h), so that every player gets the same grid
  // that day.
  int StartRandomGrid(RandomGenerator& random, Status* failure = nullptr);

  // A new game on a plain record given in memory, as StartRandomGrid: a grid
  // is in play when LoadRecord reads it, else NoGrid; the words found are
  // cleared either way. Returns LoadRecord's Status.
  Status StartGrid(std::string_view plainRecord);

  // The steps of a load, for StartRandomGrid, the tests, the command-line
  // tool and the benchmarks. LoadRandomGrid draws a grid number from the
  // generator and loads it (GridFiles::LoadRandom); LoadGrid loads grid i (0
  // to the files' Count() - 1) from the data file; LoadRecord parses a plain
  // record given in memory. Each reads at most 2000 bytes, sets rows, cols,
  // letters, coverCounts, words and wordCount, and on failure leaves no grid
  // (rows and wordCount 0) with the reason: the message of ParseGridRecord
  // for a record that breaks the format, named "Grille <i> : ..." by LoadGrid
  // as ParseStoredGridRecord names it. They do not change the state or the
  // words found: StartRandomGrid does.
  Status LoadRandomGrid();
  Status LoadRandomGrid(RandomGenerator& random);
  Status LoadGrid(int i);
  Status LoadRecord(std::string_view plainRecord);

  // The typed text (Windows-1252) against the grid in play. Compared in
  // capitals without accents (élève is ELEVE); a text of more than 51
  // characters is WordNotInGrid. An accepted word becomes the current word,
  // its cells are marked for the melting and it joins the words found.
  GridWordResult CheckWord(std::string_view typed);

  // Ends the melting of the current word: its text becomes empty, each of its
  // cells loses one cover count and becomes blank when no word still to find
  // covers it; the grid is finished when every word has melted. Clears the
  // melt cells.
  void MeltCurrentWord();

  // The joker: the first word still to find, in file order, is treated as
  // accepted and its text returned; nothing when no word is left (or no
  // grid). The text stays valid until the next start of this game.
  std::optional<std::string_view> RevealNextWord();

  // The number of rows of the grid to draw, 0 when there is none.
  int DisplayRows() const;

  // The letters of row r (a blank cell is a space; a row given shorter than
  // the grid ends early), or nothing when there is no grid or no such row.
  // The text lives in one buffer of this game that the next call overwrites.
  // Lower-case cells of the row (blank cells of the file) are shown once by
  // this call and then become spaces in the model, so that a game reads every
  // row once before drawing.
  std::optional<std::string_view> RowText(int r);

  // The Numot of found word i, 0 for the most recent; -1 gives the empty slot
  // after the last one. Nothing when there is no grid or i names no slot.
  // The text lives in one buffer of this game that the next call overwrites.
  std::optional<std::string_view> FoundWordNumot(int i);

  GridState State() const { return model_.state; }

  // The number (0 to the files' Count() - 1) of the grid last loaded from the
  // grid files, -1 when the last load read a record given in memory or
  // failed.
  int GridNumber() const { return gridNumber_; }

  // Whether the cell belongs to the word being melted; false outside the grid.
  bool IsMeltCell(int r, int c) const;

  // The grid in play, for the tests and the command-line tool.
  const GridModel& Model() const { return model_; }

  // The record of the grid in play as it was loaded, every cell with its
  // letter (a small letter for a cell outside the hidden words), whatever was
  // found or shown since: what a printed sheet of this grid shows. Empty (0
  // rows) when no grid is loaded.
  const GridRecord& Record() const { return record_; }

 private:
  // Starts a game on the grid just loaded, or on no grid when the load
  // failed: the state, the words found, the current word and the melt cells
  // start afresh.
  void Begin(bool loaded);
  // Puts a parsed record in the model in place of the grid before it.
  void CopyRecord(const GridRecord& grid);
  // The index of the hidden word still to find that equals folded (capitals
  // A-Z, as CheckWord prepares it), or a negative GridWordResult.
  int FindWord(const char* folded) const;
  // Marks the cells of word k, and only them, as the melt cells.
  void MarkWordCells(int k);
  // A word to find becomes the current word and joins the words found.
  void AcceptWord(int k);

  GridFiles& grids_;
  RandomGenerator& random_;
  GridModel model_;
  int gridNumber_ = -1;
  GridRecord record_;
};

}  // namespace wl
