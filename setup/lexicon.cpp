#include "setup/lexicon.h"

#include <hunspell/hunspell.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <fstream>
#include <numeric>
#include <set>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "dict/textnorm.h"
#include "platform/cp1252.h"
#include "setup/compose.h"
#include "setup/content.h"

namespace wl {
namespace {

bool FitsCodePage850(std::string text) {
  return ConvertToOemText(text.data(), static_cast<int>(text.size()));
}

// Plurals that the morphology lists without their singular: the word they
// are a form of, so that they join its entry (yeux with œil).
std::string SingularOf(const std::string& word) {
  static const std::map<std::string, std::string> kIrregularPlurals = {
      {"a\xC3\xAF" "eux", "a\xC3\xAF" "eul"},  {"bonshommes", "bonhomme"}, {"cieux", "ciel"},
      {"mesdames", "madame"}, {"mesdemoiselles", "mademoiselle"},   {"messieurs", "monsieur"},
      {"yeux", "\xC5\x93il"},
  };
  auto it = kIrregularPlurals.find(word);
  return it == kIrregularPlurals.end() ? word : it->second;
}

Analysis ParseAnalysis(const std::string& line, const std::string& word) {
  Analysis a;
  std::istringstream fields(line);
  std::string field;
  while (fields >> field) {
    if (field.rfind("st:", 0) == 0 && a.lemma.empty()) {
      a.lemma = field.substr(3);
    } else if (field.rfind("po:", 0) == 0) {
      (a.category.empty() ? a.category : a.tags.emplace_back()) = field.substr(3);
    } else if (field.rfind("is:", 0) == 0) {
      a.tags.push_back(field.substr(3));
    }
  }
  a.lemma = SingularOf(a.lemma.empty() ? word : a.lemma);
  return a;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The ligatures spelt out: œ as oe, æ as ae (and their capitals).
std::string WithoutLigatures(std::string utf8) {
  for (const auto& [from, to] : {std::pair{"\xC5\x93", "oe"}, {"\xC5\x92", "OE"}, {"\xC3\xA6", "ae"}, {"\xC3\x86", "AE"}}) {
    utf8 = Replaced(std::move(utf8), from, to);
  }
  return utf8;
}

// The finer kinds of grammatical words, as hunspell tags them.
const char* const kGrammaticalKinds[] = {"adv", "negadv", "prep", "loc.prep", "cjco", "cjsub", "det", "detpos",
                                         "detdem", "detind", "detneg", "prodem", "proind", "proneg", "proint",
                                         "prorel", "propersuj", "properobj", "proper", "prepv"};

// The class of a reading, and what goes with it.
struct ReadingClass {
  std::string cls;
  int verbGroup = 0;
  bool alsoNoun = false;
  std::string detail;
};

ReadingClass ClassOf(const Analysis& a) {
  ReadingClass r;
  const std::string& category = a.category;
  if (category.size() >= 2 && category[0] == 'v' && category[1] >= '0' && category[1] <= '3') {
    // "aller" is conjugated on several stems: it is of the 3rd group whatever its ending.
    r.verbGroup = a.lemma == "aller" ? 3 : category[1] - '0';
    r.cls = "verbe";
  } else if ((category == "nom" && HasTag(a.tags, "adj")) || (category == "adj" && HasTag(a.tags, "nom"))) {
    r.cls = "adj";
    r.alsoNoun = true;
  } else {
    r.cls = category;
  }
  if (r.cls == "mg") {
    for (const std::string& tag : a.tags) {
      auto known = std::find(std::begin(kGrammaticalKinds), std::end(kGrammaticalKinds), tag);
      if (known != std::end(kGrammaticalKinds)) {
        r.detail = tag;
        break;
      }
    }
  }
  return r;
}

std::string GenderOf(const std::vector<std::string>& tags) {
  for (const char* g : {"mas", "fem", "epi"}) {
    if (std::find(tags.begin(), tags.end(), g) != tags.end()) return g;
  }
  return "";
}

std::uint32_t Base64Number(const std::string& digits) {
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::uint32_t value = 0;
  for (char c : digits) value = value * 64 + static_cast<std::uint32_t>(alphabet.find(c));
  return value;
}

}  // namespace

bool HasTag(const std::vector<std::string>& tags, const char* tag) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

Status ReadWordList(const std::string& path, std::vector<SourceWord>& words, WordListStats& stats) {
  std::ifstream in(path);
  if (!in) return Status::Error("Lecture impossible de la liste de mots " + path);
  std::set<std::string> seen;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    ++stats.read;
    line = WithoutLigatures(line);
    const std::string text = Utf8ToCp1252(line);
    if (text.size() > 25) {
      ++stats.tooLong;
    } else if (Cp1252ToUtf8(text) != line || !FitsCodePage850(text)) {
      ++stats.notInCodePage;
    } else if (!seen.insert(text).second) {
      ++stats.duplicates;
    } else {
      words.push_back({line, text});
    }
  }
  stats.kept = words.size();
  return Status::Ok();
}

Status AnalyseWords(const std::string& aff, const std::string& dic, const std::vector<SourceWord>& words,
                    unsigned threads, const ProgressFn& progress, std::vector<std::vector<Analysis>>& analyses) {
  for (const std::string& file : {aff, dic}) {
    if (!std::ifstream(file)) return Status::Error("Lecture impossible du dictionnaire morphologique " + file);
  }
  analyses.assign(words.size(), {});
  threads = std::max(1u, threads);
  std::atomic<size_t> next{0}, done{0};
  constexpr size_t kSlice = 512;
  auto work = [&] {
    Hunhandle* speller = Hunspell_create(aff.c_str(), dic.c_str());
    for (size_t start; (start = next.fetch_add(kSlice)) < words.size();) {
      const size_t end = std::min(words.size(), start + kSlice);
      for (size_t i = start; i < end; ++i) {
        const std::string& word = words[i].utf8;
        std::vector<std::string> spellings = {word};
        if (word.find("oe") != std::string::npos || word.find("ae") != std::string::npos) {
          spellings.push_back(Replaced(Replaced(word, "oe", "\xC5\x93"), "ae", "\xC3\xA6"));
        }
        for (const std::string& spelling : spellings) {
          char** list = nullptr;
          const int n = Hunspell_analyze(speller, &list, spelling.c_str());
          for (int k = 0; k < n; ++k) {
            analyses[i].push_back(ParseAnalysis(list[k], word));
            analyses[i].back().lemma = WithoutLigatures(analyses[i].back().lemma);
          }
          Hunspell_free_list(speller, &list, n);
          if (n > 0) break;
        }
      }
      done += end - start;
    }
    Hunspell_destroy(speller);
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  while (progress && done < words.size()) {
    progress(done, words.size());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  for (std::thread& t : pool) t.join();
  if (progress) progress(words.size(), words.size());
  return Status::Ok();
}

Status ProperNounTwins(const std::string& aff, const std::string& dic, const std::vector<std::string>& lemmas,
                       unsigned threads, std::set<std::string>& twins) {
  std::vector<SourceWord> capitalised;
  std::vector<const std::string*> lemmaOf;
  for (const std::string& lemma : lemmas) {
    std::string word = lemma;
    if (word.empty()) continue;
    const unsigned char c = static_cast<unsigned char>(word[0]);
    if (c >= 'a' && c <= 'z') {
      word[0] = static_cast<char>(c - 32);
    } else if (c == 0xC3 && word.size() > 1 && static_cast<unsigned char>(word[1]) >= 0xA0) {
      word[1] = static_cast<char>(static_cast<unsigned char>(word[1]) - 0x20);  // é to É
    } else {
      continue;
    }
    capitalised.push_back({word, ""});
    lemmaOf.push_back(&lemma);
  }
  std::vector<std::vector<Analysis>> analyses;
  if (Status s = AnalyseWords(aff, dic, capitalised, threads, nullptr, analyses); !s.ok()) return s;
  for (size_t i = 0; i < capitalised.size(); ++i) {
    for (const Analysis& a : analyses[i]) {
      const unsigned char c = a.lemma.empty() ? 0 : static_cast<unsigned char>(a.lemma[0]);
      if ((c >= 'A' && c <= 'Z') || (c == 0xC3 && a.lemma.size() > 1 && static_cast<unsigned char>(a.lemma[1]) < 0xA0)) {
        twins.insert(*lemmaOf[i]);
      }
    }
  }
  return Status::Ok();
}

Status ReadThesaurus(const std::string& path, Thesaurus& thesaurus) {
  std::ifstream in(path);
  if (!in) return Status::Error("Lecture impossible du dictionnaire des synonymes " + path);
  std::string line;
  std::getline(in, line);  // the encoding
  while (std::getline(in, line)) {
    const size_t bar = line.find('|');
    if (bar == std::string::npos) continue;
    const std::string headword = WithoutLigatures(line.substr(0, bar));
    const int senses = std::atoi(line.c_str() + bar + 1);
    std::vector<Sense>& entry = thesaurus[headword];
    for (int s = 0; s < senses && std::getline(in, line); ++s) {
      std::istringstream fields(line);
      Sense sense;
      std::string field;
      std::getline(fields, field, '|');
      sense.partOfSpeech = field.size() >= 2 && field.front() == '(' ? field.substr(1, field.size() - 2) : field;
      while (std::getline(fields, field, '|')) {
        if (!field.empty()) sense.synonyms.push_back(WithoutLigatures(field));
      }
      entry.push_back(std::move(sense));
    }
  }
  return Status::Ok();
}

Status ReadTranslations(const std::string& indexPath, const std::string& dictPath, Translations& translations) {
  std::ifstream index(indexPath);
  if (!index) return Status::Error("Lecture impossible du dictionnaire de traductions " + indexPath);
  gzFile dict = gzopen(dictPath.c_str(), "rb");  // reads plain files as they are
  if (!dict) return Status::Error("Lecture impossible du dictionnaire de traductions " + dictPath);
  std::string body;
  char buffer[65536];
  for (int n; (n = gzread(dict, buffer, sizeof buffer)) > 0;) body.append(buffer, static_cast<size_t>(n));
  gzclose(dict);
  std::string line;
  while (std::getline(index, line)) {
    std::istringstream fields(line);
    std::string headword, offset, length;
    if (!std::getline(fields, headword, '\t') || !std::getline(fields, offset, '\t') ||
        !std::getline(fields, length, '\t') || headword.rfind("00database", 0) == 0) {
      continue;
    }
    const size_t at = Base64Number(offset), size = Base64Number(length);
    if (at + size > body.size()) continue;
    std::istringstream article(body.substr(at, size));
    std::string head, text, more;
    std::getline(article, head);
    Translation t;
    if (size_t open = head.find('<'); open != std::string::npos) {
      const size_t close = head.find_first_of(",>", open);
      t.partOfSpeech = head.substr(open + 1, close - open - 1);
      if (head.compare(close, 7, ", masc>") == 0) t.gender = "masc";
      if (head.compare(close, 6, ", fem>") == 0) t.gender = "fem";
    }
    while (std::getline(article, more)) {
      if (more.empty()) continue;
      if (more.size() > 3 && std::isdigit(static_cast<unsigned char>(more[0])) && more[1] == '.') more.erase(0, 3);
      text += (text.empty() ? "" : ", ") + more;
    }
    t.text = text;
    if (!t.text.empty()) translations[WithoutLigatures(headword)].push_back(std::move(t));
  }
  return Status::Ok();
}

namespace {

// The words of an English text that say something (three letters or more),
// each with its stem when it has an ending (frying: fry; pans: pan).
std::vector<std::string> EnglishWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      continue;
    }
    if (word.size() >= 3) {
      words.push_back(word);
      if (word.size() > 5 && word.compare(word.size() - 3, 3, "ing") == 0) words.push_back(word.substr(0, word.size() - 3));
      if (word.size() > 3 && word.back() == 's') words.push_back(word.substr(0, word.size() - 1));
    }
    word.clear();
  }
  return words;
}

// The words of a French gloss of four bytes or more, but the noun itself.
std::vector<std::string> GlossWords(const std::string& gloss, const std::string& noun) {
  std::vector<std::string> words;
  std::string word;
  for (char c : gloss + " ") {
    if (std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) {
      word += c;
      continue;
    }
    if (word.size() >= 4 && word != noun) words.push_back(word);
    word.clear();
  }
  return words;
}

// The French words an English phrase leads to (see PlaceTwoGenderTranslations).
class EnglishToFrench {
 public:
  EnglishToFrench(const Translations& frenchEnglish, const Translations& englishFrench)
      : englishFrench_(englishFrench) {
    for (const auto& [french, list] : frenchEnglish) {
      for (const Translation& t : list) {
        for (const std::string& word : EnglishWords(t.text)) users_[word].insert(french);
      }
    }
  }
  std::set<std::string> Of(const std::string& phrase) const {
    std::set<std::string> french;
    for (const std::string& word : EnglishWords(phrase)) {
      if (auto it = users_.find(word); it != users_.end()) french.insert(it->second.begin(), it->second.end());
    }
    if (auto it = englishFrench_.find(EnglishChecker::Key(phrase)); it != englishFrench_.end()) {
      for (const Translation& t : it->second) {
        for (const std::string& f : EnglishChecker::Phrases(t.text)) french.insert(f);
      }
    }
    return french;
  }

 private:
  const Translations& englishFrench_;
  std::map<std::string, std::set<std::string>> users_;  // English word -> French words whose English uses it
};

bool MatchesGloss(const std::set<std::string>& french, const std::vector<std::string>& gloss, const std::string& noun) {
  for (const std::string& f : french) {
    if (f == noun) continue;
    for (const std::string& g : gloss) {
      if (SharesRoot(f, g)) return true;
    }
  }
  return false;
}

}  // namespace

void PlaceTwoGenderTranslations(Translations& frenchEnglish, const TwoGenderNouns& nouns,
                                const Translations& englishFrench) {
  const EnglishToFrench leadsTo(frenchEnglish, englishFrench);
  for (const auto& [noun, glosses] : nouns) {
    auto entry = frenchEnglish.find(noun);
    if (!glosses.handWritten || glosses.masculine.empty() || glosses.feminine.empty() || entry == frenchEnglish.end()) {
      continue;
    }
    const std::vector<std::string> masculine = GlossWords(glosses.masculine, noun);
    const std::vector<std::string> feminine = GlossWords(glosses.feminine, noun);
    std::vector<Translation> moved;
    for (Translation& t : entry->second) {
      if (t.partOfSpeech != "n" || (t.gender != "masc" && t.gender != "fem")) continue;
      const bool isMasculine = t.gender == "masc";
      std::string kept, going;
      for (const std::string& phrase : EnglishChecker::Phrases(t.text)) {
        const std::set<std::string> french = leadsTo.Of(phrase);
        const bool own = MatchesGloss(french, isMasculine ? masculine : feminine, noun);
        const bool other = MatchesGloss(french, isMasculine ? feminine : masculine, noun);
        std::string& into = other && !own && EnglishChecker::Key(phrase) != noun ? going : kept;
        into += (into.empty() ? "" : ", ") + phrase;
      }
      if (going.empty()) continue;
      moved.push_back({"n", isMasculine ? "fem" : "masc", going});
      t.text = kept;
    }
    auto& list = entry->second;
    list.erase(std::remove_if(list.begin(), list.end(), [](const Translation& t) { return t.text.empty(); }), list.end());
    list.insert(list.end(), moved.begin(), moved.end());
  }
}

EverydayMeanings FindEverydayMeanings(const Translations& frenchEnglish, const Translations& englishFrench) {
  EverydayMeanings everyday;
  for (const auto& [french, list] : frenchEnglish) {
    for (const Translation& t : list) {
      for (const std::string& phrase : EnglishChecker::Phrases(t.text)) {
        auto article = englishFrench.find(EnglishChecker::Key(phrase));
        if (article == englishFrench.end() || article->second.empty()) continue;
        const std::vector<std::string> given = EnglishChecker::Phrases(article->second.front().text);
        if (!given.empty() && WithoutLigatures(given.front()) == french) everyday.insert({french, t.partOfSpeech});
      }
    }
  }
  return everyday;
}

TwoGenderNouns FindTwoGenderNouns(const Translations& translations, std::string_view handWritten) {
  TwoGenderNouns nouns;
  for (const auto& [word, list] : translations) {
    bool masculine = false, feminine = false;
    for (const Translation& t : list) {
      masculine |= t.partOfSpeech == "n" && t.gender == "masc";
      feminine |= t.partOfSpeech == "n" && t.gender == "fem";
    }
    if (masculine && feminine) nouns[word];
  }
  std::istringstream lines{std::string(handWritten)};
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string lemma, masculine, feminine, first;
    std::getline(fields, lemma, '|');
    std::getline(fields, masculine, '|');
    std::getline(fields, feminine, '|');
    std::getline(fields, first, '|');
    if (!lemma.empty()) nouns[WithoutLigatures(lemma)] = {masculine, feminine, true, first == "f"};
  }
  return nouns;
}

namespace {

using MeaningKey = std::pair<std::string, std::string>;  // lemma, class (with the gender of a split noun)

// The keys that a reading files a word under: one, or for a noun of two
// genders its two nouns (and the adjective, when the reading is an
// adjective-noun of the hand-written list: vague, critique).
std::vector<MeaningKey> KeysOf(const Analysis& a, const ReadingClass& r, const TwoGenderNouns& twoGender) {
  auto it = twoGender.find(a.lemma);
  if (it == twoGender.end()) return {{a.lemma, r.cls}};
  if (it->second.handWritten && (r.cls == "nom" || (r.cls == "adj" && r.alsoNoun))) {
    if (r.cls == "adj") return {{a.lemma, "adj"}, {a.lemma, "nom1"}, {a.lemma, "nom2"}};
    return {{a.lemma, "nom1"}, {a.lemma, "nom2"}};
  }
  if (r.cls == "nom" && GenderOf(a.tags) == "epi") return {{a.lemma, "nom1"}, {a.lemma, "nom2"}};
  return {{a.lemma, r.cls}};
}

// Regular verb forms that hunspell does not know (bichotâmes, vulnèrerais,
// rassortissent): a word of the list that is a regular form of a verb whose
// infinitive is in the list too. When hunspell knows the infinitive as a
// verb of the right group, the form joins it; when it does not know it, a
// verb in "er" is taken for one of the 1st group if at least kMinForms of its
// forms are in the list. Gives the reading of each such word, by word index.
std::map<size_t, Analysis> GuessVerbForms(const std::vector<SourceWord>& words,
                                          const std::vector<std::vector<Analysis>>& analyses) {
  constexpr size_t kMinForms = 5;
  struct Ending {
    const char* ending;
    char group;       // '1' for "er", '2' for "ir"
    const char* tag;  // "ppas", "ppre" or ""
  };
  static const Ending kEndings[] = {
      {"eraient", '1', ""}, {"assions", '1', ""}, {"assiez", '1', ""}, {"erions", '1', ""}, {"eriez", '1', ""},
      {"assent", '1', ""}, {"\xC3\xA8rent", '1', ""}, {"erais", '1', ""}, {"erait", '1', ""}, {"erons", '1', ""},
      {"eront", '1', ""}, {"asses", '1', ""}, {"aient", '1', ""}, {"\xC3\xA2mes", '1', ""}, {"\xC3\xA2tes", '1', ""},
      {"erai", '1', ""}, {"eras", '1', ""}, {"erez", '1', ""}, {"asse", '1', ""}, {"ions", '1', ""},
      {"iez", '1', ""}, {"ais", '1', ""}, {"ait", '1', ""}, {"ons", '1', ""}, {"ent", '1', ""}, {"era", '1', ""},
      {"\xC3\xA9" "es", '1', "ppas"}, {"ant", '1', "ppre"}, {"\xC3\xA9" "e", '1', "ppas"}, {"\xC3\xA9s", '1', "ppas"},
      {"\xC3\xA2t", '1', ""}, {"ez", '1', ""}, {"es", '1', ""}, {"ai", '1', ""}, {"as", '1', ""},
      {"\xC3\xA9", '1', "ppas"}, {"e", '1', ""}, {"a", '1', ""},
      {"issaient", '2', ""}, {"issions", '2', ""}, {"issiez", '2', ""}, {"iraient", '2', ""}, {"issent", '2', ""},
      {"issons", '2', ""}, {"issez", '2', ""}, {"issais", '2', ""}, {"issait", '2', ""}, {"issant", '2', "ppre"},
      {"irent", '2', ""}, {"irons", '2', ""}, {"iront", '2', ""}, {"irais", '2', ""}, {"irait", '2', ""},
      {"irions", '2', ""}, {"iriez", '2', ""}, {"isses", '2', ""}, {"irai", '2', ""}, {"iras", '2', ""},
      {"irez", '2', ""}, {"isse", '2', ""}, {"ira", '2', ""}, {"ies", '2', "ppas"}, {"ie", '2', "ppas"},
      {"is", '2', ""}, {"it", '2', ""}};
  std::map<std::string, size_t> indexOf;
  for (size_t i = 0; i < words.size(); ++i) indexOf.emplace(words[i].utf8, i);
  // The verb reading of a known infinitive of a group, or null.
  auto verbReading = [&](size_t infinitive, char group) -> const Analysis* {
    for (const Analysis& a : analyses[infinitive]) {
      if (a.lemma == words[infinitive].utf8 && a.category.size() >= 2 && a.category[0] == 'v' && a.category[1] == group) {
        return &a;
      }
    }
    return nullptr;
  };
  std::map<size_t, Analysis> guessed;
  std::map<size_t, std::vector<std::pair<size_t, const char*>>> unknownVerbs;  // infinitive -> forms, their tag
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i].utf8;
    if (!analyses[i].empty()) continue;
    for (const Ending& e : kEndings) {
      const std::string end(e.ending);
      if (w.size() <= end.size() + 2 || w.compare(w.size() - end.size(), end.size(), end) != 0) continue;
      std::string stem = w.substr(0, w.size() - end.size());
      const std::string suffix = e.group == '1' ? "er" : "ir";
      auto infinitive = indexOf.find(stem + suffix);
      if (infinitive == indexOf.end() && stem.rfind("\xC3\xA8") != std::string::npos) {
        stem.replace(stem.rfind("\xC3\xA8"), 2, "\xC3\xA9");  // vulnère, of vulnérer
        infinitive = indexOf.find(stem + suffix);
      }
      if (infinitive == indexOf.end() || infinitive->second == i) continue;
      if (const Analysis* verb = verbReading(infinitive->second, e.group)) {
        guessed[i] = {verb->lemma, verb->category, *e.tag ? std::vector<std::string>{e.tag} : std::vector<std::string>{}};
        break;
      }
      if (e.group == '1' && analyses[infinitive->second].empty()) {
        unknownVerbs[infinitive->second].emplace_back(i, e.tag);
        break;
      }
    }
  }
  for (const auto& [infinitive, forms] : unknownVerbs) {
    if (forms.size() < kMinForms) continue;
    const std::string& lemma = words[infinitive].utf8;
    guessed[infinitive] = {lemma, "v1", {"infi"}};
    for (const auto& [form, tag] : forms) {
      guessed[form] = {lemma, "v1", *tag ? std::vector<std::string>{tag} : std::vector<std::string>{}};
    }
  }
  return guessed;
}

// How often each meaning occurs (Meaning::frequency), from the counts of
// its forms: see BuildLexicon.
void MeasureFrequencies(std::map<MeaningKey, Meaning>& byKey, const std::vector<std::vector<MeaningKey>>& keysOfWord,
                        const std::vector<std::uint32_t>& counts) {
  std::map<MeaningKey, size_t> forms;  // distinct forms of each meaning
  for (auto& [key, m] : byKey) {
    std::set<size_t> distinct;
    for (const auto& form : m.forms) distinct.insert(form.first);
    forms[key] = distinct.size();
  }
  for (size_t i = 0; i < keysOfWord.size(); ++i) {
    if (keysOfWord[i].size() == 1) byKey[keysOfWord[i][0]].frequency += counts[i];
  }
  std::map<MeaningKey, double> evidence;
  for (const auto& [key, m] : byKey) evidence[key] = m.frequency;
  for (size_t i = 0; i < keysOfWord.size(); ++i) {
    if (keysOfWord[i].size() < 2 || counts[i] == 0) continue;
    std::vector<double> weight;
    for (const MeaningKey& key : keysOfWord[i]) {
      // Half an equal share of the form as a floor, so that a few stray
      // occurrences of another form ("pager" in a manual) do not draw the
      // whole of a common form (page) to a rare meaning.
      const double floor = double(counts[i]) / double(2 * keysOfWord[i].size());
      weight.push_back(evidence[key] + floor + (forms[key] == 1 ? counts[i] : 0));
    }
    const double total = std::accumulate(weight.begin(), weight.end(), 0.0);
    for (size_t k = 0; k < weight.size(); ++k) byKey[keysOfWord[i][k]].frequency += counts[i] * weight[k] / total;
  }
}

// Of a word's meanings, which one a reader expects before the other when
// their counts do not tell: the verb, then the adverb, the grammatical word,
// the adjective, the noun.
int ClassRank(const std::string& cls) {
  static const char* const kOrder[] = {"verbe", "adv", "mg", "adj", "nom", "nom1", "nom2"};
  auto it = std::find(std::begin(kOrder), std::end(kOrder), cls);
  return static_cast<int>(it - std::begin(kOrder));
}

// A word's meanings in the order a reader expects them (see BuildLexicon).
// firm tells whether the first is the word's own meaning or the most common
// by counts: only such an order binds the numbering (a form such as
// "poêles", read as a noun or a verb on no evidence, must not undo the order
// of "poêle").
// Whether the meaning of key is one of everyday (see FindEverydayMeanings).
// The French-English dictionary files adverbial senses under the adjective
// (bien, fort: "very"): an everyday adjective or adverb stands for both.
bool Everyday(const MeaningKey& key, const EverydayMeanings& everyday) {
  static const std::map<std::string, std::vector<std::string>> kPartsOfSpeech = {
      {"nom", {"n"}}, {"nom1", {"n"}}, {"nom2", {"n"}}, {"verbe", {"v", "vt", "vi"}}, {"adj", {"adj", "adv"}},
      {"adv", {"adv", "adj"}}};
  auto parts = kPartsOfSpeech.find(key.second);
  if (parts == kPartsOfSpeech.end()) return false;
  return std::any_of(parts->second.begin(), parts->second.end(),
                     [&](const std::string& part) { return everyday.count({key.first, part}) > 0; });
}

std::vector<MeaningKey> ReadingOrder(std::vector<MeaningKey> keys, const std::string& word,
                                     const std::map<MeaningKey, Meaning>& byKey, const TwoGenderNouns& twoGender,
                                     const EverydayMeanings& everyday, bool& firm) {
  constexpr double kOwnWeight = 8, kDecisive = 2;
  auto rank = [&](const MeaningKey& k) { return byKey.at(k).frequency * (k.first == word ? kOwnWeight : 1); };
  auto before = [&](const MeaningKey& a, const MeaningKey& b) {
    if ((a.first == word) != (b.first == word)) {
      const MeaningKey& own = a.first == word ? a : b;
      if (Everyday(own, everyday)) return a.first == word;
    }
    const double ra = rank(a), rb = rank(b);
    if (ra > 0 && ra >= kDecisive * rb) return true;
    if (rb > 0 && rb >= kDecisive * ra) return false;
    if ((a.first == word) != (b.first == word)) return a.first == word;
    // Of two meanings the counts do not tell apart, the everyday one (porte:
    // the door before the adjective of "veine porte").
    if (Everyday(a, everyday) != Everyday(b, everyday)) return Everyday(a, everyday);
    const bool splitPair = a.first == b.first && (a.second == "nom1" || a.second == "nom2") &&
                           (b.second == "nom1" || b.second == "nom2");
    if (splitPair) {
      auto noun = twoGender.find(a.first);
      const bool feminineFirst = noun != twoGender.end() && noun->second.feminineFirst;
      return a.second == (feminineFirst ? "nom2" : "nom1");
    }
    return ClassRank(a.second) < ClassRank(b.second);
  };
  // An insertion sort: "before" decides between two meanings, not a total order.
  for (size_t i = 1; i < keys.size(); ++i) {
    for (size_t j = i; j > 0 && before(keys[j], keys[j - 1]); --j) std::swap(keys[j], keys[j - 1]);
  }
  firm = keys.size() < 2 || keys[0].first == word || (rank(keys[0]) > 0 && rank(keys[0]) >= kDecisive * rank(keys[1]));
  return keys;
}

// A circle of meanings that hold one another back, in order from the
// smallest: each waiting meaning waits for another waiting one when none is
// ready, so walking back from any of them comes round to a circle.
std::vector<size_t> WaitingCircle(const std::set<size_t>& waiting, const std::vector<std::vector<size_t>>& blockers) {
  std::vector<size_t> path;
  std::map<size_t, size_t> placeInPath;
  size_t k = *waiting.begin();
  while (!placeInPath.count(k)) {
    placeInPath[k] = path.size();
    path.push_back(k);
    auto next = std::find_if(blockers[k].begin(), blockers[k].end(), [&](size_t b) { return waiting.count(b) > 0; });
    if (next == blockers[k].end()) return {k};  // cannot happen while nothing is ready
    k = *next;
  }
  std::vector<size_t> circle(path.begin() + long(placeInPath[k]), path.end());
  std::sort(circle.begin(), circle.end());
  return circle;
}

// The order in which meanings are numbered. The dictionary lists the
// meanings of a word by Numot, and a game shows the first: so the meaning
// each word of firm order lists first must have a smaller number than its
// others. Among
// meanings that no word orders, alphabetical order of lemma and class; a
// circle of such constraints is broken in favour of the words that are the
// lemma of their first meaning.
std::vector<MeaningKey> NumberingOrder(const std::map<MeaningKey, Meaning>& byKey,
                                       const std::vector<std::vector<MeaningKey>>& keysOfWord,
                                       const std::vector<bool>& firm, const std::vector<SourceWord>& words) {
  std::vector<MeaningKey> keys;
  std::map<MeaningKey, size_t> rank;
  for (const auto& entry : byKey) {
    rank[entry.first] = keys.size();
    keys.push_back(entry.first);
  }
  struct Edge {
    size_t next;
    bool own;  // set by a word that is the lemma of its first meaning
  };
  std::vector<std::vector<Edge>> after(keys.size());  // meanings that must follow each one
  std::vector<std::vector<size_t>> blockers(keys.size());  // meanings that must come before each one
  std::vector<size_t> before(keys.size(), 0);          // how many must still come first
  std::vector<size_t> beforeOwn(keys.size(), 0);       // of which set by a word of its own lemma
  for (size_t i = 0; i < keysOfWord.size(); ++i) {
    const std::vector<MeaningKey>& mine = keysOfWord[i];
    const bool own = !mine.empty() && mine[0].first == words[i].utf8;
    for (size_t k = 1; k < mine.size() && firm[i]; ++k) {
      after[rank[mine[0]]].push_back({rank[mine[k]], own});
      blockers[rank[mine[k]]].push_back(rank[mine[0]]);
      ++before[rank[mine[k]]];
      beforeOwn[rank[mine[k]]] += own;
    }
  }
  std::set<size_t> ready, waiting;
  for (size_t k = 0; k < keys.size(); ++k) (before[k] == 0 ? ready : waiting).insert(k);
  std::vector<MeaningKey> order;
  while (!ready.empty() || !waiting.empty()) {
    size_t k;
    if (!ready.empty()) {
      k = *ready.begin();
      ready.erase(ready.begin());
    } else {
      // A circle (voile puts its nouns first, voiles the verb by counts):
      // the word of the lemma wins; of the circle's meanings, the first that
      // only words of other lemmas hold back goes now. A meaning that merely
      // waits behind the circle (tenu, behind tenir) is not one of them.
      const std::vector<size_t> circle = WaitingCircle(waiting, blockers);
      auto it = std::find_if(circle.begin(), circle.end(), [&](size_t w) { return beforeOwn[w] == 0; });
      k = it != circle.end() ? *it : circle.front();
      waiting.erase(k);
    }
    order.push_back(keys[k]);
    for (const Edge& e : after[k]) {
      beforeOwn[e.next] -= e.own && beforeOwn[e.next] > 0;
      if (before[e.next] > 0 && --before[e.next] == 0 && waiting.erase(e.next)) ready.insert(e.next);
    }
  }
  return order;
}

}  // namespace

Lexicon BuildLexicon(const std::vector<SourceWord>& words, const std::vector<std::vector<Analysis>>& analyses,
                     const TwoGenderNouns& twoGender, const std::vector<std::uint32_t>* counts,
                     const EverydayMeanings& everyday) {
  Lexicon lexicon;
  std::map<MeaningKey, Meaning> byKey;  // sorted, so Numots are stable (see NumberingOrder)
  std::set<MeaningKey> genderFromLemma;  // nouns whose gender was read on the lemma's own form
  std::vector<std::vector<MeaningKey>> keysOfWord(words.size());
  const std::map<size_t, Analysis> guessed = GuessVerbForms(words, analyses);
  for (size_t i = 0; i < words.size(); ++i) {
    if (!analyses[i].empty()) ++lexicon.analysedWords;
    std::vector<Analysis> readings = analyses[i];
    if (readings.empty()) {
      auto verb = guessed.find(i);
      readings.push_back(verb != guessed.end() ? verb->second : Analysis{words[i].utf8, "", {}});
    }
    for (const Analysis& a : readings) {
      const ReadingClass r = ClassOf(a);
      const std::vector<MeaningKey> keys = KeysOf(a, r, twoGender);
      for (const MeaningKey& key : keys) {
        Meaning& m = byKey[key];
        if (m.lemma.empty()) {
          m.lemma = a.lemma;
          m.cls = r.cls;
          m.verbGroup = r.verbGroup;
          m.detail = r.detail;
          if (key.second == "nom1" || key.second == "nom2") {
            m.gender = key.second == "nom1" ? "mas" : "fem";
            m.splitGender = true;
            const TwoGenderNoun& noun = twoGender.at(a.lemma);
            m.gloss = m.gender == "mas" ? noun.masculine : noun.feminine;
            genderFromLemma.insert(key);
          }
        }
        m.alsoNoun |= r.alsoNoun && keys.size() == 1;  // split, the nouns are meanings of their own
        m.listed |= words[i].utf8 == a.lemma;
        if (m.detail.empty()) m.detail = r.detail;
        // The gender of a word is that of its lemma's own form (the forms of
        // an adjective-noun or of a noun like "grand-mère" differ).
        const std::string gender = GenderOf(a.tags);
        if (!genderFromLemma.count(key) && !gender.empty()) {
          if (words[i].utf8 == a.lemma) {
            m.gender = gender;
            genderFromLemma.insert(key);
          } else if (m.gender.empty()) {
            m.gender = gender;
          }
        }
        std::vector<std::string> tags = a.tags;
        tags.push_back(a.category);
        m.forms.emplace_back(i, std::move(tags));
        auto& mine = keysOfWord[i];
        if (std::find(mine.begin(), mine.end(), key) == mine.end()) mine.push_back(key);
      }
    }
  }
  if (counts) MeasureFrequencies(byKey, keysOfWord, *counts);
  std::vector<bool> firm(words.size());
  for (size_t i = 0; i < words.size(); ++i) {
    bool firmOrder = false;
    keysOfWord[i] = ReadingOrder(keysOfWord[i], words[i].utf8, byKey, twoGender, everyday, firmOrder);
    firm[i] = firmOrder;
  }
  std::map<MeaningKey, int> position;
  for (const MeaningKey& key : NumberingOrder(byKey, keysOfWord, firm, words)) {
    position[key] = static_cast<int>(lexicon.meanings.size());
    lexicon.meanings.push_back(std::move(byKey[key]));
  }
  lexicon.wordMeanings.resize(words.size());
  for (size_t i = 0; i < words.size(); ++i) {
    for (const auto& key : keysOfWord[i]) lexicon.wordMeanings[i].push_back(position[key]);
  }
  return lexicon;
}

void PreferNouns(Lexicon& lexicon, const Translations& translations) {
  for (Meaning& m : lexicon.meanings) {
    auto it = translations.find(m.lemma);
    if (!m.alsoNoun || it == translations.end()) continue;
    bool noun = false, adjective = false;
    for (const Translation& t : it->second) {
      noun |= t.partOfSpeech == "n";
      adjective |= t.partOfSpeech == "adj";
    }
    if (noun && !adjective && (m.gender == "mas" || m.gender == "fem")) {
      m.cls = "nom";
      m.alsoNoun = false;
    }
  }
}

}  // namespace wl
