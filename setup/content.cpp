#include "setup/content.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "dict/numberedsets_layout.h"
#include "dict/textnorm.h"
#include "platform/cp1252.h"
#include "platform/fileerror.h"
#include "setup/compose.h"
#include "writers/defstore.h"

namespace wl {
namespace {

constexpr size_t kLine = kSetTextLength;

std::string Trim(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '|');) fields.push_back(Trim(field));
  return fields;
}

std::vector<std::string> ContentLines(std::string_view content) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(content)};
  for (std::string line; std::getline(in, line);) {
    if (!Trim(line).empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

std::string Folded(const std::string& utf8) {
  std::string text = Utf8ToCp1252(utf8);
  LowerCaseLatin1(text.data());
  FoldText(text.data(), static_cast<int>(text.size()));
  return text;
}

bool PlainWord(const std::string& utf8, size_t shortest, size_t longest) {
  const std::string folded = Folded(utf8);
  return folded.size() >= shortest && folded.size() <= longest &&
         std::all_of(folded.begin(), folded.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool FitsTwoLines(const std::string& utf8) {
  return WrapText(DataText(utf8), kLine).size() <= kVixoMotsMaxExplanationLines;
}

// The words of the translations' English side, with the number of articles
// that use each: a word met once is often misspelt ("hygenic").
std::map<std::string, int> EnglishUse(const Translations& translations) {
  std::map<std::string, int> use;
  for (const auto& [word, list] : translations) {
    std::set<std::string> mine;
    for (const Translation& t : list) {
      std::istringstream in(t.text);
      for (std::string w; std::getline(in, w, ',');) mine.insert(Trim(w));
    }
    for (const std::string& w : mine) ++use[w];
  }
  return use;
}

// Picks up to `count` values from pool that fits accepts, each once.
std::vector<std::string> Others(std::mt19937& rng, const std::vector<std::string>& pool,
                                const std::function<bool(const std::string&)>& accepts, size_t count) {
  std::vector<std::string> picked;
  for (int tries = 0; picked.size() < count && tries < 80 && !pool.empty(); ++tries) {
    const std::string& candidate = pool[rng() % pool.size()];
    if (!accepts(candidate) || std::find(picked.begin(), picked.end(), candidate) != picked.end()) continue;
    picked.push_back(candidate);
  }
  return picked;
}

// The first word of a translation ("horse, steed" gives "horse").
// Proper nouns ("Adrianople") give no fair question: they are left out.
std::string FirstEnglish(const std::string& text) {
  const std::string first = Trim(text.substr(0, text.find(',')));
  return !first.empty() && first[0] >= 'A' && first[0] <= 'Z' ? std::string() : first;
}

// Every English word of a French word's translations, folded.
std::set<std::string> EnglishOf(const Translations& translations, const std::string& word) {
  std::set<std::string> english;
  if (auto it = translations.find(word); it != translations.end()) {
    for (const Translation& t : it->second) {
      std::istringstream in(t.text);
      for (std::string w; std::getline(in, w, ',');) english.insert(Folded(Trim(w)));
    }
  }
  return english;
}

// A question before its answers are placed: the right one first.
struct RawQuestion {
  std::string question;
  std::array<std::string, 3> answers;  // right, wrong, wrong
};

// What the generated questions draw from: common lemmas of the dictionary,
// none on the blocklist, and their synonyms and translations. Every wrong
// answer is checked against the definitions so that no question has two
// right answers.
class QuestionMaker {
 public:
  QuestionMaker(const Lexicon& lexicon, const std::vector<SourceWord>& words, const Thesaurus& thesaurus,
                const Translations& translations, const WordCommonness& commonness, const Blocklist& blocked,
                const Translations& englishFrench)
      : translations_(translations), synonyms_(lexicon, thesaurus, &translations), englishUse_(EnglishUse(translations)),
        checker_(translations, englishFrench), checked_(!englishFrench.empty()) {
    std::map<std::string, std::set<std::string>> nounGenders;
    for (const Meaning& m : lexicon.meanings) {
      if (m.cls != "nom" && m.cls != "adj" && m.cls != "verbe" && m.cls != "adv") continue;
      if (!m.listed || !PlainWord(m.lemma, 3, 14) || blocked.Blocks(m.lemma) || !commonness.Common(m.lemma)) continue;
      byClass_[m.cls].push_back(m.lemma);
      meaningsByClass_[m.cls].push_back(&m);
      meaningOf_[{m.lemma, m.cls}] = &m;
      classesOf_[m.lemma].insert(m.cls);
      if (m.cls == "nom") nounGenders[m.lemma].insert(m.gender);
      if (m.alsoNoun) classesOf_[m.lemma].insert("nom");
    }
    for (auto& [cls, list] : byClass_) list.erase(std::unique(list.begin(), list.end()), list.end());
    for (const Meaning& m : lexicon.meanings) {
      for (const auto& form : m.forms) {
        const std::string& word = words[form.first].utf8;
        if (!classesOf_.count(word)) continue;
        auto& readings = readingsOf_[word];
        if (std::find(readings.begin(), readings.end(), &m) == readings.end()) readings.push_back(&m);
      }
    }
    // The English answers a question may offer: the translations of common
    // words confirmed both ways, of every initial alike.
    for (const auto& [cls, list] : byClass_) {
      std::set<std::string> pool;
      for (const std::string& lemma : list) {
        const std::string english = RightEnglish(lemma, cls);
        if (!english.empty()) pool.insert(english);
      }
      englishPool_[cls].assign(pool.begin(), pool.end());
    }
    // Nouns written like a form of another noun: "cours" is also the plural
    // of "cour", so its gender has two answers.
    std::set<std::string> formsOfOtherNouns;
    for (const Meaning& m : lexicon.meanings) {
      if (m.cls != "nom") continue;
      for (const auto& form : m.forms) {
        if (words[form.first].utf8 != m.lemma) formsOfOtherNouns.insert(words[form.first].utf8);
      }
    }
    // Gender questions: nouns that are nouns only (an adjective-noun such as
    // "heureux" has both genders by its forms, which is not what is asked).
    // "Les deux" only for the nouns of two meanings of different gender
    // (livre) and the nouns that hunspell gives both genders when the
    // translations list them masculine and feminine too: hunspell calls
    // épicène nouns that are of one gender only (apôtre), which are then
    // not asked.
    for (auto [lemma, genders] : nounGenders) {
      if (classesOf_[lemma].count("adj") || genders.count("") || formsOfOtherNouns.count(lemma)) continue;
      if (genders.count("epi")) {
        std::set<std::string> translated;
        if (auto it = translations.find(lemma); it != translations.end()) {
          for (const Translation& t : it->second) {
            if (t.partOfSpeech == "n" && !t.gender.empty()) translated.insert(t.gender);
          }
        }
        if (translated.size() < 2) continue;
        genders = {"mas", "fem"};
      }
      const bool both = genders.count("mas") && genders.count("fem");
      nouns_.emplace_back(lemma, both ? "Les deux" : genders.count("mas") ? "Masculin" : "Féminin");
    }
  }

  // The question of round's kind, when the word drawn makes a fair one.
  std::optional<RawQuestion> Make(size_t round, std::mt19937& rng) {
    switch (round % 5) {
      case 0:
      case 1: return Synonym(rng);
      case 2: return English(rng);
      case 3: return French(rng);
      default: return Gender(rng);
    }
  }

 private:
  // The class of a question's word: nouns, adjectives and verbs twice as
  // often as adverbs.
  static std::string DrawClass(std::mt19937& rng) {
    static const char* const kClasses[] = {"nom", "adj", "verbe", "nom", "adj", "verbe", "adv"};
    return kClasses[rng() % std::size(kClasses)];
  }

  // A synonym among three words of the same class.
  std::optional<RawQuestion> Synonym(std::mt19937& rng) {
    const std::string cls = DrawClass(rng);
    const auto& pool = meaningsByClass_[cls];
    if (pool.empty()) return std::nullopt;
    const Meaning& m = *pool[rng() % pool.size()];
    const auto senses = synonyms_.Senses(m);
    if (senses.empty() || !asked_.insert("s:" + m.lemma).second) return std::nullopt;
    std::vector<std::string> right;
    for (const std::string& s : senses.front()) {
      if (PlainWord(s, 3, 14) && classesOf_.count(s) && !SharesRoot(s, m.lemma)) right.push_back(s);
    }
    if (right.empty()) return std::nullopt;
    std::set<std::string> related = {Folded(m.lemma)};
    for (const auto& sense : senses) {
      for (const std::string& s : sense) related.insert(Folded(s));
    }
    const auto wrong = Others(rng, byClass_[cls], [&](const std::string& w) {
      return !related.count(Folded(w)) && !synonyms_.Related(w, m.lemma) && !SharesRoot(w, m.lemma) &&
             !ShowsAsSynonym(w, m.lemma);
    }, 2);
    if (wrong.size() != 2) return std::nullopt;
    return RawQuestion{"Quel mot est un synonyme de \"" + m.lemma + "\" ?", {right[0], wrong[0], wrong[1]}};
  }

  // An English word that makes a fair answer: plain, not a proper noun, used
  // by more than one article of the dictionary (a word met once is often a
  // misspelling).
  bool FairEnglish(const std::string& english) const {
    auto it = englishUse_.find(english);
    return !english.empty() && PlainWord(english, 2, 16) && it != englishUse_.end() && it->second > 1;
  }

  // The English answer of a lemma of class cls: its first translation of
  // that class in the order the definitions show, when fair, not a proper
  // noun, and confirmed both ways (with a reverse dictionary); "" otherwise.
  std::string RightEnglish(const std::string& word, const std::string& cls) const {
    static const std::map<std::string, std::set<std::string>> parts = {
        {"nom", {"n"}}, {"verbe", {"v", "vt", "vi"}}, {"adj", {"adj"}}, {"adv", {"adv"}}};
    auto it = translations_.find(word);
    if (it == translations_.end()) return "";
    std::vector<std::string> texts;
    for (const Translation& t : it->second) {
      if (parts.at(cls).count(t.partOfSpeech)) texts.push_back(t.text);
    }
    const std::vector<std::string> ordered = checker_.Ordered(word, texts);
    if (ordered.empty()) return "";
    const std::string english = FirstEnglish(ordered.front());
    if (!FairEnglish(english) || Folded(english) == Folded(word)) return "";
    if (checked_ && !checker_.Confirmed(word, english)) return "";
    return english;
  }

  // A common word of the dictionary with a translation in its own class.
  std::optional<std::pair<std::string, std::string>> Translated(char kind, std::mt19937& rng, std::string& cls) {
    cls = DrawClass(rng);
    const auto& pool = byClass_[cls];
    if (pool.empty()) return std::nullopt;
    const std::string& word = pool[rng() % pool.size()];
    const std::string english = RightEnglish(word, cls);
    if (english.empty() || !asked_.insert(std::string{kind, ':'} + word).second) return std::nullopt;
    return std::pair{word, english};
  }

  // Whether an English word is no translation of the French one, either way.
  bool Foreign(const std::string& english, const std::string& word, const std::set<std::string>& near) const {
    return !near.count(Folded(english)) && !checker_.Confirmed(word, english);
  }

  // The English of a French word; the wrong answers translate words of the
  // same class and are no translation of the word.
  std::optional<RawQuestion> English(std::mt19937& rng) {
    std::string cls;
    const auto drawn = Translated('e', rng, cls);
    if (!drawn) return std::nullopt;
    const auto& [word, english] = *drawn;
    // Nor a translation of one of its synonyms (malin: "sharp", by astucieux).
    std::set<std::string> near = EnglishOf(translations_, word);
    for (const std::string& synonym : SynonymsOf(word, cls)) {
      const std::set<std::string> theirs = EnglishOf(translations_, synonym);
      near.insert(theirs.begin(), theirs.end());
    }
    const auto wrong = Others(rng, englishPool_[cls], [&](const std::string& e) { return Foreign(e, word, near); }, 2);
    if (wrong.size() != 2) return std::nullopt;
    return RawQuestion{"Que veut dire \"" + word + "\" en anglais ?", {english, wrong[0], wrong[1]}};
  }

  // The French of an English word; no wrong answer translates it too.
  std::optional<RawQuestion> French(std::mt19937& rng) {
    std::string cls;
    const auto drawn = Translated('f', rng, cls);
    if (!drawn) return std::nullopt;
    const auto& [word, english] = *drawn;
    const std::vector<std::string> synonyms = SynonymsOf(word, cls);
    const auto wrong = Others(rng, byClass_[cls], [&](const std::string& w) {
      return Folded(w) != Folded(word) && translations_.count(w) && !EnglishOf(translations_, w).count(Folded(english)) &&
             !checker_.Confirmed(w, english) && !synonyms_.Related(w, word) && std::find(synonyms.begin(), synonyms.end(), w) == synonyms.end();
    }, 2);
    if (wrong.size() != 2) return std::nullopt;
    return RawQuestion{"Comment dit-on \"" + english + "\" en français ?", {word, wrong[0], wrong[1]}};
  }

  // The gender of a noun: masculine, feminine or both (élève, or livre).
  std::optional<RawQuestion> Gender(std::mt19937& rng) {
    if (nouns_.empty()) return std::nullopt;
    const auto& [lemma, right] = nouns_[rng() % nouns_.size()];
    if (!asked_.insert("g:" + lemma).second) return std::nullopt;
    std::array<std::string, 3> answers = {right};
    size_t next = 1;
    for (const char* answer : {"Masculin", "Féminin", "Les deux"}) {
      if (answer != right) answers[next++] = answer;
    }
    return RawQuestion{"Quel est le genre du nom \"" + lemma + "\" ?", answers};
  }

  // Whether a definition that word leads to (any of its readings: "vers"
  // leads to ver too) shows other as a synonym.
  bool ShowsAsSynonym(const std::string& word, const std::string& other) const {
    auto it = readingsOf_.find(word);
    if (it == readingsOf_.end()) return false;
    for (const Meaning* m : it->second) {
      for (const auto& sense : synonyms_.Senses(*m)) {
        for (const std::string& synonym : sense) {
          if (Folded(synonym) == Folded(other)) return true;
        }
      }
    }
    return false;
  }

  // Every synonym of the word's meaning of class cls, all senses together.
  std::vector<std::string> SynonymsOf(const std::string& word, const std::string& cls) const {
    std::vector<std::string> all;
    auto it = meaningOf_.find({word, cls});
    if (it == meaningOf_.end()) return all;
    for (const auto& sense : synonyms_.Senses(*it->second)) all.insert(all.end(), sense.begin(), sense.end());
    return all;
  }

  const Translations& translations_;
  SynonymFinder synonyms_;
  std::map<std::pair<std::string, std::string>, const Meaning*> meaningOf_;  // (lemma, class) -> meaning
  std::map<std::string, int> englishUse_;
  std::map<std::string, std::vector<std::string>> byClass_;          // class -> common lemmas
  std::map<std::string, std::vector<const Meaning*>> meaningsByClass_;
  std::map<std::string, std::set<std::string>> classesOf_;           // common lemma -> its classes
  std::map<std::string, std::vector<const Meaning*>> readingsOf_;    // common lemma -> every meaning it reads as
  std::vector<std::pair<std::string, std::string>> nouns_;           // noun, its gender as answered
  std::set<std::string> asked_;                                      // each word asked once per kind
  EnglishChecker checker_;
  bool checked_;                                                     // a reverse dictionary confirms
  std::map<std::string, std::vector<std::string>> englishPool_;      // class -> English answers
};

}  // namespace

bool Mentions(const std::string& explanation, const std::string& word) {
  return Folded(explanation).find(Folded(word)) != std::string::npos;
}

std::vector<QuizQuestion> MakeQuiz(const Lexicon& lexicon, const std::vector<SourceWord>& words, const Thesaurus& thesaurus,
                                   const Translations& translations, size_t generated, size_t* handWritten,
                                   const WordCommonness* commonness, const Translations& englishFrench) {
  std::vector<RawQuestion> raw;
  for (const std::string& line : ContentLines(QuizContent())) {
    const std::vector<std::string> f = Fields(line);
    if (f.size() == 4) raw.push_back({f[0], {f[1], f[2], f[3]}});
  }
  if (handWritten) *handWritten = raw.size();
  std::mt19937 rng(2026);
  const WordCommonness ownCommonness(thesaurus, translations, {});
  QuestionMaker maker(lexicon, words, thesaurus, translations, commonness ? *commonness : ownCommonness,
                      Blocklist(BlockedContent()), englishFrench);
  const size_t target = raw.size() + generated;
  for (size_t round = 0; raw.size() < target && round < target * 4; ++round) {
    if (auto question = maker.Make(round, rng)) raw.push_back(std::move(*question));
  }
  // The right answer's place turns 1, 2, 3 from one question to the next.
  std::vector<QuizQuestion> questions;
  for (size_t k = 0; k < raw.size(); ++k) {
    QuizQuestion q;
    q.question = raw[k].question;
    q.right = static_cast<int>(k % 3) + 1;
    size_t wrong = 1;
    for (int place = 1; place <= 3; ++place) {
      q.answers[size_t(place - 1)] = place == q.right ? raw[k].answers[0] : raw[k].answers[wrong++];
    }
    questions.push_back(std::move(q));
  }
  return questions;
}

Blocklist::Blocklist(std::string_view content) {
  for (const std::string& line : ContentLines(content)) words_.insert(Folded(Trim(line)));
}

bool Blocklist::Blocks(const std::string& utf8) const { return words_.count(Folded(utf8)) > 0; }

std::vector<std::pair<std::string, std::string>> ReadVocabulary(const std::string& folder) {
  std::vector<std::pair<std::string, std::string>> entries;
  std::error_code ec;
  std::vector<std::string> files;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".kvtml") files.push_back(it->path().string());
  }
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    std::string xml;
    if (!ReadWholeFile(file, 64u << 20, xml).ok()) continue;  // a folder or an unreadable file: no hints from it
    for (size_t at = xml.find("<translation id=\"0\""); at != std::string::npos;
         at = xml.find("<translation id=\"0\"", at + 1)) {
      const size_t text = xml.find("<text>", at), textEnd = xml.find("</text>", at);
      const size_t hint = xml.find("<comment>", at), hintEnd = xml.find("</comment>", at);
      const size_t close = xml.find("</translation>", at);
      if (text == std::string::npos || textEnd > close) continue;
      const std::string comment =
          hint == std::string::npos || hint > close ? "" : Trim(xml.substr(hint + 9, hintEnd - hint - 9));
      entries.emplace_back(Trim(xml.substr(text + 6, textEnd - text - 6)), comment);
    }
  }
  return entries;
}

WordCommonness::WordCommonness(const Thesaurus& thesaurus, const Translations& translations,
                               const std::vector<std::pair<std::string, std::string>>& vocabulary)
    : translations_(translations) {
  for (const auto& [word, senses] : thesaurus) {
    std::set<std::string> mine;
    for (const Sense& sense : senses) mine.insert(sense.synonyms.begin(), sense.synonyms.end());
    for (const std::string& w : mine) ++listed_[w];
  }
  for (const auto& [word, hint] : vocabulary) taught_.insert(word);
}

int WordCommonness::Score(const std::string& lemma) const {
  auto it = listed_.find(lemma);
  const int listed = it == listed_.end() ? 0 : std::min(it->second, 8);
  return listed + (translations_.count(lemma) ? 10 : 0) + (taught_.count(lemma) ? 20 : 0);
}

GameWordFilter::GameWordFilter(const Lexicon& lexicon, const Translations& frenchEnglish,
                               const Translations& englishFrench, std::set<std::string> nearProperNouns,
                               const std::vector<std::pair<std::string, std::string>>& vocabulary)
    : frenchEnglish_(frenchEnglish), englishFrench_(englishFrench), nearProperNouns_(std::move(nearProperNouns)),
      blocked_(BlockedContent()) {
  for (const Meaning& m : lexicon.meanings) occurrences_[m.lemma] += m.frequency;
  for (const auto& [word, hint] : vocabulary) taught_.insert(word);
}

double GameWordFilter::Occurrences(const std::string& lemma) const {
  auto it = occurrences_.find(lemma);
  return it == occurrences_.end() ? 0 : it->second;
}

bool GameWordFilter::Accepts(const std::string& lemma) const {
  if (blocked_.Blocks(lemma) || nearProperNouns_.count(lemma)) return false;
  if (englishFrench_.count(lemma) && !frenchEnglish_.count(lemma)) return false;
  return taught_.count(lemma) || Occurrences(lemma) >= kMinOccurrences;
}

bool SharesRoot(const std::string& a, const std::string& b) {
  const std::string x = Folded(a), y = Folded(b);
  const size_t stem = std::min<size_t>({5, x.size(), y.size()});
  if (stem < 3) return x == y;
  return x.compare(0, stem, y, 0, stem) == 0;
}

namespace {

// The corrected hints of the vocabulary files: "word|hint" replaces the
// file's hint, "word|" leaves the word out.
std::map<std::string, std::string> HintCorrections() {
  std::map<std::string, std::string> corrections;
  for (const std::string& line : ContentLines(HintContent())) {
    const size_t bar = line.find('|');
    if (bar != std::string::npos) corrections[Trim(line.substr(0, bar))] = Trim(line.substr(bar + 1));
  }
  return corrections;
}

// Whether a word of the explanation is on the blocklist.
bool BlockedWordIn(const Blocklist& blocked, const std::string& explanation) {
  std::string current;
  for (char c : Folded(explanation) + " ") {
    if (c >= 'a' && c <= 'z') {
      current += c;
    } else {
      if (!current.empty() && blocked.Blocks(current)) return true;
      current.clear();
    }
  }
  return false;
}

// Whether any word of the explanation shares the word's root.
bool GivesAway(const std::string& explanation, const std::string& word) {
  if (Mentions(explanation, word)) return true;
  std::string current;
  for (char c : Folded(explanation) + " ") {
    if (c >= 'a' && c <= 'z') {
      current += c;
    } else {
      // A word that shares the word's root, or that the word holds
      // (viticulture: "Culture de la vigne").
      if (current.size() >= 4 && SharesRoot(current, word)) return true;
      if (current.size() >= 5 && Folded(word).find(current) != std::string::npos) return true;
      current.clear();
    }
  }
  return false;
}

}  // namespace

namespace {

// The synonyms of a sense in the order a hint takes them: those that share
// an English translation with the lemma first (the sense the English names:
// jalousie, "jealousy": envie before volet), ties in the sense's order.
std::vector<std::string> HintOrder(const std::string& lemma, std::vector<std::string> sense,
                                   const SynonymFinder& synonyms) {
  std::stable_partition(sense.begin(), sense.end(),
                        [&](const std::string& synonym) { return synonyms.SharesTranslation(synonym, lemma); });
  return sense;
}

// Whether a sense is, by the translations, another sense than the one the
// lemma's English names (selle, "saddle": excrément, "excrement"): the
// lemma is translated, so is a synonym of the sense, and none shares an
// English word with it. A hint never explains a word by such a sense: the
// word is left for another.
bool OtherSenseThanTheEnglish(const std::string& lemma, const std::vector<std::string>& sense,
                              const SynonymFinder& synonyms) {
  if (!synonyms.Translated(lemma)) return false;
  bool translated = false;
  for (const std::string& synonym : sense) {
    if (synonyms.SharesTranslation(synonym, lemma)) return false;
    translated |= synonyms.Translated(synonym);
  }
  return translated;
}

}  // namespace

std::vector<WordPuzzle> MakeWordPuzzles(const std::string& kvtmlFolder, const Lexicon& lexicon,
                                        const Thesaurus& thesaurus, const Translations& translations, size_t count,
                                        const GameWordFilter* filter) {
  const Blocklist blocked(BlockedContent());
  const auto vocabulary = ReadVocabulary(kvtmlFolder);
  const WordCommonness commonness(thesaurus, translations, vocabulary);
  std::set<std::string> known;  // lemmas the dictionary defines and lists
  for (const Meaning& m : lexicon.meanings) {
    if (!m.cls.empty() && m.listed) known.insert(m.lemma);
  }
  std::vector<WordPuzzle> puzzles;
  std::set<std::string> seen;
  auto add = [&](const std::string& word, const std::string& explanation) {
    if (puzzles.size() >= count ||
        !PlainWord(word, 3, kVixoMotsMaxWordLetters) || explanation.empty() ||
        !FitsTwoLines(explanation) || GivesAway(explanation, word) || blocked.Blocks(word) || !known.count(word) ||
        (filter && !filter->Accepts(word)) || BlockedWordIn(blocked, explanation) ||
        !seen.insert(Folded(word)).second) {
      return;
    }
    puzzles.push_back({word, explanation});
  };
  // The vocabulary files' hints, as corrected by the project.
  const auto corrections = HintCorrections();
  for (const auto& [word, hint] : vocabulary) {
    auto fixed = corrections.find(word);
    add(word, fixed == corrections.end() ? hint : fixed->second);
  }
  // Then lemmas explained by their category and the synonyms of their first
  // sense, the most common first, so the set spreads over the alphabet as
  // the language does.
  static const std::map<std::string, std::string> labels = {
      {"nom", "Nom"}, {"verbe", "Verbe"}, {"adj", "Adjectif"}, {"adv", "Adverbe"}};
  const SynonymFinder synonyms(lexicon, thesaurus, &translations);
  std::vector<std::pair<int, const Meaning*>> ranked;
  for (const Meaning& m : lexicon.meanings) {
    if (labels.count(m.cls) && PlainWord(m.lemma, 5, 12) && !blocked.Blocks(m.lemma) &&
        (!filter || filter->Accepts(m.lemma))) {
      ranked.emplace_back(commonness.Score(m.lemma), &m);
    }
  }
  // Words of equal score in an order unrelated to the alphabet (a hash of
  // the word), so that the set spreads over every initial.
  auto mixed = [](const std::string& word) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : word) h = (h ^ c) * 16777619u;
    return h;
  };
  // Of equal score, with a filter, the words most met in running text first.
  auto occurrences = [&](const Meaning* m) { return filter ? filter->Occurrences(m->lemma) : 0.0; };
  std::sort(ranked.begin(), ranked.end(), [&](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first > b.first;
    if (occurrences(a.second) != occurrences(b.second)) return occurrences(a.second) > occurrences(b.second);
    return mixed(a.second->lemma) < mixed(b.second->lemma);
  });
  // Each initial letter gets at most its share of the lemmas of the
  // dictionary (as in a printed dictionary); a second pass fills what the
  // shares leave.
  auto initial = [](const std::string& word) {
    const std::string f = Folded(word);
    return f.empty() || f[0] < 'a' || f[0] > 'z' ? 0 : f[0] - 'a';
  };
  std::array<size_t, 26> share{}, taken{};
  for (const Meaning& m : lexicon.meanings) {
    if (labels.count(m.cls) && m.listed && PlainWord(m.lemma, 3, 17)) ++share[size_t(initial(m.lemma))];
  }
  const size_t lemmas = std::max<size_t>(1, std::accumulate(share.begin(), share.end(), size_t{0}));
  for (size_t& s : share) s = s * count / lemmas + 1;
  for (const WordPuzzle& p : puzzles) ++taken[size_t(initial(p.word))];
  std::set<const Meaning*> tried;
  for (const bool withinShare : {true, false}) {
    for (const auto& [score, meaning] : ranked) {
      if (puzzles.size() >= count) break;
      const Meaning& m = *meaning;
      const size_t letter = size_t(initial(m.lemma));
      if ((withinShare && taken[letter] >= share[letter]) || !tried.insert(&m).second) continue;
      std::string explanation = m.alsoNoun ? "Adjectif et nom" : labels.at(m.cls);
      if (m.cls == "nom" && m.gender == "fem") explanation += " féminin";
      if (m.cls == "nom" && m.gender == "mas") explanation += " masculin";
      explanation += " :";
      const auto senses = synonyms.Senses(m);
      if (senses.empty() || OtherSenseThanTheEnglish(m.lemma, senses.front(), synonyms)) continue;
      // Each synonym tied to every one chosen before it: a sense of the
      // thesaurus may chain in words of the opposite meaning (réalité:
      // évidence, vérité... illusion, hallucination).
      size_t used = 0;
      std::vector<std::string> chosen;
      for (const std::string& syn : HintOrder(m.lemma, senses.front(), synonyms)) {
        const std::string longer = explanation + (used ? ", " : " ") + syn;
        if (SharesRoot(syn, m.lemma) || GivesAway(syn, m.lemma) || !FitsTwoLines(longer)) continue;
        if (!std::all_of(chosen.begin(), chosen.end(), [&](const std::string& c) { return synonyms.Related(syn, c); })) continue;
        chosen.push_back(syn);
        explanation = longer;
        if (++used == 4) break;
      }
      const size_t before = puzzles.size();
      if (used >= 2) add(m.lemma, explanation);
      taken[letter] += puzzles.size() - before;
    }
  }
  return puzzles;
}

std::vector<Quote> ReadQuotes() {
  std::vector<Quote> quotes;
  for (const std::string& line : ContentLines(QuotesContent())) {
    const std::vector<std::string> f = Fields(line);
    if (f.size() == 2) quotes.push_back({f[0], f[1]});
  }
  return quotes;
}

}  // namespace wl
