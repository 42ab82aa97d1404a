// The definitions store "DEF\DEF_AFFI.DAT" (46-byte records) with its index
// "DEF\DEF_AFFI.IDX" (5-character entry numbers). An entry is a run of
// records with the same entry number; the first is read only to confirm the
// number, the definition starts with the record after it. Each record has a
// type letter (byte 5) and 40 bytes of scrambled code page 850 text.
//
// A DefinitionStore keeps one cursor: the current entry number and the next
// record to read, shared by the operations below.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "index/index.h"
#include "platform/status.h"

namespace wl {

constexpr int kDefinitionRecordLength = 46;
constexpr int kDefinitionTextLength = 40;
constexpr int kDefinitionKeyLength = 5;  // the Numot

enum class DefinitionColour { Black, Blue, Red };

// One paragraph of a definition as shown: its colour and its text.
struct DefinitionParagraph {
  DefinitionColour colour;
  std::string text;  // Windows-1252
};

class DataFolder;

// The definitions store, opened from the installed folder.
class DefinitionStore {
 public:
  DefinitionStore() = default;
  DefinitionStore(const DefinitionStore&) = delete;
  DefinitionStore& operator=(const DefinitionStore&) = delete;
  ~DefinitionStore() { Close(); }

  // Codes: 1 the data file, 2 the index was not opened ("Problème
  // d'ouverture de <path>." with the library's reason).
  Status Open(DataFolder& folder);
  // Harmless when closed.
  void Close();

  // Positions the cursor on the entry of numot (its digits, right-aligned in
  // five characters): 0 found, -1 not.
  int Find(std::string_view numot);

  // The type letter of the next record of the current entry, or "" at its end.
  std::string NextType();

  // The text of the record last read (Windows-1252, trailing spaces removed).
  std::string Text() const;

  // The paragraphs of numot's entry: records are joined by single spaces until
  // one whose type letter closes a paragraph ("E", "G", "F", "C", "S", "R"),
  // whose colour the paragraph takes (blue for "E" and "F", red for "G", black
  // otherwise); "V" or "v" ends the display; an unclosed paragraph at the end is
  // not shown. An unknown numot gives none.
  std::vector<DefinitionParagraph> Paragraphs(std::string_view numot);

 private:
  bool RecordIsOfEntry() const;

  IdxDataHandle data_{};
  IdxIndexHandle index_{};
  bool open_ = false;
  char entry_[kDefinitionKeyLength] = {' ', ' ', ' ', ' ', ' '};
  std::int32_t nextRecord_ = 0;
  unsigned char record_[kDefinitionRecordLength] = {};
};

}  // namespace wl
