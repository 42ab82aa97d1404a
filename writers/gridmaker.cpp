#include "writers/gridmaker.h"

#include <algorithm>
#include <random>
#include <map>
#include <set>

namespace wl {
namespace {

constexpr int kShortest = 4, kLongest = 11;
constexpr int kAttempts = 900, kSamples = 40, kTriesPerGrid = 30;
// After this many grids given up in a row the pool is taken as spent (its
// words have reached their limit of grids) and the set ends there.
constexpr int kGivenUpInARow = 50;
// The tries of a grid of a word list when the list holds more words than
// the grid: the best of these few, once dense enough.
constexpr int kTriesPerLongListGrid = 3;

// The pool's words by length, and by (length, position, letter).
class WordIndex {
 public:
  explicit WordIndex(const std::vector<GridWord>& pool) : pool_(pool), same_(pool.size()) {
    std::map<std::string, size_t> first;
    for (size_t i = 0; i < pool.size(); ++i) {
      const std::string& w = pool[i].letters;
      same_[i] = first.emplace(w, i).first->second;
      const int n = static_cast<int>(w.size());
      if (n < kShortest || n > kLongest) continue;
      byLength_[size_t(n)].push_back(i);
      for (int p = 0; p < n; ++p) byLetter_[Slot(n, p, w[size_t(p)])].push_back(i);
    }
  }

  // The pool index under which the grids that hold word i are counted.
  size_t Same(size_t i) const { return same_[i]; }

  // A word of the pattern's length whose letters agree with it ('?' free),
  // not in used and not yet in maxUses grids (0: no limit); -1 when sampling
  // finds none.
  int Find(const std::string& pattern, const std::set<std::string>& used, const std::vector<int>& uses, int maxUses,
           std::mt19937& rng) const {
    const int n = static_cast<int>(pattern.size());
    const std::vector<size_t>* candidates = &byLength_[size_t(n)];
    for (int p = 0; p < n; ++p) {
      if (pattern[size_t(p)] == '?') continue;
      const std::vector<size_t>& list = byLetter_[Slot(n, p, pattern[size_t(p)])];
      if (list.size() < candidates->size()) candidates = &list;
    }
    if (candidates->empty()) return -1;
    for (int s = 0; s < kSamples; ++s) {
      const size_t i = (*candidates)[rng() % candidates->size()];
      const std::string& w = pool_[i].letters;
      if (used.count(w) || (maxUses > 0 && uses[same_[i]] >= maxUses)) continue;
      bool fits = true;
      for (int p = 0; p < n && fits; ++p) fits = pattern[size_t(p)] == '?' || pattern[size_t(p)] == w[size_t(p)];
      if (fits) return static_cast<int>(i);
    }
    return -1;
  }

 private:
  static size_t Slot(int length, int position, char letter) {
    return (size_t(length) * kLongest + size_t(position)) * 26 + size_t(letter - 'A');
  }
  const std::vector<GridWord>& pool_;
  std::vector<size_t> same_;  // the first pool index of the same letters
  std::array<std::vector<size_t>, kLongest + 1> byLength_;
  std::vector<std::vector<size_t>> byLetter_ = std::vector<std::vector<size_t>>((kLongest + 1) * kLongest * 26);
};

struct Board {
  int rows, cols;
  std::vector<std::string> cells;  // '?' empty
  std::vector<std::vector<int>> cover;
  std::vector<HiddenWordLine> words;
  std::vector<size_t> placed;  // the pool index of each word
  std::set<std::string> used;  // no word twice in a grid
  int covered = 0;

  Board(int r, int c) : rows(r), cols(c), cells(size_t(r), std::string(size_t(c), '?')),
                        cover(size_t(r), std::vector<int>(size_t(c), 0)) {}
  bool Inside(int r, int c) const { return r >= 0 && r < rows && c >= 0 && c < cols; }
};

bool TryPlace(Board& board, const WordIndex& index, const std::vector<GridWord>& pool, const std::vector<int>& uses,
              int maxUses, std::mt19937& rng) {
  // A word through an uncovered cell, in a random direction and place.
  std::vector<std::pair<int, int>> free;
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.cols; ++c) {
      if (board.cover[size_t(r)][size_t(c)] == 0) free.emplace_back(r, c);
    }
  }
  if (free.empty()) return false;
  const auto [fr, fc] = free[rng() % free.size()];
  const int direction = static_cast<int>(rng() % 8);
  const auto [dr, dc] = DirectionStep(direction);
  const int length = kShortest + static_cast<int>(rng() % (kLongest - kShortest + 1));
  const int offset = static_cast<int>(rng() % static_cast<unsigned>(length));
  const int r0 = fr - offset * dr, c0 = fc - offset * dc;
  if (!board.Inside(r0, c0) || !board.Inside(r0 + (length - 1) * dr, c0 + (length - 1) * dc)) return false;
  std::string pattern;
  for (int k = 0; k < length; ++k) pattern += board.cells[size_t(r0 + k * dr)][size_t(c0 + k * dc)];
  const int found = index.Find(pattern, board.used, uses, maxUses, rng);
  if (found < 0) return false;
  const GridWord& word = pool[size_t(found)];
  for (int k = 0; k < length; ++k) {
    const int r = r0 + k * dr, c = c0 + k * dc;
    board.cells[size_t(r)][size_t(c)] = word.letters[size_t(k)];
    if (board.cover[size_t(r)][size_t(c)]++ == 0) ++board.covered;
  }
  board.used.insert(word.letters);
  board.words.push_back({word.letters, r0, c0, direction, word.numot});
  board.placed.push_back(static_cast<size_t>(found));
  return true;
}

// The cells around a board left empty ('?') become random small letters.
GridRecord FilledGrid(const Board& board, std::mt19937& rng) {
  GridRecord grid{board.rows, board.cols, board.cells, board.words, board.cover};
  for (std::string& row : grid.cells) {
    for (char& cell : row) {
      if (cell == '?') cell = static_cast<char>('a' + rng() % 26);
    }
  }
  return grid;
}

}  // namespace

std::vector<GridRecord> MakeGrids(const std::vector<GridWord>& pool, int count, int rows, int cols, double minCoverage,
                                  std::uint32_t seed, GridStats& stats, int maxUses) {
  std::mt19937 rng(seed);
  const WordIndex index(pool);
  std::vector<int> uses(pool.size(), 0);  // grids that hold each word
  std::vector<GridRecord> grids;
  double coverageSum = 0;
  const int cells = rows * cols;
  int givenUpInARow = 0;
  for (int g = 0; g < count && givenUpInARow < kGivenUpInARow; ++g) {
    Board best(rows, cols);
    for (int t = 0; t < kTriesPerGrid; ++t) {
      Board board(rows, cols);
      for (int a = 0; a < kAttempts && board.covered < cells && board.words.size() < size_t(kMaxHiddenWords); ++a) {
        TryPlace(board, index, pool, uses, maxUses, rng);
      }
      if (board.covered > best.covered) best = std::move(board);
      if (best.covered >= minCoverage * cells) break;
    }
    if (best.covered < minCoverage * cells) {  // this grid is given up; the set is shorter
      ++givenUpInARow;
      continue;
    }
    givenUpInARow = 0;
    for (size_t i : best.placed) ++uses[index.Same(i)];
    GridRecord grid = FilledGrid(best, rng);
    for (const HiddenWordLine& w : grid.words) ++stats.directions[size_t(w.direction)];
    const double coverage = double(best.covered) / cells;
    coverageSum += coverage;
    stats.lowestCoverage = std::min(stats.lowestCoverage, coverage);
    grids.push_back(std::move(grid));
  }
  stats.meanCoverage = grids.empty() ? 0 : coverageSum / double(grids.size());
  return grids;
}

namespace {

// Whether word fits from (r, c) in direction d: inside the board, each cell
// empty or holding the same letter; the number of cells it would newly cover.
int NewCellsIfFits(const Board& board, const std::string& word, int r, int c, int d) {
  int fresh = 0, k = 0;
  bool agrees = true;
  const bool inside = WalkWordCells(r, c, d, static_cast<int>(word.size()), board.rows, board.cols,
                                    [&](int row, int col) {
                                      const char cell = board.cells[size_t(row)][size_t(col)];
                                      if (cell == '?') ++fresh;
                                      else if (cell != word[size_t(k)]) agrees = false;
                                      ++k;
                                    });
  return inside && agrees ? fresh : -1;
}

// Hides word at a random place where it fits, preferring the places that
// cover the most new cells; false when it fits nowhere or is in the board.
bool PlaceListWord(Board& board, const GridWord& word, size_t index, std::mt19937& rng) {
  if (board.used.count(word.letters) || board.words.size() >= size_t(kMaxHiddenWords)) return false;
  struct Place { int r, c, d; };
  std::vector<Place> best;
  int bestFresh = 0;
  for (int r = 0; r < board.rows; ++r) {
    for (int c = 0; c < board.cols; ++c) {
      for (int d = 0; d < 8; ++d) {
        const int fresh = NewCellsIfFits(board, word.letters, r, c, d);
        if (fresh < 0 || fresh < bestFresh) continue;
        // A word that only crosses others (no new cell) is hidden too, but
        // new cells come first.
        if (fresh > bestFresh) best.clear();
        bestFresh = fresh;
        best.push_back({r, c, d});
      }
    }
  }
  if (best.empty()) return false;
  const Place p = best[rng() % best.size()];
  int k = 0;
  WalkWordCells(p.r, p.c, p.d, static_cast<int>(word.letters.size()), board.rows, board.cols, [&](int row, int col) {
    board.cells[size_t(row)][size_t(col)] = word.letters[size_t(k++)];
    if (board.cover[size_t(row)][size_t(col)]++ == 0) ++board.covered;
  });
  board.used.insert(word.letters);
  board.words.push_back({word.letters, p.r, p.c, p.d, word.numot});
  board.placed.push_back(index);
  return true;
}

// One grid: the words not yet hidden (in order), then the others shuffled.
Board ListBoard(const std::vector<GridWord>& words, const std::vector<size_t>& waiting,
                const std::vector<size_t>& others, int rows, int cols, std::mt19937& rng) {
  Board board(rows, cols);
  for (size_t i : waiting) PlaceListWord(board, words[i], i, rng);
  std::vector<size_t> shuffled = others;
  std::shuffle(shuffled.begin(), shuffled.end(), rng);
  for (size_t i : shuffled) {
    if (board.covered >= rows * cols) break;
    PlaceListWord(board, words[i], i, rng);
  }
  return board;
}

}  // namespace

std::vector<GridRecord> MakeListGrids(const std::vector<GridWord>& list, int count, int rows, int cols,
                                      double minCoverage, std::uint32_t seed) {
  std::mt19937 rng(seed);
  const int longest = std::max(rows, cols);
  std::vector<GridWord> words;
  std::set<std::string> seen;
  for (const GridWord& w : list) {
    const int n = static_cast<int>(w.letters.size());
    const bool capitals = std::all_of(w.letters.begin(), w.letters.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
    if (n >= kShortest && n <= longest && capitals && seen.insert(w.letters).second) words.push_back(w);
  }
  // Longest first: the long words find room while the board is empty.
  std::stable_sort(words.begin(), words.end(),
                   [](const GridWord& a, const GridWord& b) { return a.letters.size() > b.letters.size(); });
  std::vector<bool> hidden(words.size(), false);
  std::vector<GridRecord> grids;
  auto waitingWords = [&] {
    std::vector<size_t> waiting;
    for (size_t i = 0; i < words.size(); ++i) {
      if (!hidden[i]) waiting.push_back(i);
    }
    return waiting;
  };
  for (std::vector<size_t> waiting = waitingWords();
       !words.empty() && (int(grids.size()) < count || !waiting.empty()) && int(grids.size()) < kMaxGrids;
       waiting = waitingWords()) {
    std::vector<size_t> others;
    for (size_t i = 0; i < words.size(); ++i) {
      if (hidden[i]) others.push_back(i);
    }
    Board best(rows, cols);
    for (int t = 0; t < kTriesPerGrid; ++t) {
      Board board = ListBoard(words, waiting, others, rows, cols, rng);
      const auto fresh = [&](const Board& b) {
        return std::count_if(b.placed.begin(), b.placed.end(), [&](size_t i) { return !hidden[i]; });
      };
      if (fresh(board) > fresh(best) || (fresh(board) == fresh(best) && board.covered > best.covered)) {
        best = std::move(board);
      }
      // Dense enough: done when it holds every word still waiting, or after a
      // few tries when the list is longer than a grid holds.
      const bool dense = best.covered >= minCoverage * rows * cols;
      if (dense && (fresh(best) == static_cast<long>(waiting.size()) || t + 1 >= kTriesPerLongListGrid)) break;
    }
    if (best.words.empty()) break;
    for (size_t i : best.placed) hidden[i] = true;
    grids.push_back(FilledGrid(best, rng));
  }
  return grids;
}

}  // namespace wl
