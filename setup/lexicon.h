// The lexical sources of the setup program: the word list, the morphology
// that hunspell gives for each word, the thesaurus and the French-English
// dictionary; and the meanings (a lemma with its category) built from them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/status.h"

namespace wl {

struct SourceWord {
  std::string utf8;
  std::string text;  // Windows-1252, as the data files hold it (code page 850 on disk)
};

struct WordListStats {
  size_t read = 0, kept = 0, tooLong = 0, notInCodePage = 0, duplicates = 0;
};

// The words of a UTF-8 list, one a line, that have at most 25 characters and
// that code page 850 can hold, in the list's order without repeats.
Status ReadWordList(const std::string& path, std::vector<SourceWord>& words, WordListStats& stats);

// One reading of a word by hunspell: its lemma and its tags.
struct Analysis {
  std::string lemma;               // UTF-8 ("st:")
  std::string category;            // the first "po:" value ("nom", "adj", "v1__t___zz", ...)
  std::vector<std::string> tags;   // the other "po:" and the "is:" values
};

using ProgressFn = std::function<void(size_t done, size_t total)>;

// Analyses every word with hunspell (affix and dictionary files), on threads
// threads; analyses[i] holds the readings of words[i].
Status AnalyseWords(const std::string& aff, const std::string& dic, const std::vector<SourceWord>& words,
                    unsigned threads, const ProgressFn& progress, std::vector<std::vector<Analysis>>& analyses);

// A thesaurus sense: its part of speech as the thesaurus writes it, and synonyms.
struct Sense {
  std::string partOfSpeech;
  std::vector<std::string> synonyms;  // UTF-8
};
using Thesaurus = std::map<std::string, std::vector<Sense>>;
// The thesaurus data file (".dat", UTF-8: "word|n" then n lines "(pos)|syn|syn").
Status ReadThesaurus(const std::string& path, Thesaurus& thesaurus);

struct Translation {
  std::string partOfSpeech;  // "n", "v", "adj", ... from "<n, masc>"
  std::string text;          // the English words, UTF-8
};
using Translations = std::map<std::string, std::vector<Translation>>;
// A dictd dictionary: its ".index" (headword, base-64 offset and length) and
// its ".dict" or ".dict.dz" (gzip) file.
Status ReadTranslations(const std::string& indexPath, const std::string& dictPath, Translations& translations);

// A meaning: a lemma with its category class, which gets one definition
// entry. Words are the forms of the list that read as this meaning.
struct Meaning {
  std::string lemma;      // UTF-8
  std::string cls;        // "nom", "adj", "verbe", "adv", ... ; "" when hunspell knows nothing
  std::string gender;     // "mas", "fem", "epi" or ""
  int verbGroup = 0;      // 1 to 3 for verbs
  std::vector<std::pair<size_t, std::vector<std::string>>> forms;  // word index, its tags
};

struct Lexicon {
  std::vector<Meaning> meanings;               // sorted; Numot = position + 1
  std::vector<std::vector<int>> wordMeanings;  // for each word, its meanings in reading order
  size_t analysedWords = 0;
};

Lexicon BuildLexicon(const std::vector<SourceWord>& words, const std::vector<std::vector<Analysis>>& analyses);

}  // namespace wl
