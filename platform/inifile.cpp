#include "platform/inifile.h"

#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/cp1252.h"
#include "platform/fileerror.h"

namespace wl::ini {
namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// A value wholly in one pair of quotes loses them; a value that only starts
// and ends with quoted words ("a b" c "d") keeps its quotes for the command
// line split.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front() &&
      value.substr(1, value.size() - 2).find(value.front()) == std::string_view::npos) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::string Cut(std::string_view value) { return std::string(value.substr(0, kMaxIniValue)); }

// The value of key when line is "key = value".
std::optional<std::string_view> KeyValue(std::string_view line, std::string_view key) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  if (!EqualsNoCase1252(Trim(line.substr(0, equals)), key)) return std::nullopt;
  return Unquote(Trim(line.substr(equals + 1)));
}

}  // namespace

std::string FindValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view fallback) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a UTF-8 byte order mark
  bool inSection = false, sectionSeen = false;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      // Only the first section of that name is read.
      if (inSection) break;
      const auto close = line.find(']');
      inSection = !sectionSeen && close != std::string_view::npos &&
                  EqualsNoCase1252(Trim(line.substr(1, close - 1)), section);
      sectionSeen = sectionSeen || inSection;
      continue;
    }
    if (!inSection) continue;
    if (auto value = KeyValue(line, key)) return Cut(*value);
  }
  return Cut(fallback);
}

Status ReadSettingsFile(const std::string& path, std::string& text) {
  text.clear();
  if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT) return Status::Ok();
  return ReadWholeFile(path, kMaxIniFileBytes, text);
}

std::string ReadString(const std::string& path, std::string_view section, std::string_view key,
                       std::string_view fallback) {
  std::string text;
  if (!ReadSettingsFile(path, text).ok()) return Cut(fallback);
  return FindValue(text, section, key, fallback);
}

}  // namespace wl::ini
