// The stamp file of an installed folder: ".wordlark-dossier", written last by
// the setup program into every folder it builds. It says that the folder is
// the setup program's own work (the only folders the setup program ever
// replaces), records the size and checksum of the folder's INDEX.so (checked
// before the program loads that library), and lists every file and folder the
// setup program wrote (a replaced folder may hold nothing else).
//
// Format: UTF-8 text, lines ended by "\n", at most kMaxStampBytes bytes.
//   line 1: "Wordlark dossier installé, format <N>"    N = kStampFormat
//   line 2: "INDEX.so <size in bytes> <crc32, 8 lower-case hex digits>"
//           (absent while the folder is being built)
//   then:   "+ <relative path>" for each file, link or folder written, '/'
//           separators, parents before their contents.
// Any other line, or a first line of another format, makes the stamp unreadable.
// The setup program and the test fixture write it with writers/stampwriter.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/status.h"

namespace wl {

inline constexpr char kStampName[] = ".wordlark-dossier";
inline constexpr int kStampFormat = 1;
inline constexpr size_t kMaxStampBytes = 1 << 20;
// The first line without its format number.
inline constexpr char kStampHeading[] = "Wordlark dossier installé, format ";

struct InstallStamp {
  bool hasLibrary = false;          // line 2 present
  std::uint64_t librarySize = 0;
  std::uint32_t libraryCrc = 0;
  std::vector<std::string> entries;  // relative paths, as listed
};

// Result codes of ReadInstallStamp.
enum StampResult : int { kStampAbsent = 1, kStampUnreadable = 2 };

// Reads folder's stamp. kStampAbsent when there is no stamp file (message
// names it), kStampUnreadable when it cannot be read or is not in the format
// above (the message says which line).
Status ReadInstallStamp(const std::string& folder, InstallStamp& stamp);

// The size and zlib crc32 of the regular file at path.
Status FileChecksum(const std::string& path, std::uint64_t& size, std::uint32_t& crc);

// Checks the library at libraryPath against the stamp of folder before it is
// loaded: code 3 when the stamp is missing or unreadable, 4 when the size or
// checksum differ (a damaged or replaced library); the message names the file.
Status CheckStampedLibrary(const std::string& folder, const std::string& libraryPath);

}  // namespace wl
