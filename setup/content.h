// The content of the numbered data sets: quiz questions, VixoMots words and
// quotations, from the hand-written files of setup/content and from the
// lexical sources; and the help file.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "setup/lexicon.h"
#include "writers/numberedsets.h"

namespace wl {

// The files of setup/content, compiled into the program.
std::string_view QuizContent();
std::string_view QuotesContent();
std::string_view HelpContent();
// Nouns of two genders written alike: "lemma|masculine gloss|feminine gloss".
std::string_view HomographContent();
// Words no game proposes (vulgar words, insults, slurs), one a line, folded
// to lower case without accents.
std::string_view BlockedContent();
// Corrections of the vocabulary files' hints: "word|hint", or "word|" to leave
// the word out.
std::string_view HintContent();

// The words no game proposes (BlockedContent), compared without case or accents.
class Blocklist {
 public:
  explicit Blocklist(std::string_view content);
  bool Blocks(const std::string& utf8) const;

 private:
  std::set<std::string> words_;  // folded
};

// A French vocabulary file's words with their hints ("kvtml" files of folder,
// in name order); a folder or file that cannot be read gives nothing.
std::vector<std::pair<std::string, std::string>> ReadVocabulary(const std::string& folder);

// How common a lemma is, from what the sources say of it: how many thesaurus
// entries list it as a synonym, whether the French-English dictionary
// translates it, whether a vocabulary file teaches it.
class WordCommonness {
 public:
  WordCommonness(const Thesaurus& thesaurus, const Translations& translations,
                 const std::vector<std::pair<std::string, std::string>>& vocabulary);
  int Score(const std::string& lemma) const;
  // Common enough for a game: taught, or translated and listed by a few entries.
  static constexpr int kCommon = 13;
  bool Common(const std::string& lemma) const { return Score(lemma) >= kCommon; }

 private:
  const Translations& translations_;
  std::map<std::string, int> listed_;  // word -> entries listing it
  std::set<std::string> taught_;
};

// Which lemmas a game may propose as words to find (grid words, VixoMots
// words): none of the blocklist, no English word (a headword of the
// English-French dictionary that the French-English one does not know:
// bath, quiet), no near-proper noun (césar, saxe), and only common ones:
// met at least kMinOccurrences times in the text counted
// (Meaning::frequency, all meanings of the lemma together) or taught by a
// vocabulary file.
class GameWordFilter {
 public:
  static constexpr double kMinOccurrences = 1;
  GameWordFilter(const Lexicon& lexicon, const Translations& frenchEnglish, const Translations& englishFrench,
                 std::set<std::string> nearProperNouns,
                 const std::vector<std::pair<std::string, std::string>>& vocabulary);
  bool Accepts(const std::string& lemma) const;
  // How often the lemma occurs in the running text, all its meanings together.
  double Occurrences(const std::string& lemma) const;

 private:
  const Translations& frenchEnglish_;
  const Translations& englishFrench_;
  std::set<std::string> nearProperNouns_, taught_;
  std::map<std::string, double> occurrences_;
  Blocklist blocked_;
};

// The hand-written questions, then at least `generated` questions made from
// the lexicon, the thesaurus and the translations; the right answer's place
// turns 1, 2, 3 from one question to the next. Deterministic. With a reverse
// dictionary (englishFrench), a question between French and English is
// asked only when the right answer is confirmed both ways and no other
// answer translates the word either way; the English answers are drawn from
// the confirmed translations of common words.
std::vector<QuizQuestion> MakeQuiz(const Lexicon& lexicon, const std::vector<SourceWord>& words,
                                   const Thesaurus& thesaurus, const Translations& translations, size_t generated,
                                   size_t* handWritten, const WordCommonness* commonness = nullptr,
                                   const Translations& englishFrench = {});

// VixoMots words: the French vocabulary files with their hints (each
// `kvtml` file of kvtmlFolder), then lemmas explained by their category and
// synonyms of the right category, common words first, taken evenly over the
// alphabet, up to count in all. No word is on the blocklist, no explanation
// shares the word's root.
// With a filter, only the words it accepts; of generated words of equal
// commonness score, those most met in running text first. No explanation
// holds a word of the blocklist. A generated explanation takes first the
// synonyms that share an English translation with the word, and is never
// made of a sense that the translations show to be another than the one the
// word's English names (selle, "saddle": not excrément).
std::vector<WordPuzzle> MakeWordPuzzles(const std::string& kvtmlFolder, const Lexicon& lexicon,
                                        const Thesaurus& thesaurus, const Translations& translations, size_t count,
                                        const GameWordFilter* filter = nullptr);

// Whether two words share their root: one begins with the other's first five
// letters (or the whole of a shorter word), compared without case or accents
// (quarantaine and quarante, procédure and procéder).
bool SharesRoot(const std::string& a, const std::string& b);

std::vector<Quote> ReadQuotes();

// Whether explanation mentions word, compared without case or accents.
bool Mentions(const std::string& explanation, const std::string& word);

}  // namespace wl
