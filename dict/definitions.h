// The definitions store "DEF\DEF_AFFI.DAT" (46-byte records) with its index
// "DEF\DEF_AFFI.IDX" (5-character entry numbers). An entry is a run of
// records with the same entry number; the first is read only to confirm the
// number, the definition starts with the record after it. Each record has a
// type letter (byte 5) and 40 bytes of scrambled code page 850 text.
//
// The store keeps one cursor for the process: the current entry number and
// the next record to read, shared by the operations below.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"

namespace wl {

constexpr int kDefinitionRecordLength = 46;
constexpr int kDefinitionTextLength = 40;
constexpr int kDefinitionKeyLength = 5;  // the Numot

// Codes: 1 the data file, 2 the index was not opened ("Problème d'ouverture
// de <path>." with the library's reason).
Status OpenDefinitions();
void CloseDefinitions();

// Positions the cursor on the entry of numot (its digits, right-aligned in
// five characters): 0 found, -1 not.
int FindDefinition(std::string_view numot);

// The type letter of the next record of the current entry, or "" at its end.
std::string NextDefinitionType();

// The text of the record last read (Windows-1252, trailing spaces removed).
std::string DefinitionText();

enum class DefinitionColour { Black, Blue, Red };

// One paragraph of a definition as shown: its colour and its text.
struct DefinitionParagraph {
  DefinitionColour colour;
  std::string text;  // Windows-1252
};

// The paragraphs of numot's entry: records are joined by single spaces until
// one whose type letter closes a paragraph ("E", "G", "F", "C", "S", "R"),
// whose colour the paragraph takes (blue for "E" and "F", red for "G", black
// otherwise); "V" or "v" ends the display; an unclosed paragraph at the end is
// not shown. An unknown numot gives none.
std::vector<DefinitionParagraph> DefinitionParagraphs(std::string_view numot);

}  // namespace wl
