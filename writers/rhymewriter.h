// Writing the rhyme files of "VUVERURE\ARM" (format in search/rhymefiles.h)
// from the words already chosen: the setup program's and the test fixture's.
#pragma once

#include <string>
#include <vector>

#include "platform/status.h"
#include "search/rhymefiles.h"

namespace wl {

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

// Writes the 75 files, then their checksum file RM.CRC, into folder (the
// "VUVERURE/ARM" folder, UTF-8 path).
// Words that MakeRhymeRecord refuses are skipped.
Status WriteRhymeFiles(const std::string& folder, const std::vector<RhymeWord>& words);

}  // namespace wl
