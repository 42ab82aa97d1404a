/*
 * Turns dictionary words into fixed-length index entries and writes them to an index file.
 * MakeAnagramEntry lays out the key, the encoded word and the Numot; WriteAnagramIndex creates the
 * index, adds each accepted entry and finishes it, stopping at the first library failure.
 */
#include "writers/anagramwriter.h"

#include <cstring>

#include "dict/indexbinding.h"
#include "dict/scrambler.h"
#include "dict/textnorm.h"
#include "search/anagram.h"

namespace wl {

bool MakeAnagramEntry(const DictionaryWord& word, unsigned char (&entry)[kAnagramEntryLength]) {
  // These checks bound the copies below: the word must fit its field and the Numot must fill its
  // own exactly.
  if (word.word.empty() || word.word.size() > static_cast<size_t>(kWordFieldLength) ||
      word.numot.size() != static_cast<size_t>(kNumotLength)) {
    return false;
  }
  std::memset(entry, 0, sizeof entry);
  std::string folded = word.word;
  const AnagramKey key = MakeAnagramKey(folded);
  char field[kWordFieldLength] = {};
  std::memcpy(field, word.word.data(), word.word.size());
  if (!ConvertToOemText(field, kWordFieldLength)) return false;
  // Applied to the whole field, after the conversion, so the zero padding behind a short word is
  // transformed as well.
  Descramble(field, kWordFieldLength);
  std::memcpy(entry, key.data(), key.size());
  std::memcpy(entry + kWordFieldOffset, field, kWordFieldLength);
  std::memcpy(entry + kNumotOffset, word.numot.data(), kNumotLength);
  return true;
}

Status WriteAnagramIndex(const std::string& path, const std::vector<DictionaryWord>& words, int* skipped) {
  const IndexLibrary& lib = Idx();
  IdxIndexWriter writer{};
  if (lib.IdxCreateIndex(path.c_str(), &writer, kAnagramEntryLength, 0) != 1) {
    return Status::Error(lib.IdxLastError());
  }
  int refused = 0;
  for (const DictionaryWord& word : words) {
    unsigned char entry[kAnagramEntryLength];
    if (!MakeAnagramEntry(word, entry)) {
      ++refused;
      continue;
    }
    IdxKeyEntry key{};
    std::memcpy(key.bytes + kIdxKeyOffset, entry, sizeof entry);
    if (lib.IdxAddKey(&writer, &key) != 1) {
      lib.IdxAbortIndex(&writer);
      return Status::Error(lib.IdxLastError());
    }
  }
  // Set before finishing, so the count is available even if that last step fails; skipped may be
  // null.
  if (skipped) *skipped = refused;
  if (lib.IdxFinishIndex(&writer) != 1) return Status::Error(lib.IdxLastError());
  return Status::Ok();
}

}  // namespace wl
