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
#include "setup/installer.h"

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

// Measures of what a player reads, which are statistics, not faults: the
// sources say how good the content is, never whether the folder works.
struct ContentMeasures {
  // Definitions with an English line, and of them those whose first English
  // word the English-French dictionary does not give back for the lemma.
  size_t translated = 0, firstUnconfirmed = 0;
  bool reverseRead = false;  // the English-French dictionary could be read
  // Distinct grid words, and of them those met fewer than
  // GameWordFilter::kMinOccurrences times in the running text (every word of
  // the dictionary that reads as the grid word's meaning, counted whole) that
  // no vocabulary file teaches.
  size_t gridWords = 0, rareGridWords = 0;
  size_t corpusTokens = 0;  // words of running text read (0: no measure of commonness)
  // The most grids a word may be hidden in (one in twenty), and the words
  // hidden in more (fillers).
  size_t gridWordLimit = 0, repeatedFillers = 0;
  // A few examples of each, for the reader: "lemme → english", "MOT".
  std::vector<std::string> unconfirmedExamples, rareExamples, fillerExamples;
};

// Measures folder's content against the sources (the English-French
// dictionary, the running text and the vocabulary files of sources). A
// source that cannot be read leaves its measure at 0. Fails only when the
// folder's definitions or grids cannot be read. Like VerifyFolder, it uses the
// process's one definitions store, which must not be open.
Status MeasureContent(const std::string& folder, const SourcePaths& sources, ContentMeasures& measures);

}  // namespace wl
