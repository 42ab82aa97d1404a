/*
 * Turns definition entries into fixed-length records and index keys on disk. WriteDefinitionStore
 * drives the work: DefinitionRecords wraps each paragraph and packs its lines with
 * DefinitionRecord, a DataIndexWriter takes the records entry by entry, and a second pass over the
 * same entries builds the meaning index. Both passes take their key from NumotOf, which ties a
 * meaning to its entry. Text stays in Windows-1252 until DefinitionRecord converts it, so wrapping
 * can count one byte as one character.
 */
#include "writers/defstore.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "writers/dataindexwriter.h"
#include "dict/datasets.h"
#include "dict/definitions.h"
#include "dict/indexbinding.h"
#include "dict/scrambler.h"
#include "dict/textnorm.h"
#include "platform/cp1252.h"
#include "search/meaning.h"

namespace wl {
namespace {

// Replacements for characters that code page 850 cannot hold (UTF-8 in, UTF-8 out).
const std::pair<const char*, const char*> kSpellings[] = {
    {"« ", "\""}, {" »", "\""}, {"œ", "oe"}, {"Œ", "OE"}, {"’", "'"}, {"‘", "'"}, {"“", "\""}, {"”", "\""}, {"«", "\""}, {"»", "\""},
    {"–", "-"},  {"—", "-"},  {"…", "..."}, {"\u00a0", " "}, {"É", "E"}, {"È", "E"}, {"Ê", "E"}, {"À", "A"},
    {"Â", "A"},  {"Ç", "C"},  {"Î", "I"},  {"Ô", "O"},  {"Û", "U"}};

}  // namespace

std::string NumotOf(int number) {
  std::string numot(kDefinitionKeyLength, ' ');
  WriteEntryKey(reinterpret_cast<unsigned char*>(numot.data()), kDefinitionKeyLength, number);
  return numot;
}

std::string DataText(const std::string& utf8) {
  std::string spelt = utf8;
  // The order of the table counts: a guillemet with its space is replaced before the bare one, so
  // no space is left inside the plain quotes. The search resumes after the replacement, not inside
  // it.
  for (const auto& [from, to] : kSpellings) {
    for (size_t at = spelt.find(from); at != std::string::npos; at = spelt.find(from, at + std::strlen(to))) {
      spelt.replace(at, std::strlen(from), to);
    }
  }
  std::string text;
  for (char c : Utf8ToCp1252(spelt)) {
    char one = c;
    // The conversion is tried on a copy, only to learn whether the character exists there; text
    // keeps the Windows-1252 byte, which is converted when a record is made.
    if (static_cast<unsigned char>(c) >= 128 && !ConvertToOemText(&one, 1)) continue;  // no spelling for it
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!text.empty() && text.back() != ' ') text += ' ';
      continue;
    }
    text += c;
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Fills each line with as many words as fit. width must be at least 1, since a long word shrinks
// by width at each cut. Empty text gives no lines.
std::vector<std::string> WrapText(const std::string& text, size_t width) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(at, end - at);
    at = end + 1;
    while (word.size() > width) {  // a word longer than a line is cut
      // The pending line goes out first to keep the text in order. With width 5, a word of 12
      // letters gives two full lines, and its last 2 letters stay in word.
      if (!line.empty()) lines.push_back(std::move(line));
      line.clear();
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    if (line.empty()) {
      line = word;
    } else if (line.size() + 1 + word.size() <= width) {
      line += ' ' + word;
    } else {
      // A mark that French sets apart with a space (? ! : ; ») never starts
      // a line alone: the word before it goes down with it.
      const size_t cut = line.rfind(' ');
      // With width 9, "Ou est il" is full when "?" comes: "Ou est" goes out and "il ?" starts the
      // next line. The pair fits, because the word taken down had another word and a space before
      // it and so was at most width - 2 long.
      if (word.size() == 1 && std::string("?!:;\xBB").find(word[0]) != std::string::npos &&
          cut != std::string::npos) {
        word = line.substr(cut + 1) + ' ' + word;
        line.erase(cut);
      }
      lines.push_back(std::move(line));
      line = word;
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

namespace {

// One record of the store: the Numot, the type letter, the text as a field of
// kDefinitionTextLength bytes (code page 850, space-padded, scrambled).
std::string DefinitionRecord(const std::string& numot, char type, const std::string& text) {
  std::string record(kDefinitionRecordLength, ' ');
  record.replace(0, numot.size(), numot);
  record[kDefinitionKeyLength] = type;
  char field[kDefinitionTextLength];
  std::memset(field, ' ', sizeof field);
  std::memcpy(field, text.data(), std::min(text.size(), sizeof field));
  // Conversion must come before scrambling, which would change the bytes it reads. Both cover the
  // whole field, padding included.
  ConvertToOemText(field, kDefinitionTextLength);
  Descramble(field, kDefinitionTextLength);
  record.replace(kDefinitionKeyLength + 1, kDefinitionTextLength, field, kDefinitionTextLength);
  return record;
}

// The records of entry: its lemma under 'D', then each paragraph's lines, all
// but the last with the type letter in lower case.
std::vector<std::string> DefinitionRecords(const DefinitionEntry& entry) {
  const std::string numot = NumotOf(entry.number);
  std::vector<std::string> records = {DefinitionRecord(numot, 'D', entry.lemma.substr(0, kDefinitionTextLength))};
  for (const Paragraph& paragraph : entry.paragraphs) {
    // A paragraph with empty text adds no record. One of type 'G' on three lines gets the letters
    // g, g, G, so the capital marks its end.
    const std::vector<std::string> lines = WrapText(paragraph.text, kDefinitionTextLength);
    for (size_t i = 0; i < lines.size(); ++i) {
      const bool last = i + 1 == lines.size();
      const char type = last ? paragraph.type : static_cast<char>(std::tolower(paragraph.type));
      records.push_back(DefinitionRecord(numot, type, lines[i]));
    }
  }
  return records;
}

// The ties of entry for the meaning index: each synonym of its senses and
// each of its English translations, ranked as search/MEANING.md says.
void AddMeaningKeys(const DefinitionEntry& entry, std::vector<MeaningKey>& keys) {
  const std::string numot = NumotOf(entry.number);
  int sense = 0;
  auto add = [&](char kind, const std::string& phrase, int rank) {
    for (const MeaningKey& key : MeaningKeys(kind, phrase, rank, numot)) keys.push_back(key);
  };
  for (const Paragraph& paragraph : entry.paragraphs) {
    const std::vector<std::string> phrases = ParagraphPhrases(paragraph.text);
    if (paragraph.type == 'S' && paragraph.text.rfind("Synonymes : ", 0) == 0 && sense < 4) {
      // The place in the list is held at 15 so that it cannot run into the next sense: the third
      // phrase of the second synonym paragraph gets 16 + 2 = 18. With four senses at most, ranks
      // stay within 0 to 63.
      for (size_t p = 0; p < phrases.size(); ++p) add(kSynonymTie, phrases[p], 16 * sense + int(std::min<size_t>(p, 15)));
      ++sense;
    } else if (paragraph.type == 'G' && paragraph.text.rfind("Anglais : ", 0) == 0) {
      for (size_t p = 0; p < phrases.size(); ++p) add(kEnglishTie, phrases[p], int(p));
    }
  }
}

// The meaning index "DEF/DEF_SENS.IND" of the entries.
Status WriteMeaningIndex(const std::string& path, const std::vector<DefinitionEntry>& entries) {
  std::vector<MeaningKey> keys;
  for (const DefinitionEntry& entry : entries) AddMeaningKeys(entry, keys);
  std::sort(keys.begin(), keys.end());
  // unique drops only equal neighbours, so it needs the sort before it; the index then gets its
  // keys in ascending order.
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  const IndexLibrary& lib = Idx();
  IdxIndexWriter writer{};
  if (lib.IdxCreateIndex(path.c_str(), &writer, kMeaningKeyLength, 0) != 1) return Status::Error(lib.IdxLastError());
  for (const MeaningKey& k : keys) {
    IdxKeyEntry key{};
    std::memcpy(key.bytes + kIdxKeyOffset, k.data(), k.size());
    if (lib.IdxAddKey(&writer, &key) != 1) {
      lib.IdxAbortIndex(&writer);
      return Status::Error(lib.IdxLastError());
    }
  }
  if (lib.IdxFinishIndex(&writer) != 1) return Status::Error(lib.IdxLastError());
  return Status::Ok();
}

}  // namespace

Status WriteDefinitionStore(const std::string& folder, const std::vector<DefinitionEntry>& entries, size_t* records) {
  DataIndexWriter writer;
  Status s = writer.Create(folder + "/DEF/DEF_AFFI.DAT", folder + "/DEF/DEF_AFFI.IDX", kDefinitionRecordLength,
                           kDefinitionKeyLength);
  size_t written = 0;
  for (size_t n = 0; s.ok() && n < entries.size(); ++n) {
    const std::vector<std::string> entryRecords = DefinitionRecords(entries[n]);
    written += entryRecords.size();
    s = writer.AppendEntry(NumotOf(entries[n].number), entryRecords);
  }
  if (s.ok()) s = writer.Finish();
  if (s.ok()) s = WriteMeaningIndex(folder + "/DEF/DEF_SENS.IND", entries);
  // Set only once the store and the meaning index are both written; the count includes the lemma
  // records.
  if (s.ok() && records) *records = written;
  return s;
}

}  // namespace wl
