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

}  // namespace wl
