#include "grid/gridmodel.h"

#include <fcntl.h>
#include <unistd.h>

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

// Puts a parsed record in the model in place of the grid before it; an empty
// record (one that ParseGridRecord refused) leaves no grid. The arrays fit any
// record the parser accepts: at most 13 x 13 cells and 100 words of at most
// 25 letters.
void CopyRecord(const GridRecord& grid, GridModel& g) {
  ClearGrid(g);
  g.rows = static_cast<std::int16_t>(grid.rows);
  g.cols = static_cast<std::int16_t>(grid.cols);
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.cols; ++c) {
      g.letters[r][c] = grid.cells[size_t(r)][size_t(c)];
      g.coverCounts[r][c] = static_cast<std::uint8_t>(grid.cover[size_t(r)][size_t(c)]);
    }
  }
  for (const HiddenWordLine& line : grid.words) {
    HiddenWord& w = g.words[g.wordCount++];
    std::memcpy(w.text, line.word.data(), line.word.size());
    std::memcpy(w.numot, line.numot.data(), kGridNumotChars);
    w.row = static_cast<std::int8_t>(line.row);
    w.col = static_cast<std::int8_t>(line.col);
    w.direction = static_cast<std::int8_t>(line.direction);
  }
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
  GridRecord grid;
  const Status parsed = ParseStoredGridRecord(i, std::string_view(g.record, size_t(g.recordLength)), grid);
  CopyRecord(grid, g);
  return parsed;
}

Status LoadRandomGrid(RandomGenerator& random) {
  const int count = Grid().gridCount;
  if (count < 1) return Status::Error("Aucune grille : le nombre de grilles n'a pas été lu");
  return LoadGridNumber(random.Next() % count);
}

Status LoadGridRecord(std::string_view plainRecord) {
  GridRecord grid;
  const Status parsed = ParseGridRecord(plainRecord, grid);
  CopyRecord(grid, Grid());
  return parsed;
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
