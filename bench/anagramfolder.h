// The installed folder named by WORDLARK_BENCH_FOLDER, with INDEX.so bound and
// the anagram index open, for the benchmarks of the word search.
#pragma once

#include <cstdlib>

#include "dict/datasets.h"
#include "dict/indexbinding.h"
#include "search/anagram.h"

namespace wl::bench {

// Opens the folder once; false when the variable is unset or opening failed.
inline bool OpenAnagramFolder() {
  static const bool opened = [] {
    const char* folder = std::getenv("WORDLARK_BENCH_FOLDER");
    if (!folder) return false;
    UseInstalledFolder(folder);
    return BindIndexLibrary().ok() && OpenAnagramIndex().ok();
  }();
  return opened;
}

}  // namespace wl::bench
