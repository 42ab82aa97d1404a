/*
 * Reads a numbered set back from its indexed data file and checks the form of its entries. ReadSet
 * walks the index in key order, takes the first record's number from each key and reads data
 * records from there until another entry begins; Decode turns each record into a SetRecord and
 * CheckEntry judges the finished entry. Faults of form go to problems and leave the status Ok,
 * while a read the library refuses gives an error. DescribeEntry lays out an entry for a person.
 */
#include "setup/setreaders.h"

#include <cstring>

#include "dict/datasets.h"
#include "dict/indexbinding.h"
#include "dict/numberedsets_layout.h"
#include "dict/settext.h"
#include "dict/textnorm.h"
#include "platform/cp1252.h"

namespace wl {
namespace {

// Crypto leaves the switch by break, so the function returns a layout on every path.
const NumberedSetLayout& LayoutOf(SetKind kind) {
  switch (kind) {
    case SetKind::Quiz: return kQuizLayout;
    case SetKind::Pendu: return kPenduLayout;
    case SetKind::Crypto: break;
  }
  return kCryptoLayout;
}

SetRecord Decode(SetKind kind, const unsigned char* record, const NumberedSetLayout& layout) {
  char text[kSetTextLength + 1];
  DecodeSetText(record + layout.textOffset, text);
  std::string t(text);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  SetRecord r;
  r.text = t;
  if (kind == SetKind::Quiz) {
    r.type = static_cast<char>(record[QuizRecord::kPartEnd]);
    r.extra = static_cast<char>(record[QuizRecord::kAnswerDigit]);
  } else {
    r.type = static_cast<char>(record[LinesRecord::kType]);
  }
  return r;
}

void CheckEntry(SetKind kind, size_t number, const std::vector<SetRecord>& entry, std::vector<std::string>& problems) {
  const std::string where = "entrée " + std::to_string(number) + " : ";
  if (kind == SetKind::Quiz) {
    int parts = 0, answers = 0;
    bool answer = false;
    for (const SetRecord& r : entry) {
      // A part may run over several records and only its first opens with a digit and a slash, so
      // the flag holds until the R that closes the part. A question followed by 1/, 2/ and 3/
      // gives parts 4 and answers 3.
      answer = answer || (r.text.size() > 1 && r.text[1] == '/');
      if (r.type == 'R') {
        ++parts;
        answers += answer;
        answer = false;
      }
    }
    if (entry.empty() || entry[0].extra < '1' || entry[0].extra > '3') problems.push_back(where + "bonne réponse absente");
    // For an empty entry answers is 0, which settles the test before back() is reached.
    if (answers != 3 || parts != 4 || entry.back().type != 'R') problems.push_back(where + "question mal formée");
    return;
  }
  size_t lines = 0, notes = 0;
  for (size_t i = 0; i < entry.size(); ++i) {
    // The first record counts as a line whatever its type; a Q that follows a C is unexpected.
    if (i == 0 || (entry[i].type == 'Q' && notes == 0)) {
      ++lines;
    } else if (entry[i].type == 'C') {
      ++notes;
    } else {
      problems.push_back(where + "enregistrement inattendu");
    }
  }
  const size_t maxLines = kind == SetKind::Pendu ? 1 : kQuoteMaxLines;
  const size_t maxNotes = kind == SetKind::Pendu ? kVixoMotsMaxExplanationLines : kQuoteMaxAuthorLines;
  if (lines < 1 || lines > maxLines || notes < 1 || notes > maxNotes) problems.push_back(where + "nombre de lignes incorrect");
  if (kind == SetKind::Pendu && !entry.empty()) {
    std::string word = entry[0].text, explanation;
    // The space keeps the last word of one line apart from the first word of the next.
    for (size_t i = 1; i < entry.size(); ++i) explanation += entry[i].text + " ";
    if (word.size() > kVixoMotsMaxWordLetters) {
      problems.push_back(where + "mot de plus de " + std::to_string(kVixoMotsMaxWordLetters) + " lettres");
    }
    LowerCaseLatin1(word.data());
    FoldText(word.data(), static_cast<int>(word.size()));
    LowerCaseLatin1(explanation.data());
    FoldText(explanation.data(), static_cast<int>(explanation.size()));
    if (explanation.find(word) != std::string::npos) problems.push_back(where + "l'explication contient le mot");
  }
}

}  // namespace

Status ReadSet(const std::string& folder, SetKind kind, std::vector<std::vector<SetRecord>>& entries,
               std::vector<std::string>& problems) {
  const IndexLibrary& lib = Idx();
  const NumberedSetLayout& layout = LayoutOf(kind);
  const std::string indexName = OnDiskName(layout.indexName);
  const std::string dataPath = folder + "/" + OnDiskName(layout.dataName), indexPath = folder + "/" + indexName;
  IdxDataHandle data{};
  IdxIndexHandle index{};
  if (lib.IdxOpenData(dataPath.c_str(), &data, layout.recordLength) != 1 ||
      lib.IdxOpenIndex(indexPath.c_str(), &index, kSetEntryNumberLength, 1) != 1) {
    const Status failed = Status::Error(lib.IdxLastError());
    lib.IdxCloseData(&data);
    return failed;
  }
  IdxKeyEntry key{};
  unsigned char record[QuizRecord::kLength];
  static_assert(QuizRecord::kLength >= LinesRecord::kLength);
  // A read refused by the library (a damaged block) ends the walk and fails
  // the whole read: a set read in part would pass for the whole.
  int walked = 1, read = 1;
  while (read == 1 && (walked = lib.IdxNextKey(&index, &key)) == 1) {
    // The number follows from the entries already held, so the caller passes an empty vector: with
    // three left in it, the walk would expect key 4 first.
    const size_t number = entries.size() + 1;
    const std::string expected = [&] {
      std::string k(kSetEntryNumberLength, ' ');
      WriteEntryKey(reinterpret_cast<unsigned char*>(k.data()), kSetEntryNumberLength,
                    static_cast<std::int32_t>(number));
      return k;
    }();
    if (std::memcmp(key.bytes + kIdxKeyOffset, expected.data(), kSetEntryNumberLength) != 0) {
      problems.push_back(indexName + " : clés non consécutives à l'entrée " + std::to_string(number));
      break;
    }
    std::int32_t at = KeyRecordNumber(key);
    std::vector<SetRecord>& entry = entries.emplace_back();
    // The entry's records run up to the first of another entry or the file's end.
    while ((read = lib.IdxReadRecord(&data, at++, record)) == 1 &&
           std::memcmp(record, expected.data(), kSetEntryNumberLength) == 0) {
      entry.push_back(Decode(kind, record, layout));
    }
    // -2 is the end of the data file, where the last entry stops; turned back to 1, it lets the
    // walk go on to the end of the index.
    if (read == -2) read = 1;
    CheckEntry(kind, number, entry, problems);
  }
  // Ok covers an index walked to its end and the stop at a key out of sequence, which problems
  // already lists. The message is taken before the files are closed.
  const Status failed = walked == -2 || (walked == 1 && read == 1) ? Status::Ok() : Status::Error(lib.IdxLastError());
  lib.IdxCloseData(&data);
  lib.IdxCloseIndex(&index);
  return failed;
}

std::string DescribeEntry(SetKind kind, const std::vector<SetRecord>& entry) {
  std::string out;
  std::string part;
  for (const SetRecord& r : entry) {
    part += (part.empty() ? "" : " ") + Cp1252ToUtf8(r.text);
    const bool ends = kind == SetKind::Quiz ? r.type == 'R' : true;
    if (!ends) continue;
    out += (kind != SetKind::Quiz && r.type == 'C' ? "  — " : "  ") + part + "\n";
    part.clear();
  }
  if (kind == SetKind::Quiz && !entry.empty()) out += std::string("  (bonne réponse : ") + entry[0].extra + ")\n";
  return out;
}

}  // namespace wl
