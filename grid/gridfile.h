// The grid files "GRILLE\GRILLES.OFFSET" (1001 little-endian 32-bit offsets)
// and "GRILLE\GRILLES.DATA" (the records, each scrambled per 256-byte block),
// the text of one grid record, its one parser and the reading of the files;
// writers/gridwriter.h writes them. No Qt.
//
// Grid record format
// ------------------
// A record is plain text (Windows-1252) of at most 2000 bytes, read as lines.
// A line ends at any run of CR and LF, so empty lines never appear; the CR and
// LF that begin the record are skipped; a line holds at most 100 characters
// (a longer one goes on as the next line); a line stops at its first NUL
// byte; a last line without its line end is not read. In order:
//
//   "rows,cols"          rows and cols, each 1 to 13
//   rows row lines       the cells of each row: its first cols characters. A
//                        capital is a letter of a hidden word; a small letter
//                        is a cell shown once, then blank. A shorter line
//                        leaves the rest of its row empty.
//   word lines           "WORD r,c d NUMOT", 1 to 100 of them: every line
//                        that begins with a capital A to Z
//   rows cover lines     "n,n,...,n,": cols counts, each 0 to 255, the number
//                        of hidden words that cross the cell
//
// and whatever follows the cover lines is ignored. A number is read as
// leading spaces, an optional sign and digits, stopping at any other
// character: a missing number reads as 0, and one beyond 100000 as 100000.
// In a word line the first space ends WORD (1 to 25 characters); r is read
// after it, c after the next comma, d after the next space, and NUMOT (the
// number of the word's definition, exactly 5 characters) runs from the space
// after that to the end of the line; a missing separator leaves the numbers
// after it at 0 and NUMOT empty. d 0 to 7 is the direction (DirectionStep);
// any other number makes no step, so that every letter of the word sits on
// its first cell. Every cell of a word must lie in the grid. The sample: CHAT
// across the top row, COUP down the first column, both from the top left
// cell, which two words cross:
//
//   4,4
//   CHAT
//   ORNE
//   URES
//   PIED
//   CHAT 0,0 2 00012
//   COUP 0,0 4 00013
//   2,1,1,1,
//   1,0,0,0,
//   1,0,0,0,
//   1,0,0,0,
//
// The format says nothing of whether the words are written in the grid, nor
// whether the cover counts match them: the setup program's verify checks
// that, with the other content of a folder.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/status.h"

namespace wl {

constexpr int kMaxGrids = 1000;
constexpr int kGridOffsetEntries = kMaxGrids + 1;
constexpr int kMaxGridRecord = 2000;
constexpr int kMaxGridSide = 13;
constexpr int kMaxHiddenWords = 100;
constexpr int kGridLineLimit = 100;
constexpr int kMaxGridWordChars = 25;
constexpr int kGridNumotChars = 5;
constexpr int kMaxCoverCount = 255;

struct HiddenWordLine {
  std::string word;    // 1 to 25 characters, the first one A to Z
  int row = 0, col = 0;  // its first cell
  int direction = 0;   // 0 to 7 (DirectionStep), or -1: no step
  std::string numot;   // 5 characters
  bool operator==(const HiddenWordLine&) const = default;
};

struct GridRecord {
  int rows = 0, cols = 0;
  std::vector<std::string> cells;  // rows strings of cols characters; '\0' in a cell its row line did not reach
  std::vector<HiddenWordLine> words;
  std::vector<std::vector<int>> cover;  // rows x cols counts
  bool operator==(const GridRecord&) const = default;
};

// The row and column steps of directions 0 to 7 (up, then clockwise); any
// other direction makes no step.
std::pair<int, int> DirectionStep(int direction);

// Visits the cells of a word of length letters from (row, col) in its
// direction, in order; stops and answers false at the first cell outside
// rows x cols (the cells before it were visited), true when every cell lies
// inside.
template <typename Visit>
bool WalkWordCells(int row, int col, int direction, int length, int rows, int cols, Visit visit) {
  const auto [dr, dc] = DirectionStep(direction);
  for (int k = 0; k < length; ++k, row += dr, col += dc) {
    if (row < 0 || row >= rows || col < 0 || col >= cols) return false;
    visit(row, col);
  }
  return true;
}

// The one reader of a record's plain text, by the format above: the game, the
// command-line tool and the setup program's verify all read records through
// it. On success out holds the record: rows and cols 1 to 13, cells and cover
// of exactly rows x cols, 1 to 100 words, each with its 5-character Numot and
// every cell inside the grid. A record that breaks the format is refused with
// "Grille hors format : " and what is wrong (en-tête absent, dimensions R x C
// hors de 1 à 13, ligne N de la grille absente, plus de 100 mots cachés, mot
// de plus de 25 lettres, numot incorrect pour WORD, mot WORD hors de la
// grille, aucun mot caché, comptes de la ligne N absents, nombre de mots par
// case incorrect, plus de 2000 octets); out is then an empty record.
Status ParseGridRecord(std::string_view plainRecord, GridRecord& out);

// ParseGridRecord for grid index of the grid files: a refusal names the grid,
// "Grille <index> : Grille hors format : ...", as every reader of the files
// reports it.
Status ParseStoredGridRecord(int index, std::string_view plainRecord, GridRecord& out);

// Reads the next line of a record's plain text, the record being length bytes
// at record and position the next byte to read (advanced). Copies bytes into
// destination, which must hold limit + 1 bytes and is cleared first, until a
// carriage return or line feed (every CR and LF that follows is then skipped,
// so empty lines never appear), or until limit bytes were copied (the line is
// reported at once, without looking at the next byte; the rest of the line,
// possibly only its line end, is the next line). True when a line was
// read; false at the end of the record, even when some bytes were copied, so
// a last line without its line end is never read. Callers skip the CR and LF
// that begin a record themselves (SkipLineEnds).
bool ReadRecordLine(const char* record, int length, int& position, char* destination, int limit);

// Advances position over carriage returns and line feeds.
void SkipLineEnds(const char* record, int length, int& position);

// Scrambles or descrambles length bytes of a record in place, each 256-byte
// block on its own (the keystream restarts at every block).
void ScrambleGridRecord(char* record, size_t length);
void ScrambleGridRecord(std::string& record);

// Reads grid i back (descrambled plain text).
Status ReadGridRecord(const std::string& folder, int index, std::string& text);

}  // namespace wl
