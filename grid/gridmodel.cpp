#include "grid/gridmodel.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "dict/datasets.h"
#include "dict/random.h"
#include "dict/textnorm.h"
#include "platform/littleendian.h"
#include "platform/registry.h"

namespace wl {
namespace {

constexpr char kOffsetFile[] = "GRILLE\\GRILLES.OFFSET";
constexpr char kDataFile[] = "GRILLE\\GRILLES.DATA";
constexpr char kGridsKey[] = "Wordlark\\Grilles";
constexpr int kOffsetTableBytes = kGridOffsetEntries * 4;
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

// Visits the cells of a word of length letters from (row, col) in its
// direction; false as soon as a cell lies outside rows x cols.
template <typename Visit>
bool WalkWordCells(int row, int col, int direction, int length, int rows, int cols, Visit visit) {
  const auto [dr, dc] = DirectionStep(direction);
  for (int k = 0; k < length; ++k, row += dr, col += dc) {
    if (row < 0 || row >= rows || col < 0 || col >= cols) return false;
    visit(row, col);
  }
  return true;
}

// Reads up to length bytes from fd's position; the number read, short at the
// end of the file or on an error.
size_t ReadFully(int fd, void* buffer, size_t length) {
  size_t got = 0;
  while (got < length) {
    const ssize_t n = ::read(fd, static_cast<char*>(buffer) + got, length - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  return got;
}

int TextLength(const HiddenWord& w) { return static_cast<int>(strnlen(w.text, sizeof w.text)); }

void ClearMeltMask(GridModel& g) { std::memset(g.meltMask, 0, sizeof g.meltMask); }

// Forgets the grid in play, so that nothing of it can be drawn or revealed.
void ClearGrid(GridModel& g) {
  g.rows = g.cols = 0;
  g.wordCount = 0;
  std::memset(g.letters, 0, sizeof g.letters);
  std::memset(g.coverCounts, 0, sizeof g.coverCounts);
  std::memset(g.words, 0, sizeof g.words);
  ClearMeltMask(g);
}

// The next line of the record into line (kGridLineLimit + 1 bytes).
bool NextLine(GridModel& g, char* line) {
  int position = g.readPosition;
  const bool read = ReadRecordLine(g.record, g.recordLength, position, line, kGridLineLimit);
  g.readPosition = static_cast<std::int16_t>(position);
  return read;
}

Status Refuse(const std::string& why) { return Status::Error("Grille hors format : " + why); }

Status ParseHeader(GridModel& g, const char* line) {
  const int rows = ReadDecimal(line);
  const char* comma = std::strchr(line, ',');
  const int cols = comma ? ReadDecimal(comma + 1) : 0;
  if (rows < 1 || rows > kMaxGridSide || cols < 1 || cols > kMaxGridSide) {
    return Refuse("dimensions " + std::to_string(rows) + " x " + std::to_string(cols) + " hors de 1 à 13");
  }
  g.rows = static_cast<std::int16_t>(rows);
  g.cols = static_cast<std::int16_t>(cols);
  return Status::Ok();
}

// "WORD r,c d NUMOT": the first space ends the word, the next comma r, the
// next space c, the next space d; the Numot runs to the end of the line. A
// missing separator leaves the following numbers at 0.
Status ParseWordLine(const GridModel& g, const char* line, HiddenWord& w) {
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
  const std::string word(line, length);
  if (std::strlen(numot) != static_cast<size_t>(kGridNumotChars)) return Refuse("numot incorrect pour " + word);
  if (!WalkWordCells(row, col, direction, static_cast<int>(length), g.rows, g.cols, [](int, int) {})) {
    return Refuse("mot " + word + " hors de la grille");
  }
  std::memcpy(w.text, line, length);
  std::memcpy(w.numot, numot, kGridNumotChars);
  w.row = static_cast<std::int8_t>(row);
  w.col = static_cast<std::int8_t>(col);
  w.direction = static_cast<std::int8_t>(direction >= 0 && direction < 8 ? direction : -1);
  return Status::Ok();
}

// cols numbers, each ended by a comma.
Status ParseCoverRow(GridModel& g, int r, const char* line) {
  const char* p = line;
  for (int c = 0; c < g.cols; ++c) {
    const int count = ReadDecimal(p);
    if (count < 0 || count > 255) return Refuse("nombre de mots par case incorrect");
    g.coverCounts[r][c] = static_cast<std::uint8_t>(count);
    const char* comma = std::strchr(p, ',');
    p = comma ? comma + 1 : p + std::strlen(p);
  }
  return Status::Ok();
}

// Parses record[0, recordLength): header, rows, word lines, cover counts.
Status ParseRecord(GridModel& g) {
  char line[kGridLineLimit + 1];
  g.readPosition = 0;
  int position = 0;
  SkipLineEnds(g.record, g.recordLength, position);
  g.readPosition = static_cast<std::int16_t>(position);
  if (!NextLine(g, line)) return Refuse("en-tête absent");
  if (Status header = ParseHeader(g, line); !header.ok()) return header;
  for (int r = 0; r < g.rows; ++r) {
    if (!NextLine(g, line)) return Refuse("ligne " + std::to_string(r + 1) + " de la grille absente");
    for (int c = 0; c < g.cols && line[c] != '\0'; ++c) g.letters[r][c] = line[c];
  }
  bool more = NextLine(g, line);
  for (; more && line[0] >= 'A' && line[0] <= 'Z'; more = NextLine(g, line)) {
    if (g.wordCount == kMaxHiddenWords) return Refuse("plus de 100 mots cachés");
    if (Status word = ParseWordLine(g, line, g.words[g.wordCount]); !word.ok()) return word;
    ++g.wordCount;
  }
  if (g.wordCount == 0) return Refuse("aucun mot caché");
  for (int r = 0; r < g.rows; ++r, more = NextLine(g, line)) {
    if (!more) return Refuse("comptes de la ligne " + std::to_string(r + 1) + " absents");
    if (Status counts = ParseCoverRow(g, r, line); !counts.ok()) return counts;
  }
  return Status::Ok();
}

// Parses the record buffer; a refused record leaves no grid.
Status ParseLoadedRecord(GridModel& g) {
  ClearGrid(g);
  Status parsed = ParseRecord(g);
  if (!parsed.ok()) ClearGrid(g);
  return parsed;
}

// Reads length bytes at offset begin of the data file into the record buffer.
Status ReadRecordBytes(GridModel& g, int i, std::uint32_t begin, std::uint32_t length) {
  const std::string& path = g.dataPath;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Status::Error("Pb ouverture de " + path);
  const bool sought = ::lseek(fd, static_cast<off_t>(begin), SEEK_SET) == static_cast<off_t>(begin);
  const size_t got = sought ? ReadFully(fd, g.record, length) : 0;
  ::close(fd);
  if (got != length) return Status::Error("Grille " + std::to_string(i) + " illisible dans " + path);
  g.recordLength = static_cast<std::int16_t>(length);
  return Status::Ok();
}

// A word to find becomes the current word and joins the words found.
void AcceptWord(GridModel& g, int k) {
  g.currentWord = static_cast<std::int16_t>(k);
  MarkWordCells(k);
  if (g.foundCount < kMaxHiddenWords) g.foundWords[g.foundCount++] = g.words[k];
}

// The registry's count of grids, checked against the table's capacity.
Status ReadGridCount(std::int16_t& count) {
  reg::Hive hive;
  if (Status loaded = reg::RegistryFile::CurrentUser().Load(hive); !loaded.ok()) {
    return Status::Error(loaded.message(), kGridsKeyMissing);
  }
  const reg::Key* key = hive.Find(kGridsKey);
  if (!key) return Status::Error(std::string("Exécution Impossible ! Clé ") + kGridsKey + " Introuvable.", kGridsKeyMissing);
  std::int32_t value = 0;
  if (Status read = key->ReadInteger("Nombres", value); !read.ok()) throw PlatformError(read.message());
  if (value < 1 || value > kMaxGrids) {
    return Status::Error("Exécution Impossible ! Nombre d'entrées invalide (" + std::to_string(value) +
                             ") pour la clé " + kGridsKey + ".",
                         kGridsCountInvalid);
  }
  count = static_cast<std::int16_t>(value);
  return Status::Ok();
}

}  // namespace

GridModel& Grid() {
  static GridModel model;
  return model;
}

Status OpenGrids(DataFolder& folder) {
  GridModel& g = Grid();
  g.gridCount = 0;
  std::string path;
  if (Status built = folder.MakePath(path, kOffsetFile); !built.ok()) {
    return Status::Error(built.message(), kGridsPathFailed);
  }
  if (Status built = folder.MakePath(g.dataPath, kDataFile); !built.ok()) {
    return Status::Error(built.message(), kGridsPathFailed);
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Status::Error("Pb ouverture de " + path, kGridsOffsetNotOpened);
  unsigned char table[kOffsetTableBytes];
  const size_t got = ReadFully(fd, table, sizeof table);
  ::close(fd);
  if (got != sizeof table) return Status::Error("Pb lecture de " + path, kGridsOffsetShort);
  for (int i = 0; i < kGridOffsetEntries; ++i) {
    g.offsets[i] = Get32(table + 4 * i);
  }
  std::int16_t count = 0;
  if (Status read = ReadGridCount(count); !read.ok()) return read;
  g.gridCount = count;
  return Status::Ok();
}

Status LoadGridNumber(int i) {
  GridModel& g = Grid();
  ClearGrid(g);
  if (g.gridCount < 1 || g.gridCount > kMaxGrids || i < 0 || i >= g.gridCount) {
    return Status::Error("Grille " + std::to_string(i) + " inexistante");
  }
  const std::uint32_t begin = g.offsets[i], end = g.offsets[i + 1];
  if (end < begin || end - begin > static_cast<std::uint32_t>(kMaxGridRecord)) {
    return Status::Error("Grille " + std::to_string(i) + " : décalages incohérents");
  }
  std::memset(g.record, 0, kMaxGridRecord);
  g.recordLength = 0;
  if (Status read = ReadRecordBytes(g, i, begin, end - begin); !read.ok()) return read;
  ScrambleGridRecord(g.record, static_cast<size_t>(g.recordLength));
  Status parsed = ParseLoadedRecord(g);
  if (!parsed.ok()) return Status::Error("Grille " + std::to_string(i) + " : " + parsed.message());
  return parsed;
}

Status LoadRandomGrid(RandomGenerator& random) {
  const int count = Grid().gridCount;
  if (count < 1) return Status::Error("Aucune grille : le nombre de grilles n'a pas été lu");
  return LoadGridNumber(random.Next() % count);
}

Status LoadGridRecord(std::string_view plainRecord) {
  GridModel& g = Grid();
  if (plainRecord.size() > static_cast<size_t>(kMaxGridRecord)) {
    ClearGrid(g);
    return Refuse("plus de 2000 octets");
  }
  std::memset(g.record, 0, kMaxGridRecord);
  std::memcpy(g.record, plainRecord.data(), plainRecord.size());
  g.recordLength = static_cast<std::int16_t>(plainRecord.size());
  return ParseLoadedRecord(g);
}

int StartRandomGrid(RandomGenerator& random) {
  GridModel& g = Grid();
  const bool loaded = LoadRandomGrid(random).ok();
  g.state = loaded ? GridPlaying : NoGrid;
  std::memset(g.foundWords, 0, sizeof g.foundWords);
  g.foundCount = 0;
  g.currentWord = -1;
  ClearMeltMask(g);
  return loaded ? 0 : -1;
}

GridWordResult CheckGridWord(std::string_view typed) {
  GridModel& g = Grid();
  if (g.state != GridPlaying) return NoGridInPlay;
  std::string work = FoldedLower(typed);
  if (work.size() > static_cast<size_t>(kMaxTypedChars)) return WordNotInGrid;
  for (char& ch : work) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  const int k = FindGridWord(work.c_str());
  if (k < 0) return static_cast<GridWordResult>(k);
  AcceptWord(g, k);
  return WordAccepted;
}

int FindGridWord(const char* folded) {
  const GridModel& g = Grid();
  if (std::strlen(folded) < static_cast<size_t>(kShortestGridWord)) return WordTooShort;
  for (int k = 0; k < g.wordCount; ++k) {
    if (std::strncmp(g.words[k].text, folded, sizeof g.words[k].text) == 0) return k;
  }
  for (int k = 0; k < g.foundCount; ++k) {
    if (std::strncmp(g.foundWords[k].text, folded, sizeof g.foundWords[k].text) == 0) return WordAlreadyFound;
  }
  return WordNotInGrid;
}

void MarkWordCells(int k) {
  GridModel& g = Grid();
  ClearMeltMask(g);
  if (k < 0 || k >= g.wordCount) return;
  const HiddenWord& w = g.words[k];
  WalkWordCells(w.row, w.col, w.direction, TextLength(w), g.rows, g.cols, [&](int r, int c) { g.meltMask[r][c] = 1; });
}

void MeltCurrentWord() {
  GridModel& g = Grid();
  if (g.currentWord >= 0 && g.currentWord < g.wordCount) {
    HiddenWord& w = g.words[g.currentWord];
    const int length = TextLength(w);
    w.text[0] = '\0';
    WalkWordCells(w.row, w.col, w.direction, length, g.rows, g.cols, [&](int r, int c) {
      if (g.coverCounts[r][c] > 0) --g.coverCounts[r][c];
      if (g.coverCounts[r][c] == 0) g.letters[r][c] = ' ';
    });
    if (g.state == GridPlaying && g.wordCount == g.foundCount) g.state = GridFinished;
  }
  ClearMeltMask(g);
}

std::optional<std::string_view> RevealNextWord() {
  GridModel& g = Grid();
  for (int k = 0; k < g.wordCount; ++k) {
    if (g.words[k].text[0] == '\0') continue;
    AcceptWord(g, k);
    const HiddenWord& found = g.foundWords[g.foundCount - 1];
    return std::string_view(found.text, static_cast<size_t>(TextLength(found)));
  }
  return std::nullopt;
}

int PrepareGridDisplay() {
  const GridModel& g = Grid();
  return g.state == NoGrid ? 0 : g.rows;
}

std::optional<std::string_view> GridRowText(int r) {
  GridModel& g = Grid();
  if (g.state == NoGrid || r < 0 || r >= g.rows) return std::nullopt;
  std::memset(g.rowText, 0, sizeof g.rowText);
  std::memcpy(g.rowText, g.letters[r], static_cast<size_t>(g.cols));
  for (int c = 0; c < g.cols; ++c) {
    if (g.letters[r][c] >= 'a' && g.letters[r][c] <= 'z') g.letters[r][c] = ' ';
  }
  return std::string_view(g.rowText, strnlen(g.rowText, sizeof g.rowText));
}

std::optional<std::string_view> FoundWordNumot(int i) {
  GridModel& g = Grid();
  const int slot = g.foundCount - 1 - i;
  if (g.state == NoGrid || slot < 0 || slot >= kMaxHiddenWords) return std::nullopt;
  std::memcpy(g.numotText, g.foundWords[slot].numot, kGridNumotChars);
  g.numotText[kGridNumotChars] = '\0';
  return std::string_view(g.numotText, strnlen(g.numotText, sizeof g.numotText));
}

GridState GetGridState() { return Grid().state; }

bool IsMeltCell(int r, int c) {
  return r >= 0 && r < kMaxGridSide && c >= 0 && c < kMaxGridSide && Grid().meltMask[r][c] != 0;
}

}  // namespace wl
