// INDEX.so: implementation of the entry points declared in index/index.h.
#include "index/index.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "platform/crc32c.h"
#include "platform/littleendian.h"
#include "platform/openforreading.h"

namespace {

using wl::Crc32c;
using wl::Get32;
using wl::Put32;

constexpr int kOk = 1;
constexpr int kNoEntry = -2;
constexpr int kBadArgument = 0;
constexpr int kIoFailure = -1;
constexpr int kCorrupt = -3;
constexpr int kMismatch = -4;

// The version the writers write; readers also accept kOldestVersion to it.
// From kNamedVersion the header carries the identity of the file's name.
constexpr std::uint32_t kVersion = 4, kOldestVersion = 2, kNamedVersion = 4;
constexpr size_t kHeaderSize = 40;
constexpr char kDataMagic[8] = {'W', 'L', 'I', 'D', 'X', 'D', 'A', 'T'};
constexpr char kIndexMagic[8] = {'W', 'L', 'I', 'D', 'X', 'K', 'E', 'Y'};
constexpr std::uint32_t kMaxRecordLength = 65536;
// Header fields (index/FORMAT.md).
constexpr size_t kLengthAt = 12, kFlagAt = 16, kCountAt = 20, kBlockSizeAt = 24, kTableCrcAt = 28,
                 kIdentityAt = 32, kHeaderCrcAt = 36;
// The block size the writer uses, and the range a reader accepts.
constexpr std::uint32_t kBlockSize = 32768;
constexpr std::uint32_t kMinBlockSize = 512, kMaxBlockSize = 1u << 20;

// The message of the last failure, which IdxLastError returns as errno gives
// the last system error: the library's C interface has no other channel for
// it. The library is used by one thread at a time; a plain static also keeps
// dynamic TLS out of a library loaded with dlopen.
std::string lastError;

int Fail(int code, const std::string& path, const std::string& what) {
  lastError = path + " : " + what;
  return code;
}

int FailErrno(const std::string& path, const char* what) {
  return Fail(kIoFailure, path, std::string(what) + " (" + std::strerror(errno) + ")");
}

// zlib's crc32 (initial value 0): the checksum of version-2 files.
std::uint32_t Crc32(const unsigned char* p, size_t n) {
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

// The checksum of the files of a format version: CRC-32C from version 3,
// zlib's crc32 before.
using ChecksumFn = std::uint32_t (*)(const unsigned char* p, size_t n);
ChecksumFn ChecksumOf(std::uint32_t version) { return version >= 3 ? Crc32c : Crc32; }

// The identity of the file at path: the CRC-32C of its name without the
// folders, ASCII letters in upper case (QUIZZ.DAT, CRYPTO2.IDX). A file put
// in the place of another (two sets swapped) carries the wrong one.
std::uint32_t NameIdentity(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  for (char& c : name) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return Crc32c(reinterpret_cast<const unsigned char*>(name.data()), name.size());
}

// A read-only mapping of a whole file.
struct Mapping {
  const unsigned char* bytes = nullptr;
  size_t size = 0;

  // advice: how the file will be read (MADV_RANDOM, MADV_SEQUENTIAL).
  int Open(const std::string& path, int advice = MADV_RANDOM) {
    std::uint64_t fileSize = 0;
    int error = 0;
    const int fd = wl::OpenForReading(path.c_str(), fileSize, error);
    if (fd < 0 && error == wl::kNotRegularFile) return Fail(kIoFailure, path, wl::kNotRegularFileText);
    if (fd < 0) {
      errno = error;
      return FailErrno(path, "ouverture impossible");
    }
    size = static_cast<size_t>(fileSize);
    if (size < kHeaderSize) {
      ::close(fd);
      return Fail(kCorrupt, path, "fichier tronqué (" + std::to_string(size) + " octets, en-tête incomplet)");
    }
    void* p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (p == MAP_FAILED) return FailErrno(path, "projection en mémoire impossible");
    // Readers touch a few blocks here and there: bring in the pages they use,
    // not a read-ahead window around each; a whole check reads straight
    // through (a hint; failing it changes nothing).
    ::madvise(p, size, advice);
    bytes = static_cast<const unsigned char*>(p);
    return kOk;
  }

  void Close() {
    if (bytes) ::munmap(const_cast<unsigned char*>(bytes), size);
    bytes = nullptr;
    size = 0;
  }
};

// An opened data or index file: its mapping, what its header says, and what
// is known of each block of its body.
struct CheckedFile {
  std::string path;
  Mapping map;
  std::uint32_t length = 0;    // record length, or key length
  std::uint32_t flag = 0;      // index files only
  std::uint32_t count = 0;     // records or entries
  std::uint32_t itemSize = 0;  // record length, or key length + 4
  std::uint32_t blockSize = 0;
  int blockShift = 0;  // blockSize is 1 << blockShift
  ChecksumFn checksum = Crc32c;  // the one of the file's format version
  enum : std::uint8_t { kUnchecked, kSound, kDamaged };
  std::vector<std::uint8_t> blocks;  // one state per block of the body
  std::int64_t position = -1;  // index files: the entry the index stands on; -1 before the first

  const unsigned char* Body() const { return map.bytes + kHeaderSize; }
  size_t BodySize() const { return size_t{count} * itemSize; }

  // Checks block b against the table the first time; false when it is damaged
  // (lastError names the file and the block).
  bool BlockIsSound(size_t b) {
    if (blocks[b] == kUnchecked) {
      const size_t from = b * blockSize, to = std::min(BodySize(), from + blockSize);
      const bool sound = Get32(Body() + BodySize() + 4 * b) == checksum(Body() + from, to - from);
      blocks[b] = sound ? kSound : kDamaged;
    }
    if (blocks[b] == kSound) return true;
    const size_t from = kHeaderSize + b * blockSize;
    const size_t to = kHeaderSize + std::min(BodySize(), (b + 1) * blockSize) - 1;
    Fail(kCorrupt, path, "bloc " + std::to_string(b) + " corrompu (octets " + std::to_string(from) + " à " +
                             std::to_string(to) + ", somme de contrôle)");
    return false;
  }

  // Item i (0 to count - 1) once every block it lies on is known sound;
  // nullptr otherwise.
  const unsigned char* Item(std::uint32_t i) {
    const size_t from = size_t{i} * itemSize;
    const size_t first = from >> blockShift, last = (from + itemSize - 1) >> blockShift;
    if (blocks[first] != kSound || blocks[last] != kSound) {  // every search probe passes here
      for (size_t b = first; b <= last; ++b) {
        if (!BlockIsSound(b)) return nullptr;
      }
    }
    return Body() + from;
  }
};

// Reads and checks the header of the mapped file: magic, header checksum,
// version, lengths, block size, file size and the checksum of the block
// table. The body is left to BlockIsSound.
int CheckHeader(CheckedFile& f, const char (&magic)[8]) {
  const unsigned char* h = f.map.bytes;
  const bool data = &magic == &kDataMagic;
  if (std::memcmp(h, magic, 8) != 0) {
    return Fail(kCorrupt, f.path, data ? "ce n'est pas un fichier de données" : "ce n'est pas un fichier d'index");
  }
  const std::uint32_t version = Get32(h + 8);
  // The version picks the checksum (a damaged version field then fails it).
  f.checksum = ChecksumOf(version);
  if (Get32(h + kHeaderCrcAt) != f.checksum(h, kHeaderCrcAt)) {
    return Fail(kCorrupt, f.path, "en-tête corrompu (somme de contrôle)");
  }
  if (version < kOldestVersion || version > kVersion) {
    return Fail(kCorrupt, f.path, "version de format " + std::to_string(version) + " inconnue");
  }
  if (version >= kNamedVersion && Get32(h + kIdentityAt) != NameIdentity(f.path)) {
    return Fail(kCorrupt, f.path, "ce fichier porte le nom d'un autre (fichiers échangés ou renommés)");
  }
  f.length = Get32(h + kLengthAt);
  f.flag = Get32(h + kFlagAt);
  f.count = Get32(h + kCountAt);
  f.blockSize = Get32(h + kBlockSizeAt);
  const bool lengthOk = data ? f.length >= 1 && f.length <= kMaxRecordLength && f.flag == 0
                             : f.length >= 1 && f.length <= static_cast<std::uint32_t>(kIdxMaxKeyLength) && f.flag <= 1;
  if (!lengthOk) {
    return Fail(kCorrupt, f.path, data ? "longueur d'enregistrement invalide" : "longueur de clé ou indicateur invalide");
  }
  if (f.blockSize < kMinBlockSize || f.blockSize > kMaxBlockSize || (f.blockSize & (f.blockSize - 1)) != 0) {
    return Fail(kCorrupt, f.path, "taille de bloc " + std::to_string(f.blockSize) + " invalide");
  }
  f.blockShift = std::countr_zero(f.blockSize);
  f.itemSize = data ? f.length : f.length + 4;
  const std::uint64_t body = std::uint64_t{f.count} * f.itemSize;
  const std::uint64_t blockCount = (body + f.blockSize - 1) / f.blockSize;
  const std::uint64_t expected = kHeaderSize + body + 4 * blockCount;
  if (f.map.size != expected) {
    return Fail(kCorrupt, f.path, "taille " + std::to_string(f.map.size) + " octets, " + std::to_string(expected) +
                                      " attendus (fichier tronqué ou allongé)");
  }
  if (Get32(h + kTableCrcAt) != f.checksum(f.Body() + body, 4 * blockCount)) {
    return Fail(kCorrupt, f.path, "table des blocs corrompue (somme de contrôle)");
  }
  f.blocks.assign(blockCount, CheckedFile::kUnchecked);
  return kOk;
}

// Maps path and checks its header as a file of the given magic.
int OpenChecked(CheckedFile& f, const char (&magic)[8]) {
  int code = f.map.Open(f.path);
  return code == kOk ? CheckHeader(f, magic) : code;
}

using DataFile = CheckedFile;
using IndexFile = CheckedFile;

// Copies entry i into the caller's key entry; false when its block is damaged.
bool WriteEntry(IndexFile& idx, std::uint32_t i, IdxKeyEntry* entry) {
  const unsigned char* e = idx.Item(i);
  if (!e) return false;
  std::memcpy(entry->bytes + kIdxKeyOffset, e, idx.length);
  std::memcpy(entry->bytes + kIdxRecordOffset, e + idx.length, 4);
  return true;
}

// The first entry whose key is not below key, in found; kCorrupt when an
// entry the search compares lies on a damaged block.
int LowerBound(IndexFile& idx, const unsigned char* key, std::uint32_t& found) {
  std::uint32_t lo = 0, hi = idx.count;
  while (lo < hi) {
    std::uint32_t mid = lo + (hi - lo) / 2;
    const unsigned char* e = idx.Item(mid);
    if (!e) return kCorrupt;
    if (std::memcmp(e, key, idx.length) < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  found = lo;
  return kOk;
}

// ---- writers ---------------------------------------------------------------

// Writes the file of the given magic, length field, flag and body (count
// items) to "<path>.tmp" with its block checksum table and header, syncs it
// and renames it to path.
int WriteFileAtomically(const std::string& path, const char (&magic)[8], std::uint32_t length, std::uint32_t flag,
                        std::uint32_t count, const std::vector<unsigned char>& body) {
  std::vector<unsigned char> table((body.size() + kBlockSize - 1) / kBlockSize * 4);
  for (size_t from = 0, b = 0; from < body.size(); from += kBlockSize, ++b) {
    Put32(table.data() + 4 * b, Crc32c(body.data() + from, std::min<size_t>(kBlockSize, body.size() - from)));
  }
  unsigned char header[kHeaderSize] = {};
  std::memcpy(header, magic, 8);
  Put32(header + 8, kVersion);
  Put32(header + kLengthAt, length);
  Put32(header + kFlagAt, flag);
  Put32(header + kCountAt, count);
  Put32(header + kBlockSizeAt, kBlockSize);
  Put32(header + kTableCrcAt, Crc32c(table.data(), table.size()));
  Put32(header + kIdentityAt, NameIdentity(path));
  Put32(header + kHeaderCrcAt, Crc32c(header, kHeaderCrcAt));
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
  if (!writeAll(header, kHeaderSize) || !writeAll(body.data(), body.size()) ||
      !writeAll(table.data(), table.size()) || ::fsync(fd) != 0) {
    int code = FailErrno(temp, "écriture impossible");
    ::close(fd);
    ::unlink(temp.c_str());
    return code;
  }
  // The file is on disk: leave its pages out of the cache, so that its readers
  // bring in (and map) only the pages they use rather than the large cached
  // pages a bulk write leaves behind (a hint; failing it changes nothing).
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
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
  const auto count = static_cast<std::uint32_t>(b->records.size() / b->recordLength);
  int code = WriteFileAtomically(b->path, kDataMagic, b->recordLength, 0, count, b->records);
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
  const unsigned char* record = file->Item(static_cast<std::uint32_t>(recordNumber - 1));
  if (!record) return kCorrupt;
  std::memcpy(buffer, record, file->length);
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
  auto file = new DataFile{};
  file->path = path;
  int code = OpenChecked(*file, kDataMagic);
  if (code == kOk && file->length != static_cast<std::uint32_t>(recordLength)) {
    code = Fail(kMismatch, file->path, "enregistrements de " + std::to_string(file->length) +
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
  int code = WriteFileAtomically(b->path, kIndexMagic, b->keyLength, b->flag, static_cast<std::uint32_t>(count), sorted);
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
  if (!data || !data->impl) return kBadArgument;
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
  if (!index || !index->impl) return kBadArgument;
  return static_cast<std::int32_t>(static_cast<IndexFile*>(index->impl)->count);
}

const char* LastError() { return lastError.c_str(); }

int FindKey(IdxIndexHandle* index, IdxKeyEntry* entry) {
  if (!index || !index->impl || !entry) return Fail(kBadArgument, "", "index non ouvert");
  auto* idx = static_cast<IndexFile*>(index->impl);
  const unsigned char* key = entry->bytes + kIdxKeyOffset;
  std::uint32_t i = 0;
  if (LowerBound(*idx, key, i) != kOk) return kCorrupt;
  const unsigned char* found = i < idx->count ? idx->Item(i) : nullptr;
  if (i < idx->count && !found) return kCorrupt;
  if (!found || std::memcmp(found, key, idx->length) != 0) return Fail(kNoEntry, idx->path, "clé absente");
  idx->position = i;
  WriteEntry(*idx, i, entry);
  return kOk;
}

std::int32_t FormatVersion() { return static_cast<std::int32_t>(kVersion); }

std::int32_t KeyLength(IdxIndexHandle* index) {
  if (!index || !index->impl) return kBadArgument;
  return static_cast<std::int32_t>(static_cast<IndexFile*>(index->impl)->length);
}

int SeekKey(IdxIndexHandle* index, IdxKeyEntry* entry) {
  if (!index || !index->impl || !entry) return Fail(kBadArgument, "", "index non ouvert");
  auto* idx = static_cast<IndexFile*>(index->impl);
  std::uint32_t i = 0;
  if (LowerBound(*idx, entry->bytes + kIdxKeyOffset, i) != kOk) return kCorrupt;
  idx->position = i;
  if (i == idx->count) return kNoEntry;
  return WriteEntry(*idx, i, entry) ? kOk : kCorrupt;
}

std::int32_t RecordLength(IdxDataHandle* data) {
  if (!data || !data->impl) return kBadArgument;
  return static_cast<std::int32_t>(static_cast<DataFile*>(data->impl)->length);
}

int NextKey(IdxIndexHandle* index, IdxKeyEntry* entry) {
  if (!index || !index->impl || !entry) return Fail(kBadArgument, "", "index non ouvert");
  auto* idx = static_cast<IndexFile*>(index->impl);
  if (idx->position + 1 >= static_cast<std::int64_t>(idx->count)) {
    idx->position = idx->count;
    return kNoEntry;
  }
  ++idx->position;
  return WriteEntry(*idx, static_cast<std::uint32_t>(idx->position), entry) ? kOk : kCorrupt;
}

int OpenIndex(const char* path, IdxIndexHandle* index, std::int32_t keyLength, std::int32_t flag) {
  if (!path || !index || index->impl) return Fail(kBadArgument, path ? path : "", "arguments invalides");
  auto file = new IndexFile{};
  file->path = path;
  int code = OpenChecked(*file, kIndexMagic);
  if (code == kOk && (file->length != static_cast<std::uint32_t>(keyLength) ||
                      file->flag != static_cast<std::uint32_t>(flag))) {
    code = Fail(kMismatch, file->path,
                "clés de " + std::to_string(file->length) + " octets (indicateur " +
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
  CheckedFile f;
  f.path = path;
  int code = f.map.Open(f.path, MADV_SEQUENTIAL);
  if (code == kOk) code = CheckHeader(f, std::memcmp(f.map.bytes, kDataMagic, 8) == 0 ? kDataMagic : kIndexMagic);
  for (size_t b = 0; code == kOk && b < f.blocks.size(); ++b) {
    if (!f.BlockIsSound(b)) code = kCorrupt;
  }
  f.map.Close();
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
