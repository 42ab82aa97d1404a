// The grid files "GRILLE\GRILLES.OFFSET" (1001 little-endian 32-bit offsets)
// and "GRILLE\GRILLES.DATA" (the records, each scrambled per 256-byte block),
// and the text of one grid record: a "rows,cols" line, the rows (a lower-case
// letter is a cell shown blank), one "WORD r,c d NUMOT" line per hidden word,
// and one line of cover counts per row ("n," for each cell). No Qt.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/status.h"

namespace wl {

constexpr int kMaxGrids = 1000;
constexpr int kGridOffsetEntries = kMaxGrids + 1;
constexpr int kMaxGridRecord = 2000;
constexpr int kMaxGridSide = 13;
constexpr int kMaxHiddenWords = 100;
constexpr int kGridLineLimit = 100;

struct HiddenWordLine {
  std::string word;   // A-Z
  int row = 0, col = 0, direction = 0;
  std::string numot;  // 5 characters
};

struct GridRecord {
  int rows = 0, cols = 0;
  std::vector<std::string> cells;  // rows strings of cols characters
  std::vector<HiddenWordLine> words;
  std::vector<std::vector<int>> cover;  // rows x cols
};

// The row and column steps of directions 0 to 7 (up, then clockwise); any
// other direction makes no step.
std::pair<int, int> DirectionStep(int direction);

// The plain text of a record (lines ended by "\r\n").
std::string GridRecordText(const GridRecord& grid);

// Reads a record's plain text by the program's rules: lines end at any run of
// CR and LF, a line holds at most 100 characters, word lines are those that
// start with a capital A to Z.
GridRecord ParseGridRecord(const std::string& text);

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

// Writes both files into folder/GRILLE; at most 1000 grids.
Status WriteGridFiles(const std::string& folder, const std::vector<GridRecord>& grids);
// The same from the plain texts of the records, each at most 2000 bytes.
Status WriteGridRecords(const std::string& folder, const std::vector<std::string>& plainRecords);

// Reads grid i back (descrambled plain text).
Status ReadGridRecord(const std::string& folder, int index, std::string& text);

}  // namespace wl
