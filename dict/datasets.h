// The installed folder, full paths of data files, and the numbered data sets
// (quiz questions, VixoMots entries, quotations).
//
// The installed folder is read once from the current user's registry, key
// "Wordlark\Chemin", unnamed string value, and kept for the life of the process.
// Relative names keep the program's own spelling ("Quizz\QUIZZ.DAT"); on disk the
// backslash is '/', the case is kept, and the name is UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dict/numberedsets_layout.h"
#include "index/index.h"
#include "platform/status.h"

namespace wl {

// Longest installed folder or full path accepted, in characters.
constexpr int kMaxPathChars = 259;

// Fills destination with the full path of relativeName (Windows-1252, '\'
// separators). Codes: 1 no installed folder: the key is missing (the next
// call tries again), the registry cannot be read, or the folder is longer than
// kMaxPathChars characters; 2 the full path is longer than kMaxPathChars
// characters. On failure
// destination is left as it was and the Status says why ("Exécution
// Impossible ! ..."). Throws PlatformError when the folder value is not a string.
Status MakeDataPath(std::string& destination, std::string_view relativeName);

// "Problème d'ouverture de <path>." followed by the library's reason for its
// last refusal, with code.
Status OpenFailure(const std::string& path, int code);

// Uses folder as the installed folder instead of the registry's (the
// command-line tools' --folder option).
void UseInstalledFolder(const std::string& folder);

// Forgets the folder read by MakeDataPath, so the next call reads the registry
// again. For tests, which run several installations in one process.
void ForgetInstalledFolder();

// One numbered data set, open (file layouts in dict/numberedsets_layout.h).
struct NumberedDataSet {
  IdxDataHandle data{};
  IdxIndexHandle index{};
  std::int32_t count = 0;  // entries, from the registry value "Nombres"
};

// The three sets, owned by this module for the life of the process.
NumberedDataSet& QuizzSet();
NumberedDataSet& PenduSet();
NumberedDataSet& CryptoSet();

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

// Opens the data and index files of layout and reads the count from the
// layout's registry key (at most layout.maxEntries). The Status code is one of
// NumberedSetResult: "Problème d'ouverture de <file>." with the library's
// reason when a file is refused, "Exécution Impossible ! Clé <key>
// Introuvable." when the key is missing. Throws PlatformError when "Nombres"
// is missing or not an integer.
Status OpenNumberedDataSet(NumberedDataSet& set, const NumberedSetLayout& layout);

void CloseNumberedDataSet(NumberedDataSet& set);

// Fills keyEntry with the index entry of a random entry number from 1 to count;
// bytes 4 to 7 then hold the record number of its first record. Returns 1, or
// -2 when 1000 draws found no key (an index that lost its keys), keyEntry then
// holding the last key tried.
[[nodiscard]] int PickRandomEntry(NumberedDataSet& set, IdxKeyEntry& keyEntry);

// Writes number, right-aligned in a field of width characters padded with
// spaces, at key (bytes, no terminator). The entry number 42 in 5 gives "   42".
void WriteEntryKey(unsigned char* key, int width, std::int32_t number);

}  // namespace wl
