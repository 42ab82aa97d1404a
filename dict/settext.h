// The text field of the numbered data sets' records (quiz questions, VixoMots
// entries, quotations): 39 bytes, scrambled, in code page 850. Reading only:
// writers/numberedsets.h makes the field (TextField).
#pragma once

#include <string>
#include <string_view>

#include "dict/numberedsets_layout.h"

namespace wl {

// Copies the field at field (kSetTextLength bytes of a record), descrambles it
// and converts it to Windows-1252 into out, which is zero-terminated after the
// 39 bytes. A zero byte inside the field ends the text for zero-terminated use.
void DecodeSetText(const unsigned char* field, char (&out)[kSetTextLength + 1]);

// text without its leading and trailing blanks (spaces, tabs, carriage
// returns, line feeds); a view into text.
std::string_view TrimBlanks(std::string_view text);

}  // namespace wl
