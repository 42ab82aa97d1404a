// Reading the numbered sets and the grids back as the program's readers do,
// for verification and for a person to look at samples.
#pragma once

#include <string>
#include <vector>

#include "platform/status.h"

namespace wl {

// One entry of a numbered set, read back: its records' type letters and texts
// (Windows-1252, descrambled, trailing spaces and zero bytes removed).
struct SetRecord {
  char type = 0;     // quiz: 'R' when the record ends a part; others: 'Q' or 'C'
  char extra = 0;    // quiz: the answer digit of the record
  std::string text;
};

enum class SetKind { Quiz, Pendu, Crypto };

// Opens the set of kind in folder (through the bound INDEX.so), reads the
// entry numbers 1..count in key order and the records of each entry. Fails
// when the files cannot be opened or the library refuses to read a part of
// them (a damaged block: the message names the file); lists problems of
// form in problems.
Status ReadSet(const std::string& folder, SetKind kind, std::vector<std::vector<SetRecord>>& entries,
               std::vector<std::string>& problems);

// The entry as a person reads it (UTF-8, one line of text per part or line).
std::string DescribeEntry(SetKind kind, const std::vector<SetRecord>& entry);

}  // namespace wl
