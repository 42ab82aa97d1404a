// wordlark-setup install: builds the installed folder from the lexical
// sources, verifies it, moves it into place and records it in the registry.
#pragma once

#include <functional>
#include <string>

#include "platform/status.h"

namespace wl {

// The sources, from Debian's packages by default; each can be overridden.
struct SourcePaths {
  std::string words = "/usr/share/dict/french";
  std::string aff = "/usr/share/hunspell/fr_FR.aff";
  std::string dic = "/usr/share/hunspell/fr_FR.dic";
  std::string thesaurus = "/usr/share/mythes/th_fr_FR_v2.dat";
  std::string translationsIndex = "/usr/share/dictd/freedict-fra-eng.index";
  std::string translationsDict = "/usr/share/dictd/freedict-fra-eng.dict.dz";
  std::string kvtml = "/usr/share/apps/kvtml/fr";  // French vocabulary files with hints
};

struct InstallOptions {
  std::string folder;        // empty: $XDG_DATA_HOME/Wordlark (~/.local/share/Wordlark)
  std::string programFolder; // where INDEX.so and Wordlark are (the setup program's own folder)
  SourcePaths sources;
  unsigned threads = 0;      // 0: one per core
  int grids = 1000;          // grids to make
  size_t quizQuestions = 3000, wordPuzzles = 2500;  // at least, when the sources allow
  // Writes the pictures of "Fonds" into the folder given; none when empty
  // (the pictures are painted by the artwork, which needs Qt).
  std::function<Status(const std::string& folder)> writePictures;
};

struct InstallSummary {
  std::string folder;
  size_t wordsRead = 0, words = 0, anagramEntries = 0, definitions = 0, definitionRecords = 0;
  size_t definedWords = 0, analysedWords = 0, withSynonyms = 0, withTranslations = 0, files = 0;
  size_t headwordOnly = 0;  // definition entries that give nothing but the word
  size_t grids = 0, quiz = 0, quizHandWritten = 0, puzzles = 0, quotes = 0;
  double gridCoverage = 0, lowestGridCoverage = 0;
  double seconds = 0;
};

std::string DefaultInstallFolder();

// Status codes of Install (also the setup program's exit codes).
enum InstallResult : int {
  kInstallFailed = 1,      // a source, a file or the registry could not be read or written
  kFolderRefused = 3,      // the folder exists and is not the setup program's own work
  kInstallInProgress = 4,  // another install is running in the same parent folder
};

// Builds the installed folder beside the target (in "<target>.tmp-<pid>"),
// verifies it, stamps it (dict/installstamp.h) and puts it in place in one
// rename, then records it in the registry. The target must be absent, an
// empty folder, or a folder this program wrote that holds nothing else
// (kFolderRefused otherwise, and nothing is touched). At every instant the
// registry names a folder that verifies, whatever moment the process is killed
// at: the old folder stays whole until the new one takes its name in one
// step; leftovers of killed runs are removed by the next install. For the
// tests that prove it, $WORDLARK_SETUP_KILL_AT names a step ("construit",
// "en-place", "inscrit") at which the process kills itself with SIGKILL.
Status Install(const InstallOptions& options, InstallSummary& summary);

// Whether the folder that Install(options with this folder) builds exists
// (folder empty: the default one).
bool InstallTargetExists(const std::string& folder);

// Removes what an install into folder (empty: the default one) leaves when it
// was killed before it finished, once its process is gone: its temporary
// folders, and the folder itself when it did not exist before (existed false),
// carries the stamp and is not the one the registry names (put in place, not
// yet recorded). A complete, recorded install is left as it is.
void RemoveUnfinishedInstall(const std::string& folder, bool existed);

}  // namespace wl
