// The rhyme files of "VUVERURE\ARM": for nn = 00 to 24, the word file RM.Mnn
// (57-byte records of the words of nn + 1 characters), the position index
// RM.Inn (5-byte entries: offset of the record, length of the word, sorted by
// the folded word from position nn) and its letter table RM.Lnn (27 rows of
// 28 little-endian 32-bit entry numbers), and the checksum file RM.CRC that
// gives the size of the 75 and a checksum of each of their blocks (formats in
// search/FORMAT.md). Reading, for the pattern search and for verification;
// writers/rhymewriter.h writes them. No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"

namespace wl {

constexpr int kRhymeFiles = 25;
constexpr int kRhymeRecordLength = 57;
// A word record: the shown word (25 bytes, scrambled), a zero byte, the folded
// word (25 bytes, scrambled), a zero byte, the Numot (5 bytes).
constexpr int kRhymeField = 25;
constexpr int kRhymeFoldedAt = 26;
constexpr int kRhymeNumotAt = 52;
constexpr int kRhymeIndexEntryLength = 5;
constexpr int kLetterRows = 27;
constexpr int kLetterColumns = 28;
constexpr int kLetterTableBytes = kLetterRows * kLetterColumns * 4;  // 3024
// Largest rhyme word file or index that the readers accept.
constexpr std::uint64_t kMaxRhymeFileBytes = 256u << 20;

// "VUVERURE\ARM\RM.M" + nn, and likewise "RM.I", "RM.L" (format "%s%02d").
std::string RhymeFileName(char kind, int number);

// Reads the whole regular file at path (at most maxBytes) into bytes; else
// "Impossible d'ouvrir le fichier « path » : reason."
Status ReadRhymeFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes);

// The checksum file, its format version, and the block size its writer uses.
inline constexpr char kRhymeChecksumName[] = "VUVERURE\\ARM\\RM.CRC";
constexpr std::uint32_t kRhymeChecksumVersion = 1;
constexpr std::uint32_t kRhymeBlockSize = 32768;
// The files it covers: RM.M00-24, RM.I00-24, RM.L00-24, in that order.
constexpr int kRhymeChecksummedFiles = 3 * kRhymeFiles;
// The place of RM.<kind>nn (kind 'M', 'I' or 'L') in that order.
int RhymeFileSlot(char kind, int number);

// What the checksum file says, once read and checked.
struct RhymeChecksums {
  std::uint32_t blockSize = kRhymeBlockSize;
  std::array<std::uint64_t, kRhymeChecksummedFiles> sizes{};
  // Where each file's checksums start in blocks; the last is blocks.size().
  std::array<size_t, kRhymeChecksummedFiles + 1> firstBlock{};
  std::vector<std::uint32_t> blocks;

  size_t BlockCount(int slot) const { return firstBlock[size_t(slot) + 1] - firstBlock[size_t(slot)]; }
};

// Reads and checks the checksum file at path: magic, version, header and
// table checksums, block size, file count, exact size. A fault refuses it,
// naming path.
Status ReadRhymeChecksums(const std::string& path, RhymeChecksums& sums);

// The checksum file's bytes for the 75 files, given in slot order.
std::string EncodeRhymeChecksums(const std::array<std::string_view, kRhymeChecksummedFiles>& files);

// The checksum of block b of a file of size bytes whose bytes are at data.
std::uint32_t RhymeBlockChecksum(const unsigned char* data, std::uint64_t size, std::uint32_t blockSize, size_t b);

// The file at path (in slot) has the size the checksum file gives; else an
// error naming path: truncated, lengthened or swapped.
Status CheckRhymeFileSize(const RhymeChecksums& sums, int slot, const std::string& path, std::uint64_t size);

// Whether block b of the file in slot (size already checked, bytes at data)
// matches its checksum.
bool RhymeBlockIsSound(const RhymeChecksums& sums, int slot, const unsigned char* data, size_t b);
// The same, for the bytes of block b alone at block (its whole length: the
// block size, less for a file's last block).
bool RhymeBlockBytesAreSound(const RhymeChecksums& sums, int slot, size_t b, const unsigned char* block);
// Says which block b is: "bloc b (octets x à y), somme de contrôle fausse".
std::string RhymeBlockDamage(const RhymeChecksums& sums, int slot, size_t b);
// The refusal at opening of the file at path whose block b is damaged.
Status RefusedBlock(const RhymeChecksums& sums, int slot, const std::string& path, size_t b);

// The size and every block of the file at path (in slot), read whole.
Status CheckWholeRhymeFile(const RhymeChecksums& sums, int slot, const std::string& path, const std::string& bytes);

using LetterTable = std::array<std::uint32_t, kLetterRows * kLetterColumns>;
struct RhymeIndexEntry {
  std::uint32_t offset;
  int length;
};
// A record read back: both fields descrambled; shown converted to Windows-1252.
struct RhymeRecord {
  std::string shown;
  std::string folded;
  std::string numot;
};
// The letter table at path: exactly kLetterTableBytes bytes, else refused.
Status ReadLetterTable(const std::string& path, LetterTable& table);
// The same from the bytes of a letter table already read.
Status DecodeLetterTable(const std::string& bytes, LetterTable& table);
// Every entry of the position index at path: at most kMaxRhymeFileBytes, a
// whole number of entries, else refused.
Status ReadWholeIndex(const std::string& path, std::vector<RhymeIndexEntry>& entries);
// The record at offset of the word file open as fd.
Status ReadRhymeRecord(int fd, std::uint32_t offset, RhymeRecord& record);
// The same from the 57 bytes of a record already read.
void DecodeRhymeRecord(const unsigned char* bytes, RhymeRecord& record);

// The range [first, end) of the entries that begin with letter (0 = a), or
// with letter then second when second is 0..25.
std::pair<std::uint32_t, std::uint32_t> LetterRange(const LetterTable& table, int letter, int second = -1);

}  // namespace wl
