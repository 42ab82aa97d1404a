// Word-search grids made from the dictionary: dense grids of hidden words
// running in the eight directions, crossing where their letters agree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "grid/gridfile.h"

namespace wl {

struct GridWord {
  std::string letters;  // A-Z, 4 to 11 letters
  std::string numot;
};

struct GridStats {
  double meanCoverage = 0;  // share of cells that hidden words cover
  double lowestCoverage = 1;
  std::array<size_t, 8> directions{};
};

// count grids of rows x cols; every grid has its words covering at least
// minCoverage of its cells, no word twice, no word in more than maxUses
// grids (0: no limit), every other cell a random small letter; cover counts
// are exact. A grid that cannot reach the coverage is given up, and after
// a long run of those the set ends early: fewer than count grids come back.
// The same pool and seed give the same grids.
std::vector<GridRecord> MakeGrids(const std::vector<GridWord>& pool, int count, int rows, int cols, double minCoverage,
                                  std::uint32_t seed, GridStats& stats, int maxUses = 0);

// Grids that hide every word of list (each 4 to 11 capitals A-Z, with its
// Numot; a word repeated is hidden once): at least count grids of rows x
// cols, more when the list needs them, at most 1000. Each grid first takes,
// longest first, the words that no grid holds yet, then words already hidden
// in another grid while they fit, until every cell is covered or no word of
// the list fits any more: a grid reaches minCoverage whenever the list has
// words enough. A word shorter than 4 letters, longer than the grid allows,
// or of other characters than A-Z is left out. Words may cross where their
// letters agree; no word twice in a grid; every other cell a random small
// letter; cover counts are exact. The same list and seed give the same grids.
std::vector<GridRecord> MakeListGrids(const std::vector<GridWord>& list, int count, int rows, int cols,
                                      double minCoverage, std::uint32_t seed);

}  // namespace wl
