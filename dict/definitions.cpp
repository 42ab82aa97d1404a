/*
 * Reads definitions from scrambled fixed-length records through the index library. Find looks up
 * an entry and sets the cursor after its first record, NextType reads one record further, and Text
 * decodes the record just read, so they are called in that order. Paragraphs runs the whole cycle
 * and joins the texts. All of them share entry_, record_ and nextRecord_, so a new Find ends the
 * walk in progress.
 */
#include "dict/definitions.h"

#include <cstring>

#include "dict/datafolder.h"
#include "dict/datasets.h"
#include "dict/indexbinding.h"
#include "dict/scrambler.h"
#include "dict/textnorm.h"

namespace wl {

bool DefinitionStore::RecordIsOfEntry() const { return std::memcmp(record_, entry_, kDefinitionKeyLength) == 0; }

Status DefinitionStore::Open(DataFolder& folder) {
  Close();
  std::string path;
  if (Status built = folder.MakePath(path, "DEF\\DEF_AFFI.DAT"); !built.ok()) return Status::Error(built.message(), 1);
  if (Idx().IdxOpenData(path.c_str(), &data_, kDefinitionRecordLength) != 1) return OpenFailure(path, 1);
  if (Status built = folder.MakePath(path, "DEF\\DEF_AFFI.IDX"); !built.ok()) return Status::Error(built.message(), 2);
  if (Idx().IdxOpenIndex(path.c_str(), &index_, kDefinitionKeyLength, 1) != 1) {
    // The data file is closed directly because open_ is still false, and Close would return
    // without doing it.
    Idx().IdxCloseData(&data_);
    return OpenFailure(path, 2);
  }
  open_ = true;
  return Status::Ok();
}

void DefinitionStore::Close() {
  if (!open_ || !Idx().bound()) return;
  open_ = false;
  Idx().IdxCloseData(&data_);
  Idx().IdxCloseIndex(&index_);
}

int DefinitionStore::Find(std::string_view numot) {
  while (!numot.empty() && (numot.back() < '0' || numot.back() > '9')) numot.remove_suffix(1);
  // With the trailing non-digits gone, "42 " becomes "42" and is copied at offset 3 of the blanks,
  // giving "   42". A longer numot keeps its first five characters.
  if (numot.size() > 5) numot = numot.substr(0, 5);
  std::memset(entry_, ' ', 5);
  std::memcpy(entry_ + 5 - numot.size(), numot.data(), numot.size());
  IdxKeyEntry key{};
  std::memcpy(key.bytes + kIdxKeyOffset, entry_, 5);
  if (Idx().IdxFindKey(&index_, &key) != 1) return -1;
  const std::int32_t first = KeyRecordNumber(key);
  nextRecord_ = first + 1;
  if (Idx().IdxReadRecord(&data_, first, record_) != 1 || !RecordIsOfEntry()) return -1;
  return 0;
}

std::string DefinitionStore::NextType() {
  // The cursor advances even when the read fails or meets another entry, so a walk has to stop at
  // the first empty result.
  const int read = Idx().IdxReadRecord(&data_, nextRecord_++, record_);
  if (read != 1 || !RecordIsOfEntry()) return {};
  return std::string(1, static_cast<char>(record_[5]));
}

std::string DefinitionStore::Text() const {
  // The extra zero byte ends the string when the text fills its 40 bytes. Descrambling a copy
  // leaves record_ intact, so Text can be called again on the same record.
  char text[kDefinitionTextLength + 1] = {};
  std::memcpy(text, record_ + 6, kDefinitionTextLength);
  Descramble(text, kDefinitionTextLength);
  ConvertOemText(text, static_cast<int>(std::strlen(text)));
  std::string result(text);
  while (!result.empty() && result.back() == ' ') result.pop_back();
  return result;
}

}  // namespace wl

namespace wl {
namespace {

DefinitionColour ColourOf(char type) {
  switch (type) {
    case 'E': case 'e': case 'F': return DefinitionColour::Blue;
    case 'G': case 'g': return DefinitionColour::Red;
    default: return DefinitionColour::Black;
  }
}

bool ClosesParagraph(char type) { return std::string_view("EGCSRF").find(type) != std::string_view::npos; }

}  // namespace

std::vector<DefinitionParagraph> DefinitionStore::Paragraphs(std::string_view numot) {
  std::vector<DefinitionParagraph> paragraphs;
  Find(numot);  // a failed search leaves no record of the entry to read
  std::string pending;
  bool newParagraph = true;
  for (std::string type = NextType(); !type.empty(); type = NextType()) {
    const char letter = type[0];
    const std::string text = Text();
    if (letter == 'V' || letter == 'v') break;
    // After a closing letter the next text replaces pending instead of extending it. A record "le"
    // that closes nothing, followed by an "E" record "mot", gives one blue paragraph "le mot".
    pending = newParagraph ? text : pending + " " + text;
    newParagraph = ClosesParagraph(letter);
    if (newParagraph) paragraphs.push_back({ColourOf(letter), pending});
  }
  return paragraphs;
}

}  // namespace wl
