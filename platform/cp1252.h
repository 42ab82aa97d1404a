// Windows-1252 byte strings, the text convention every engine shares.
//
// Engines hold text as std::string whose bytes are Windows-1252 characters, one
// byte per character (the data files' code page 850 is converted on reading,
// see dict/textnorm.h). These helpers convert at the edges of the program:
// UTF-8 for terminals, file names and Qt, Windows-1252 inside.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wl {

// A Windows-1252 byte string. Alias only: it documents intent at interfaces.
using Text1252 = std::string;

// UTF-8 to Windows-1252. A character that Windows-1252 lacks, or a malformed
// UTF-8 sequence, becomes '?'.
Text1252 Utf8ToCp1252(std::string_view utf8);

// Windows-1252 to UTF-8. The five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same
// number, so every byte string round-trips.
std::string Cp1252ToUtf8(std::string_view text);

// The lower-case form of one Windows-1252 character (A-Z, the accented
// capitals 0xC0-0xDE except the multiplication sign, and S, Z, OE, Y with
// caron or diaeresis). Other bytes are returned unchanged.
unsigned char LowerCp1252(unsigned char c);

// Equality without regard to case, as a French reader compares names.
bool EqualsNoCase1252(std::string_view a, std::string_view b);

// The number of characters of a UTF-8 string (its bytes that do not continue
// a character).
size_t Utf8Length(std::string_view utf8);

// Whether PrintableText keeps line feeds and tabs (a text of several lines
// written by the program) or escapes them too (one value quoted in a line:
// a name, a path, a word typed by the user).
enum class TextLayout { kLines, kOneLine };

// UTF-8 text made safe to write to a terminal, the one filter of every text a
// program prints. Each control character (U+0000 to U+001F, U+007F to U+009F,
// so every escape sequence) is shown escaped as C writes it: "\n", "\t",
// "\r", "\x1b", "\u009b"; each malformed byte as "\xHH". With kLines, line
// feeds and tabs stay as they are. Printable text (backslashes included) is
// kept, so filtering twice changes nothing.
std::string PrintableText(std::string_view utf8, TextLayout layout = TextLayout::kLines);

// The first character of utf8 that Windows-1252 lacks (its UTF-8 bytes), or
// an empty view when every character has a Windows-1252 byte. A malformed
// byte counts as such a character.
std::string_view FirstOutsideCp1252(std::string_view utf8);

}  // namespace wl
