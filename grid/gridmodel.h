// The grid game's model: the offset table of "GRILLE\GRILLES.OFFSET", the
// grid in play loaded from "GRILLE\GRILLES.DATA" (format in grid/gridfile.h),
// its hidden words, the words found and the operations of the game (check a
// typed word, reveal one, melt the word found, give a row for display).
//
// One process-wide model in fixed arrays sized for the largest grid (13 x 13
// cells, 100 words, a 3000-byte buffer for the record read from the file, of
// which a record uses at most 2000 bytes). A load reads the record with
// ParseGridRecord (grid/gridfile.h), which checks every rule of the format,
// and copies the parsed record into the arrays, which it always fits: nothing
// is written past them, whatever the file holds. A record that breaks the
// format is refused as a failed load, with the parser's message.
// Text is Windows-1252, one byte per character. No Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dict/datafolder.h"
#include "dict/random.h"
#include "grid/gridfile.h"
#include "platform/status.h"

namespace wl {

constexpr int kGridRecordBuffer = 3000;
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

// Codes of OpenGrids.
enum GridsOpenResult : int {
  kGridsOpen = 0,
  kGridsOffsetNotOpened = -1,
  kGridsOffsetShort = -2,
  kGridsKeyMissing = 1,    // also a registry file that cannot be read
  kGridsPathFailed = 2,    // the full path of the offset file could not be built
  kGridsCountInvalid = 3,  // "Nombres" outside 1 to 1000
};

// A word slot: the word (zero-terminated, empty once melted), its Numot (5
// characters, no terminator), and its first cell and direction.
struct HiddenWord {
  char text[kMaxGridWordChars + 1];
  char numot[kGridNumotChars];
  std::int8_t row, col, direction;
};

struct GridModel {
  std::int16_t gridCount = 0;  // 1 to 1000 once OpenGrids succeeded
  std::string dataPath;        // the grids' data file, built by OpenGrids
  std::uint32_t offsets[kGridOffsetEntries] = {};
  char record[kGridRecordBuffer] = {};  // the record read by LoadGridNumber
  std::int16_t recordLength = 0;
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

// The one model of the process.
GridModel& Grid();

// Start-up: reads the whole offset table (1001 entries) and the number of
// grids, "Nombres" of the registry key "Wordlark\Grilles". On failure the
// Status code is a GridsOpenResult and its message the one to show: "Pb
// ouverture de <path>", "Pb lecture de <path>", "Exécution Impossible ! Clé
// Wordlark\Grilles Introuvable.", or the refused count. Shows nothing itself.
// Throws PlatformError when "Nombres" is missing or not an integer.
Status OpenGrids(DataFolder& folder);

// A new game: loads a random grid. 0 a grid is in play; -1 the load failed,
// leaving NoGrid and no word of any earlier grid. The words found are
// cleared either way.
int StartRandomGrid(RandomGenerator& random);

// The steps of a load, for StartRandomGrid, the tests and the benchmarks.
// LoadRandomGrid draws a grid number from the generator and
// loads it; LoadGridNumber loads grid i (0 to gridCount - 1) from the data
// file; LoadGridRecord parses a plain record given in memory. Each reads at
// most 2000 bytes, sets rows, cols, letters, coverCounts, words and wordCount,
// and on failure leaves no grid (rows and wordCount 0) with the reason: the
// message of ParseGridRecord for a record that breaks the format, named
// "Grille <i> : ..." by LoadGridNumber as ParseStoredGridRecord names it. They
// do not change state or the words found: StartRandomGrid does.
Status LoadRandomGrid(RandomGenerator& random);
Status LoadGridNumber(int i);
Status LoadGridRecord(std::string_view plainRecord);

// The typed text (Windows-1252) against the grid in play. Compared in capitals
// without accents (élève is ELEVE); a text of more than 51 characters is
// WordNotInGrid. An accepted word becomes the current word, its cells are
// marked for the melting and it joins the words found.
GridWordResult CheckGridWord(std::string_view typed);

// The index of the hidden word still to find that equals folded (capitals
// A-Z, as CheckGridWord prepares it), or a negative GridWordResult.
int FindGridWord(const char* folded);

// Marks the cells of word k, and only them, in meltMask.
void MarkWordCells(int k);

// Ends the melting of the current word: its text becomes empty, each of its
// cells loses one cover count and becomes blank when no word still to find
// covers it; the grid is finished when every word has melted. Clears meltMask.
void MeltCurrentWord();

// The joker: the first word still to find, in file order, is treated as
// accepted and its text returned; nothing when no word is left (or no grid).
// The text stays valid until the next StartRandomGrid.
std::optional<std::string_view> RevealNextWord();

// The number of rows of the grid in play, 0 when there is none.
int PrepareGridDisplay();

// The letters of row r (a blank cell is a space; a row given shorter than the
// grid ends early), or nothing when there is no grid or no such row. The text
// lives in one buffer that the next call overwrites. Lower-case cells of the
// row (blank cells of the file) are shown once by this call and then become
// spaces in the model, so that a game reads every row once before drawing.
std::optional<std::string_view> GridRowText(int r);

// The Numot of found word i, 0 for the most recent; -1 gives the empty slot
// after the last one. Nothing when there is no grid or i names no slot. The
// text lives in one buffer that the next call overwrites.
std::optional<std::string_view> FoundWordNumot(int i);

GridState GetGridState();

// Whether the cell belongs to the word being melted; false outside the grid.
bool IsMeltCell(int r, int c);

}  // namespace wl
