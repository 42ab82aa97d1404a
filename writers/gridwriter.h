// Writing the grid files "GRILLE\GRILLES.OFFSET" and "GRILLE\GRILLES.DATA"
// (format in grid/gridfile.h) from grids already made: the setup program's
// and the tests'.
#pragma once

#include <string>
#include <vector>

#include "grid/gridfile.h"
#include "platform/status.h"

namespace wl {

// The plain text of a record (lines ended by "\r\n"), which ParseGridRecord
// reads back as grid when grid keeps to the format.
std::string GridRecordText(const GridRecord& grid);

// Writes both files into folder/GRILLE; at most 1000 grids.
Status WriteGridFiles(const std::string& folder, const std::vector<GridRecord>& grids);
// The same from the plain texts of the records, each at most 2000 bytes.
Status WriteGridRecords(const std::string& folder, const std::vector<std::string>& plainRecords);

}  // namespace wl
