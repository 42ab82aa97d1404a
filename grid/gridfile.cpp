#include "grid/gridfile.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "dict/scrambler.h"
#include "platform/fileerror.h"
#include "platform/littleendian.h"

namespace wl {
namespace {

constexpr size_t kBlock = 256;

// Splits text into lines as the game's reader does.
std::vector<std::string> RecordLines(const std::string& text) {
  std::vector<std::string> lines;
  const int length = static_cast<int>(std::min<size_t>(text.size(), INT_MAX));
  int position = 0;
  SkipLineEnds(text.data(), length, position);
  char line[kGridLineLimit + 1];
  while (ReadRecordLine(text.data(), length, position, line, kGridLineLimit)) lines.emplace_back(line);
  return lines;  // a last line without its end is not read
}

}  // namespace

std::pair<int, int> DirectionStep(int direction) {
  static const std::array<std::pair<int, int>, 8> steps = {
      std::pair{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}};
  return direction >= 0 && direction < 8 ? steps[static_cast<size_t>(direction)] : std::pair{0, 0};
}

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

GridRecord ParseGridRecord(const std::string& text) {
  GridRecord grid;
  const std::vector<std::string> lines = RecordLines(text);
  size_t next = 0;
  auto line = [&]() -> const std::string* { return next < lines.size() ? &lines[next++] : nullptr; };
  const std::string* header = line();
  if (!header) return grid;
  grid.rows = std::atoi(header->c_str());
  const size_t comma = header->find(',');
  grid.cols = comma == std::string::npos ? 0 : std::atoi(header->c_str() + comma + 1);
  if (grid.rows < 1 || grid.rows > kMaxGridSide || grid.cols < 1 || grid.cols > kMaxGridSide) return grid;
  for (int r = 0; r < grid.rows; ++r) {
    const std::string* row = line();
    grid.cells.push_back(row ? row->substr(0, static_cast<size_t>(grid.cols)) : std::string());
  }
  const std::string* current = line();
  while (current && !current->empty() && (*current)[0] >= 'A' && (*current)[0] <= 'Z' &&
         grid.words.size() < static_cast<size_t>(kMaxHiddenWords)) {
    HiddenWordLine w;
    const std::string& l = *current;
    const size_t space = l.find(' ');
    w.word = l.substr(0, space);
    if (space != std::string::npos) {
      const size_t c = l.find(',', space), s2 = l.find(' ', space + 1);
      w.row = std::atoi(l.c_str() + space + 1);
      if (c != std::string::npos) w.col = std::atoi(l.c_str() + c + 1);
      if (s2 != std::string::npos) {
        w.direction = std::atoi(l.c_str() + s2 + 1);
        const size_t s3 = l.find(' ', s2 + 1);
        if (s3 != std::string::npos) w.numot = l.substr(s3 + 1);
      }
    }
    grid.words.push_back(std::move(w));
    current = line();
  }
  for (int r = 0; r < grid.rows && current; ++r, current = line()) {
    std::vector<int> counts;
    size_t at = 0;
    for (int c = 0; c < grid.cols; ++c) {
      counts.push_back(std::atoi(current->c_str() + at));
      const size_t comma = current->find(',', at);
      at = comma == std::string::npos ? current->size() : comma + 1;
    }
    grid.cover.push_back(std::move(counts));
  }
  return grid;
}

bool ReadRecordLine(const char* record, int length, int& position, char* destination, int limit) {
  std::memset(destination, 0, static_cast<size_t>(limit) + 1);
  for (int copied = 0; copied < limit; ++copied, ++position) {
    if (position >= length) return false;
    const char c = record[position];
    if (c == '\r' || c == '\n') {
      SkipLineEnds(record, length, position);
      return true;
    }
    destination[copied] = c;
  }
  return true;  // limit reached: the rest of the line is the next line
}

void SkipLineEnds(const char* record, int length, int& position) {
  while (position < length && (record[position] == '\r' || record[position] == '\n')) ++position;
}

void ScrambleGridRecord(char* record, size_t length) {
  for (size_t at = 0; at < length; at += kBlock) Descramble(record + at, static_cast<int>(std::min(kBlock, length - at)));
}

void ScrambleGridRecord(std::string& record) { ScrambleGridRecord(record.data(), record.size()); }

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
    Put32(offsets, static_cast<std::uint32_t>(data.size()));
    ScrambleGridRecord(record);
    data += record;
  }
  while (offsets.size() < kGridOffsetEntries * 4) Put32(offsets, static_cast<std::uint32_t>(data.size()));
  for (const auto& [name, bytes] : {std::pair{"/GRILLE/GRILLES.OFFSET", &offsets}, {"/GRILLE/GRILLES.DATA", &data}}) {
    std::ofstream out(folder + name, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    out.close();
    if (!out) return Status::Error("Écriture impossible : " + folder + name);
  }
  return Status::Ok();
}

Status ReadGridRecord(const std::string& folder, int index, std::string& text) {
  const std::string offsetsPath = folder + "/GRILLE/GRILLES.OFFSET", dataPath = folder + "/GRILLE/GRILLES.DATA";
  std::string offsets;
  if (Status s = ReadWholeFile(offsetsPath, kGridOffsetEntries * 4, offsets); !s.ok()) {
    return Status::Error("Lecture impossible : " + s.message());
  }
  if (offsets.size() < kGridOffsetEntries * 4) return Status::Error("Table des grilles tronquée : " + offsetsPath);
  if (index < 0 || index >= kMaxGrids) return Status::Error("Grille " + std::to_string(index) + " inexistante");
  const std::uint32_t begin = Get32(offsets, size_t(index) * 4), end = Get32(offsets, size_t(index + 1) * 4);
  if (end < begin || end - begin > static_cast<std::uint32_t>(kMaxGridRecord)) {
    return Status::Error("Grille " + std::to_string(index) + " : décalages incohérents");
  }
  std::ifstream data(dataPath, std::ios::binary);
  if (!data) return Status::Error("Lecture impossible : " + dataPath);
  text.assign(end - begin, '\0');
  data.seekg(begin);
  data.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (static_cast<size_t>(data.gcount()) != text.size()) return Status::Error("Grille " + std::to_string(index) + " illisible");
  ScrambleGridRecord(text);
  return Status::Ok();
}

}  // namespace wl
