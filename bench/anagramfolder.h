// The installed folder named by WORDLARK_BENCH_FOLDER, with INDEX.so bound and
// the anagram index open, for the benchmarks of the word search.
#pragma once

#include <cstdlib>

#include "dict/datafolder.h"
#include "dict/indexbinding.h"
#include "search/anagram.h"

namespace wl::bench {

// Opens the folder's anagram index once; null when the variable is unset or
// opening failed.
inline AnagramIndex* OpenAnagramFolder() {
  static AnagramIndex* const opened = []() -> AnagramIndex* {
    const char* folder = std::getenv("WORDLARK_BENCH_FOLDER");
    if (!folder) return nullptr;
    static DataFolder dataFolder(folder);
    static AnagramIndex dictionary;
    return BindIndexLibrary(dataFolder).ok() && dictionary.Open(dataFolder).ok() ? &dictionary : nullptr;
  }();
  return opened;
}

}  // namespace wl::bench
