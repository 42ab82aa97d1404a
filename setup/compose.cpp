#include "setup/compose.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "dict/textnorm.h"
#include "setup/content.h"

namespace wl {
namespace {

constexpr size_t kMaxSenses = 4, kMaxSynonyms = 10, kMaxForms = 10;

std::string NounLabel(const std::string& gender) {
  if (gender == "mas") return "nom masculin";
  if (gender == "fem") return "nom féminin";
  if (gender == "epi") return "nom masculin et féminin";
  return "nom";
}

std::string CategoryLabel(const Meaning& m) {
  static const std::map<std::string, std::string> labels = {
      {"adj", "adjectif"}, {"adv", "adverbe"}, {"mg", "mot grammatical"}, {"interj", "interjection"},
      {"nb", "nombre"}, {"titr", "titre"}, {"loc.adv", "locution adverbiale"}, {"loc.verb", "locution verbale"},
      {"loc.adj", "locution adjectivale"}, {"loc.nom", "locution nominale"}, {"loc.prep", "locution prépositive"},
      {"loc.interj", "locution interjective"}, {"pfx", "préfixe"}, {"negadv", "adverbe de négation"},
      {"prep", "préposition"}, {"prepv", "préposition"}, {"cjco", "conjonction de coordination"},
      {"cjsub", "conjonction de subordination"}, {"det", "déterminant"}, {"detpos", "déterminant possessif"},
      {"detdem", "déterminant démonstratif"}, {"detind", "déterminant indéfini"}, {"detneg", "déterminant négatif"},
      {"prodem", "pronom démonstratif"}, {"proind", "pronom indéfini"}, {"proneg", "pronom indéfini"},
      {"proint", "pronom interrogatif"}, {"prorel", "pronom relatif"}, {"propersuj", "pronom personnel"},
      {"properobj", "pronom personnel"}, {"proper", "pronom personnel"}, {"npr", "nom propre"},
      {"prn", "prénom"}};
  if (m.cls == "nom") return NounLabel(m.gender);
  if (m.cls == "adj" && m.alsoNoun) return "adjectif et nom";
  if (m.cls == "verbe") {
    static const char* const groups[] = {"verbe auxiliaire", "verbe du 1er groupe", "verbe du 2e groupe",
                                         "verbe du 3e groupe"};
    return groups[m.verbGroup >= 0 && m.verbGroup <= 3 ? m.verbGroup : 0];
  }
  auto it = labels.find(m.cls == "mg" && !m.detail.empty() ? m.detail : m.cls);
  return it != labels.end() ? it->second : m.cls;
}

// The classes a thesaurus word may have to be a synonym of a meaning of cls.
std::set<std::string> SynonymClasses(const Meaning& m) {
  if (m.cls == "adj") return {"adj"};  // an adjective-noun is first an adjective
  if (m.cls == "mg" && m.detail == "adv") return {"adv", "mg"};
  return {m.cls};
}

// Whether a thesaurus sense, by its part of speech, may hold synonyms of m.
bool SenseFits(const Meaning& m, const std::string& partOfSpeech) {
  static const std::map<std::string, std::string> names = {
      {"nom", "Nom"}, {"adj", "Adjectif"}, {"verbe", "Verbe"}, {"adv", "Adverbe"}, {"interj", "Interjection"}};
  if (m.cls == "adj" && m.alsoNoun && partOfSpeech.find("Nom") != std::string::npos) return true;
  auto it = names.find(m.cls == "mg" && m.detail == "adv" ? "adv" : m.cls);
  return partOfSpeech == "?" || it == names.end() || partOfSpeech.find(it->second) != std::string::npos;
}

std::string FoldedKey(const std::string& utf8) {
  std::string text = DataText(utf8);
  LowerCaseLatin1(text.data());
  FoldText(text.data(), static_cast<int>(text.size()));
  return text;
}

bool TranslationFits(const Meaning& m, const Translation& t) {
  static const std::map<std::string, std::set<std::string>> names = {
      {"nom", {"n"}}, {"verbe", {"v", "vt", "vi"}}, {"adj", {"adj"}}, {"adv", {"adv"}},
      {"mg", {"prep", "conj", "pron", "art", "adv"}}, {"nb", {"num"}}, {"interj", {"int"}}};
  if (m.cls == "nom" && (m.gender == "mas" || m.gender == "fem") && !t.gender.empty()) {
    if ((m.gender == "mas") != (t.gender == "masc")) return false;  // the other homograph's
  }
  if (m.cls == "adj" && m.alsoNoun && t.partOfSpeech == "n") return true;
  auto it = names.find(m.cls);
  return it == names.end() || it->second.count(t.partOfSpeech) > 0;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
  return out;
}

std::string FormsParagraph(const Meaning& m, const std::vector<SourceWord>& words) {
  std::vector<std::string> forms;
  std::set<size_t> seen;
  for (const auto& [index, tags] : m.forms) {
    const std::string& form = words[index].utf8;
    // A verb form may be read twice (pris: past tense, then participle): only
    // the participle reading counts.
    if (m.cls == "verbe" && !HasTag(tags, "ppre") && !HasTag(tags, "ppas")) continue;
    if (form == m.lemma || !seen.insert(index).second) continue;
    if (forms.size() < kMaxForms) forms.push_back(form);
  }
  if (forms.empty()) return "";
  return (m.cls == "verbe" ? "Participes : " : "Formes : ") + Joined(forms);
}

// The English words of a translation text ("to go, to ride; fare"), each in
// small letters, without the "to " of a verb.
std::vector<std::string> EnglishPhrases(const std::string& text) {
  std::vector<std::string> phrases;
  std::string phrase;
  auto flush = [&] {
    const size_t first = phrase.find_first_not_of(' ');
    if (first != std::string::npos) {
      phrase = phrase.substr(first, phrase.find_last_not_of(' ') - first + 1);
      if (phrase.rfind("to ", 0) == 0) phrase.erase(0, 3);
      if (!phrase.empty()) phrases.push_back(phrase);
    }
    phrase.clear();
  };
  for (char c : text) {
    if (c == ',' || c == ';') {
      flush();
    } else {
      phrase += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    }
  }
  flush();
  return phrases;
}

}  // namespace

std::string EnglishChecker::Key(const std::string& english) {
  std::string key;
  for (char c : english) key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  const size_t first = key.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  key = key.substr(first, key.find_last_not_of(' ') - first + 1);
  if (key.rfind("to ", 0) == 0) key.erase(0, 3);
  return key;
}

std::vector<std::string> EnglishChecker::Phrases(const std::string& text) {
  std::vector<std::string> phrases;
  std::string phrase;
  for (char c : text + ",") {
    if (c != ',' && c != ';') {
      phrase += c;
      continue;
    }
    const size_t first = phrase.find_first_not_of(' ');
    if (first != std::string::npos) phrases.push_back(phrase.substr(first, phrase.find_last_not_of(' ') - first + 1));
    phrase.clear();
  }
  return phrases;
}

EnglishChecker::EnglishChecker(const Translations& frenchEnglish, const Translations& englishFrench) {
  for (const auto& [english, list] : englishFrench) {
    headwords_.insert(Key(english));
    std::map<std::string, int>& french = givesBack_[Key(english)];
    int position = 0;
    for (const Translation& t : list) {
      for (std::string phrase : Phrases(t.text)) {
        for (const auto& [from, to] : {std::pair{"\xC5\x93", "oe"}, {"\xC5\x92", "OE"}}) {
          for (size_t at; (at = phrase.find(from)) != std::string::npos;) phrase.replace(at, 2, to);
        }
        french.emplace(phrase, position);
        // A pronominal verb confirms the verb (s'élancer, se rendre).
        for (const char* pronoun : {"se ", "s'", "s\xE2\x80\x99"}) {
          if (phrase.rfind(pronoun, 0) == 0) french.emplace(phrase.substr(std::string(pronoun).size()), position);
        }
        ++position;
      }
    }
  }
  for (const auto& [french, list] : frenchEnglish) {
    std::set<std::string> mine;
    for (const Translation& t : list) {
      for (const std::string& phrase : Phrases(t.text)) mine.insert(Key(phrase));
    }
    for (const std::string& key : mine) ++use_[key];
  }
  // Misspellings: a word of seven letters or more that another known English
  // word holds with one more letter (genuinly, of genuinely).
  std::set<std::string> known = headwords_;
  for (const auto& [key, n] : use_) known.insert(key);
  for (const std::string& word : known) {
    for (size_t i = 0; word.size() >= 8 && i < word.size(); ++i) {
      std::string shorter = word;
      shorter.erase(i, 1);
      if (known.count(shorter) && shorter.find(' ') == std::string::npos) misspelt_.insert(shorter);
    }
  }
}

bool EnglishChecker::Confirmed(const std::string& french, const std::string& english) const {
  return Place(french, english) >= 0;
}

int EnglishChecker::Place(const std::string& french, const std::string& english) const {
  auto it = givesBack_.find(Key(english));
  if (it == givesBack_.end()) return -1;
  auto place = it->second.find(french);
  return place == it->second.end() ? -1 : place->second;
}

int EnglishChecker::Use(const std::string& english) const {
  auto it = use_.find(Key(english));
  return it == use_.end() ? 0 : it->second;
}

bool EnglishChecker::Misspelt(const std::string& english) const { return misspelt_.count(Key(english)) > 0; }

bool EnglishChecker::Fair(const std::string& french, const std::string& english) const {
  if (Misspelt(english)) return false;
  return headwords_.empty() || Headword(english) || Confirmed(french, english) || Use(english) > 1;
}

std::vector<std::string> EnglishChecker::Ordered(const std::string& french, const std::vector<std::string>& texts) const {
  std::vector<std::string> phrases, unfair;
  std::set<std::string> seen;
  for (const std::string& text : texts) {
    for (const std::string& phrase : Phrases(text)) {
      if (Misspelt(phrase) || !seen.insert(Key(phrase)).second) continue;
      (Fair(french, phrase) ? phrases : unfair).push_back(phrase);
    }
  }
  if (phrases.empty()) phrases = std::move(unfair);  // rare words, but the only ones known
  // Larger is shown first: confirmed, the French word early in the English
  // word's article (cold gives froid first, bleak fourth), a headword, a
  // short word (the common English words are the short ones: heavy before
  // burdensome), one that many articles use.
  auto rank = [&](const std::string& phrase) {
    const int place = Place(french, phrase);
    return std::tuple{place >= 0, -place, Headword(phrase), -static_cast<int>(phrase.size()), Use(phrase)};
  };
  std::stable_sort(phrases.begin(), phrases.end(),
                   [&](const std::string& a, const std::string& b) { return rank(a) > rank(b); });
  return phrases;
}

SynonymFinder::SynonymFinder(const Lexicon& lexicon, const Thesaurus& thesaurus, const Translations* translations)
    : thesaurus_(thesaurus), blocked_(BlockedContent()) {
  if (translations) {
    for (const auto& [headword, list] : *translations) {
      std::set<std::string>& words = english_[headword];
      for (const Translation& t : list) {
        for (std::string& phrase : EnglishPhrases(t.text)) words.insert(std::move(phrase));
      }
    }
  }
  for (const Meaning& m : lexicon.meanings) {
    if (m.cls.empty() || !m.listed) continue;  // a synonym must be a word the player can look up
    classes_[m.lemma].insert(m.cls);  // an adjective-noun (bon) is no synonym of a noun (homme)
  }
  for (const auto& [word, senses] : thesaurus) {
    std::set<std::string>& listed = listed_[word];
    for (const Sense& sense : senses) listed.insert(sense.synonyms.begin(), sense.synonyms.end());
  }
}

size_t SynonymFinder::SharedEnglish(const std::string& lemma, const std::vector<std::string>& sense) const {
  auto mine = english_.find(lemma);
  if (mine == english_.end()) return 0;
  size_t shared = 0;
  for (const std::string& synonym : sense) {
    auto theirs = english_.find(synonym);
    if (theirs == english_.end()) continue;
    shared += std::any_of(theirs->second.begin(), theirs->second.end(),
                          [&](const std::string& phrase) { return mine->second.count(phrase) > 0; });
  }
  return shared;
}

bool SynonymFinder::Lists(const std::string& word, const std::string& other) const {
  auto it = listed_.find(word);
  return it != listed_.end() && it->second.count(other) > 0;
}

namespace {

// The synonyms of a thesaurus sense that are alphabetical neighbours of the
// headword rather than synonyms (zombi: zinzin, zizanie, zoïle, zone): a run
// of at least four that follow one another in alphabetical order and begin
// with the headword's letter.
std::set<std::string> AlphabeticalNeighbours(const std::string& headword, const std::vector<std::string>& synonyms) {
  constexpr size_t kRun = 4;
  std::set<std::string> neighbours;
  const std::string head = FoldedKey(headword);
  auto starts = [&](const std::string& key) { return !key.empty() && !head.empty() && key[0] == head[0]; };
  size_t start = 0;
  for (size_t i = 0; i <= synonyms.size(); ++i) {
    const bool goesOn = i < synonyms.size() && i > start && starts(FoldedKey(synonyms[i])) &&
                        FoldedKey(synonyms[i - 1]) <= FoldedKey(synonyms[i]);
    if (goesOn) continue;
    if (i - start >= kRun) neighbours.insert(synonyms.begin() + long(start), synonyms.begin() + long(i));
    start = i < synonyms.size() && starts(FoldedKey(synonyms[i])) ? i : i + 1;
  }
  return neighbours;
}

}  // namespace

std::vector<std::string> SynonymFinder::Candidates(const Meaning& m) const {
  std::vector<std::string> fitting;
  auto entry = thesaurus_.find(m.lemma);
  if (entry == thesaurus_.end()) return fitting;
  const std::set<std::string> wanted = SynonymClasses(m);
  std::set<std::string> seen = {FoldedKey(m.lemma)};
  for (const Sense& sense : entry->second) {
    if (!SenseFits(m, sense.partOfSpeech)) continue;
    const std::set<std::string> neighbours = AlphabeticalNeighbours(m.lemma, sense.synonyms);
    for (const std::string& synonym : sense.synonyms) {
      if (synonym.find_first_of("()[]") != std::string::npos || neighbours.count(synonym)) continue;
      if (blocked_.Blocks(synonym)) continue;  // never shown, whatever it means here
      auto known = classes_.find(synonym);
      if (known == classes_.end()) continue;  // a misspelling or a phrase the dictionary does not know
      bool fits = false;
      for (const std::string& cls : known->second) fits |= wanted.count(cls) > 0;
      if (fits && seen.insert(FoldedKey(synonym)).second) fitting.push_back(synonym);
    }
  }
  return fitting;
}

bool SynonymFinder::SharesTranslation(const std::string& a, const std::string& b) const {
  auto x = english_.find(a), y = english_.find(b);
  if (x == english_.end() || y == english_.end()) return false;
  return std::any_of(x->second.begin(), x->second.end(), [&](const std::string& e) { return y->second.count(e) > 0; });
}

std::vector<std::vector<std::string>> SynonymFinder::Senses(const Meaning& m) const {
  // The thesaurus does not tell the two nouns of a homograph apart (livre):
  // their entries give no synonyms rather than those of the other one.
  if (!m.gloss.empty() || m.splitGender) return {};
  const std::vector<std::string> fitting = Candidates(m);
  // A synonym whose own entry lists the word back, or that shares an English
  // translation with it, is of a sense of the word; the others often belong
  // to another sense of a homograph (cheval: cuvette) or to another register
  // of meaning, and are left out.
  std::vector<std::string> chosen;
  for (const std::string& s : fitting) {
    if (Lists(s, m.lemma) || SharesTranslation(s, m.lemma)) chosen.push_back(s);
  }
  // Senses: the groups of synonyms that list one another.
  std::vector<size_t> group(chosen.size());
  for (size_t i = 0; i < chosen.size(); ++i) group[i] = i;
  auto root = [&](size_t i) {
    while (group[i] != i) i = group[i] = group[group[i]];
    return i;
  };
  for (size_t i = 0; i < chosen.size(); ++i) {
    for (size_t j = i + 1; j < chosen.size(); ++j) {
      if (Lists(chosen[i], chosen[j]) && Lists(chosen[j], chosen[i])) group[root(j)] = root(i);
    }
  }
  std::map<size_t, std::vector<std::string>> byRoot;
  std::vector<size_t> order;
  for (size_t i = 0; i < chosen.size(); ++i) {
    auto& members = byRoot[root(i)];
    if (members.empty()) order.push_back(root(i));
    members.push_back(chosen[i]);
  }
  std::vector<std::vector<std::string>> senses, alone;
  for (size_t r : order) (byRoot[r].size() > 1 ? senses : alone).push_back(byRoot[r]);
  // Senses in order: those that share English words with the meaning first
  // (jour: journée, by "day"), then the largest.
  std::vector<size_t> shared(senses.size());
  for (size_t i = 0; i < senses.size(); ++i) shared[i] = SharedEnglish(m.lemma, senses[i]);
  std::vector<size_t> rank(senses.size());
  for (size_t i = 0; i < senses.size(); ++i) rank[i] = i;
  std::stable_sort(rank.begin(), rank.end(), [&](size_t a, size_t b) {
    return shared[a] != shared[b] ? shared[a] > shared[b] : senses[a].size() > senses[b].size();
  });
  std::vector<std::vector<std::string>> ranked;
  for (size_t i : rank) ranked.push_back(std::move(senses[i]));
  senses = std::move(ranked);
  if (senses.empty() && !alone.empty()) {  // no group: the loose synonyms make one sense
    senses.emplace_back();
    for (const auto& one : alone) senses.back().push_back(one.front());
  }
  if (senses.size() > kMaxSenses) senses.resize(kMaxSenses);
  for (auto& sense : senses) {
    // The synonyms most bound to the others of their sense first: a word of
    // a neighbouring sense (heureux: aventureux, by hasardeux) comes last.
    std::map<std::string, size_t> ties;
    for (const std::string& a : sense) {
      for (const std::string& b : sense) ties[a] += a != b && Lists(a, b) && Lists(b, a);
    }
    std::stable_sort(sense.begin(), sense.end(),
                     [&](const std::string& a, const std::string& b) { return ties[a] > ties[b]; });
    if (sense.size() > kMaxSynonyms) sense.resize(kMaxSynonyms);
  }
  return senses;
}

std::vector<DefinitionEntry> ComposeDefinitions(const Lexicon& lexicon, const std::vector<SourceWord>& words,
                                                const Thesaurus& thesaurus, const Translations& translations,
                                                ComposeStats& stats, const Translations& englishFrench) {
  std::vector<DefinitionEntry> entries;
  const EnglishChecker checker(translations, englishFrench);
  entries.reserve(lexicon.meanings.size());
  const SynonymFinder synonyms(lexicon, thesaurus, &translations);
  for (size_t k = 0; k < lexicon.meanings.size(); ++k) {
    const Meaning& m = lexicon.meanings[k];
    DefinitionEntry entry{static_cast<int>(k + 1), DataText(m.lemma), {}};
    const std::string label = CategoryLabel(m);
    entry.paragraphs.push_back({'E', DataText(label.empty() ? m.lemma : m.lemma + ", " + label)});
    if (!m.gloss.empty()) entry.paragraphs.push_back({'C', DataText("Sens : " + m.gloss)});
    if (const std::string forms = FormsParagraph(m, words); !forms.empty()) {
      entry.paragraphs.push_back({'C', DataText(forms)});
    }
    const auto senses = synonyms.Senses(m);
    for (const auto& sense : senses) entry.paragraphs.push_back({'S', DataText("Synonymes : " + Joined(sense))});
    stats.withSynonyms += !senses.empty();
    std::vector<std::string> texts;
    if (auto it = translations.find(m.lemma); it != translations.end()) {
      for (const Translation& t : it->second) {
        if (TranslationFits(m, t)) texts.push_back(t.text);
      }
    }
    const std::vector<std::string> english = checker.Ordered(m.lemma, texts);
    if (!english.empty()) {
      entry.paragraphs.push_back({'G', DataText("Anglais : " + Joined(english))});
      ++stats.withTranslations;
    }
    const bool defines = !m.cls.empty() || !senses.empty() || !english.empty();
    stats.defines.push_back(defines);
    stats.headwordOnly += !defines;
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace wl
