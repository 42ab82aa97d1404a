#include "words/captions.h"

#include <string>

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

// Second level: case only (small letters first).
std::string CaseOnly(std::string_view text) {
  std::string s;
  for (char c : text) s += LowerCp1252(static_cast<unsigned char>(c)) == static_cast<unsigned char>(c) ? '0' : '1';
  return s;
}

}  // namespace

int CompareCaptions(std::string_view a, std::string_view b) {
  if (int c = Compare(Primary(a), Primary(b))) return c;
  std::string la(a), lb(b);
  for (char& c : la) c = static_cast<char>(LowerCp1252(static_cast<unsigned char>(c)));
  for (char& c : lb) c = static_cast<char>(LowerCp1252(static_cast<unsigned char>(c)));
  if (int c = Compare(la, lb)) return c;  // accents: unaccented (lower byte) first
  if (int c = Compare(CaseOnly(a), CaseOnly(b))) return c;
  return Compare(a, b);
}

}  // namespace wl
