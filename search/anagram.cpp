#include "search/anagram.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <tuple>
#include <vector>

#include "dict/datafolder.h"
#include "dict/indexbinding.h"
#include "dict/scrambler.h"
#include "dict/settext.h"
#include "dict/textnorm.h"
#include "platform/cp1252.h"

namespace wl {
namespace {

constexpr int kKeyAt = kIdxKeyOffset;                       // bytes 10..23 of the exchange buffer
constexpr int kWordAt = kIdxKeyOffset + kWordFieldOffset;   // bytes 24..48
constexpr int kNumotAt = kIdxKeyOffset + kNumotOffset;      // bytes 50..54

void SetCount(AnagramKey& key, int letter, int count) {
  std::uint8_t& cell = key[1 + letter / 2];
  if (letter % 2 == 0) {
    cell = static_cast<std::uint8_t>((cell & 0xF0) | count);
  } else {
    cell = static_cast<std::uint8_t>((cell & 0x0F) | (count << 4));
  }
}

bool SameKey(const IdxKeyEntry& buffer, const AnagramKey& key) {
  return std::memcmp(buffer.bytes + kKeyAt, key.data(), key.size()) == 0;
}

// The word of the entry in buffer, descrambled and in Windows-1252.
std::string EntryWord(const IdxKeyEntry& buffer) {
  char field[kWordFieldLength + 1] = {};
  std::memcpy(field, buffer.bytes + kWordAt, kWordFieldLength);
  Descramble(field, kWordFieldLength);
  ConvertOemText(field, kWordFieldLength);
  return std::string(field);  // up to the first zero byte
}

struct LetterGroup {
  std::int16_t letter;
  std::int16_t count;
  std::int16_t rest;  // letters of the set in the groups after this one
};

struct PendingChoice {
  AnagramKey key;
  std::int16_t group;
  std::int16_t count;
  std::int16_t placed;
};

}  // namespace

AnagramKey MakeAnagramKey(std::string& word) {
  AnagramKey key{};
  key[0] = static_cast<std::uint8_t>(word.size());
  FoldText(word.data(), static_cast<int>(word.size()));
  int counts[26] = {};
  for (char c : word) {
    if (c >= 'a' && c <= 'z') ++counts[c - 'a'];
  }
  for (int i = 0; i < 26; ++i) SetCount(key, i, counts[i] < kMaxLetterCount ? counts[i] : kMaxLetterCount);
  return key;
}

Status AnagramIndex::Open(DataFolder& folder) {
  Close();
  std::string path;
  if (Status built = folder.MakePath(path, "VUVERURE\\VUVERURE.IND"); !built.ok()) return Status::Error(built.message(), 1);
  if (Idx().IdxOpenIndex(path.c_str(), &index_, kAnagramEntryLength, 0) == 1) {
    open_ = true;
    return Status::Ok();
  }
  std::fprintf(stderr, "%s\n", Idx().IdxLastError());  // the reason, for whoever reads the log
  return Status::Error("Problème de chargement du fichier anagramme.", 2);
}

void AnagramIndex::Close() {
  if (open_ && Idx().bound()) Idx().IdxCloseIndex(&index_);
  open_ = false;
}
// Passes a seek or next result through, keeping the message of a failure
// other than "no (further) entry" for AnagramIndexFailure.
int AnagramIndex::Noted(int result) {
  if (result != 1 && result != -2 && failure_.ok()) failure_ = Status::Error(Idx().IdxLastError());
  return result;
}

// Seeks the first entry whose key is not below the first `bytes` bytes of key
// followed by zeros; -2 when there is none.
int AnagramIndex::SeekFirst(IdxKeyEntry& buffer, const AnagramKey& key, size_t bytes) {
  std::memset(buffer.bytes, 0, sizeof buffer.bytes);
  std::memcpy(buffer.bytes + kKeyAt, key.data(), bytes);
  return Noted(Idx().IdxSeekKey(&index_, &buffer));
}

int AnagramIndex::SeekNext(IdxKeyEntry& buffer) { return Noted(Idx().IdxNextKey(&index_, &buffer)); }

// Hands every word of a complete key to the sink; false when it said stop or
// the index failed.
bool AnagramIndex::LookUpKey(const AnagramKey& key, const WordSink& sink) {
  IdxKeyEntry buffer;
  int result = SeekFirst(buffer, key);
  while (result == 1 && SameKey(buffer, key)) {
    const std::string numot(reinterpret_cast<const char*>(buffer.bytes + kNumotAt), kNumotLength);
    if (sink(EntryWord(buffer), numot) == SearchAnswer::Stop) return false;
    std::memset(buffer.bytes + kWordAt, 0, kIdxKeyOffset + kAnagramEntryLength - kWordAt);
    result = SeekNext(buffer);
  }
  return failure_.ok();
}

// Whether the index holds a key beginning with the first fixedBytes bytes of
// key: one seek to the lowest key that begins so.
bool AnagramIndex::IndexHasKeyBeginning(const AnagramKey& key, int fixedBytes) {
  IdxKeyEntry buffer;
  const size_t n = static_cast<size_t>(fixedBytes);
  return SeekFirst(buffer, key, n) == 1 && std::memcmp(buffer.bytes + kKeyAt, key.data(), n) == 0;
}

// Walks the entries of the word's key and hands each whose folded word
// equals the folded word to take, those written as typed first, until take
// answers false.
void AnagramIndex::ForEachMeaning(std::string_view typed, const std::function<bool(WordMeaning meaning)>& take) {
  std::string word = TypedForm(typed);
  std::string lowered = word;
  LowerCaseLatin1(lowered.data());
  const AnagramKey key = MakeAnagramKey(word);
  std::vector<WordMeaning> exact, others;
  failure_ = Status::Ok();
  IdxKeyEntry buffer;
  int result = SeekFirst(buffer, key);
  while (result == 1 && SameKey(buffer, key)) {
    const std::string shown = EntryWord(buffer);
    std::string folded = shown;
    FoldText(folded.data(), static_cast<int>(folded.size()));
    if (EqualsNoCase1252(folded, word)) {
      std::string shownLower = shown;
      LowerCaseLatin1(shownLower.data());
      (shownLower == lowered ? exact : others)
          .push_back({shown, std::string(reinterpret_cast<const char*>(buffer.bytes + kNumotAt), kNumotLength)});
    }
    result = SeekNext(buffer);
  }
  for (auto* group : {&exact, &others}) {
    for (WordMeaning& meaning : *group) {
      if (!take(std::move(meaning))) return;
    }
  }
}


std::string TypedForm(std::string_view typed) {
  typed = TrimBlanks(typed);
  std::string out;
  for (char c : typed) {
    switch (static_cast<unsigned char>(c)) {
      case 0x9C: out += "oe"; break;  // œ
      case 0x8C: out += "OE"; break;  // Œ
      case 0xE6: out += "ae"; break;  // æ
      case 0xC6: out += "AE"; break;  // Æ
      case 0x91:
      case 0x92: out += '\''; break;  // ‘ ’
      default: out += c;
    }
  }
  return out;
}

int AnagramIndex::FindWordNumot(std::string word, std::string& numot) {
  bool found = false;
  ForEachMeaning(word, [&](WordMeaning first) {
    numot = std::move(first.numot);
    found = true;
    return false;
  });
  return found ? 0 : 1;
}

std::vector<WordMeaning> AnagramIndex::WordMeanings(std::string word) {
  std::vector<WordMeaning> meanings;
  ForEachMeaning(word, [&](WordMeaning meaning) {
    meanings.push_back(std::move(meaning));
    return true;
  });
  return meanings;
}

void EnumerateLetterChoices(std::string_view letters, int length,
                            const std::function<bool(const AnagramKey& key)>& visit,
                            const KeyPrefixTest& mayBegin) {
  // Steps 1-2: count the letters and build the groups, in alphabetical order.
  int counts[26] = {};
  for (char c : letters) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c >= 'a' && c <= 'z' && counts[c - 'a'] < kMaxLetterCount) ++counts[c - 'a'];
  }
  LetterGroup groups[27] = {};
  int groupCount = 0;
  for (int i = 0; i < 26; ++i) {
    if (counts[i] > 0) groups[groupCount++] = {static_cast<std::int16_t>(i), static_cast<std::int16_t>(counts[i]), 0};
  }
  for (int g = groupCount - 2; g >= 0; --g) {
    groups[g].rest = static_cast<std::int16_t>(groups[g + 1].rest + groups[g + 1].count);
  }
  const int T = length;
  if (T < 1 || T > kWordFieldLength || groupCount == 0) return;

  // Steps 4-6: a depth-first walk over the choices, with a fixed stack.
  constexpr int kStackSize = 200;
  PendingChoice stack[kStackSize];
  int depth = 0;
  auto push = [&](const AnagramKey& key, int group, int count, int placed) {
    if (depth == kStackSize) return false;
    if (T - placed < count) count = T - placed;
    stack[depth++] = {key, static_cast<std::int16_t>(group), static_cast<std::int16_t>(count),
                      static_cast<std::int16_t>(placed)};
    return true;
  };
  AnagramKey start{};
  start[0] = static_cast<std::uint8_t>(T);
  if (!push(start, 0, groups[0].count, 0)) return;
  while (depth > 0) {
    PendingChoice c = stack[--depth];
    const LetterGroup& group = groups[c.group];
    if (c.count > 0) {
      if (c.placed + (c.count - 1) + group.rest >= T && !push(c.key, c.group, c.count - 1, c.placed)) return;
      SetCount(c.key, group.letter, c.count);
      c.placed = static_cast<std::int16_t>(c.placed + c.count);
    }
    if (c.placed == T) {
      if (!visit(c.key)) return;
      continue;
    }
    const LetterGroup& next = groups[c.group + 1];  // beyond the last group: count and rest 0
    if (c.group + 1 < groupCount && c.placed + next.count + next.rest >= T &&
        (!mayBegin || mayBegin(c.key, 1 + next.letter / 2)) && !push(c.key, c.group + 1, next.count, c.placed)) {
      return;
    }
  }
}

void AnagramIndex::SearchWordsFromLetters(std::string_view letters, int length, const WordSink& sink) {
  // A choice is extended only while some key of the index begins with the
  // letters it has fixed, so that the walk follows the keys that exist rather
  // than every choice that could.
  failure_ = Status::Ok();
  EnumerateLetterChoices(
      letters, length, [&](const AnagramKey& key) { return LookUpKey(key, sink); },
      [this](const AnagramKey& key, int fixedBytes) { return failure_.ok() && IndexHasKeyBeginning(key, fixedBytes); });
}


}  // namespace wl
