// wordlark-setup install: builds the installed folder from the lexical
// sources, verifies it, moves it into place and records it in the registry.
#pragma once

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
};

struct InstallOptions {
  std::string folder;        // empty: $XDG_DATA_HOME/Wordlark (~/.local/share/Wordlark)
  std::string programFolder; // where INDEX.so and Wordlark are (the setup program's own folder)
  SourcePaths sources;
  unsigned threads = 0;      // 0: one per core
};

struct InstallSummary {
  std::string folder;
  size_t wordsRead = 0, words = 0, anagramEntries = 0, definitions = 0, definitionRecords = 0;
  size_t definedWords = 0, analysedWords = 0, withSynonyms = 0, withTranslations = 0, files = 0;
  double seconds = 0;
};

std::string DefaultInstallFolder();

Status Install(const InstallOptions& options, InstallSummary& summary);

}  // namespace wl
