// The definition entry of each meaning: a heading in blue (the lemma and its
// category), its forms, its synonyms by sense and its English translations.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "setup/lexicon.h"
#include "writers/defstore.h"

namespace wl {

struct ComposeStats {
  size_t withSynonyms = 0, withTranslations = 0;
  size_t headwordOnly = 0;  // entries that say nothing but the word
  // For each entry: whether it says something of its meaning beyond the word
  // itself (a category, synonyms or translations).
  std::vector<bool> defines;
};

// The synonyms of a meaning, by sense, from a thesaurus that lists a word's
// synonyms of every sense and category together: only words the dictionary
// knows in the meaning's category are kept (no phrase in brackets, no
// repeat); those whose own entry lists the word back are preferred; senses
// are the groups of synonyms that list one another. With translations, the
// senses whose synonyms share an English word with the meaning come first
// (jour: journée, by "day", before the window sense); then the largest.
class SynonymFinder {
 public:
  SynonymFinder(const Lexicon& lexicon, const Thesaurus& thesaurus, const Translations* translations = nullptr);
  // At most 4 senses of at most 10 synonyms, UTF-8.
  std::vector<std::vector<std::string>> Senses(const Meaning& m) const;
  // Whether either word's entry lists the other.
  bool Related(const std::string& a, const std::string& b) const { return Lists(a, b) || Lists(b, a); }

 private:
  std::vector<std::string> Candidates(const Meaning& m) const;
  bool Lists(const std::string& word, const std::string& other) const;
  // How many synonyms of a sense share an English word with the lemma.
  size_t SharedEnglish(const std::string& lemma, const std::vector<std::string>& sense) const;
  const Thesaurus& thesaurus_;
  std::map<std::string, std::set<std::string>> classes_;  // lemma -> its classes
  std::map<std::string, std::set<std::string>> listed_;   // headword -> every synonym it lists
  std::map<std::string, std::set<std::string>> english_;  // headword -> its English words, small letters
};

// Entry k of the result is the meaning k of the lexicon, numbered k + 1.
std::vector<DefinitionEntry> ComposeDefinitions(const Lexicon& lexicon, const std::vector<SourceWord>& words,
                                                const Thesaurus& thesaurus, const Translations& translations,
                                                ComposeStats& stats);

}  // namespace wl
