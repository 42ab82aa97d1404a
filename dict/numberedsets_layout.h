// File layouts of the three numbered data sets, shared by the program that
// reads them and the setup program that writes and checks them.
//
// Each set is a data file of fixed-length records and an index of 5-byte keys.
// An entry is one or more consecutive records that all begin with the entry
// number (5 characters, right-aligned, space-padded: "   42"); the index maps
// that number to the record number of the entry's first record.
//
// Quiz, "Quizz\QUIZZ.DAT", 47-byte records:
//   bytes 0-4   entry number
//   byte  5     the right answer's digit, '1' to '3' (the same in every record)
//   byte  6     'R' when the record ends a part (the question or an answer),
//               'S' when the part runs on in the next record
//   byte  7     'Q' question, 'A' answer (an answer's text starts "1/ ")
//   bytes 8-46  text
// VixoMots, "PENDU\PENDU.DAT", and quotations, "Crypto2\Crypto2.DAT",
// 46-byte records:
//   bytes 0-4   entry number
//   byte  5     'Q' a line of the word or quotation, 'C' a line of its
//               explanation or author
//   byte  6     space
//   bytes 7-45  text
// A text is 39 bytes of code page 850, padded (spaces in the quiz, zero bytes
// in the others), scrambled with the record scrambler (dict/scrambler.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wl {

// The entry number at the head of every record, and the index key.
constexpr int kSetEntryNumberLength = 5;
// The text field of every record, in bytes.
constexpr int kSetTextLength = 39;

// Where each field of a record starts, and the record's length.
struct QuizRecord {
  static constexpr int kAnswerDigit = 5;
  static constexpr int kPartEnd = 6;
  static constexpr int kMarker = 7;
  static constexpr int kText = 8;
  static constexpr int kLength = kText + kSetTextLength;  // 47
};
struct LinesRecord {  // VixoMots and quotations
  static constexpr int kType = 5;
  static constexpr int kText = 7;
  static constexpr int kLength = kText + kSetTextLength;  // 46
};

// What the games can show of an entry.
constexpr int kVixoMotsMaxWordLetters = 17;   // one line, one letter per slot
constexpr int kVixoMotsMaxExplanationLines = 2;
constexpr int kQuoteMaxLines = 7;
constexpr int kQuoteMaxAuthorLines = 2;

// Entries a set may hold: its count is a 32-bit value for the quiz, 16-bit
// for the others.
constexpr std::int32_t kQuizMaxEntries = 99999;
constexpr std::int32_t kLinesMaxEntries = 32767;

// One set: its files (the program's relative names, '\' separators), record
// layout and registry key (whose value "Nombres" holds the entry count).
struct NumberedSetLayout {
  const char* dataName;
  const char* indexName;
  int recordLength;
  int textOffset;
  const char* registryKey;
  std::int32_t maxEntries;
};

inline constexpr NumberedSetLayout kQuizLayout{"Quizz\\QUIZZ.DAT", "Quizz\\QUIZZ.IDX", QuizRecord::kLength,
                                               QuizRecord::kText, "Wordlark\\Quizz", kQuizMaxEntries};
inline constexpr NumberedSetLayout kPenduLayout{"PENDU\\PENDU.DAT", "PENDU\\PENDU.IDX", LinesRecord::kLength,
                                                LinesRecord::kText, "Wordlark\\Pendu", kLinesMaxEntries};
inline constexpr NumberedSetLayout kCryptoLayout{"Crypto2\\Crypto2.DAT", "Crypto2\\Crypto2.IDX", LinesRecord::kLength,
                                                 LinesRecord::kText, "Wordlark\\Crypto", kLinesMaxEntries};

// A relative name as it is on disk below the installed folder: '\' becomes '/'.
inline std::string OnDiskName(std::string_view relativeName) {
  std::string name(relativeName);
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  return name;
}

}  // namespace wl
