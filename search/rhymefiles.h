// The rhyme files of "VUVERURE\ARM": for nn = 00 to 24, the word file RM.Mnn
// (57-byte records of the words of nn + 1 characters), the position index
// RM.Inn (5-byte entries: offset of the record, length of the word, sorted by
// the folded word from position nn) and its letter table RM.Lnn (27 rows of
// 28 little-endian 32-bit entry numbers). Reading, for the pattern search and
// for verification; writers/rhymewriter.h writes them. No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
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
