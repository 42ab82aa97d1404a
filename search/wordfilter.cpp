/*
 * Lets a search deliver only words of a chosen category or gender, or only lemmas, judging each
 * word by the heading of its dictionary entry. Filtered wraps the receiver's sink; each word then
 * goes through Accepts, which asks Facts for its entry. Facts reads the heading from the
 * definition store once per Numot, has FactsOfHeading interpret it and keeps the answer in facts_.
 * Headings are Windows-1252, hence the \xe9 in the labels.
 */
#include "search/wordfilter.h"

#include <utility>

#include "dict/definitions.h"
#include "platform/cp1252.h"

namespace wl {
namespace {

bool Begins(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// The heading paragraph of the entry the store stands on: records joined by
// single spaces up to the first 'E'.
std::string HeadingOfEntry(DefinitionStore& store) {
  std::string heading;
  for (std::string type = store.NextType(); !type.empty(); type = store.NextType()) {
    // A lower-case 'e' record is joined and reading goes on; a record of another type ends the
    // heading and is left out.
    if (type[0] != 'E' && type[0] != 'e') break;
    heading += (heading.empty() ? "" : " ") + store.Text();
    if (type[0] == 'E') break;
  }
  return heading;
}

}  // namespace

unsigned CategoryOfName(std::string_view name) {
  if (name == "nom") return kCategoryNom;
  if (name == "verbe") return kCategoryVerbe;
  if (name == "adjectif") return kCategoryAdjectif;
  if (name == "adverbe") return kCategoryAdverbe;
  if (name == "other" || name == "autre") return kCategoryOther;
  return 0;
}

unsigned GenderOfName(std::string_view utf8) {
  if (utf8 == "masculin") return kGenderMasculin;
  if (utf8 == "f\xc3\xa9minin" || utf8 == "feminin") return kGenderFeminin;
  return 0;
}

// With several bits set the first test wins: an "adjectif et nom" entry gives "nom" from its
// categories but "adjectif" from its mainCategory.
const char* CategoryName(unsigned categories) {
  if (categories & kCategoryNom) return "nom";
  if (categories & kCategoryVerbe) return "verbe";
  if (categories & kCategoryAdjectif) return "adjectif";
  if (categories & kCategoryAdverbe) return "adverbe";
  return "other";
}

WordFacts FactsOfHeading(std::string_view lemma, std::string_view heading) {
  WordFacts facts;
  facts.lemma = std::string(lemma);
  std::string_view label;
  // The first test must come first: it proves the heading at least as long as the lemma, without
  // which substr would throw. If either fails, label stays empty and the category is
  // kCategoryOther.
  if (Begins(heading, lemma) && Begins(heading.substr(lemma.size()), ", ")) label = heading.substr(lemma.size() + 2);
  // Longer labels precede their own beginnings; "nom" tested first would take them all and lose
  // the genders.
  if (Begins(label, "nom masculin et f\xe9minin")) {
    facts.categories = kCategoryNom;
    facts.genders = kGenderMasculin | kGenderFeminin;
  } else if (Begins(label, "nom masculin")) {
    facts.categories = kCategoryNom;
    facts.genders = kGenderMasculin;
  } else if (Begins(label, "nom f\xe9minin")) {
    facts.categories = kCategoryNom;
    facts.genders = kGenderFeminin;
  } else if (Begins(label, "nom")) {
    facts.categories = kCategoryNom;
  } else if (Begins(label, "adjectif et nom")) {
    facts.categories = kCategoryAdjectif | kCategoryNom;
    facts.mainCategory = kCategoryAdjectif;
  } else if (Begins(label, "adjectif")) {
    facts.categories = kCategoryAdjectif;
  } else if (Begins(label, "verbe")) {
    facts.categories = kCategoryVerbe;
  } else if (Begins(label, "adverbe") || Begins(label, "locution adverbiale")) {
    facts.categories = kCategoryAdverbe;
  } else {
    facts.categories = kCategoryOther;
  }
  if (facts.mainCategory == 0) facts.mainCategory = facts.categories;
  return facts;
}

const WordFacts& WordFactsReader::Facts(std::string_view numot) {
  const std::string key(numot);
  if (auto it = facts_.find(key); it != facts_.end()) return it->second;
  WordFacts facts;
  facts.categories = facts.mainCategory = kCategoryOther;
  if (store_.Find(numot) == 0) {
    // Copied before HeadingOfEntry moves the store on.
    const std::string lemma = store_.Text();  // the first record of the entry
    facts = FactsOfHeading(lemma, HeadingOfEntry(store_));
  }
  return facts_.emplace(key, std::move(facts)).first->second;
}

bool WordFactsReader::Accepts(const WordFilter& filter, std::string_view word, std::string_view numot) {
  if (filter.Any()) return true;
  const WordFacts& facts = Facts(numot);
  if (filter.categories != 0 && (facts.categories & filter.categories) == 0) return false;
  // An entry without gender, such as a verb, fails any gender filter.
  if (filter.genders != 0 && (facts.genders & filter.genders) == 0) return false;
  return !filter.lemmasOnly || (!facts.lemma.empty() && EqualsNoCase1252(facts.lemma, word));
}

WordSink WordFactsReader::Filtered(const WordFilter& filter, WordSink sink) {
  if (filter.Any()) return sink;
  // Holds this, so the reader must outlive the returned sink; the filter is copied. A refused word
  // answers Continue, so the search goes on.
  return [this, filter, sink = std::move(sink)](std::string_view word, std::string_view numot) {
    return Accepts(filter, word, numot) ? sink(word, numot) : SearchAnswer::Continue;
  };
}

}  // namespace wl
