// The attacks on the rhyme files of an installed folder that every reader
// must refuse: each of the 76 files (RM.CRC and the 75 it covers) cut short
// by one byte, with its middle byte changed, and swapped with another file of
// the same size and other bytes. Header-only, for the tests.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "search/rhymefiles.h"
#include "tests/support/wholefile.h"

namespace wl::test {

// The names of the 76 files, RM.CRC first.
inline std::vector<std::string> RhymeFileNames() {
  std::vector<std::string> names = {"RM.CRC"};
  for (const char kind : {'M', 'I', 'L'}) {
    for (int nn = 0; nn < kRhymeFiles; ++nn) {
      names.push_back(std::string("RM.") + kind + (nn < 10 ? "0" : "") + std::to_string(nn));
    }
  }
  return names;
}

// For each name of names and each attack that applies (an empty file is only
// swapped; a file without a same-size twin is not swapped), attacks the file
// of the folder arm (ending in '/'), calls check(what, path, twinPath)
// (twinPath empty unless swapped), and restores the file (and its twin) from
// a copy taken first. Returns the number of attacks and sets swaps to those
// that were swaps.
inline size_t AttackRhymeFiles(const std::string& arm, const std::vector<std::string>& names,
                               const std::function<void(const std::string&, const std::string&, const std::string&)>& check,
                               size_t& swaps) {
  namespace fs = std::filesystem;
  const std::string pristine = arm.substr(0, arm.size() - 1) + ".pristine";
  fs::remove_all(pristine);
  fs::copy(arm, pristine);
  const std::vector<std::string> all = RhymeFileNames();
  std::vector<std::string> original;  // of all
  for (const std::string& name : all) original.push_back(WholeFile(arm + name));
  auto restore = [&](const std::string& name) {
    fs::copy_file(pristine + "/" + name, arm + name, fs::copy_options::overwrite_existing);
  };
  size_t attacks = 0;
  swaps = 0;
  for (const std::string& name : names) {
    const std::string path = arm + name;
    const std::string& bytes = original[size_t(std::find(all.begin(), all.end(), name) - all.begin())];
    std::string twin;
    for (size_t i = 0; i < all.size() && twin.empty(); ++i) {
      if (all[i] != name && original[i].size() == bytes.size() && original[i] != bytes) twin = all[i];
    }
    for (const std::string damage : {"tronqué", "modifié", "échangé"}) {
      if ((bytes.empty() && damage != "échangé") || (damage == "échangé" && twin.empty())) continue;
      if (damage == "tronqué") {
        fs::resize_file(path, bytes.size() - 1);
      } else if (damage == "modifié") {
        std::string changed = bytes;
        changed[changed.size() / 2] = static_cast<char>(changed[changed.size() / 2] ^ 0x20);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << changed;
      } else {
        fs::rename(path, arm + "swap");
        fs::rename(arm + twin, path);
        fs::rename(arm + "swap", arm + twin);
        ++swaps;
      }
      ++attacks;
      check(name + " " + damage, path, damage == "échangé" ? arm + twin : std::string());
      restore(name);
      if (damage == "échangé") restore(twin);
    }
  }
  fs::remove_all(pristine);
  return attacks;
}

}  // namespace wl::test
