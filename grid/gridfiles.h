// The grid files of the installed folder as the program opens them at
// start-up: the offset table of "GRILLE\GRILLES.OFFSET", the number of grids
// from the registry, and the path of "GRILLE\GRILLES.DATA", from which a grid
// is read on demand (format in grid/gridfile.h). No Qt.
//
// Once opened, a GridFiles object only reads: several games may load grids
// from one object, each into its own record.
#pragma once

#include <cstdint>
#include <string>

#include "dict/datafolder.h"
#include "dict/random.h"
#include "grid/gridfile.h"
#include "platform/status.h"

namespace wl {

// Codes of GridFiles::Open.
enum GridsOpenResult : int {
  kGridsOpen = 0,
  kGridsOffsetNotOpened = -1,
  kGridsOffsetShort = -2,
  kGridsKeyMissing = 1,    // also a registry file that cannot be read
  kGridsPathFailed = 2,    // the full path of the offset file could not be built
  kGridsCountInvalid = 3,  // "Nombres" outside 1 to 1000
};

class GridFiles {
 public:
  GridFiles() = default;
  GridFiles(const GridFiles&) = delete;
  GridFiles& operator=(const GridFiles&) = delete;

  // Reads the whole offset table (1001 entries) and the number of grids,
  // "Nombres" of the registry key "Wordlark\Grilles", and builds the data
  // file's path. On failure the Status code is a GridsOpenResult and its
  // message the one to show: "Pb ouverture de <path>", "Pb lecture de
  // <path>", "Exécution Impossible ! Clé Wordlark\Grilles Introuvable.", or the
  // refused count; the count is then 0, so that no grid loads. Shows nothing
  // itself. May be called again (a test reopens changed files).
  // Throws PlatformError when "Nombres" is missing or not an integer.
  Status Open(DataFolder& folder);

  // The number of grids: 1 to 1000 once Open succeeded, else 0.
  int Count() const { return count_; }
  // The full path of the grids' data file (empty before Open).
  const std::string& DataPath() const { return dataPath_; }

  // Reads grid i (0 to Count() - 1) from the data file: at most 2000 bytes,
  // descrambled and parsed with ParseStoredGridRecord into out. On failure out
  // is an empty record and the Status says why: "Grille <i> inexistante", "...
  // : décalages incohérents" (offsets backwards or more than 2000 bytes
  // apart), "Pb ouverture de <path>", "Grille <i> illisible dans <path>", or
  // the parser's "Grille <i> : Grille hors format : ...".
  Status Load(int i, GridRecord& out) const;

  // Draws a grid number from random (one draw, Next() % Count()), sets number
  // to it and loads it as Load does. Without a count (Open not called or
  // failed) draws nothing, sets number to -1 and fails.
  Status LoadRandom(RandomGenerator& random, GridRecord& out, int& number) const;

 private:
  std::int16_t count_ = 0;
  std::string dataPath_;
  std::uint32_t offsets_[kGridOffsetEntries] = {};
};

}  // namespace wl
