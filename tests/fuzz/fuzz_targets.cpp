// libFuzzer targets for the readers of outside bytes: the grid record parser
// and the game's load on it, the registry file parser, the indexed-file
// library's header checks and the rhyme record decoder. One harness, built
// once per target with WL_FUZZ_TARGET set to the target's number (see
// tests/fuzz/CMakeLists.txt).
// Each target must accept any input without a crash, an out-of-bounds access
// or undefined behaviour; the properties below are checked on top.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "grid/gridfile.h"
#include "grid/gridfiles.h"
#include "grid/gridmodel.h"
#include "index/index.h"
#include "platform/littleendian.h"
#include "platform/registry.h"
#include "search/rhymefiles.h"
#include "writers/gridwriter.h"

extern "C" {
int IdxOrdinal23(const char* path);
int IdxOrdinal8(const char* path, IdxDataHandle* data, std::int32_t recordLength);
int IdxOrdinal6(IdxDataHandle* data, std::int32_t recordNumber, void* buffer);
std::int32_t IdxOrdinal12(IdxDataHandle* data);
void IdxOrdinal2(IdxDataHandle* data);
int IdxOrdinal22(const char* path, IdxIndexHandle* index, std::int32_t keyLength, std::int32_t flag);
int IdxOrdinal21(IdxIndexHandle* index, IdxKeyEntry* entry);
int IdxOrdinal16(IdxIndexHandle* index, IdxKeyEntry* entry);
void IdxOrdinal13(IdxIndexHandle* index);
}

namespace {

void Require(bool property) {
  if (!property) std::abort();
}

// A grid record: the parser refuses it with an empty record or reads a
// record that its text form gives back; a game started on it agrees with the
// parser, and either plays a grid inside 13 x 13 with 1 to 100 words or has
// no grid at all; a whole game of jokers on it ends the grid.
void FuzzGridRecord(std::string_view bytes) {
  using namespace wl;
  GridRecord parsed;
  const Status read = ParseGridRecord(bytes, parsed);
  Require(read.ok() || parsed == GridRecord{});
  if (const std::string text = GridRecordText(parsed); read.ok() && text.size() <= size_t(kMaxGridRecord)) {
    GridRecord again;
    Require(ParseGridRecord(text, again).ok() && again == parsed);
  }
  GridFiles files;  // never opened: the game plays the record given
  RandomGenerator random;
  GridGame game(files, random);
  const GridModel& g = game.Model();
  const Status loaded = game.StartGrid(bytes);
  Require(loaded.ok() == read.ok() && loaded.message() == read.message());
  Require(loaded.ok() == (g.rows > 0));
  Require(game.State() == (loaded.ok() ? GridPlaying : NoGrid));
  if (!loaded.ok()) {
    Require(g.wordCount == 0);
    return;
  }
  Require(g.rows == parsed.rows && g.cols == parsed.cols && size_t(g.wordCount) == parsed.words.size());
  Require(g.rows <= kMaxGridSide && g.cols >= 1 && g.cols <= kMaxGridSide);
  Require(g.wordCount >= 1 && g.wordCount <= kMaxHiddenWords);
  for (int r = 0; r < game.DisplayRows(); ++r) Require(game.RowText(r).has_value());
  (void)game.CheckWord(std::string_view(g.words[0].text));
  game.MeltCurrentWord();
  while (game.RevealNextWord()) {
    (void)game.FoundWordNumot(0);
    game.MeltCurrentWord();
  }
  Require(game.State() == GridFinished);
}

// A registry file: what parses serialises to a text that parses to itself.
void FuzzRegistry(std::string_view bytes) {
  using namespace wl;
  reg::Hive hive;
  if (!reg::Parse(bytes, "fuzz.reg", hive).ok()) return;
  const std::string text = reg::Serialize(hive);
  reg::Hive again;
  Require(reg::Parse(text, "fuzz.reg", again).ok());
  Require(reg::Serialize(again) == text);
}

// Reads a little-endian 32-bit integer at offset, 0 beyond the bytes.
std::uint32_t Le32(std::string_view bytes, size_t offset) {
  return bytes.size() < offset + 4 ? 0 : wl::Get32(reinterpret_cast<const unsigned char*>(bytes.data()) + offset);
}

// An indexed file given as bytes: the header check, then, for a file the
// library opens, reading its first and last records or walking its keys.
void FuzzIndexFile(std::string_view bytes) {
  const int fd = ::memfd_create("wordlark-fuzz", MFD_CLOEXEC);
  Require(fd >= 0);
  Require(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  const int checked = IdxOrdinal23(path.c_str());
  IdxDataHandle data{};
  if (IdxOrdinal8(path.c_str(), &data, static_cast<std::int32_t>(Le32(bytes, 12))) == 1) {
    Require(checked == 1);
    static unsigned char record[65536];
    IdxOrdinal6(&data, 1, record);
    IdxOrdinal6(&data, IdxOrdinal12(&data), record);
    IdxOrdinal2(&data);
  }
  IdxIndexHandle index{};
  if (IdxOrdinal22(path.c_str(), &index, static_cast<std::int32_t>(Le32(bytes, 12)),
                   static_cast<std::int32_t>(Le32(bytes, 16))) == 1) {
    Require(checked == 1);
    IdxKeyEntry entry{};
    for (int i = 0; i < 100 && IdxOrdinal21(&index, &entry) == 1; ++i) {
    }
    IdxOrdinal16(&index, &entry);
    IdxOrdinal13(&index);
  }
  ::close(fd);
}

// A rhyme record: 57 bytes (shorter inputs are padded with zeros).
void FuzzRhymeRecord(std::string_view bytes) {
  unsigned char record[wl::kRhymeRecordLength] = {};
  std::memcpy(record, bytes.data(), std::min(bytes.size(), sizeof record));
  wl::RhymeRecord decoded;
  wl::DecodeRhymeRecord(record, decoded);
  Require(decoded.shown.size() <= 25 && decoded.folded.size() <= 25 && decoded.numot.size() == 5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  switch (WL_FUZZ_TARGET) {
    case 0: FuzzGridRecord(bytes); break;
    case 1: FuzzRegistry(bytes); break;
    case 2: FuzzIndexFile(bytes); break;
    case 3: FuzzRhymeRecord(bytes); break;
  }
  return 0;
}
