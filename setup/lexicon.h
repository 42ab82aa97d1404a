// The lexical sources of the setup program: the word list, the morphology
// that hunspell gives for each word, the thesaurus and the French-English
// dictionary; and the meanings (a lemma with its category) built from them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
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
// that code page 850 can hold, in the list's order without repeats. The
// ligature œ, which code page 850 lacks, is spelt oe (Œ as OE), as French
// allows; the word is then analysed under its ligature spelling.
Status ReadWordList(const std::string& path, std::vector<SourceWord>& words, WordListStats& stats);

// One reading of a word by hunspell: its lemma and its tags.
struct Analysis {
  std::string lemma;               // UTF-8 ("st:")
  std::string category;            // the first "po:" value ("nom", "adj", "v1__t___zz", ...)
  std::vector<std::string> tags;   // the other "po:" and the "is:" values
};

// Whether an analysis's tags hold tag ("adj", "ppas", ...).
bool HasTag(const std::vector<std::string>& tags, const char* tag);

using ProgressFn = std::function<void(size_t done, size_t total)>;

// Analyses every word with hunspell (affix and dictionary files), on threads
// threads; analyses[i] holds the readings of words[i]. A word with "oe" or
// "ae" that hunspell does not know is tried again with the ligature (coeur as
// cœur); lemmas are given back in the oe/ae spelling.
Status AnalyseWords(const std::string& aff, const std::string& dic, const std::vector<SourceWord>& words,
                    unsigned threads, const ProgressFn& progress, std::vector<std::vector<Analysis>>& analyses);

// The words of lemmas (small letters, UTF-8) whose spelling with a capital
// hunspell reads as a proper noun (césar: César; saxe: la Saxe; pékin:
// Pékin): near-proper nouns, which no game proposes. Analyses on threads
// threads.
Status ProperNounTwins(const std::string& aff, const std::string& dic, const std::vector<std::string>& lemmas,
                       unsigned threads, std::set<std::string>& twins);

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
  std::string gender;        // "masc", "fem" or "" from "<n, masc>"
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
  std::string gender;     // "mas", "fem", "epi" or "" (nouns: the gender of the lemma's own form)
  int verbGroup = 0;      // 1 to 3 for verbs; 0 for the auxiliaries avoir and être
  bool alsoNoun = false;  // an adjective that is a noun too (heureux, rouge)
  std::string detail;     // grammatical words: their finer kind ("prep", "det", "cjco"...)
  std::string gloss;      // homographs of two genders: what this one is ("ouvrage imprimé")
  bool splitGender = false;  // one of the two nouns of such a homograph
  bool listed = false;       // the lemma is itself a word of the list
  // How often the meaning occurs in the running text counted (see
  // BuildLexicon): occurrences, a form read several ways shared among them.
  double frequency = 0;
  std::vector<std::pair<size_t, std::vector<std::string>>> forms;  // word index, its tags
};

struct Lexicon {
  std::vector<Meaning> meanings;               // sorted; Numot = position + 1
  std::vector<std::vector<int>> wordMeanings;  // for each word, its meanings in reading order
  size_t analysedWords = 0;
};

// A noun that is two words of different gender written alike (le livre, la
// livre).
struct TwoGenderNoun {
  std::string masculine, feminine;  // what each one is (either may be empty)
  bool handWritten = false;         // from the project's list: split whatever hunspell says
  bool feminineFirst = false;       // the feminine one is the one a reader expects first
};
using TwoGenderNouns = std::map<std::string, TwoGenderNoun>;

// The nouns that the translations list once masculine and once feminine,
// with the hand-written list (lines "lemma|masculine gloss|feminine gloss",
// and a fourth field "f" when the feminine noun is the more common).
TwoGenderNouns FindTwoGenderNouns(const Translations& translations, std::string_view handWritten);

// Puts each English word of a two-gender noun of the hand-written list on
// the gender whose gloss it matches, where the French-English dictionary
// files it under the other (poêle: "frying pan" filed masculine, and the
// feminine gloss "ustensile de cuisine pour frire"). An English word matches
// a gloss when a French word it leads to shares its root with a word of the
// gloss (SharesRoot): the French words whose English uses one of its words
// (frying, fry: frire), and those that englishFrench (may be empty) gives
// for it. A word moves only when it matches the other gender's gloss and not
// its own; one spelt as the noun itself stays.
void PlaceTwoGenderTranslations(Translations& frenchEnglish, const TwoGenderNouns& nouns,
                                const Translations& englishFrench);

// The everyday meanings of the French-English dictionary: its lemmas with a
// part of speech ("n", "v", "adj", "adv"...) whose English, looked up in the
// English-French dictionary, gives the lemma back as its first French word
// (été, n: "summer" gives été; fait, adj: "ripe" gives mûr, not fait).
using EverydayMeanings = std::set<std::pair<std::string, std::string>>;
EverydayMeanings FindEverydayMeanings(const Translations& frenchEnglish, const Translations& englishFrench);

// The meanings of the words. A word hunspell does not know is read as a
// regular form of a verb of the 1st or 2nd group when the list holds the
// infinitive and hunspell knows it (vulnèrerais, rassortissent), or, for a
// verb in "er" that hunspell does not know, when the list holds at least five
// of its regular forms (bichoter, bichotâmes...). A reading both noun and adjective makes one
// adjective meaning that is a noun too; a noun of twoGender makes two
// meanings, a masculine and a feminine noun: a hand-written one always (an
// adjective-noun such as "critique" then stays an adjective beside them),
// one found in the translations when hunspell gives its forms both genders.
//
// counts (the occurrences of each word in running text, or null) measure
// how common each meaning is: a form that reads as one meaning only counts
// for it whole; a form that reads several ways is shared among them in
// proportion to what their other forms show plus half an equal
// share of the form's own count (tenu goes mostly to tenir, whose other forms are
// common, not to the rare noun tenu; a few stray "pager" do not draw page
// to the verb), a meaning of one form only (an adverb, a grammatical word)
// adding the form's own count to its evidence. A word's meanings are listed (wordMeanings) most common first,
// the meaning of which the word is the lemma counted eight times (mais: the
// conjunction before the plural of mai); where counts do not separate two
// meanings by a factor of two, the verb comes before the adverb, the
// grammatical word, the adjective and the noun, and of two nouns of two
// genders the one the list puts first. Before counts, a meaning of
// everyday (see FindEverydayMeanings) of which the word is the lemma comes
// before the word's readings as a form of other lemmas (été: the summer
// before the participle of être; not fait, whose verb stays first); and of
// two meanings that counts do not separate, the everyday one comes first
// (porte: the noun before the adjective).
// Numots follow: the meaning a word
// shows first has a smaller number than the word's other meanings.
Lexicon BuildLexicon(const std::vector<SourceWord>& words, const std::vector<std::vector<Analysis>>& analyses,
                     const TwoGenderNouns& twoGender = {}, const std::vector<std::uint32_t>* counts = nullptr,
                     const EverydayMeanings& everyday = {});

// Hunspell calls nouns such as "chien" adjectives too, for a rare use: an
// adjective-noun that the translations know as a noun and never as an
// adjective becomes a noun (of the gender of its lemma's own form).
void PreferNouns(Lexicon& lexicon, const Translations& translations);

}  // namespace wl
