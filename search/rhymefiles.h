// The rhyme files of "VUVERURE\ARM": for nn = 00 to 24, the word file RM.Mnn
// (57-byte records of the words of nn + 1 characters), the position index
// RM.Inn (5-byte entries: offset of the record, length of the word, sorted by
// the folded word from position nn) and its letter table RM.Lnn (27 rows of
// 28 little-endian 32-bit entry numbers). Writing for the setup program,
// reading for the pattern search and for verification. No Qt.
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

struct RhymeWord {
  std::string shown;  // Windows-1252, as the player sees it
  std::string numot;  // 5 characters
};

// The 57-byte record of a word: shown and folded forms in code page 850,
// each scrambled as its own 25-byte field. False when the word is empty,
// longer than 25 characters or not representable in code page 850.
bool MakeRhymeRecord(const RhymeWord& word, unsigned char (&record)[kRhymeRecordLength]);

// The folded form of a shown word (lower case, no accents), as the index sorts it.
std::string FoldedForm(const std::string& shown);

// Writes the 75 files into folder (the "VUVERURE/ARM" folder, UTF-8 path).
// Words that MakeRhymeRecord refuses are skipped.
Status WriteRhymeFiles(const std::string& folder, const std::vector<RhymeWord>& words);

// Reading.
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
Status ReadLetterTable(const std::string& path, LetterTable& table);
Status ReadWholeIndex(const std::string& path, std::vector<RhymeIndexEntry>& entries);
Status ReadRhymeRecord(int fd, std::uint32_t offset, RhymeRecord& record);
// The same from the 57 bytes of a record already read.
void DecodeRhymeRecord(const unsigned char* bytes, RhymeRecord& record);

// The range [first, end) of the entries that begin with letter (0 = a), or
// with letter then second when second is 0..25.
std::pair<std::uint32_t, std::uint32_t> LetterRange(const LetterTable& table, int letter, int second = -1);

}  // namespace wl
