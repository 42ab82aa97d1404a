/*
 * Turns the bytes of a list into ListWord entries in two passes: the whole text is first checked
 * as UTF-8, then cut at line feeds, and each line at its first tab. The entries gather in a local
 * vector that is moved to out after the last check, so a refusal at any point leaves out empty.
 * Reading from disk is a thin step in front that hands the bytes to the same parser.
 */
#include "print/wordlist.h"

#include <cstdint>

#include "platform/fileerror.h"

namespace wl {
namespace {

// The length of the UTF-8 character that begins text at i, or 0 when the
// bytes there are not one (a stray continuation byte, a truncated or overlong
// sequence, a surrogate, beyond U+10FFFF) or a NUL byte.
size_t Utf8CharLength(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead == 0) return 0;
  if (lead < 0x80) return 1;
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || i + length > text.size()) return 0;
  // The mask drops the length bits of the lead byte: for C3 A9, C3 & 1F gives 3, then 3 << 6 | 29
  // gives E9, the code of é.
  std::uint32_t code = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  // Indexed by length, the smallest code that needs that many bytes: E0 80 80 decodes to 0, below
  // 0x800, and is refused as overlong.
  const std::uint32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < lowest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// The line (from 1) of the first byte that is not UTF-8 text, or 0.
int FirstBadLine(std::string_view text) {
  int line = 1;
  for (size_t i = 0; i < text.size();) {
    const size_t length = Utf8CharLength(text, i);
    if (length == 0) return line;
    if (text[i] == '\n') ++line;
    i += length;
  }
  return 0;
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

Status Refused(const std::string& name, const std::string& reason) {
  return Status::Error("La liste de mots « " + name + " » " + reason + ".");
}

}  // namespace

Status ParseWordList(std::string_view text, const std::string& name, std::vector<ListWord>& out) {
  out.clear();
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // Blanks alone are called empty here, while a file of nothing but # lines gets the later message
  // about having no word.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return Refused(name, "est vide");
  if (int bad = FirstBadLine(text); bad > 0) {
    return Refused(name, "n'est pas un texte UTF-8 (ligne " + std::to_string(bad) + ") : un fichier de mots en texte brut est attendu");
  }
  std::vector<ListWord> words;
  int lineNumber = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    const size_t tab = line.find('\t');
    // Without a tab, substr(0, npos) takes the whole line. A line that opens with a tab has no
    // word and is skipped, clue included.
    const std::string_view word = Trimmed(line.substr(0, tab));
    if (word.empty() || word.front() == '#') continue;
    // Tested before adding, so 5000 words pass and the next one refuses the list.
    if (words.size() == kMaxWordListWords) return Refused(name, "contient plus de 5000 mots");
    const std::string_view clue = tab == std::string_view::npos ? std::string_view() : Trimmed(line.substr(tab + 1));
    words.push_back({std::string(word), std::string(clue), lineNumber});
  }
  if (words.empty()) return Refused(name, "ne contient aucun mot");
  out = std::move(words);
  return Status::Ok();
}

Status ReadWordList(const std::string& path, std::vector<ListWord>& out) {
  out.clear();
  std::string bytes;
  if (Status read = ReadWholeFile(path, kMaxWordListBytes, bytes); !read.ok()) return read;
  return ParseWordList(bytes, path, out);
}

}  // namespace wl
