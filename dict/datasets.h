// The numbered data sets (quiz questions, VixoMots entries, quotations):
// opening, closing, drawing an entry. Paths come from the installed folder
// (dict/datafolder.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dict/datafolder.h"
#include "dict/numberedsets_layout.h"
#include "dict/random.h"
#include "index/index.h"
#include "platform/status.h"

namespace wl {

// "Problème d'ouverture de <path>." followed by the library's reason for its
// last refusal, with code.
Status OpenFailure(const std::string& path, int code);

// One numbered data set, open (file layouts in dict/numberedsets_layout.h).
struct NumberedDataSet {
  IdxDataHandle data{};
  IdxIndexHandle index{};
  std::int32_t count = 0;  // entries, from the registry value "Nombres"
};

// Result codes of OpenNumberedDataSet.
enum NumberedSetResult : int {
  kSetOpen = 0,
  kSetDataPathFailed = 1,
  kSetDataNotOpened = -1,
  kSetIndexPathFailed = 2,
  kSetIndexNotOpened = -2,
  kSetKeyMissing = 3,
  kSetCountInvalid = 4,  // count outside 1..maxCount, or an index without keys
};

// Opens the data and index files of layout in folder and reads the count from the
// layout's registry key (at most layout.maxEntries). The Status code is one of
// NumberedSetResult: "Problème d'ouverture de <file>." with the library's
// reason when a file is refused, "Exécution Impossible ! Clé <key>
// Introuvable." when the key is missing. Throws PlatformError when "Nombres"
// is missing or not an integer.
Status OpenNumberedDataSet(NumberedDataSet& set, const NumberedSetLayout& layout, DataFolder& folder);

void CloseNumberedDataSet(NumberedDataSet& set);

// Fills keyEntry with the index entry of an entry number drawn from random,
// 1 to count;
// bytes 4 to 7 then hold the record number of its first record. Returns 1, or
// -2 when 1000 draws found no key (an index that lost its keys), keyEntry then
// holding the last key tried.
[[nodiscard]] int PickRandomEntry(NumberedDataSet& set, RandomGenerator& random, IdxKeyEntry& keyEntry);

// Reads record number of the set's data file data into record (as many bytes
// as the set's records hold). True when it was read and, given entryNumber,
// belongs to that entry: an entry is the run of records that carry its number
// in their first kSetEntryNumberLength bytes, so the first record of another
// entry (or the end of the file) ends it. Every reader of an entry walks it so.
bool ReadEntryRecord(IdxDataHandle& data, std::int32_t number, const unsigned char* entryNumber, unsigned char* record);

// Writes number, right-aligned in a field of width characters padded with
// spaces, at key (bytes, no terminator). The entry number 42 in 5 gives "   42".
void WriteEntryKey(unsigned char* key, int width, std::int32_t number);
// The number WriteEntryKey wrote in the width bytes at key: its digits, the
// blanks before them skipped; 0 when they hold no digit.
std::int32_t ReadEntryKey(const unsigned char* key, int width);

}  // namespace wl
