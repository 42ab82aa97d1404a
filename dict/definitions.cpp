#include "dict/definitions.h"

#include <cstring>

#include "dict/datasets.h"
#include "dict/indexbinding.h"
#include "dict/scrambler.h"
#include "dict/textnorm.h"

namespace wl {
namespace {

struct DefinitionStore {
  IdxDataHandle data{};
  IdxIndexHandle index{};
  char entry[5] = {' ', ' ', ' ', ' ', ' '};
  std::int32_t nextRecord = 0;
  unsigned char record[kDefinitionRecordLength] = {};
};

DefinitionStore store;

bool RecordIsOfEntry() { return std::memcmp(store.record, store.entry, 5) == 0; }

}  // namespace

Status OpenDefinitions() {
  std::string path;
  if (Status built = MakeDataPath(path, "DEF\\DEF_AFFI.DAT"); !built.ok()) return Status::Error(built.message(), 1);
  if (Idx().IdxOpenData(path.c_str(), &store.data, kDefinitionRecordLength) != 1) return OpenFailure(path, 1);
  if (Status built = MakeDataPath(path, "DEF\\DEF_AFFI.IDX"); !built.ok()) return Status::Error(built.message(), 2);
  if (Idx().IdxOpenIndex(path.c_str(), &store.index, kDefinitionKeyLength, 1) != 1) return OpenFailure(path, 2);
  return Status::Ok();
}

void CloseDefinitions() {
  if (!Idx().bound()) return;
  Idx().IdxCloseData(&store.data);
  Idx().IdxCloseIndex(&store.index);
}

int FindDefinition(std::string_view numot) {
  while (!numot.empty() && (numot.back() < '0' || numot.back() > '9')) numot.remove_suffix(1);
  if (numot.size() > 5) numot = numot.substr(0, 5);
  std::memset(store.entry, ' ', 5);
  std::memcpy(store.entry + 5 - numot.size(), numot.data(), numot.size());
  IdxKeyEntry key{};
  std::memcpy(key.bytes + kIdxKeyOffset, store.entry, 5);
  if (Idx().IdxFindKey(&store.index, &key) != 1) return -1;
  const std::int32_t first = KeyRecordNumber(key);
  store.nextRecord = first + 1;
  if (Idx().IdxReadRecord(&store.data, first, store.record) != 1 || !RecordIsOfEntry()) return -1;
  return 0;
}

std::string NextDefinitionType() {
  const int read = Idx().IdxReadRecord(&store.data, store.nextRecord++, store.record);
  if (read != 1 || !RecordIsOfEntry()) return {};
  return std::string(1, static_cast<char>(store.record[5]));
}

std::string DefinitionText() {
  char text[kDefinitionTextLength + 1] = {};
  std::memcpy(text, store.record + 6, kDefinitionTextLength);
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

std::vector<DefinitionParagraph> DefinitionParagraphs(std::string_view numot) {
  std::vector<DefinitionParagraph> paragraphs;
  FindDefinition(numot);  // a failed search leaves no record of the entry to read
  std::string pending;
  bool newParagraph = true;
  for (std::string type = NextDefinitionType(); !type.empty(); type = NextDefinitionType()) {
    const char letter = type[0];
    const std::string text = DefinitionText();
    if (letter == 'V' || letter == 'v') break;
    pending = newParagraph ? text : pending + " " + text;
    newParagraph = ClosesParagraph(letter);
    if (newParagraph) paragraphs.push_back({ColourOf(letter), pending});
  }
  return paragraphs;
}

}  // namespace wl
