#include "setup/gridmaker.h"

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
    GridRecord grid{rows, cols, best.cells, best.words, best.cover};
    for (std::string& row : grid.cells) {
      for (char& cell : row) {
        if (cell == '?') cell = static_cast<char>('a' + rng() % 26);
      }
    }
    for (const HiddenWordLine& w : grid.words) ++stats.directions[size_t(w.direction)];
    const double coverage = double(best.covered) / cells;
    coverageSum += coverage;
    stats.lowestCoverage = std::min(stats.lowestCoverage, coverage);
    grids.push_back(std::move(grid));
  }
  stats.meanCoverage = grids.empty() ? 0 : coverageSum / double(grids.size());
  return grids;
}

}  // namespace wl
