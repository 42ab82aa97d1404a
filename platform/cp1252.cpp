/*
 * Converts text between UTF-8 and Windows-1252, compares it without case and escapes what a
 * terminal must not receive raw. Conversions pass through a code point: DecodeUtf8 then ByteOf in
 * one direction, CodePointOf then AppendUtf8 in the other, with kHighControls read forwards or
 * searched backwards. PrintableText does not decode; it measures each character with
 * CharacterLength and copies its bytes or hands it to AppendEscaped. The loops over UTF-8 advance
 * by at least one byte even on malformed input, so they end.
 */
#include "platform/cp1252.h"

#include <array>
#include <cstdint>

namespace wl {
namespace {

// Unicode code points of the bytes 0x80-0x9F; the rest of Windows-1252 is Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePointOf(unsigned char c) {
  if (c >= 0x80 && c < 0xA0) return kHighControls[c - 0x80];
  return c;
}

char ByteOf(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  // The table index gives the byte: U+20AC is entry 0, hence 0x80. The undefined bytes stand in
  // the table as themselves, so U+0081 finds 0x81.
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

// Three bytes are enough for what CodePointOf returns, at most U+2122. For example U+20AC gives E2
// 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at text[i]; advances i. Malformed input gives
// U+FFFD and consumes one byte.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) { ++i; return lead; }
  if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; }
  else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; }
  else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; }
  else { ++i; return 0xFFFD; }
  // The last byte needed is at i + extra, so it must lie inside the text. "a" followed by a lone
  // C3 fails here at i = 1, since 1 + 1 reaches the size 2.
  if (i + extra >= text.size()) { ++i; return 0xFFFD; }
  for (int k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    // Only the lead byte is consumed, so the byte that broke the sequence is decoded afresh: C3
    // followed by "(" gives U+FFFD, then "(".
    if ((next & 0xC0) != 0x80) { ++i; return 0xFFFD; }
    cp = (cp << 6) | (next & 0x3F);
  }
  i += extra + 1;
  return cp;
}

}  // namespace

Text1252 Utf8ToCp1252(std::string_view utf8) {
  Text1252 out;
  // An upper bound: each character takes at least one byte of UTF-8 and gives exactly one here.
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) out += ByteOf(DecodeUtf8(utf8, i));
  return out;
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
  return out;
}

unsigned char LowerCp1252(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  // 0xD7 is left out because adding 32 would turn the multiplication sign into 0xF7, the division
  // sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  switch (c) {
    case 0x8A: return 0x9A;  // S caron
    case 0x8C: return 0x9C;  // OE
    case 0x8E: return 0x9E;  // Z caron
    case 0x9F: return 0xFF;  // Y diaeresis
    default: return c;
  }
}

bool EqualsNoCase1252(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerCp1252(static_cast<unsigned char>(a[i])) !=
        LowerCp1252(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

size_t Utf8Length(std::string_view utf8) {
  size_t n = 0;
  // The comparison adds 0 or 1: "noël" has five bytes, one of them a continuation, so 4.
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

namespace {

// The escaped form of one control character or malformed byte.
void AppendEscaped(std::string& out, char32_t cp, bool malformed) {
  static const char kHex[] = "0123456789abcdef";
  // 0x100 matches no case, which sends a malformed byte straight to the hexadecimal form.
  switch (malformed ? 0x100 : cp) {
    case '\n': out += "\\n"; return;
    case '\t': out += "\\t"; return;
    case '\r': out += "\\r"; return;
    default: break;
  }
  if (cp >= 0x80 && !malformed) {
    out += "\\u00";
  } else {
    out += "\\x";
  }
  out += kHex[(cp >> 4) & 15];
  out += kHex[cp & 15];
}

// The length of the well-formed UTF-8 character at utf8[at], or 0 for a
// malformed byte (a cut, an overlong two-byte form or a stray continuation).
size_t CharacterLength(std::string_view utf8, size_t at) {
  const auto c = static_cast<unsigned char>(utf8[at]);
  const size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  // C0 and C1 could only start a two-byte form of a character below 0x80, so they are refused as
  // lead bytes.
  if (length == 0 || at + length > utf8.size() || (length == 2 && c < 0xC2)) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(utf8[at + k]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::string PrintableText(std::string_view utf8, TextLayout layout) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[at]);
    const size_t length = CharacterLength(utf8, at);
    if (length == 0) {
      AppendEscaped(out, c, true);
      ++at;
      continue;
    }
    const bool kept = layout == TextLayout::kLines && (c == '\n' || c == '\t');
    const bool c0 = length == 1 && (c < 0x20 || c == 0x7F) && !kept;
    const auto second = length == 2 ? static_cast<unsigned char>(utf8[at + 1]) : 0;
    // C2 80 to C2 9F encode U+0080 to U+009F. C2 A0, the no-break space, is already printable and
    // is kept.
    const bool c1 = length == 2 && c == 0xC2 && second < 0xA0;
    if (c0) {
      AppendEscaped(out, c, false);
    } else if (c1) {
      AppendEscaped(out, 0x80 | (second & 0x3F), false);
    } else {
      out.append(utf8.substr(at, length));
    }
    at += length;
  }
  return out;
}

std::string_view FirstOutsideCp1252(std::string_view utf8) {
  for (size_t at = 0; at < utf8.size();) {
    const size_t start = at;
    const char32_t cp = DecodeUtf8(utf8, at);
    // ByteOf answers '?' both for a real question mark and for a missing character; the second
    // test tells them apart. DecodeUtf8 has moved at past the character, so at - start is its
    // length, and the view returned points into the caller's text.
    if (ByteOf(cp) == '?' && cp != '?') return utf8.substr(start, at - start);
  }
  return {};
}

}  // namespace wl
