// Writing the anagram index, for the setup program, the test fixtures and the
// benchmarks: one AnagramEntry per (word, Numot), keys made by MakeAnagramKey.
#pragma once

#include <string>
#include <vector>

#include "platform/status.h"
#include "search/anagram.h"

namespace wl {

struct DictionaryWord {
  std::string word;   // Windows-1252, as shown to the player
  std::string numot;  // 5 characters
};

// The entry of a word: false when the word is empty, longer than 25
// characters or holds a character that code page 850 cannot carry.
[[nodiscard]] bool MakeAnagramEntry(const DictionaryWord& word, unsigned char (&entry)[kAnagramEntryLength]);

// Writes the index at path through the bound library. Words that
// MakeAnagramEntry refuses are skipped and counted in skipped.
Status WriteAnagramIndex(const std::string& path, const std::vector<DictionaryWord>& words, int* skipped);

}  // namespace wl
