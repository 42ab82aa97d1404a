// The content of the numbered data sets: quiz questions, VixoMots words and
// quotations, from the hand-written files of setup/content and from the
// lexical sources; and the help file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "setup/lexicon.h"

namespace wl {

// The files of setup/content, compiled into the program.
std::string_view QuizContent();
std::string_view QuotesContent();
std::string_view HelpContent();

struct QuizQuestion {
  std::string question;                // UTF-8
  std::array<std::string, 3> answers;  // in the order shown
  int right = 1;                       // 1 to 3
};

struct WordPuzzle {
  std::string word;         // UTF-8, at most 17 characters
  std::string explanation;  // UTF-8, fits two lines of 39 characters, without the word
};

struct Quote {
  std::string text;    // UTF-8
  std::string author;  // UTF-8
};

// The hand-written questions, then at least `generated` questions made from
// the lexicon, the thesaurus and the translations; the right answer's place
// turns 1, 2, 3 from one question to the next. Deterministic.
std::vector<QuizQuestion> MakeQuiz(const Lexicon& lexicon, const std::vector<SourceWord>& words,
                                   const Thesaurus& thesaurus, const Translations& translations, size_t generated,
                                   size_t* handWritten);

// VixoMots words: the French vocabulary files with their hints (each
// `kvtml` file of kvtmlFolder), then lemmas explained by their category and
// synonyms, common words first, up to count in all.
std::vector<WordPuzzle> MakeWordPuzzles(const std::string& kvtmlFolder, const Lexicon& lexicon,
                                        const Thesaurus& thesaurus, const Translations& translations, size_t count);

std::vector<Quote> ReadQuotes();

// Whether explanation mentions word, compared without case or accents.
bool Mentions(const std::string& explanation, const std::string& word);

}  // namespace wl
