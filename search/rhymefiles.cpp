/*
 * Reads the rhyme files and verifies them against a separate file of CRC-32C checksums, one for
 * each block of each file. ReadRhymeChecksums loads that table, which the checks then use by slot,
 * the number RhymeFileSlot gives a file. The size of a file must be checked before its blocks,
 * because the extent of each block is worked out from the recorded size. The remaining functions
 * decode letter tables, index entries and records. Failures come back as a Status with a French
 * message, and no state is kept between calls.
 */
#include "search/rhymefiles.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "dict/scrambler.h"
#include "dict/textnorm.h"
#include "platform/crc32c.h"
#include "platform/fileerror.h"
#include "platform/littleendian.h"
#include "platform/openforreading.h"

namespace wl {

// Kind 'M' and number 3 give VUVERURE\ARM\RM.M03. The buffer holds even the widest int: 16 fixed
// characters, the kind, 11 for the number and the final null make 29.
std::string RhymeFileName(char kind, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "VUVERURE\\ARM\\RM.%c%02d", kind, number);
  return name;
}

namespace {

// Eight characters with no final null, so each use must pass the length 8.
constexpr char kChecksumMagic[8] = {'W', 'L', 'R', 'I', 'M', 'C', 'R', 'C'};
// Header fields (search/FORMAT.md).
constexpr size_t kVersionAt = 8, kBlockSizeAt = 12, kFileCountAt = 16, kBlockCountAt = 20, kTableCrcAt = 24,
                 kHeaderCrcAt = 28, kChecksumHeaderSize = 32;
// The lower bound also rules out a block size of zero, by which BlocksOf would divide.
constexpr std::uint32_t kMinBlockSize = 512, kMaxBlockSize = 1u << 20;
// The largest checksum file: a block checksum for each 512 bytes of 75 files
// of kMaxRhymeFileBytes would be far more than any folder needs.
constexpr std::uint64_t kMaxChecksumFileBytes = 16u << 20;

// Rounds up, so a last partial block counts: 1025 bytes in blocks of 512 make (1025 + 511) / 512 =
// 3. An empty file has none.
std::uint64_t BlocksOf(std::uint64_t size, std::uint32_t blockSize) { return (size + blockSize - 1) / blockSize; }

// The pointer is good only while s lives and is not changed.
const unsigned char* Bytes(const std::string& s, size_t at = 0) {
  return reinterpret_cast<const unsigned char*>(s.data() + at);
}

Status Refused(const std::string& path, const std::string& reason) {
  return Status::Error("Impossible d'ouvrir le fichier « " + path + " » : " + reason + ".");
}

}  // namespace

// The first opening serves only to tell why a file cannot be opened; its descriptor is closed at
// once, and ReadWholeFile does the reading under the limit of maxBytes.
Status ReadRhymeFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes) {
  std::uint64_t size = 0;
  int error = 0;
  const int fd = OpenForReading(path.c_str(), size, error);
  if (fd < 0) return Refused(path, OpenErrorReason(error));
  ::close(fd);
  if (Status s = ReadWholeFile(path, maxBytes, bytes); !s.ok()) return Refused(path, "illisible (" + s.message() + ")");
  return Status::Ok();
}

// Numbers count from 0 within a group: kRhymeFiles would already be the first slot of the next
// one. A kind other than 'M' or 'I' falls in the third group without an error.
int RhymeFileSlot(char kind, int number) {
  const int group = kind == 'M' ? 0 : kind == 'I' ? 1 : 2;
  return group * kRhymeFiles + number;
}

// Fills sums only once every check has passed; on an error the caller's table is left as it was.
Status ReadRhymeChecksums(const std::string& path, RhymeChecksums& sums) {
  std::string bytes;
  if (Status s = ReadRhymeFile(path, kMaxChecksumFileBytes, bytes); !s.ok()) return s;
  if (bytes.size() < kChecksumHeaderSize) return Refused(path, "fichier tronqué (en-tête incomplet)");
  if (bytes.compare(0, 8, kChecksumMagic, 8) != 0) return Refused(path, "ce n'est pas un fichier de sommes de contrôle");
  // Covers the 28 bytes before the checksum itself. It comes before the other fields are read, so
  // a damaged header is reported as such and not as an odd version or size.
  if (Get32(bytes, kHeaderCrcAt) != Crc32c(Bytes(bytes), kHeaderCrcAt)) {
    return Refused(path, "en-tête corrompu (somme de contrôle)");
  }
  if (const std::uint32_t version = Get32(bytes, kVersionAt); version != kRhymeChecksumVersion) {
    return Refused(path, "version de format " + std::to_string(version) + " inconnue");
  }
  const std::uint32_t blockSize = Get32(bytes, kBlockSizeAt);
  // The last test accepts powers of two only: 4096 & 4095 is 0, but 6144 & 6143 is 4096.
  if (blockSize < kMinBlockSize || blockSize > kMaxBlockSize || (blockSize & (blockSize - 1)) != 0) {
    return Refused(path, "taille de bloc " + std::to_string(blockSize) + " invalide");
  }
  if (Get32(bytes, kFileCountAt) != kRhymeChecksummedFiles) return Refused(path, "nombre de fichiers invalide");
  const std::uint64_t blockCount = Get32(bytes, kBlockCountAt);
  // One 32-bit size per file, then one 32-bit checksum per block: 75 files and 10 blocks take 32 +
  // 4 * 85 = 372 bytes. The 64-bit blockCount keeps a huge count from wrapping round.
  const std::uint64_t expected = kChecksumHeaderSize + 4 * (kRhymeChecksummedFiles + blockCount);
  if (bytes.size() != expected) {
    return Refused(path, "taille " + std::to_string(bytes.size()) + " octets, " + std::to_string(expected) +
                             " attendus (fichier tronqué ou allongé)");
  }
  if (Get32(bytes, kTableCrcAt) != Crc32c(Bytes(bytes, kChecksumHeaderSize), bytes.size() - kChecksumHeaderSize)) {
    return Refused(path, "table corrompue (somme de contrôle)");
  }
  RhymeChecksums read;
  read.blockSize = blockSize;
  std::uint64_t blocks = 0;
  for (size_t slot = 0; slot < kRhymeChecksummedFiles; ++slot) {
    read.sizes[slot] = Get32(bytes, kChecksumHeaderSize + 4 * slot);
    // A running total: with blocks of 4096, sizes 5000, 0 and 100 take 2, 0 and 1 blocks and start
    // at 0, 2 and 2.
    read.firstBlock[slot] = static_cast<size_t>(blocks);
    blocks += BlocksOf(read.sizes[slot], blockSize);
  }
  // The length of the file was checked against blockCount, so this equality is what keeps the loop
  // below from reading past the end of bytes.
  if (blocks != blockCount) return Refused(path, "nombre de blocs incohérent avec les tailles");
  // One entry beyond the last slot, so that the last file's blocks have an end like the others.
  read.firstBlock[kRhymeChecksummedFiles] = static_cast<size_t>(blocks);
  const size_t table = kChecksumHeaderSize + 4 * kRhymeChecksummedFiles;
  for (size_t b = 0; b < blocks; ++b) read.blocks.push_back(Get32(bytes, table + 4 * b));
  sums = std::move(read);
  return Status::Ok();
}

// Here data is the start of the whole file, not of the block. The last block may be short: for
// 5000 bytes in blocks of 4096, block 1 covers 904. An index past the last block would make the
// length wrap round.
std::uint32_t RhymeBlockChecksum(const unsigned char* data, std::uint64_t size, std::uint32_t blockSize, size_t b) {
  const std::uint64_t from = std::uint64_t{b} * blockSize, to = std::min<std::uint64_t>(size, from + blockSize);
  return Crc32c(data + from, static_cast<size_t>(to - from));
}

// Writes the layout that ReadRhymeChecksums accepts. The files must come in the order of
// RhymeFileSlot, since nothing in the output names them.
std::string EncodeRhymeChecksums(const std::array<std::string_view, kRhymeChecksummedFiles>& files) {
  std::string table;
  std::uint32_t blockCount = 0;
  for (std::string_view file : files) Put32(table, static_cast<std::uint32_t>(file.size()));
  for (std::string_view file : files) {
    const auto* data = reinterpret_cast<const unsigned char*>(file.data());
    for (size_t b = 0; b < BlocksOf(file.size(), kRhymeBlockSize); ++b, ++blockCount) {
      Put32(table, RhymeBlockChecksum(data, file.size(), kRhymeBlockSize, b));
    }
  }
  std::string header(kChecksumMagic, 8);
  Put32(header, kRhymeChecksumVersion);
  Put32(header, kRhymeBlockSize);
  Put32(header, kRhymeChecksummedFiles);
  Put32(header, blockCount);
  // The table's checksum goes in first because the header's checksum, added last, covers it as
  // well.
  Put32(header, Crc32c(Bytes(table), table.size()));
  Put32(header, Crc32c(Bytes(header), header.size()));
  return header + table;
}

Status CheckRhymeFileSize(const RhymeChecksums& sums, int slot, const std::string& path, std::uint64_t size) {
  const std::uint64_t expected = sums.sizes[size_t(slot)];
  if (size == expected) return Status::Ok();
  return Refused(path, "taille " + std::to_string(size) + " octets, " + std::to_string(expected) +
                           " attendus (fichier tronqué, allongé ou échangé avec un autre)");
}

// Needs the whole file in memory, at least as long as its recorded size; CheckRhymeFileSize
// establishes that.
bool RhymeBlockIsSound(const RhymeChecksums& sums, int slot, const unsigned char* data, size_t b) {
  return RhymeBlockChecksum(data, sums.sizes[size_t(slot)], sums.blockSize, b) ==
         sums.blocks[sums.firstBlock[size_t(slot)] + b];
}

// For a caller holding one block only: block points to the first byte of block b, and the last
// block needs just its remaining bytes.
bool RhymeBlockBytesAreSound(const RhymeChecksums& sums, int slot, size_t b, const unsigned char* block) {
  const std::uint64_t from = std::uint64_t{b} * sums.blockSize;
  const std::uint64_t to = std::min<std::uint64_t>(sums.sizes[size_t(slot)], from + sums.blockSize);
  return Crc32c(block, static_cast<size_t>(to - from)) == sums.blocks[sums.firstBlock[size_t(slot)] + b];
}

// The octets shown include both ends: block 1 of a 5000-byte file in blocks of 4096 reads 4096 à
// 4999.
std::string RhymeBlockDamage(const RhymeChecksums& sums, int slot, size_t b) {
  const std::uint64_t from = std::uint64_t{b} * sums.blockSize;
  const std::uint64_t to = std::min<std::uint64_t>(sums.sizes[size_t(slot)], from + sums.blockSize) - 1;
  return "bloc " + std::to_string(b) + " (octets " + std::to_string(from) + " à " + std::to_string(to) +
         "), somme de contrôle fausse";
}

Status RefusedBlock(const RhymeChecksums& sums, int slot, const std::string& path, size_t b) {
  return Refused(path, RhymeBlockDamage(sums, slot, b) + " : fichier endommagé ou échangé avec un autre");
}

// Stops at the first bad block, which is the one the message names.
Status CheckWholeRhymeFile(const RhymeChecksums& sums, int slot, const std::string& path, const std::string& bytes) {
  if (Status s = CheckRhymeFileSize(sums, slot, path, bytes.size()); !s.ok()) return s;
  for (size_t b = 0; b < sums.BlockCount(slot); ++b) {
    if (!RhymeBlockIsSound(sums, slot, Bytes(bytes), b)) return RefusedBlock(sums, slot, path, b);
  }
  return Status::Ok();
}

Status ReadLetterTable(const std::string& path, LetterTable& table) {
  std::string bytes;
  if (Status s = ReadWholeFile(path, kLetterTableBytes, bytes); !s.ok()) return s;
  // Replaces the decoder's message with one that names the file.
  if (!DecodeLetterTable(bytes, table).ok()) return Status::Error("Table de lettres tronquée : " + path);
  return Status::Ok();
}

// The exact length is required before anything is written, so a refused input leaves table
// unchanged.
Status DecodeLetterTable(const std::string& bytes, LetterTable& table) {
  if (bytes.size() != kLetterTableBytes) return Status::Error("Table de lettres tronquée");
  for (size_t i = 0; i < table.size(); ++i) table[i] = Get32(bytes, 4 * i);
  return Status::Ok();
}

Status ReadWholeIndex(const std::string& path, std::vector<RhymeIndexEntry>& entries) {
  std::string bytes;
  if (Status s = ReadWholeFile(path, kMaxRhymeFileBytes, bytes); !s.ok()) return s;
  if (bytes.size() % kRhymeIndexEntryLength != 0) return Status::Error("Index tronqué : " + path);
  // Emptied only after the checks, so a failed read keeps the old entries.
  entries.clear();
  for (size_t at = 0; at < bytes.size(); at += kRhymeIndexEntryLength) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    // The fifth byte is signed: 0xFF is read as -1.
    entries.push_back({Get32(p), static_cast<signed char>(p[4])});
  }
  return Status::Ok();
}

// Uses pread, which leaves the descriptor's position alone. A short read, as at the end of the
// file, is an error, and record is then not touched.
Status ReadRhymeRecord(int fd, std::uint32_t offset, RhymeRecord& record) {
  unsigned char bytes[kRhymeRecordLength] = {};
  if (::pread(fd, bytes, kRhymeRecordLength, static_cast<off_t>(offset)) != kRhymeRecordLength) {
    return Status::Error("Enregistrement de rime illisible à l'octet " + std::to_string(offset));
  }
  DecodeRhymeRecord(bytes, record);
  return Status::Ok();
}

// The caller must supply a full record. Each buffer has a zero byte beyond the field, so a text
// that fills its field still ends. Descrambling comes before strlen, which must measure the
// readable text. Only the shown form goes through the OEM conversion, and the five Numot bytes are
// copied as they stand.
void DecodeRhymeRecord(const unsigned char* bytes, RhymeRecord& record) {
  char shown[kRhymeField + 1] = {}, folded[kRhymeField + 1] = {};
  std::memcpy(shown, bytes, kRhymeField);
  std::memcpy(folded, bytes + kRhymeFoldedAt, kRhymeField);
  Descramble(shown, kRhymeField);
  Descramble(folded, kRhymeField);
  ConvertOemText(shown, static_cast<int>(std::strlen(shown)));
  record.shown = shown;
  record.folded = folded;
  record.numot.assign(reinterpret_cast<const char*>(bytes + kRhymeNumotAt), 5);
}

// Each row holds rising positions for one letter. A negative second asks for the whole letter,
// columns 0 and 27; otherwise a second letter takes its own column and the next, so 4 gives
// columns 5 and 6, and 25, the highest, gives 26 and 27.
std::pair<std::uint32_t, std::uint32_t> LetterRange(const LetterTable& table, int letter, int second) {
  const size_t row = static_cast<size_t>(letter) * kLetterColumns;
  if (second < 0) return {table[row], table[row + 27]};
  return {table[row + static_cast<size_t>(second) + 1], table[row + static_cast<size_t>(second) + 2]};
}

}  // namespace wl
