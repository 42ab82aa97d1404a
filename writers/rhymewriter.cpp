/*
 * Turns a word list into word files grouped by length, a sorted index for each letter position and
 * a letter table over each index. WriteRhymeFiles builds them all in memory: MakeRhymeRecord
 * encodes a word, its place is noted, then each position nn sorts the words longer than nn by
 * their folded text from nn on, and LetterTableOf condenses that order. Disk writes start only
 * afterwards, and the checksums come from the same buffers.
 */
#include "writers/rhymewriter.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "dict/scrambler.h"
#include "dict/textnorm.h"
#include "platform/littleendian.h"
#include "writers/filewriter.h"

namespace wl {
namespace {

// Where a stored word lies: offset counts bytes within the word file for its length, so the two
// are needed together to find the record.
struct Placed {
  std::string folded;
  std::uint32_t offset;
  int length;
};

// The letter table of index nn from its sorted keys (the folded words from
// position nn on).
std::string LetterTableOf(const std::vector<std::string>& keys) {
  // Gives an entry number in the index, not a byte offset; a prefix with no match yields the
  // position where it would be inserted.
  auto lowerBound = [&](const std::string& prefix) {
    return static_cast<std::uint32_t>(std::lower_bound(keys.begin(), keys.end(), prefix) - keys.begin());
  };
  std::string table;
  for (int row = 0; row < kLetterRows; ++row) {
    if (row == 26) {
      table.append(kLetterColumns * 4, '\0');
      continue;
    }
    const char letter = static_cast<char>('a' + row);
    Put32(table, lowerBound(std::string(1, letter)));
    for (int j = 1; j <= 26; ++j) Put32(table, lowerBound(std::string{letter, static_cast<char>('a' + j - 1)}));
    // Closes the row with the end of the letter's range: for 'a' this is the first key not below
    // "b", for 'z' the first not below "{".
    Put32(table, lowerBound(std::string(1, static_cast<char>(letter + 1))));
  }
  return table;
}

}  // namespace

std::string FoldedForm(const std::string& shown) {
  std::string folded = shown;
  FoldText(folded.data(), static_cast<int>(folded.size()));
  return folded;
}

bool MakeRhymeRecord(const RhymeWord& word, unsigned char (&record)[kRhymeRecordLength]) {
  // The size check keeps the copies below within their fields; folding works in place, so the
  // folded form has the same length.
  if (word.shown.empty() || word.shown.size() > static_cast<size_t>(kRhymeField) || word.numot.size() != 5) return false;
  std::memset(record, 0, sizeof record);
  char shown[kRhymeField] = {}, folded[kRhymeField] = {};
  const std::string f = FoldedForm(word.shown);
  std::memcpy(shown, word.shown.data(), word.shown.size());
  std::memcpy(folded, f.data(), f.size());
  if (!ConvertToOemText(shown, kRhymeField) || !ConvertToOemText(folded, kRhymeField)) return false;
  Descramble(shown, kRhymeField);
  Descramble(folded, kRhymeField);
  std::memcpy(record, shown, kRhymeField);
  std::memcpy(record + kRhymeFoldedAt, folded, kRhymeField);
  std::memcpy(record + kRhymeNumotAt, word.numot.data(), 5);
  return true;
}

Status WriteRhymeFiles(const std::string& folder, const std::vector<RhymeWord>& words) {
  std::array<std::string, kRhymeFiles> wordFiles;
  std::vector<Placed> placed;
  for (const RhymeWord& word : words) {
    unsigned char record[kRhymeRecordLength];
    if (!MakeRhymeRecord(word, record)) continue;
    const int length = static_cast<int>(word.shown.size());
    std::string& file = wordFiles[static_cast<size_t>(length - 1)];
    // The offset is taken before the append, so it points at this record's start: the third
    // 5-letter word gets 2 * 57 = 114 in wordFiles[4].
    placed.push_back({FoldedForm(word.shown), static_cast<std::uint32_t>(file.size()), length});
    file.append(reinterpret_cast<const char*>(record), kRhymeRecordLength);
  }
  std::array<std::string, kRhymeFiles> indexes, tables;
  for (int nn = 0; nn < kRhymeFiles; ++nn) {
    std::vector<const Placed*> entries;
    for (const Placed& p : placed) {
      if (p.length > nn) entries.push_back(&p);
    }
    // Compares from letter nn on: at nn = 2, "maison" sorts as "ison". Words with equal endings
    // keep their input order.
    std::stable_sort(entries.begin(), entries.end(), [nn](const Placed* a, const Placed* b) {
      return a->folded.compare(static_cast<size_t>(nn), std::string::npos, b->folded, static_cast<size_t>(nn)) < 0;
    });
    std::vector<std::string> keys;
    for (const Placed* p : entries) {
      Put32(indexes[size_t(nn)], p->offset);
      indexes[size_t(nn)] += static_cast<char>(p->length);
      keys.push_back(p->folded.substr(static_cast<size_t>(nn)));
    }
    tables[size_t(nn)] = LetterTableOf(keys);
  }
  std::array<std::string_view, kRhymeChecksummedFiles> files;
  for (const auto& [kind, group] : {std::pair<char, const std::array<std::string, kRhymeFiles>*>{'M', &wordFiles},
                                    {'I', &indexes},
                                    {'L', &tables}}) {
    for (int nn = 0; nn < kRhymeFiles; ++nn) {
      const std::string& bytes = (*group)[size_t(nn)];
      // Only a view is kept, so the buffers must stay unchanged until the checksums are encoded.
      files[size_t(RhymeFileSlot(kind, nn))] = bytes;
      char name[16];
      std::snprintf(name, sizeof name, "/RM.%c%02d", kind, nn);
      if (Status s = WriteWholeFile(folder + name, bytes); !s.ok()) return s;
    }
  }
  // Last, from the bytes just written: a folder cut short has no checksums.
  if (Status s = WriteWholeFile(folder + "/RM.CRC", EncodeRhymeChecksums(files)); !s.ok()) return s;
  return Status::Ok();
}

}  // namespace wl
