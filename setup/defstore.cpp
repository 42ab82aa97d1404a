/*
 * Turns dictionary entries into the fixed-length records of DEF_AFFI.DAT and the index
 * DEF_AFFI.IDX, which finds an entry's first record by its five-byte key. DataText reduces UTF-8
 * to single-byte text that the OEM code page can hold, but leaves it in code page 1252. WrapText
 * can therefore count bytes as characters, and the OEM conversion comes only when
 * WriteDefinitionStore fills a record. The index library reports success as 1; on any other result
 * the store stops and returns the library's last error.
 */
#include "setup/defstore.h"

#include <cctype>
#include <cstring>
#include <filesystem>

#include "dict/datasets.h"
#include "dict/definitions.h"
#include "dict/indexbinding.h"
#include "dict/scrambler.h"
#include "dict/textnorm.h"
#include "platform/cp1252.h"

namespace wl {
namespace {

// Replacements for characters that code page 850 cannot hold (UTF-8 in, UTF-8 out).
const std::pair<const char*, const char*> kSpellings[] = {
    {"« ", "\""}, {" »", "\""}, {"œ", "oe"}, {"Œ", "OE"}, {"’", "'"}, {"‘", "'"}, {"“", "\""}, {"”", "\""}, {"«", "\""}, {"»", "\""},
    {"–", "-"},  {"—", "-"},  {"…", "..."}, {"\u00a0", " "}, {"É", "E"}, {"È", "E"}, {"Ê", "E"}, {"À", "A"},
    {"Â", "A"},  {"Ç", "C"},  {"Î", "I"},  {"Ô", "O"},  {"Û", "U"}};

}  // namespace

std::string NumotOf(int number) {
  std::string numot(5, ' ');
  WriteEntryKey(reinterpret_cast<unsigned char*>(numot.data()), 5, number);
  return numot;
}

// The spellings are applied in table order, so a guillemet with its space must stand before the
// bare guillemet, or the space would stay inside the quotes.
std::string DataText(const std::string& utf8) {
  std::string spelt = utf8;
  for (const auto& [from, to] : kSpellings) {
    // The search resumes after the inserted text, so a replacement is not itself searched again
    // for the same spelling.
    for (size_t at = spelt.find(from); at != std::string::npos; at = spelt.find(from, at + std::strlen(to))) {
      spelt.replace(at, std::strlen(from), to);
    }
  }
  std::string text;
  for (char c : Utf8ToCp1252(spelt)) {
    // The conversion is tried on a copy: only its success matters here, and the 1252 byte is what
    // gets kept.
    char one = c;
    if (static_cast<unsigned char>(c) >= 128 && !ConvertToOemText(&one, 1)) continue;  // no spelling for it
    // A run of white space becomes one space and leading space is dropped, so WrapText meets no
    // empty words.
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!text.empty() && text.back() != ' ') text += ' ';
      continue;
    }
    text += c;
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Width must be at least 1, since a cut of zero bytes would never shorten a long word.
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
      // With width 10, "il est là ?" gives "il est" and "là ?". A line of one word has no space to
      // cut at, so the mark then goes down without it.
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

Status WriteDefinitionStore(const std::string& folder, const std::vector<DefinitionEntry>& entries, size_t* records) {
  const IndexLibrary& lib = Idx();
  std::filesystem::create_directories(folder + "/DEF");
  const std::string dataPath = folder + "/DEF/DEF_AFFI.DAT", indexPath = folder + "/DEF/DEF_AFFI.IDX";
  IdxDataWriter data{};
  IdxIndexWriter index{};
  if (lib.IdxCreateData(dataPath.c_str(), &data, kDefinitionRecordLength) != 1 ||
      lib.IdxCreateIndex(indexPath.c_str(), &index, 5, 1) != 1) {
    lib.IdxAbortData(&data);
    return Status::Error(lib.IdxLastError());
  }
  size_t written = 0;
  // Record layout: key in bytes 0 to 4, type in byte 5, then the text padded with spaces. The
  // padding is converted and passed through Descramble with the text, while key and type stay as
  // they are.
  auto append = [&](const std::string& numot, char type, const std::string& text, std::int32_t* number) {
    unsigned char record[kDefinitionRecordLength];
    std::memset(record, ' ', sizeof record);
    std::memcpy(record, numot.data(), 5);
    record[5] = static_cast<unsigned char>(type);
    char field[kDefinitionTextLength];
    std::memset(field, ' ', sizeof field);
    std::memcpy(field, text.data(), std::min(text.size(), sizeof field));
    ConvertToOemText(field, kDefinitionTextLength);
    Descramble(field, kDefinitionTextLength);
    std::memcpy(record + 6, field, kDefinitionTextLength);
    ++written;
    return lib.IdxAppendRecord(&data, record, number) == 1;
  };
  for (const DefinitionEntry& entry : entries) {
    const std::string numot = NumotOf(entry.number);
    std::int32_t first = 0, ignored = 0;
    // The headword record comes first and its number goes into the index; the paragraph records
    // follow it under the same key.
    bool ok = append(numot, 'D', entry.lemma.substr(0, kDefinitionTextLength), &first);
    for (const Paragraph& paragraph : entry.paragraphs) {
      const std::vector<std::string> lines = WrapText(paragraph.text, kDefinitionTextLength);
      for (size_t i = 0; ok && i < lines.size(); ++i) {
        const bool last = i + 1 == lines.size();
        // Lower case marks a line that continues: a paragraph of type X on three lines is stored
        // as x, x, X. An empty paragraph writes no record.
        const char type = last ? paragraph.type : static_cast<char>(std::tolower(paragraph.type));
        ok = append(numot, type, lines[i], &ignored);
      }
    }
    IdxKeyEntry key{};
    std::memcpy(key.bytes + kIdxKeyOffset, numot.data(), 5);
    std::memcpy(key.bytes + kIdxRecordOffset, &first, 4);
    if (!ok || lib.IdxAddKey(&index, &key) != 1) {
      lib.IdxAbortData(&data);
      lib.IdxAbortIndex(&index);
      return Status::Error(lib.IdxLastError());
    }
  }
  if (lib.IdxFinishData(&data) != 1) {
    lib.IdxAbortIndex(&index);
    return Status::Error(lib.IdxLastError());
  }
  if (lib.IdxFinishIndex(&index) != 1) return Status::Error(lib.IdxLastError());
  // The count is handed over only once both files are finished, so a failed run leaves the
  // caller's value untouched.
  if (records) *records = written;
  return Status::Ok();
}

}  // namespace wl
