// The loading sequence run once by the main window's construction, and the
// close sequence run when it closes. They sit above every engine that owns a
// data set; they are where an engine's failure becomes a message box.
#pragma once

#include "dict/datafolder.h"
#include "dict/datasets.h"
#include "dict/definitions.h"
#include "dict/random.h"
#include "grid/gridfiles.h"
#include "search/anagram.h"
#include "search/rhymesearch.h"

namespace wl {

// What the program opens at start-up and its panels share for the life of
// the window: the installed folder, every data set, and the one random
// generator of the run.
struct ProgramData {
  DataFolder folder;
  DefinitionStore definitions;
  AnagramIndex anagrams;
  RhymeFiles rhymes;
  GridFiles grids;
  NumberedDataSet quizz, pendu, crypto;
  RandomGenerator random;

  ProgramData() = default;
  ProgramData(const ProgramData&) = delete;
  ProgramData& operator=(const ProgramData&) = delete;
  ~ProgramData();
};

// Result codes of LoadDataSets: the step that failed.
enum LoadResult : int {
  kLoaded = 0,
  kLoadLibraryFailed = 1,
  kLoadAnagramsFailed = 2,
  kLoadDefinitionsFailed = 3,
  kLoadGridsFailed = 4,
  kLoadSetsFailed = 5,  // quiz, VixoMots or quotation set, or the rhyme files
};

// Binds INDEX.so, opens every data set in order (anagram index, definitions,
// grid offsets and count, quiz, VixoMots and quotation sets, rhyme files),
// seeds the random generator and prepares the letter draw; stops at the first
// failure, shows its message with AppMessageBox (the rhyme files under their
// own title, "Problème d'ouverture de fichiers."), and closes nothing that
// earlier steps opened.
// The generator is seeded with the time in seconds, or with the number in
// the environment variable WORDLARK_SEED when set (tests use it to fix draws).
// Throws PlatformError when a count value is missing or not an integer.
int LoadDataSets(ProgramData& data);

// Closes the data sets in the order definitions, anagram index, quiz,
// VixoMots, quotations, rhyme files. The library stays loaded.
void CloseDataSets(ProgramData& data);

}  // namespace wl
