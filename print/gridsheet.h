// The printed sheets of the grid game: a page for each grid (its cells and
// the list of words to find), then a solution page for each (the hidden words
// shaded in the grid and their places), and, for grids made from a word list,
// a last page with the words of the list left out and why. No Qt.
#pragma once

#include <string>
#include <vector>

#include "grid/gridfile.h"
#include "print/listgrids.h"
#include "print/sheet.h"

namespace wl {

// The pages of grids, in that order; refused may be empty. Every cell shows
// its letter in capitals, each row of a grid being one text (its letters in
// order, one a cell).
Sheet GridSheet(const std::vector<GridRecord>& grids, const std::vector<RefusedWord>& refused);

// Where a word runs from, in French: "ligne 3, colonne 5, vers la droite".
std::string WordPlaceText(const HiddenWordLine& word);

}  // namespace wl
