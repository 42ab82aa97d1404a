// Reader of sectioned settings files ("autorun.ini"):
//
//   ; a comment            (also '#')
//   [Section]
//   key = value
//
// Section and key names are compared without regard to case (ASCII letters and
// the Windows-1252 accented capitals); spaces and tabs around names and values
// are dropped; a value wholly enclosed in one pair of double or single quotes
// loses them.
// The first occurrence of a section, and of a key within it, wins. Lines that
// are neither a section, a key nor a comment are ignored, as the platform's
// reader ignores them. Values are cut at kMaxIniValue bytes, the room a
// 260-character buffer leaves after its terminating zero.
//
// Plain C++: the starters read their settings without Qt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace wl::ini {

inline constexpr std::size_t kMaxIniValue = 259;

// The largest settings file read.
inline constexpr std::size_t kMaxIniFileBytes = 1u << 20;

// The value of key in section of the settings text, or fallback when the
// section or the key is absent. A key present with an empty value gives "".
std::string FindValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view fallback);

// Reads the settings file at path into text through the one way of opening a
// data file (platform/openforreading.h): a missing file is no settings (text
// empty, Ok); anything else that cannot be read (a folder, a named pipe, a
// device, a file over kMaxIniFileBytes, a refused permission) is an error
// naming path, text then empty. Never waits on a named pipe.
[[nodiscard]] Status ReadSettingsFile(const std::string& path, std::string& text);

// The same as FindValue for the settings file at path; a file that cannot be
// read gives fallback, as a missing file does.
std::string ReadString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view fallback);

}  // namespace wl::ini
