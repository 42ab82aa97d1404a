/*
 * Turns a record's scrambled text field into a terminated Windows-1252 string, and trims blanks
 * from text views.
 */
#include "dict/settext.h"

#include <cstring>

#include "dict/scrambler.h"
#include "dict/textnorm.h"

namespace wl {

void DecodeSetText(const unsigned char* field, char (&out)[kSetTextLength + 1]) {
  std::memcpy(out, field, kSetTextLength);
  out[kSetTextLength] = '\0';
  // Must precede the conversion, whose table expects plain code page 850 bytes.
  Descramble(out, kSetTextLength);
  ConvertOemText(out, kSetTextLength);
}

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace wl
