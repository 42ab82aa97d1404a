// Searches by meaning: the meaning index "DEF\DEF_SENS.IND" (format in
// search/MEANING.md), the reverse dictionary (the entries whose synonyms or
// translations hold the words given) and English to French. Text is
// Windows-1252.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "index/index.h"
#include "platform/status.h"
#include "search/anagram.h"
#include "search/wordfilter.h"

namespace wl {

class DataFolder;
class DefinitionStore;

constexpr int kMeaningKeyLength = 37;
constexpr int kMeaningPhraseLength = 30;
constexpr char kSynonymTie = 'S', kEnglishTie = 'A';
// Added to the rank of a key that is one word of a phrase of several words.
constexpr int kWordOfPhraseRank = 128;

using MeaningKey = std::array<unsigned char, kMeaningKeyLength>;

// The folded form under which a phrase is filed and looked up: small letters
// without accents, blanks around it dropped, runs of blanks as one, and for
// an English phrase (kind kEnglishTie) without a leading "to ".
std::string MeaningPhrase(char kind, std::string_view phrase);

// The keys of a tie between phrase (as written in the entry) and the entry
// numot at rank: the whole phrase, and each of its words at rank +
// kWordOfPhraseRank when it has several. A phrase longer than the field is
// filed by its words only.
std::vector<MeaningKey> MeaningKeys(char kind, std::string_view phrase, int rank, std::string_view numot);

// The phrases of a paragraph's text after its label ("Synonymes : a, b"
// gives a and b), split at commas and trimmed.
std::vector<std::string> ParagraphPhrases(std::string_view text);

// One tie found: the entry and how close (smaller is closer).
struct MeaningTie {
  std::string numot;
  int rank;
};

// The meaning index, opened from the installed folder. One caller at a time.
class MeaningIndex {
 public:
  MeaningIndex() = default;
  MeaningIndex(const MeaningIndex&) = delete;
  MeaningIndex& operator=(const MeaningIndex&) = delete;
  ~MeaningIndex() { Close(); }

  // Code 1: the path was not built or the index is missing or damaged
  // ("Recherche par le sens impossible : ..."; run the setup program again).
  Status Open(DataFolder& folder);
  void Close();
  bool IsOpen() const { return open_; }

  // The entries that kind of phrase ties, closest first.
  std::vector<MeaningTie> Ties(char kind, std::string_view phrase);

  // The failure of the last lookup (a damaged part of the file), or ok.
  Status Failure() const { return failure_; }

 private:
  IdxIndexHandle index_{};
  bool open_ = false;
  Status failure_;
};

// What the searches by meaning read.
struct MeaningSources {
  AnagramIndex& anagrams;
  DefinitionStore& definitions;
  MeaningIndex& meanings;
};

// Restrictions of a search by meaning on the words it gives.
struct MeaningRequest {
  std::vector<std::string> clues;  // French words, or English ones, Windows-1252
  std::string pattern;             // a crossword pattern ("?" one letter, "*" one or more), or empty
  int length = 0;                  // 0 for any length
  WordFilter filter;
};

// The entries whose synonyms (or translations) hold the clues, each given by
// its lemma and Numot: those tied to more clues first, then those more
// closely tied (sum over the clues of 2 x the closest rank, plus 1 when the
// entries of the clue do not list the word back), then in caption order. A
// clue stands for itself and for the lemmas of its meanings (chevaux for
// cheval); an entry of a clue itself is never given. Several clues also
// stand together as one phrase: an entry listing it whole ties each clue at
// its rank. An entry found by some clue also ties another clue whose
// entries' English translations it shares, after every direct tie (rank +
// 2 x kWordOfPhraseRank): poney, "small horse", ties petit, "small". Words
// that the pattern, length or filter refuse are left out. Failures of the
// files are kept in failure.
std::vector<WordMeaning> SearchByMeaning(MeaningSources& sources, const MeaningRequest& request, Status& failure);

// The French entries whose translations hold english (a word or phrase), in
// order of the place of english among their translations (those confirmed
// both ways come first in each entry), then in caption order.
std::vector<WordMeaning> SearchEnglish(MeaningSources& sources, std::string_view english, const WordFilter& filter,
                                       Status& failure);

}  // namespace wl
