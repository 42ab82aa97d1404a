#include "grid/gridfiles.h"

#include <unistd.h>

#include <string>
#include <string_view>

#include "platform/fileerror.h"
#include "platform/littleendian.h"
#include "platform/openforreading.h"
#include "platform/registry.h"

namespace wl {
namespace {

constexpr char kOffsetFile[] = "GRILLE\\GRILLES.OFFSET";
constexpr char kDataFile[] = "GRILLE\\GRILLES.DATA";
constexpr char kGridsKey[] = "Wordlark\\Grilles";
constexpr int kOffsetTableBytes = kGridOffsetEntries * 4;

// Reads up to length bytes from fd's position; the number read, short at the
// end of the file or on an error.
size_t ReadFully(int fd, void* buffer, size_t length) {
  size_t got = 0;
  while (got < length) {
    const ssize_t n = ::read(fd, static_cast<char*>(buffer) + got, length - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  return got;
}

// Opens the grid file at path for reading (platform/openforreading.h); on
// failure the message is "Pb ouverture de <path> : <reason>" with code.
Status OpenGridFile(const std::string& path, int code, int& fd) {
  std::uint64_t size = 0;
  int error = 0;
  fd = OpenForReading(path.c_str(), size, error);
  if (fd < 0) return Status::Error("Pb ouverture de " + path + " : " + OpenErrorReason(error), code);
  return Status::Ok();
}

// Reads length bytes at offset begin of the data file at path into record.
Status ReadRecordBytes(const std::string& path, int i, std::uint32_t begin, std::uint32_t length, char* record) {
  int fd = -1;
  if (Status s = OpenGridFile(path, 1, fd); !s.ok()) return s;
  const bool sought = ::lseek(fd, static_cast<off_t>(begin), SEEK_SET) == static_cast<off_t>(begin);
  const size_t got = sought ? ReadFully(fd, record, length) : 0;
  ::close(fd);
  if (got != length) return Status::Error("Grille " + std::to_string(i) + " illisible dans " + path);
  return Status::Ok();
}

// The registry's count of grids, checked against the table's capacity.
Status ReadGridCount(std::int16_t& count) {
  reg::Hive hive;
  if (Status loaded = reg::RegistryFile::CurrentUser().Load(hive); !loaded.ok()) {
    return Status::Error(loaded.message(), kGridsKeyMissing);
  }
  const reg::Key* key = hive.Find(kGridsKey);
  if (!key) return Status::Error(std::string("Exécution Impossible ! Clé ") + kGridsKey + " Introuvable.", kGridsKeyMissing);
  std::int32_t value = 0;
  if (Status read = key->ReadInteger("Nombres", value); !read.ok()) throw PlatformError(read.message());
  if (value < 1 || value > kMaxGrids) {
    return Status::Error("Exécution Impossible ! Nombre d'entrées invalide (" + std::to_string(value) +
                             ") pour la clé " + kGridsKey + ".",
                         kGridsCountInvalid);
  }
  count = static_cast<std::int16_t>(value);
  return Status::Ok();
}

}  // namespace

Status GridFiles::Open(DataFolder& folder) {
  count_ = 0;
  std::string path;
  if (Status built = folder.MakePath(path, kOffsetFile); !built.ok()) {
    return Status::Error(built.message(), kGridsPathFailed);
  }
  if (Status built = folder.MakePath(dataPath_, kDataFile); !built.ok()) {
    return Status::Error(built.message(), kGridsPathFailed);
  }
  int fd = -1;
  if (Status s = OpenGridFile(path, kGridsOffsetNotOpened, fd); !s.ok()) return s;
  unsigned char table[kOffsetTableBytes];
  const size_t got = ReadFully(fd, table, sizeof table);
  ::close(fd);
  if (got != sizeof table) return Status::Error("Pb lecture de " + path, kGridsOffsetShort);
  for (int i = 0; i < kGridOffsetEntries; ++i) {
    offsets_[i] = Get32(table + 4 * i);
  }
  std::int16_t count = 0;
  if (Status read = ReadGridCount(count); !read.ok()) return read;
  count_ = count;
  return Status::Ok();
}

Status GridFiles::Load(int i, GridRecord& out) const {
  out = GridRecord{};
  if (count_ < 1 || count_ > kMaxGrids || i < 0 || i >= count_) {
    return Status::Error("Grille " + std::to_string(i) + " inexistante");
  }
  const std::uint32_t begin = offsets_[i], end = offsets_[i + 1];
  if (end < begin || end - begin > static_cast<std::uint32_t>(kMaxGridRecord)) {
    return Status::Error("Grille " + std::to_string(i) + " : décalages incohérents");
  }
  // The record is read into a buffer of the largest record's size: the
  // offsets were checked against it above.
  char record[kMaxGridRecord];
  const std::uint32_t length = end - begin;
  if (Status read = ReadRecordBytes(dataPath_, i, begin, length, record); !read.ok()) return read;
  ScrambleGridRecord(record, length);
  return ParseStoredGridRecord(i, std::string_view(record, length), out);
}

Status GridFiles::LoadRandom(RandomGenerator& random, GridRecord& out, int& number) const {
  number = -1;
  if (count_ < 1) {
    out = GridRecord{};
    return Status::Error("Aucune grille : le nombre de grilles n'a pas été lu");
  }
  number = random.Next() % count_;
  return Load(number, out);
}

}  // namespace wl
