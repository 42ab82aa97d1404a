// The definition entry of each meaning: a heading in blue (the lemma and its
// category), its forms, its synonyms by sense and its English translations.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "setup/content.h"
#include "writers/defstore.h"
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

// The English of French words checked both ways: a French-English
// dictionary read against an English-French one. An English phrase is
// compared in small letters, without the "to " of a verb.
class EnglishChecker {
 public:
  // englishFrench may be empty: nothing is then confirmed.
  EnglishChecker(const Translations& frenchEnglish, const Translations& englishFrench);
  // Whether the English-French dictionary gives french back for english.
  bool Confirmed(const std::string& french, const std::string& english) const;
  // Whether english is a headword of the English-French dictionary (a
  // common English word).
  bool Headword(const std::string& english) const { return headwords_.count(Key(english)) > 0; }
  // How many articles of the French-English dictionary use english.
  int Use(const std::string& english) const;
  // Whether english is a misspelling: seven letters or more, and another
  // English word of either dictionary is the same with one more letter
  // ("genuinly", beside "genuinely"). Never shown.
  bool Misspelt(const std::string& english) const;
  // Whether english may be shown: not misspelt, and a headword, a phrase confirmed for
  // french, or one that more than one article uses (a phrase met once
  // only is often misspelt: "genuinly"); any, without a reverse dictionary.
  bool Fair(const std::string& french, const std::string& english) const;
  // The phrases of translation texts ("to go, to ride; fare"), as written,
  // without repeats nor unfair ones (unless none is fair), in the order
  // shown: those confirmed for french first, the English word whose article
  // gives french earliest first; then headwords; then the shortest (common
  // English words are short); then the most used; ties as written.
  std::vector<std::string> Ordered(const std::string& french, const std::vector<std::string>& texts) const;
  // The phrases of a text as written, trimmed.
  static std::vector<std::string> Phrases(const std::string& text);
  // The comparison key of a phrase.
  static std::string Key(const std::string& english);

 private:
  // Where the English-French dictionary gives french for english: its
  // place among the French words of english's article, or -1.
  int Place(const std::string& french, const std::string& english) const;

  std::map<std::string, std::map<std::string, int>> givesBack_;  // English key -> French words, their place
  std::set<std::string> headwords_, misspelt_;
  std::map<std::string, int> use_;
};

// The synonyms of a meaning, by sense, from a thesaurus that lists a word's
// synonyms of every sense and category together: only words the dictionary
// knows in the meaning's category are kept (no phrase in brackets, no
// repeat, no word of the blocklist, no run of alphabetical neighbours);
// of them only those whose own entry lists the word back or that share an
// English translation with it; senses
// are the groups of synonyms that list one another. With translations, the
// senses whose synonyms share an English word with the meaning come first
// (jour: journée, by "day", before the window sense); then the largest.
class SynonymFinder {
 public:
  SynonymFinder(const Lexicon& lexicon, const Thesaurus& thesaurus, const Translations* translations = nullptr);
  // At most 4 senses of at most 10 synonyms, UTF-8.
  std::vector<std::vector<std::string>> Senses(const Meaning& m) const;
  // Whether either word's entry lists the other, or the two share an
  // English translation (either may then be shown as the other's synonym).
  bool Related(const std::string& a, const std::string& b) const {
    return Lists(a, b) || Lists(b, a) || SharesTranslation(a, b);
  }
  // Whether the two words share an English translation.
  bool SharesTranslation(const std::string& a, const std::string& b) const;
  // Whether the French-English dictionary translates word.
  bool Translated(const std::string& word) const {
    auto it = english_.find(word);
    return it != english_.end() && !it->second.empty();
  }

 private:
  std::vector<std::string> Candidates(const Meaning& m) const;
  bool Lists(const std::string& word, const std::string& other) const;
  // How many synonyms of a sense share an English word with the lemma.
  size_t SharedEnglish(const std::string& lemma, const std::vector<std::string>& sense) const;
  const Thesaurus& thesaurus_;
  Blocklist blocked_;
  std::map<std::string, std::set<std::string>> classes_;  // lemma -> its classes
  std::map<std::string, std::set<std::string>> listed_;   // headword -> every synonym it lists
  std::map<std::string, std::set<std::string>> english_;  // headword -> its English words, small letters
};

// Entry k of the result is the meaning k of the lexicon, numbered k + 1.
// The English line lists the translations in EnglishChecker's order, with
// englishFrench (may be empty) as the reverse dictionary.
std::vector<DefinitionEntry> ComposeDefinitions(const Lexicon& lexicon, const std::vector<SourceWord>& words,
                                                const Thesaurus& thesaurus, const Translations& translations,
                                                ComposeStats& stats, const Translations& englishFrench = {});

}  // namespace wl
