// Filters on search results by what the definitions say of each word: its
// category, its gender and whether it is a base form (lemma). What is read
// from an entry is described in search/MEANING.md. Text is Windows-1252.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "search/anagram.h"

namespace wl {

class DefinitionStore;

// Categories, as bits: a word may have two (an adjective that is a noun too).
enum WordCategory : unsigned {
  kCategoryNom = 1,
  kCategoryVerbe = 2,
  kCategoryAdjectif = 4,
  kCategoryAdverbe = 8,
  kCategoryOther = 16,
};
// Genders of nouns, as bits.
enum WordGender : unsigned { kGenderMasculin = 1, kGenderFeminin = 2 };

// The category of a name given on a command line or chosen in a list: "nom",
// "verbe", "adjectif", "adverbe", "other" (or "autre"); 0 for anything else.
unsigned CategoryOfName(std::string_view name);
// The gender of "masculin" or "féminin" (UTF-8, "feminin" too); 0 otherwise.
unsigned GenderOfName(std::string_view utf8);
// The name of the first category of a set of bits ("nom", ... "other").
const char* CategoryName(unsigned categories);

// What the definitions say of a meaning.
struct WordFacts {
  std::string lemma;       // the base form; empty when the entry is missing
  unsigned categories = 0;  // kCategoryOther when the heading gives none
  unsigned genders = 0;
  unsigned mainCategory = 0;  // the category the heading names first
};

// The facts of an entry whose first record holds lemma and whose heading
// paragraph is heading ("cheval, nom masculin").
WordFacts FactsOfHeading(std::string_view lemma, std::string_view heading);

// What a search keeps: every word when nothing is asked.
struct WordFilter {
  unsigned categories = 0;  // any of these; 0 for any category
  unsigned genders = 0;     // any of these; 0 for any gender
  bool lemmasOnly = false;  // base forms only
  bool Any() const { return categories == 0 && genders == 0 && !lemmasOnly; }
};

// Reads the facts of entries from an opened definitions store, each entry
// once. Moves the store's cursor.
class WordFactsReader {
 public:
  explicit WordFactsReader(DefinitionStore& store) : store_(store) {}

  // The facts of numot's entry; empty facts (kCategoryOther) when missing.
  const WordFacts& Facts(std::string_view numot);

  // Whether word, of numot's entry, passes filter.
  bool Accepts(const WordFilter& filter, std::string_view word, std::string_view numot);

  // A sink that hands on to sink only the words filter accepts.
  WordSink Filtered(const WordFilter& filter, WordSink sink);

 private:
  DefinitionStore& store_;
  std::unordered_map<std::string, WordFacts> facts_;  // by Numot
};

}  // namespace wl
