// French text normalisation on byte strings, in place, one byte per character:
// code page 850 (data files) to Windows-1252 (memory), lower case, and folding
// to unaccented lower case for comparisons. No operation changes a length.
#pragma once

#include <string>
#include <string_view>

namespace wl {

// The base letter of an accented lower-case Windows-1252 letter (à → a,
// ç → c, æ → a, ...), else 0. Base letters themselves give 0.
unsigned char BaseLetterOf(unsigned char c);

// Code page 850 letters to Windows-1252 on length bytes; 248 (degree) becomes
// a full stop; every other byte stays as it is (128 Ç and 144 É included).
void ConvertOemText(char* buffer, int length);

// On a zero-terminated text: A-Z to a-z and 192-221 raised by 32 (À → à,
// É → é, Ç → ç).
void LowerCaseLatin1(char* text);

// The reverse of ConvertOemText for the data-building tools: Windows-1252
// letters of the table to code page 850. False when the text holds a byte
// that would not read back as itself (a byte of 128 or more outside the
// table, or one of the table's code page 850 bytes); the buffer is then left
// partly converted and must not be stored.
bool ConvertToOemText(char* buffer, int length);

// For each of length bytes: A-Z to a-z, then an accented lower-case letter to
// its base letter. Accented capitals are left as they are: run
// LowerCaseLatin1 first on text that may hold them.
void FoldText(char* buffer, int length);

// The form in which words compare: text cut at its first zero byte, lower
// case (accented capitals included), then folded.
std::string FoldedLower(std::string_view text);

}  // namespace wl
