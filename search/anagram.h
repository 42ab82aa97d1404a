// The anagram dictionary "VUVERURE\VUVERURE.IND" and the word engine: is a
// word in the dictionary, what is the reference of its definition, which
// words of length L a set of letters makes.
//
// Every word is filed under its AnagramKey (its length and how often each
// letter a-z occurs, after folding), so that a set of letters is searched by
// generating keys rather than by scanning words. Text is Windows-1252.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "index/index.h"
#include "platform/status.h"

namespace wl {

// Byte 0: the number of characters; byte 1 + i/2: the count of letter i
// (a = 0), even letters in bits 0-3, odd letters in bits 4-7.
using AnagramKey = std::array<std::uint8_t, 14>;

// The 45 bytes the index holds per word: key, scrambled word field (code page
// 850, zero-padded), one unused byte, Numot (5 characters).
constexpr int kAnagramEntryLength = 45;
constexpr int kWordFieldOffset = 14;
constexpr int kWordFieldLength = 25;
constexpr int kNumotOffset = 40;
constexpr int kNumotLength = 5;

// Counts above 15 cannot be written in a half byte: a letter met more often
// counts as 15 (no French word holds a letter sixteen times).
constexpr int kMaxLetterCount = 15;

// Folds word in place (FoldText) and returns its key.
AnagramKey MakeAnagramKey(std::string& word);

// What a player typed or pasted, made ready to look up: blanks around it
// dropped, the ligatures spelt out (œ as oe, æ as ae, their capitals as OE,
// AE) as the dictionary holds them, typographic apostrophes as '.
std::string TypedForm(std::string_view typed);

// The answer of a search's receiver: go on, or end the whole search now.
enum class SearchAnswer { Continue, Stop };
// Receives each word found (Windows-1252, as the dictionary writes it) with
// its Numot.
using WordSink = std::function<SearchAnswer(std::string_view word, std::string_view numot)>;

// Answers whether some complete key may begin with the first fixedBytes bytes
// of key (the rest of key is zero): false lets a walk skip every choice that
// begins that way.
using KeyPrefixTest = std::function<bool(const AnagramKey& key, int fixedBytes)>;

// Calls visit with each distinct choice of length letters out of letters
// (a complete key), in alphabetical order of the choice, until visit answers
// false. With mayBegin, a partial choice is extended only while mayBegin
// accepts the bytes it has fixed (the length and every letter below the next
// letter of the set); the choices visited keep their order. The working data
// is fixed: 26 letter groups and a 200-entry stack.
void EnumerateLetterChoices(std::string_view letters, int length,
                            const std::function<bool(const AnagramKey& key)>& visit,
                            const KeyPrefixTest& mayBegin = {});

// One meaning of a word: the word as the dictionary writes it (Windows-1252)
// and its Numot.
struct WordMeaning {
  std::string word;   // Windows-1252
  std::string numot;
};

class DataFolder;

// The anagram dictionary, opened from the installed folder. Lookups and
// searches move the index's cursor: one object serves one caller at a time.
class AnagramIndex {
 public:
  AnagramIndex() = default;
  AnagramIndex(const AnagramIndex&) = delete;
  AnagramIndex& operator=(const AnagramIndex&) = delete;
  ~AnagramIndex() { Close(); }

  // Codes: 1 the path was not built; 2 the library refused the file
  // ("Problème de chargement du fichier anagramme."; the library's reason
  // goes to standard error).
  Status Open(DataFolder& folder);
  // Harmless when closed.
  void Close();

  // 0 and numot filled when the word is in the dictionary, else 1. The word is
  // read as TypedForm does and compared without case; a word written exactly as
  // typed (accents included) wins, then those that differ only by their accents
  // (mur finds mur before mûr, mûr finds mûr).
  int FindWordNumot(std::string word, std::string& numot);

  // Every entry whose word folds like word (niche, niché...), one per meaning:
  // those written exactly as typed first (case aside), then the others, each
  // group in index order; the word as the dictionary writes it and its Numot.
  std::vector<WordMeaning> WordMeanings(std::string word);

  // The words of length L that the letters make (letters a-z, at most 26; case
  // is ignored; others are not counted). Each distinct choice of L letters is
  // looked up once, in alphabetical order of the choice; words of one key in
  // the order the index holds them. A Stop ends the search.
  void SearchWordsFromLetters(std::string_view letters, int length, const WordSink& sink);

  // The failure met by the last lookup or search, when the index refused to
  // read a damaged part of its file; ok otherwise. A lookup or search that meets
  // one ends there, and its answer (not found, words missing) is not to be
  // trusted.
  Status Failure() const { return failure_; }

 private:
  int Noted(int result);
  // Seeks the first entry whose key is not below the first `bytes` bytes of
  // key followed by zeros; -2 when there is none.
  int SeekFirst(IdxKeyEntry& buffer, const AnagramKey& key, size_t bytes = std::tuple_size_v<AnagramKey>);
  int SeekNext(IdxKeyEntry& buffer);
  bool LookUpKey(const AnagramKey& key, const WordSink& sink);
  bool IndexHasKeyBeginning(const AnagramKey& key, int fixedBytes);
  void ForEachMeaning(std::string_view typed, const std::function<bool(WordMeaning meaning)>& take);

  IdxIndexHandle index_{};
  bool open_ = false;
  Status failure_;  // of the current lookup or search
};

}  // namespace wl
