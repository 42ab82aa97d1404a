#include "grid/gridfile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "dict/scrambler.h"
#include "platform/fileerror.h"
#include "platform/littleendian.h"

namespace wl {
namespace {

constexpr size_t kBlock = 256;

constexpr int kLargestDecimal = 100000;  // far beyond any field; keeps reading free of overflow

// A decimal integer as the format writes it: leading spaces, an optional
// sign, digits; reading stops at the first other character.
int ReadDecimal(const char* p) {
  while (*p == ' ') ++p;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  int value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) value = std::min(value * 10 + (*p - '0'), kLargestDecimal);
  return negative ? -value : value;
}

// The lines of a record of at most kMaxGridRecord bytes, one at a time, each
// a zero-terminated text that stops at its first NUL byte.
class RecordLines {
 public:
  explicit RecordLines(std::string_view text) : text_(text) { SkipLineEnds(text_.data(), Length(), position_); }
  // Reads the next line into line(); false at the end of the record.
  bool Next() { return ReadRecordLine(text_.data(), Length(), position_, line_, kGridLineLimit); }
  const char* line() const { return line_; }

 private:
  int Length() const { return static_cast<int>(text_.size()); }
  std::string_view text_;
  int position_ = 0;
  char line_[kGridLineLimit + 1] = {};
};

Status Refuse(const std::string& why) { return Status::Error("Grille hors format : " + why); }

Status ParseHeader(const char* line, GridRecord& grid) {
  const int rows = ReadDecimal(line);
  const char* comma = std::strchr(line, ',');
  const int cols = comma ? ReadDecimal(comma + 1) : 0;
  if (rows < 1 || rows > kMaxGridSide || cols < 1 || cols > kMaxGridSide) {
    return Refuse("dimensions " + std::to_string(rows) + " x " + std::to_string(cols) + " hors de 1 à 13");
  }
  grid.rows = rows;
  grid.cols = cols;
  return Status::Ok();
}

// The first cols characters of a row line, '\0' where the line is shorter.
std::string RowCells(const char* line, int cols) {
  std::string cells(static_cast<size_t>(cols), '\0');
  std::memcpy(cells.data(), line, strnlen(line, cells.size()));
  return cells;
}

// "WORD r,c d NUMOT": the first space ends the word, the next comma r, the
// next space c, the next space d; the Numot runs to the end of the line. A
// missing separator leaves the following numbers at 0.
Status ParseWordLine(const char* line, const GridRecord& grid, HiddenWordLine& w) {
  const char* space = std::strchr(line, ' ');
  const size_t length = space ? static_cast<size_t>(space - line) : std::strlen(line);
  if (length > static_cast<size_t>(kMaxGridWordChars)) return Refuse("mot de plus de 25 lettres");
  int row = 0, col = 0, direction = 0;
  const char* numot = "";
  if (space) {
    row = ReadDecimal(space + 1);
    if (const char* comma = std::strchr(space + 1, ',')) {
      col = ReadDecimal(comma + 1);
      if (const char* second = std::strchr(comma + 1, ' ')) {
        direction = ReadDecimal(second + 1);
        if (const char* third = std::strchr(second + 1, ' ')) numot = third + 1;
      }
    }
  }
  w.word.assign(line, length);
  if (std::strlen(numot) != static_cast<size_t>(kGridNumotChars)) return Refuse("numot incorrect pour " + w.word);
  if (!WalkWordCells(row, col, direction, static_cast<int>(length), grid.rows, grid.cols, [](int, int) {})) {
    return Refuse("mot " + w.word + " hors de la grille");
  }
  w.row = row;
  w.col = col;
  w.direction = direction >= 0 && direction < 8 ? direction : -1;
  w.numot = numot;
  return Status::Ok();
}

// cols numbers, each ended by a comma; a missing one reads as 0.
Status ParseCoverRow(const char* line, int cols, std::vector<int>& counts) {
  const char* p = line;
  for (int c = 0; c < cols; ++c) {
    const int count = ReadDecimal(p);
    if (count < 0 || count > kMaxCoverCount) return Refuse("nombre de mots par case incorrect");
    counts.push_back(count);
    const char* comma = std::strchr(p, ',');
    p = comma ? comma + 1 : p + std::strlen(p);
  }
  return Status::Ok();
}

// Header, row lines, word lines, cover lines, into grid.
Status ParseLines(std::string_view text, GridRecord& grid) {
  RecordLines lines(text);
  if (!lines.Next()) return Refuse("en-tête absent");
  if (Status header = ParseHeader(lines.line(), grid); !header.ok()) return header;
  for (int r = 0; r < grid.rows; ++r) {
    if (!lines.Next()) return Refuse("ligne " + std::to_string(r + 1) + " de la grille absente");
    grid.cells.push_back(RowCells(lines.line(), grid.cols));
  }
  bool more = lines.Next();
  for (; more && lines.line()[0] >= 'A' && lines.line()[0] <= 'Z'; more = lines.Next()) {
    if (grid.words.size() == static_cast<size_t>(kMaxHiddenWords)) return Refuse("plus de 100 mots cachés");
    if (Status word = ParseWordLine(lines.line(), grid, grid.words.emplace_back()); !word.ok()) return word;
  }
  if (grid.words.empty()) return Refuse("aucun mot caché");
  for (int r = 0; r < grid.rows; ++r, more = lines.Next()) {
    if (!more) return Refuse("comptes de la ligne " + std::to_string(r + 1) + " absents");
    if (Status counts = ParseCoverRow(lines.line(), grid.cols, grid.cover.emplace_back()); !counts.ok()) return counts;
  }
  return Status::Ok();
}

}  // namespace

std::pair<int, int> DirectionStep(int direction) {
  static const std::array<std::pair<int, int>, 8> steps = {
      std::pair{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};
  return direction >= 0 && direction < 8 ? steps[static_cast<size_t>(direction)] : std::pair{0, 0};
}

Status ParseGridRecord(std::string_view plainRecord, GridRecord& out) {
  out = GridRecord{};
  if (plainRecord.size() > static_cast<size_t>(kMaxGridRecord)) return Refuse("plus de 2000 octets");
  GridRecord grid;
  Status parsed = ParseLines(plainRecord, grid);
  if (parsed.ok()) out = std::move(grid);
  return parsed;
}

Status ParseStoredGridRecord(int index, std::string_view plainRecord, GridRecord& out) {
  Status parsed = ParseGridRecord(plainRecord, out);
  if (!parsed.ok()) return Status::Error("Grille " + std::to_string(index) + " : " + parsed.message());
  return parsed;
}

bool ReadRecordLine(const char* record, int length, int& position, char* destination, int limit) {
  std::memset(destination, 0, static_cast<size_t>(limit) + 1);
  for (int copied = 0; copied < limit; ++copied, ++position) {
    if (position >= length) return false;
    const char c = record[position];
    if (c == '\r' || c == '\n') {
      SkipLineEnds(record, length, position);
      return true;
    }
    destination[copied] = c;
  }
  return true;  // limit reached: the rest of the line is the next line
}

void SkipLineEnds(const char* record, int length, int& position) {
  while (position < length && (record[position] == '\r' || record[position] == '\n')) ++position;
}

void ScrambleGridRecord(char* record, size_t length) {
  for (size_t at = 0; at < length; at += kBlock) Descramble(record + at, static_cast<int>(std::min(kBlock, length - at)));
}

void ScrambleGridRecord(std::string& record) { ScrambleGridRecord(record.data(), record.size()); }

Status ReadGridRecord(const std::string& folder, int index, std::string& text) {
  const std::string offsetsPath = folder + "/GRILLE/GRILLES.OFFSET", dataPath = folder + "/GRILLE/GRILLES.DATA";
  std::string offsets;
  if (Status s = ReadWholeFile(offsetsPath, kGridOffsetEntries * 4, offsets); !s.ok()) {
    return Status::Error("Lecture impossible : " + s.message());
  }
  if (offsets.size() < kGridOffsetEntries * 4) return Status::Error("Table des grilles tronquée : " + offsetsPath);
  if (index < 0 || index >= kMaxGrids) return Status::Error("Grille " + std::to_string(index) + " inexistante");
  const std::uint32_t begin = Get32(offsets, size_t(index) * 4), end = Get32(offsets, size_t(index + 1) * 4);
  if (end < begin || end - begin > static_cast<std::uint32_t>(kMaxGridRecord)) {
    return Status::Error("Grille " + std::to_string(index) + " : décalages incohérents");
  }
  int fd = -1;
  std::uint64_t size = 0;
  if (Status s = OpenDataFile(dataPath, fd, size); !s.ok()) return Status::Error("Lecture impossible : " + s.message());
  text.assign(end - begin, '\0');
  size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = ::pread(fd, text.data() + got, text.size() - got, static_cast<off_t>(begin + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (got != text.size()) return Status::Error("Grille " + std::to_string(index) + " illisible");
  ScrambleGridRecord(text);
  return Status::Ok();
}

}  // namespace wl
