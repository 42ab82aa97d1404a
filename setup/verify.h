// Reads an installed folder back through the program's own readers (INDEX.so,
// the scrambler, the code page conversion, the definitions store, the rhyme
// files and their checksums) and lists every inconsistency found. The install
// runs it on the folder it builds, before the stamp; the setup program's
// verify adds what only a finished folder has (the stamp, the folder's
// INDEX.so against it, the pictures of Fonds).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/status.h"

namespace wl {

struct VerifyReport {
  std::vector<std::string> problems;
  size_t anagramEntries = 0, definitionEntries = 0, definitionRecords = 0, rhymeWords = 0;
  size_t quiz = 0, puzzles = 0, quotes = 0, grids = 0;
  // What a player reads: words on the blocklist in the grids, VixoMots and
  // quiz answers; grid words that a player typing them does not find under
  // their own Numot; VixoMots words the dictionary does not know; the share
  // of VixoMots words per initial letter; definitions that give nothing but
  // the word; generated questions with a second right answer (or a wrong one).
  size_t blockedWords = 0, gridWordsAstray = 0, puzzlesUnknown = 0, headwordOnly = 0, quizSecondAnswers = 0;
  std::array<size_t, 26> puzzleInitials{};
  // The grid word hidden in the most grids, and in how many.
  std::string mostRepeatedGridWord;
  size_t mostRepeatedGridWordGrids = 0;
  std::vector<std::string> contentFaults;  // the first of these faults, described
};

// Fails only when the folder cannot be read at all; problems are in report.
// It reads definitions and looks words up through the process's one
// definitions store and anagram index, which must not be open when it is
// called; it leaves them closed.
Status VerifyFolder(const std::string& folder, VerifyReport& report);

}  // namespace wl
