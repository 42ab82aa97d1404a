// Writing the definitions store "DEF/DEF_AFFI.DAT" and "DEF/DEF_AFFI.IDX",
// with the meaning index "DEF/DEF_SENS.IND" made from the same entries.
#pragma once

#include <string>
#include <vector>

#include "platform/status.h"

namespace wl {

// One paragraph of a definition: its closing type letter ('E' heading in
// blue, 'G' in red, 'C', 'S' or 'R' in black) and its text (Windows-1252).
struct Paragraph {
  char type;
  std::string text;
};

struct DefinitionEntry {
  int number;                        // 1 to 99999, the Numot
  std::string lemma;                 // held by the first record, never shown
  std::vector<Paragraph> paragraphs;
};

// The 5-character Numot of entry number n: right-aligned, space-padded.
std::string NumotOf(int number);

// Text made fit for the data files: characters that code page 850 lacks are
// spelt with the ones it has (œ as oe, typographic quotes as plain ones) or
// dropped; runs of white space become one space. Input UTF-8, output
// Windows-1252.
std::string DataText(const std::string& utf8);

// Cuts text into lines of at most width characters, at spaces (a word longer
// than a line is cut), so that joining the lines with single spaces gives the
// text back. A lone ? ! : ; or » never begins a line.
std::vector<std::string> WrapText(const std::string& text, size_t width);

// Writes both files through the bound INDEX.so: the first record of an entry
// holds its lemma under the type letter 'D'; a paragraph runs over as many
// records as its text needs, all but the last with the type letter in lower
// case. Entries must come in increasing number. Then writes the meaning
// index of their synonyms and translations (search/MEANING.md).
Status WriteDefinitionStore(const std::string& folder, const std::vector<DefinitionEntry>& entries,
                            size_t* records = nullptr);

}  // namespace wl
