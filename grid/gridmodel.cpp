/*
 * Keeps one game of hidden words in fixed arrays, from the load of a record to the melting of its
 * last word. A load parses into a GridRecord that CopyRecord puts in the model; Begin then sets
 * the state and forgets the words found. CheckWord and RevealNextWord both go through AcceptWord,
 * which marks the word's cells, and MeltCurrentWord then empties its text and blanks the cells no
 * other word needs. An empty text in words means a word already melted. Only currentWord melts, so
 * an accepted word has to be melted before the next one is accepted.
 */
#include "grid/gridmodel.h"

#include <cstring>
#include <string>

#include "dict/textnorm.h"

namespace wl {
namespace {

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

}  // namespace

GridGame::GridGame(GridFiles& grids, RandomGenerator& random) : grids_(grids), random_(random) {}

// An empty record (one that the parser refused) leaves no grid. The arrays
// fit any record the parser accepts: at most 13 x 13 cells and 100 words of
// at most 25 letters.
void GridGame::CopyRecord(const GridRecord& grid) {
  record_ = grid;
  GridModel& g = model_;
  ClearGrid(g);
  g.rows = static_cast<std::int16_t>(grid.rows);
  g.cols = static_cast<std::int16_t>(grid.cols);
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.cols; ++c) {
      // A cell missing from a short row arrives as a NUL, which later ends RowText early.
      g.letters[r][c] = grid.cells[size_t(r)][size_t(c)];
      g.coverCounts[r][c] = static_cast<std::uint8_t>(grid.cover[size_t(r)][size_t(c)]);
    }
  }
  for (const HiddenWordLine& line : grid.words) {
    HiddenWord& w = g.words[g.wordCount++];
    // No terminator is copied: ClearGrid has zeroed the slot, and text has one byte more than the
    // longest word.
    std::memcpy(w.text, line.word.data(), line.word.size());
    std::memcpy(w.numot, line.numot.data(), kGridNumotChars);
    w.row = static_cast<std::int8_t>(line.row);
    w.col = static_cast<std::int8_t>(line.col);
    w.direction = static_cast<std::int8_t>(line.direction);
  }
}

void GridGame::AcceptWord(int k) {
  GridModel& g = model_;
  g.currentWord = static_cast<std::int16_t>(k);
  MarkWordCells(k);
  // A copy is kept because melting empties the text in words, while FindWord must still recognise
  // the word as found.
  if (g.foundCount < kMaxHiddenWords) g.foundWords[g.foundCount++] = g.words[k];
}

Status GridGame::LoadGrid(int i) {
  GridRecord grid;
  const Status read = grids_.Load(i, grid);
  // Load empties the record before it can fail, so copying it after a failure clears the earlier
  // grid from the model.
  CopyRecord(grid);
  gridNumber_ = read.ok() ? i : -1;
  return read;
}

Status GridGame::LoadRandomGrid() { return LoadRandomGrid(random_); }

Status GridGame::LoadRandomGrid(RandomGenerator& random) {
  GridRecord grid;
  int number = -1;
  const Status read = grids_.LoadRandom(random, grid, number);
  CopyRecord(grid);
  gridNumber_ = read.ok() ? number : -1;
  return read;
}

Status GridGame::LoadRecord(std::string_view plainRecord) {
  GridRecord grid;
  const Status parsed = ParseGridRecord(plainRecord, grid);
  CopyRecord(grid);
  gridNumber_ = -1;
  return parsed;
}

void GridGame::Begin(bool loaded) {
  GridModel& g = model_;
  g.state = loaded ? GridPlaying : NoGrid;
  // The whole array is zeroed, not just the count: FoundWordNumot(-1) reads the slot after the
  // last word and must find it empty.
  std::memset(g.foundWords, 0, sizeof g.foundWords);
  g.foundCount = 0;
  g.currentWord = -1;
  ClearMeltMask(g);
}

int GridGame::StartRandomGrid(Status* failure) { return StartRandomGrid(random_, failure); }

int GridGame::StartRandomGrid(RandomGenerator& random, Status* failure) {
  const Status loaded = LoadRandomGrid(random);
  Begin(loaded.ok());
  if (failure) {
    // The reason names the file; a record refused names only its grid.
    const std::string& file = grids_.DataPath();
    // A message such as "Grille 3 : décalages incohérents" lacks the path, which is then added in
    // brackets with the code kept.
    const bool named = file.empty() || loaded.message().find(file) != std::string::npos;
    *failure = loaded.ok() || named ? loaded : Status::Error(loaded.message() + " (" + file + ")", loaded.code());
  }
  return loaded.ok() ? 0 : -1;
}

Status GridGame::StartGrid(std::string_view plainRecord) {
  Status loaded = LoadRecord(plainRecord);
  Begin(loaded.ok());
  return loaded;
}

GridWordResult GridGame::CheckWord(std::string_view typed) {
  if (model_.state != GridPlaying) return NoGridInPlay;
  std::string work = FoldedLower(typed);
  if (work.size() > static_cast<size_t>(kMaxTypedChars)) return WordNotInGrid;
  for (char& ch : work) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  const int k = FindWord(work.c_str());
  if (k < 0) return static_cast<GridWordResult>(k);
  AcceptWord(k);
  return WordAccepted;
}

int GridGame::FindWord(const char* folded) const {
  const GridModel& g = model_;
  if (std::strlen(folded) < static_cast<size_t>(kShortestGridWord)) return WordTooShort;
  // Words still to find are searched before those found, so the second copy of a word hidden twice
  // is accepted once the first has melted. The comparison includes the terminator: ELEV does not
  // match ELEVE.
  for (int k = 0; k < g.wordCount; ++k) {
    if (std::strncmp(g.words[k].text, folded, sizeof g.words[k].text) == 0) return k;
  }
  for (int k = 0; k < g.foundCount; ++k) {
    if (std::strncmp(g.foundWords[k].text, folded, sizeof g.foundWords[k].text) == 0) return WordAlreadyFound;
  }
  return WordNotInGrid;
}

void GridGame::MarkWordCells(int k) {
  GridModel& g = model_;
  ClearMeltMask(g);
  if (k < 0 || k >= g.wordCount) return;
  const HiddenWord& w = g.words[k];
  WalkWordCells(w.row, w.col, w.direction, TextLength(w), g.rows, g.cols, [&](int r, int c) { g.meltMask[r][c] = 1; });
}

void GridGame::MeltCurrentWord() {
  GridModel& g = model_;
  if (g.currentWord >= 0 && g.currentWord < g.wordCount) {
    HiddenWord& w = g.words[g.currentWord];
    // Measured before the text is emptied, as w is the slot itself; a repeated call gets 0 and
    // lowers no count.
    const int length = TextLength(w);
    w.text[0] = '\0';
    WalkWordCells(w.row, w.col, w.direction, length, g.rows, g.cols, [&](int r, int c) {
      // A cell shared by two words goes from 2 to 1 and keeps its letter; the second melting
      // brings it to 0 and blanks it.
      if (g.coverCounts[r][c] > 0) --g.coverCounts[r][c];
      if (g.coverCounts[r][c] == 0) g.letters[r][c] = ' ';
    });
    if (g.state == GridPlaying && g.wordCount == g.foundCount) g.state = GridFinished;
  }
  ClearMeltMask(g);
}

std::optional<std::string_view> GridGame::RevealNextWord() {
  GridModel& g = model_;
  for (int k = 0; k < g.wordCount; ++k) {
    if (g.words[k].text[0] == '\0') continue;
    AcceptWord(k);
    // The view is on the found copy, which outlives the melting of the slot in words.
    const HiddenWord& found = g.foundWords[g.foundCount - 1];
    return std::string_view(found.text, static_cast<size_t>(TextLength(found)));
  }
  return std::nullopt;
}

int GridGame::DisplayRows() const { return model_.state == NoGrid ? 0 : model_.rows; }

std::optional<std::string_view> GridGame::RowText(int r) {
  GridModel& g = model_;
  if (g.state == NoGrid || r < 0 || r >= g.rows) return std::nullopt;
  std::memset(g.rowText, 0, sizeof g.rowText);
  // Copied before the loop below blanks the small letters, so this call still shows them. At most
  // 13 letters go into 15 zeroed bytes, which leaves a terminator.
  std::memcpy(g.rowText, g.letters[r], static_cast<size_t>(g.cols));
  for (int c = 0; c < g.cols; ++c) {
    if (g.letters[r][c] >= 'a' && g.letters[r][c] <= 'z') g.letters[r][c] = ' ';
  }
  return std::string_view(g.rowText, strnlen(g.rowText, sizeof g.rowText));
}

std::optional<std::string_view> GridGame::FoundWordNumot(int i) {
  GridModel& g = model_;
  // With 2 words found, i = 0 gives slot 1, i = -1 the empty slot 2, and i = 2 gives -1, which is
  // refused.
  const int slot = g.foundCount - 1 - i;
  if (g.state == NoGrid || slot < 0 || slot >= kMaxHiddenWords) return std::nullopt;
  std::memcpy(g.numotText, g.foundWords[slot].numot, kGridNumotChars);
  g.numotText[kGridNumotChars] = '\0';
  return std::string_view(g.numotText, strnlen(g.numotText, sizeof g.numotText));
}

bool GridGame::IsMeltCell(int r, int c) const {
  return r >= 0 && r < kMaxGridSide && c >= 0 && c < kMaxGridSide && model_.meltMask[r][c] != 0;
}

}  // namespace wl
