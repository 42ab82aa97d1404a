#include "dict/settext.h"

#include <algorithm>
#include <cstring>

#include "dict/scrambler.h"
#include "dict/textnorm.h"

namespace wl {

void DecodeSetText(const unsigned char* field, char (&out)[kSetTextLength + 1]) {
  std::memcpy(out, field, kSetTextLength);
  out[kSetTextLength] = '\0';
  Descramble(out, kSetTextLength);
  ConvertOemText(out, kSetTextLength);
}

std::string EncodeSetText(std::string_view text, char pad) {
  std::string field(kSetTextLength, pad);
  std::memcpy(field.data(), text.data(), std::min(text.size(), field.size()));
  ConvertToOemText(field.data(), kSetTextLength);
  Descramble(field.data(), kSetTextLength);
  return field;
}

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace wl
