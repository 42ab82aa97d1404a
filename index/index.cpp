// INDEX.so: implementation of the entry points declared in index/index.h.
#include "index/index.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "platform/littleendian.h"

namespace {

using wl::Get32;
using wl::Put32;

constexpr int kOk = 1;
constexpr int kNoEntry = -2;
constexpr int kBadArgument = 0;
constexpr int kIoFailure = -1;
constexpr int kCorrupt = -3;
constexpr int kMismatch = -4;

constexpr std::uint32_t kVersion = 1;
constexpr size_t kHeaderSize = 32;
constexpr char kDataMagic[8] = {'W', 'L', 'I', 'D', 'X', 'D', 'A', 'T'};
constexpr char kIndexMagic[8] = {'W', 'L', 'I', 'D', 'X', 'K', 'E', 'Y'};
constexpr std::uint32_t kMaxRecordLength = 65536;

// The message of the last failure. The library is used by one thread at a time;
// a plain static also keeps dynamic TLS out of a library loaded with dlopen.
std::string lastError;

int Fail(int code, const std::string& path, const std::string& what) {
  lastError = path + " : " + what;
  return code;
}

int FailErrno(const std::string& path, const char* what) {
  return Fail(kIoFailure, path, std::string(what) + " (" + std::strerror(errno) + ")");
}

std::uint32_t Crc(const unsigned char* p, size_t n) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes lengths as uInt; feed large areas in slices.
  while (n > 0) {
    const uInt slice = static_cast<uInt>(std::min<size_t>(n, 1u << 30));
    crc = crc32(crc, p, slice);
    p += slice;
    n -= slice;
  }
  return static_cast<std::uint32_t>(crc);
}

// A read-only mapping of a whole file.
struct Mapping {
  const unsigned char* bytes = nullptr;
  size_t size = 0;

  int Open(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return FailErrno(path, "ouverture impossible");
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
      int code = FailErrno(path, "lecture impossible");
      ::close(fd);
      return code;
    }
    size = static_cast<size_t>(st.st_size);
    if (size < kHeaderSize) {
      ::close(fd);
      return Fail(kCorrupt, path, "fichier tronqué (" + std::to_string(size) + " octets, en-tête incomplet)");
    }
    void* p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (p == MAP_FAILED) return FailErrno(path, "projection en mémoire impossible");
    bytes = static_cast<const unsigned char*>(p);
    return kOk;
  }

  void Close() {
    if (bytes) ::munmap(const_cast<unsigned char*>(bytes), size);
    bytes = nullptr;
    size = 0;
  }
};

// Checks the parts common to both kinds of file: magic, version, header
// checksum at headerCrcOffset, the total size and the checksum of the area
// after the header.
int CheckLayout(const Mapping& m, const std::string& path, const char (&magic)[8],
                size_t headerCrcOffset, size_t areaCrcOffset, std::uint64_t count,
                std::uint64_t itemSize) {
  if (std::memcmp(m.bytes, magic, 8) != 0) return Fail(kCorrupt, path, "signature inconnue");
  if (Get32(m.bytes + headerCrcOffset) != Crc(m.bytes, headerCrcOffset)) {
    return Fail(kCorrupt, path, "en-tête corrompu (somme de contrôle)");
  }
  if (Get32(m.bytes + 8) != kVersion) {
    return Fail(kCorrupt, path, "version de format " + std::to_string(Get32(m.bytes + 8)) + " inconnue");
  }
  const std::uint64_t expected = kHeaderSize + count * itemSize;
  if (m.size != expected) {
    return Fail(kCorrupt, path, "taille " + std::to_string(m.size) + " octets, " +
                                    std::to_string(expected) + " attendus (fichier tronqué ou allongé)");
  }
  if (Get32(m.bytes + areaCrcOffset) != Crc(m.bytes + kHeaderSize, m.size - kHeaderSize)) {
    return Fail(kCorrupt, path, "contenu corrompu (somme de contrôle)");
  }
  return kOk;
}

struct DataFile {
  std::string path;
  Mapping map;
  std::uint32_t recordLength = 0;
  std::uint32_t count = 0;
};

struct IndexFile {
  std::string path;
  Mapping map;
  std::uint32_t keyLength = 0;
  std::uint32_t flag = 0;
  std::uint32_t count = 0;
  std::int64_t position = -1;  // entry the index stands on; -1 before the first

  const unsigned char* Entry(std::uint32_t i) const {
    return map.bytes + kHeaderSize + static_cast<size_t>(i) * (keyLength + 4);
  }
};

int CheckDataHeader(const Mapping& m, const std::string& path, std::uint32_t& recordLength,
                    std::uint32_t& count) {
  if (std::memcmp(m.bytes, kDataMagic, 8) != 0) return Fail(kCorrupt, path, "ce n'est pas un fichier de données");
  recordLength = Get32(m.bytes + 12);
  count = Get32(m.bytes + 16);
  int code = CheckLayout(m, path, kDataMagic, 28, 20, count, recordLength);
  if (code == kOk && (recordLength == 0 || recordLength > kMaxRecordLength)) {
    return Fail(kCorrupt, path, "longueur d'enregistrement invalide");
  }
  return code;
}

int CheckIndexHeader(const Mapping& m, const std::string& path, std::uint32_t& keyLength,
                     std::uint32_t& flag, std::uint32_t& count) {
  if (std::memcmp(m.bytes, kIndexMagic, 8) != 0) return Fail(kCorrupt, path, "ce n'est pas un fichier d'index");
  keyLength = Get32(m.bytes + 12);
  flag = Get32(m.bytes + 16);
  count = Get32(m.bytes + 20);
  if (Get32(m.bytes + 28) == Crc(m.bytes, 28) &&
      (keyLength == 0 || keyLength > static_cast<std::uint32_t>(kIdxMaxKeyLength) || flag > 1)) {
    return Fail(kCorrupt, path, "longueur de clé ou indicateur invalide");
  }
  return CheckLayout(m, path, kIndexMagic, 28, 24, count, std::uint64_t{keyLength} + 4);
}

void WriteEntry(const IndexFile& idx, std::uint32_t i, IdxKeyEntry* entry) {
  const unsigned char* e = idx.Entry(i);
  std::memcpy(entry->bytes + kIdxKeyOffset, e, idx.keyLength);
  std::memcpy(entry->bytes + kIdxRecordOffset, e + idx.keyLength, 4);
}

// First entry whose key is not below key.
std::uint32_t LowerBound(const IndexFile& idx, const unsigned char* key) {
  std::uint32_t lo = 0, hi = idx.count;
  while (lo < hi) {
    std::uint32_t mid = lo + (hi - lo) / 2;
    if (std::memcmp(idx.Entry(mid), key, idx.keyLength) < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// ---- writers ---------------------------------------------------------------

// Writes header + body to "<path>.tmp", syncs it and renames it to path.
int WriteFileAtomically(const std::string& path, const unsigned char* header,
                        const std::vector<unsigned char>& body) {
  const std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return FailErrno(temp, "création impossible");
  auto writeAll = [fd](const unsigned char* p, size_t n) {
    while (n > 0) {
      ssize_t w = ::write(fd, p, n);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) return false;
      p += w;
      n -= static_cast<size_t>(w);
    }
    return true;
  };
  if (!writeAll(header, kHeaderSize) || !writeAll(body.data(), body.size()) || ::fsync(fd) != 0) {
    int code = FailErrno(temp, "écriture impossible");
    ::close(fd);
    ::unlink(temp.c_str());
    return code;
  }
  if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
    int code = FailErrno(path, "écriture impossible");
    ::unlink(temp.c_str());
    return code;
  }
  return kOk;
}

struct DataBuilder {
  std::string path;
  std::uint32_t recordLength = 0;
  std::vector<unsigned char> records;
};

struct IndexBuilder {
  std::string path;
  std::uint32_t keyLength = 0;
  std::uint32_t flag = 0;
  std::vector<unsigned char> entries;
};

// ---- entry points ----------------------------------------------------------

int CreateData(const char* path, IdxDataWriter* writer, std::int32_t recordLength) {
  if (!path || !writer || writer->impl || recordLength <= 0 ||
      static_cast<std::uint32_t>(recordLength) > kMaxRecordLength) {
    return Fail(kBadArgument, path ? path : "", "arguments invalides");
  }
  writer->impl = new DataBuilder{path, static_cast<std::uint32_t>(recordLength), {}};
  return kOk;
}

void CloseData(IdxDataHandle* data) {
  if (!data || !data->impl) return;
  auto* file = static_cast<DataFile*>(data->impl);
  file->map.Close();
  delete file;
  data->impl = nullptr;
}

int AppendRecord(IdxDataWriter* writer, const void* record, std::int32_t* recordNumber) {
  if (!writer || !writer->impl || !record) return Fail(kBadArgument, "", "écrivain non ouvert");
  auto* b = static_cast<DataBuilder*>(writer->impl);
  const size_t count = b->records.size() / b->recordLength;
  if (count >= 0x7FFFFFFF) return Fail(kBadArgument, b->path, "trop d'enregistrements");
  const auto* bytes = static_cast<const unsigned char*>(record);
  b->records.insert(b->records.end(), bytes, bytes + b->recordLength);
  if (recordNumber) *recordNumber = static_cast<std::int32_t>(count + 1);
  return kOk;
}

int FinishData(IdxDataWriter* writer) {
  if (!writer || !writer->impl) return Fail(kBadArgument, "", "écrivain non ouvert");
  auto* b = static_cast<DataBuilder*>(writer->impl);
  unsigned char header[kHeaderSize] = {};
  std::memcpy(header, kDataMagic, 8);
  Put32(header + 8, kVersion);
  Put32(header + 12, b->recordLength);
  Put32(header + 16, static_cast<std::uint32_t>(b->records.size() / b->recordLength));
  Put32(header + 20, Crc(b->records.data(), b->records.size()));
  Put32(header + 28, Crc(header, 28));
  int code = WriteFileAtomically(b->path, header, b->records);
  delete b;
  writer->impl = nullptr;
  return code;
}

int CreateIndex(const char* path, IdxIndexWriter* writer, std::int32_t keyLength, std::int32_t flag) {
  if (!path || !writer || writer->impl || keyLength <= 0 || keyLength > kIdxMaxKeyLength ||
      (flag != 0 && flag != 1)) {
    return Fail(kBadArgument, path ? path : "", "arguments invalides");
  }
  writer->impl = new IndexBuilder{path, static_cast<std::uint32_t>(keyLength),
                                  static_cast<std::uint32_t>(flag), {}};
  return kOk;
}

int ReadRecord(IdxDataHandle* data, std::int32_t recordNumber, void* buffer) {
  if (!data || !data->impl || !buffer) return Fail(kBadArgument, "", "fichier de données non ouvert");
  auto* file = static_cast<DataFile*>(data->impl);
  if (recordNumber < 1 || static_cast<std::uint32_t>(recordNumber) > file->count) {
    return Fail(kNoEntry, file->path, "enregistrement " + std::to_string(recordNumber) + " inexistant");
  }
  std::memcpy(buffer, file->map.bytes + kHeaderSize + size_t(recordNumber - 1) * file->recordLength,
              file->recordLength);
  return kOk;
}

int AddKey(IdxIndexWriter* writer, const IdxKeyEntry* entry) {
  if (!writer || !writer->impl || !entry) return Fail(kBadArgument, "", "écrivain non ouvert");
  auto* b = static_cast<IndexBuilder*>(writer->impl);
  b->entries.insert(b->entries.end(), entry->bytes + kIdxKeyOffset,
                    entry->bytes + kIdxKeyOffset + b->keyLength);
  b->entries.insert(b->entries.end(), entry->bytes + kIdxRecordOffset, entry->bytes + kIdxRecordOffset + 4);
  return kOk;
}

int OpenData(const char* path, IdxDataHandle* data, std::int32_t recordLength) {
  if (!path || !data || data->impl) return Fail(kBadArgument, path ? path : "", "arguments invalides");
  auto file = new DataFile{path, {}, 0, 0};
  int code = file->map.Open(file->path);
  if (code == kOk) code = CheckDataHeader(file->map, file->path, file->recordLength, file->count);
  if (code == kOk && file->recordLength != static_cast<std::uint32_t>(recordLength)) {
    code = Fail(kMismatch, file->path, "enregistrements de " + std::to_string(file->recordLength) +
                                           " octets, " + std::to_string(recordLength) + " attendus");
  }
  if (code != kOk) {
    file->map.Close();
    delete file;
    return code;
  }
  data->impl = file;
  return kOk;
}

int FinishIndex(IdxIndexWriter* writer) {
  if (!writer || !writer->impl) return Fail(kBadArgument, "", "écrivain non ouvert");
  auto* b = static_cast<IndexBuilder*>(writer->impl);
  const size_t entrySize = b->keyLength + 4;
  const size_t count = b->entries.size() / entrySize;
  std::vector<std::uint32_t> order(count);
  std::iota(order.begin(), order.end(), 0u);
  const unsigned char* base = b->entries.data();
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t x, std::uint32_t y) {
    return std::memcmp(base + x * entrySize, base + y * entrySize, b->keyLength) < 0;
  });
  std::vector<unsigned char> sorted(b->entries.size());
  for (size_t i = 0; i < count; ++i) {
    std::memcpy(sorted.data() + i * entrySize, base + size_t(order[i]) * entrySize, entrySize);
    if (b->flag == 1 && i > 0 &&
        std::memcmp(sorted.data() + (i - 1) * entrySize, sorted.data() + i * entrySize, b->keyLength) == 0) {
      int code = Fail(kBadArgument, b->path, "clé en double dans un index à clés uniques");
      delete b;
      writer->impl = nullptr;
      return code;
    }
  }
  unsigned char header[kHeaderSize] = {};
  std::memcpy(header, kIndexMagic, 8);
  Put32(header + 8, kVersion);
  Put32(header + 12, b->keyLength);
  Put32(header + 16, b->flag);
  Put32(header + 20, static_cast<std::uint32_t>(count));
  Put32(header + 24, Crc(sorted.data(), sorted.size()));
  Put32(header + 28, Crc(header, 28));
  int code = WriteFileAtomically(b->path, header, sorted);
  delete b;
  writer->impl = nullptr;
  return code;
}

void AbortData(IdxDataWriter* writer) {
  if (!writer || !writer->impl) return;
  delete static_cast<DataBuilder*>(writer->impl);
  writer->impl = nullptr;
}

void AbortIndex(IdxIndexWriter* writer) {
  if (!writer || !writer->impl) return;
  delete static_cast<IndexBuilder*>(writer->impl);
  writer->impl = nullptr;
}

std::int32_t RecordCount(IdxDataHandle* data) {
  if (!data || !data->impl) return -1;
  return static_cast<std::int32_t>(static_cast<DataFile*>(data->impl)->count);
}

void CloseIndex(IdxIndexHandle* index) {
  if (!index || !index->impl) return;
  auto* file = static_cast<IndexFile*>(index->impl);
  file->map.Close();
  delete file;
  index->impl = nullptr;
}

std::int32_t KeyCount(IdxIndexHandle* index) {
  if (!index || !index->impl) return -1;
  return static_cast<std::int32_t>(static_cast<IndexFile*>(index->impl)->count);
}

const char* LastError() { return lastError.c_str(); }

int FindKey(IdxIndexHandle* index, IdxKeyEntry* entry) {
  if (!index || !index->impl || !entry) return Fail(kBadArgument, "", "index non ouvert");
  auto* idx = static_cast<IndexFile*>(index->impl);
  const unsigned char* key = entry->bytes + kIdxKeyOffset;
  std::uint32_t i = LowerBound(*idx, key);
  if (i == idx->count || std::memcmp(idx->Entry(i), key, idx->keyLength) != 0) {
    return Fail(kNoEntry, idx->path, "clé absente");
  }
  idx->position = i;
  WriteEntry(*idx, i, entry);
  return kOk;
}

std::int32_t FormatVersion() { return static_cast<std::int32_t>(kVersion); }

std::int32_t KeyLength(IdxIndexHandle* index) {
  if (!index || !index->impl) return -1;
  return static_cast<std::int32_t>(static_cast<IndexFile*>(index->impl)->keyLength);
}

int SeekKey(IdxIndexHandle* index, IdxKeyEntry* entry) {
  if (!index || !index->impl || !entry) return Fail(kBadArgument, "", "index non ouvert");
  auto* idx = static_cast<IndexFile*>(index->impl);
  std::uint32_t i = LowerBound(*idx, entry->bytes + kIdxKeyOffset);
  idx->position = i;
  if (i == idx->count) return kNoEntry;
  WriteEntry(*idx, i, entry);
  return kOk;
}

std::int32_t RecordLength(IdxDataHandle* data) {
  if (!data || !data->impl) return -1;
  return static_cast<std::int32_t>(static_cast<DataFile*>(data->impl)->recordLength);
}

int NextKey(IdxIndexHandle* index, IdxKeyEntry* entry) {
  if (!index || !index->impl || !entry) return Fail(kBadArgument, "", "index non ouvert");
  auto* idx = static_cast<IndexFile*>(index->impl);
  if (idx->position + 1 >= static_cast<std::int64_t>(idx->count)) {
    idx->position = idx->count;
    return kNoEntry;
  }
  ++idx->position;
  WriteEntry(*idx, static_cast<std::uint32_t>(idx->position), entry);
  return kOk;
}

int OpenIndex(const char* path, IdxIndexHandle* index, std::int32_t keyLength, std::int32_t flag) {
  if (!path || !index || index->impl) return Fail(kBadArgument, path ? path : "", "arguments invalides");
  auto file = new IndexFile{path, {}, 0, 0, 0, -1};
  int code = file->map.Open(file->path);
  if (code == kOk) code = CheckIndexHeader(file->map, file->path, file->keyLength, file->flag, file->count);
  if (code == kOk && (file->keyLength != static_cast<std::uint32_t>(keyLength) ||
                      file->flag != static_cast<std::uint32_t>(flag))) {
    code = Fail(kMismatch, file->path,
                "clés de " + std::to_string(file->keyLength) + " octets (indicateur " +
                    std::to_string(file->flag) + "), " + std::to_string(keyLength) + " octets (indicateur " +
                    std::to_string(flag) + ") attendus");
  }
  if (code != kOk) {
    file->map.Close();
    delete file;
    return code;
  }
  index->impl = file;
  return kOk;
}

int CheckFile(const char* path) {
  if (!path) return Fail(kBadArgument, "", "arguments invalides");
  Mapping m;
  int code = m.Open(path);
  if (code != kOk) return code;
  std::uint32_t a = 0, b = 0, c = 0;
  if (std::memcmp(m.bytes, kDataMagic, 8) == 0) {
    code = CheckDataHeader(m, path, a, b);
  } else {
    code = CheckIndexHeader(m, path, a, b, c);
  }
  m.Close();
  return code;
}

}  // namespace

#define WL_EXPORT extern "C" __attribute__((visibility("default")))

WL_EXPORT int IdxOrdinal1(const char* p, IdxDataWriter* w, std::int32_t r) { return CreateData(p, w, r); }
WL_EXPORT void IdxOrdinal2(IdxDataHandle* d) { CloseData(d); }
WL_EXPORT int IdxOrdinal3(IdxDataWriter* w, const void* r, std::int32_t* n) { return AppendRecord(w, r, n); }
WL_EXPORT int IdxOrdinal4(IdxDataWriter* w) { return FinishData(w); }
WL_EXPORT int IdxOrdinal5(const char* p, IdxIndexWriter* w, std::int32_t k, std::int32_t f) { return CreateIndex(p, w, k, f); }
WL_EXPORT int IdxOrdinal6(IdxDataHandle* d, std::int32_t n, void* b) { return ReadRecord(d, n, b); }
WL_EXPORT int IdxOrdinal7(IdxIndexWriter* w, const IdxKeyEntry* e) { return AddKey(w, e); }
WL_EXPORT int IdxOrdinal8(const char* p, IdxDataHandle* d, std::int32_t r) { return OpenData(p, d, r); }
WL_EXPORT int IdxOrdinal9(IdxIndexWriter* w) { return FinishIndex(w); }
WL_EXPORT void IdxOrdinal10(IdxDataWriter* w) { AbortData(w); }
WL_EXPORT void IdxOrdinal11(IdxIndexWriter* w) { AbortIndex(w); }
WL_EXPORT std::int32_t IdxOrdinal12(IdxDataHandle* d) { return RecordCount(d); }
WL_EXPORT void IdxOrdinal13(IdxIndexHandle* i) { CloseIndex(i); }
WL_EXPORT std::int32_t IdxOrdinal14(IdxIndexHandle* i) { return KeyCount(i); }
WL_EXPORT const char* IdxOrdinal15() { return LastError(); }
WL_EXPORT int IdxOrdinal16(IdxIndexHandle* i, IdxKeyEntry* e) { return FindKey(i, e); }
WL_EXPORT std::int32_t IdxOrdinal17() { return FormatVersion(); }
WL_EXPORT std::int32_t IdxOrdinal18(IdxIndexHandle* i) { return KeyLength(i); }
WL_EXPORT int IdxOrdinal19(IdxIndexHandle* i, IdxKeyEntry* e) { return SeekKey(i, e); }
WL_EXPORT std::int32_t IdxOrdinal20(IdxDataHandle* d) { return RecordLength(d); }
WL_EXPORT int IdxOrdinal21(IdxIndexHandle* i, IdxKeyEntry* e) { return NextKey(i, e); }
WL_EXPORT int IdxOrdinal22(const char* p, IdxIndexHandle* i, std::int32_t k, std::int32_t f) { return OpenIndex(p, i, k, f); }
WL_EXPORT int IdxOrdinal23(const char* p) { return CheckFile(p); }
