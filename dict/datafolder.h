// The installed folder: where every data file of the program lives.
//
// The folder is the unnamed string value of the current user's registry key
// "Wordlark\Chemin", read when a path is first asked for and kept by the
// object; the command-line tools and the tests give it directly instead.
// Relative names keep the program's own spelling ("Quizz\QUIZZ.DAT"); on disk
// the backslash is '/', the case is kept, and the name is UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace wl {

namespace reg {
struct Key;
}

// Longest installed folder or full path accepted, in characters.
constexpr int kMaxPathChars = 259;

class DataFolder {
 public:
  // The folder of the registry, read on first use.
  DataFolder() = default;
  // The folder given (the command-line tools' --folder option, the tests).
  explicit DataFolder(const std::string& folder) { Use(folder); }

  // Fills destination with the full path of relativeName (Windows-1252, '\'
  // separators). Codes: 1 no installed folder: the key is missing (the next
  // call tries again), the registry cannot be read, or the folder is longer
  // than kMaxPathChars characters; 2 the full path is longer than
  // kMaxPathChars characters. On failure destination is left as it was and
  // the Status says why ("Exécution Impossible ! ..."). Throws PlatformError
  // when the folder value is not a string.
  Status MakePath(std::string& destination, std::string_view relativeName);

  // Uses folder from now on instead of the registry's.
  void Use(const std::string& folder);
  // Forgets the folder, so the next path reads the registry again.
  void Forget() { folder_.reset(); }

 private:
  std::optional<std::string> folder_;  // ends with '/' unless empty
};

// Reads the current user's registry key at path into key: "Exécution
// Impossible ! Clé <shownName> Introuvable." when it is missing, the
// registry's own message (naming the file and line) when the file cannot be
// read.
Status ReadRequiredKey(std::string_view path, std::string_view shownName, reg::Key& key);

}  // namespace wl
