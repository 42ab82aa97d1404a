#include "search/captions.h"

#include <string>
#include <string_view>

#include "dict/textnorm.h"
#include "platform/cp1252.h"

namespace wl {
namespace {

std::string Primary(std::string_view text) {
  std::string s;
  for (char c : text) s += static_cast<char>(LowerCp1252(static_cast<unsigned char>(c)));
  // Ligatures and letters outside the fold table, then the fold itself.
  std::string out;
  for (char c : s) {
    switch (static_cast<unsigned char>(c)) {
      case 0x9C: out += "oe"; break;  // œ
      case 0xE6: out += "ae"; break;  // æ
      default: out += c;
    }
  }
  FoldText(out.data(), static_cast<int>(out.size()));
  return out;
}

int Compare(std::string_view a, std::string_view b) {
  const int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Second level: accents (the text in small letters).
std::string Lowered(std::string_view text) {
  std::string s(text);
  for (char& c : s) c = static_cast<char>(LowerCp1252(static_cast<unsigned char>(c)));
  return s;
}

// Third level: case only (small letters first).
std::string CaseOnly(std::string_view text) {
  std::string s;
  for (char c : text) s += LowerCp1252(static_cast<unsigned char>(c)) == static_cast<unsigned char>(c) ? '0' : '1';
  return s;
}

}  // namespace

int CompareCaptions(std::string_view a, std::string_view b) {
  if (int c = Compare(Primary(a), Primary(b))) return c;
  if (int c = Compare(Lowered(a), Lowered(b))) return c;  // accents: unaccented (lower byte) first
  if (int c = Compare(CaseOnly(a), CaseOnly(b))) return c;
  return Compare(a, b);
}

std::string CaptionSortKey(std::string_view text) {
  // The four levels one after the other, each ended by a zero byte, which
  // sorts before any character: a level that is a prefix of another sorts
  // first. Built in one string (the levels of Primary, Lowered and CaseOnly):
  // sorting tens of thousands of words makes one key each.
  std::string key;
  key.reserve(4 * text.size() + 8);
  for (char c : text) {
    switch (const unsigned char lower = LowerCp1252(static_cast<unsigned char>(c))) {
      case 0x9C: key += "oe"; break;  // œ
      case 0xE6: key += "ae"; break;  // æ
      default: key += static_cast<char>(lower);
    }
  }
  FoldText(key.data(), static_cast<int>(key.size()));
  key += '\0';
  for (char c : text) key += static_cast<char>(LowerCp1252(static_cast<unsigned char>(c)));
  key += '\0';
  for (char c : text) key += LowerCp1252(static_cast<unsigned char>(c)) == static_cast<unsigned char>(c) ? '0' : '1';
  key += '\0';
  key.append(text);
  return key;
}

}  // namespace wl
