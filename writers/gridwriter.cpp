/*
 * Packs grids into a data file of scrambled records laid end to end and a table of 32-bit offsets
 * into it. WriteGridFiles makes the plain texts with GridRecordText and hands them to
 * WriteGridRecords, which checks the limits on count and size before it opens either file, so a
 * refused set leaves existing ones as they were.
 */
#include "writers/gridwriter.h"

#include <utility>

#include "platform/fileerror.h"
#include "platform/littleendian.h"
#include "writers/filewriter.h"

namespace wl {

std::string GridRecordText(const GridRecord& grid) {
  std::string text = std::to_string(grid.rows) + "," + std::to_string(grid.cols) + "\r\n";
  for (const std::string& row : grid.cells) text += row + "\r\n";
  for (const HiddenWordLine& w : grid.words) {
    text += w.word + " " + std::to_string(w.row) + "," + std::to_string(w.col) + " " + std::to_string(w.direction) +
            " " + w.numot + "\r\n";
  }
  for (const std::vector<int>& row : grid.cover) {
    for (int n : row) text += std::to_string(n) + ",";
    text += "\r\n";
  }
  return text;
}

Status WriteGridFiles(const std::string& folder, const std::vector<GridRecord>& grids) {
  std::vector<std::string> records;
  for (const GridRecord& grid : grids) records.push_back(GridRecordText(grid));
  return WriteGridRecords(folder, records);
}

Status WriteGridRecords(const std::string& folder, const std::vector<std::string>& plainRecords) {
  if (plainRecords.size() > static_cast<size_t>(kMaxGrids)) return Status::Error("Trop de grilles");
  if (Status s = CreateFolders(folder + "/GRILLE"); !s.ok()) return s;
  std::string offsets, data;
  for (std::string record : plainRecords) {
    if (record.size() > static_cast<size_t>(kMaxGridRecord)) return Status::Error("Grille de plus de 2000 octets");
    // Taken before the record is appended, so it points at the record's start. Scrambled records
    // of 700 and 650 bytes get 0 and 700, and the entries left over hold 1350, the end of the
    // data.
    Put32(offsets, static_cast<std::uint32_t>(data.size()));
    ScrambleGridRecord(record);
    data += record;
  }
  while (offsets.size() < kGridOffsetEntries * 4) Put32(offsets, static_cast<std::uint32_t>(data.size()));
  for (const auto& [name, bytes] : {std::pair{"/GRILLE/GRILLES.OFFSET", &offsets}, {"/GRILLE/GRILLES.DATA", &data}}) {
    if (Status s = WriteWholeFile(folder + name, *bytes); !s.ok()) return s;
  }
  return Status::Ok();
}

}  // namespace wl
