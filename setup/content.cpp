#include "setup/content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "dict/numberedsets_layout.h"
#include "dict/textnorm.h"
#include "platform/cp1252.h"
#include "platform/fileerror.h"
#include "setup/defstore.h"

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

size_t Characters(const std::string& utf8) { return Utf8ToCp1252(utf8).size(); }

bool PlainWord(const std::string& utf8, size_t shortest, size_t longest) {
  const std::string folded = Folded(utf8);
  return folded.size() >= shortest && folded.size() <= longest &&
         std::all_of(folded.begin(), folded.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool FitsTwoLines(const std::string& utf8) {
  return WrapText(DataText(utf8), kLine).size() <= kVixoMotsMaxExplanationLines;
}

// Picks up to `count` values from pool other than those in `avoid`.
std::vector<std::string> Others(std::mt19937& rng, const std::vector<std::string>& pool,
                                const std::set<std::string>& avoid, size_t count) {
  std::vector<std::string> picked;
  for (int tries = 0; picked.size() < count && tries < 50 && !pool.empty(); ++tries) {
    const std::string& candidate = pool[rng() % pool.size()];
    if (avoid.count(Folded(candidate)) || std::find(picked.begin(), picked.end(), candidate) != picked.end()) continue;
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

// A question before its answers are placed: the right one first.
struct RawQuestion {
  std::string question;
  std::array<std::string, 3> answers;  // right, wrong, wrong
};

// What the generated questions draw from.
class QuestionMaker {
 public:
  QuestionMaker(const Lexicon& lexicon, const Thesaurus& thesaurus, const Translations& translations)
      : thesaurus_(thesaurus), translations_(translations) {
    std::set<std::string> known;  // folded lemmas of the dictionary
    for (const Meaning& m : lexicon.meanings) {
      if (!m.cls.empty()) known.insert(Folded(m.lemma));
    }
    // Words common enough to be in the French-English dictionary make fair
    // questions and answers; the thesaurus alone holds many rare ones.
    for (const auto& [word, senses] : thesaurus) {
      if (PlainWord(word, 4, 14) && known.count(Folded(word)) && translations.count(word)) headwords_.push_back(word);
      for (const Sense& s : senses) {
        for (const std::string& syn : s.synonyms) {
          if (PlainWord(syn, 3, 14) && translations.count(syn)) synonymsByPos_[s.partOfSpeech].push_back(syn);
        }
      }
    }
    for (const auto& [word, list] : translations) {
      if (PlainWord(word, 3, 16) && known.count(Folded(word))) translated_.push_back(word);
      for (const Translation& t : list) {
        const std::string english = FirstEnglish(t.text);
        if (english.empty() || !PlainWord(word, 3, 16)) continue;
        englishByPos_[t.partOfSpeech].push_back(english);
        frenchByPos_[t.partOfSpeech].push_back(word);
      }
    }
    for (const Meaning& m : lexicon.meanings) {
      if (m.cls == "nom" && (m.gender == "mas" || m.gender == "fem") && PlainWord(m.lemma, 4, 14) &&
          translations.count(m.lemma)) {
        nouns_.push_back(&m);
      }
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
  // A synonym among three words.
  std::optional<RawQuestion> Synonym(std::mt19937& rng) {
    if (headwords_.empty()) return std::nullopt;
    const std::string& word = headwords_[rng() % headwords_.size()];
    const Sense& sense = thesaurus_.at(word).front();
    std::vector<std::string> plain;
    for (const std::string& s : sense.synonyms) {
      if (PlainWord(s, 3, 14) && !Mentions(s, word) && !Mentions(word, s)) plain.push_back(s);
    }
    if (plain.empty() || !asked_.insert("s:" + word).second) return std::nullopt;
    std::set<std::string> avoid = {Folded(word)};
    for (const std::string& s : sense.synonyms) avoid.insert(Folded(s));
    const auto wrong = Others(rng, synonymsByPos_[sense.partOfSpeech], avoid, 2);
    if (wrong.size() != 2) return std::nullopt;
    return RawQuestion{"Quel mot est un synonyme de \"" + word + "\" ?", {plain[0], wrong[0], wrong[1]}};
  }

  // The word and its first translation, when they make a fair question of
  // kind ('e' English, 'f' French) not asked yet.
  std::optional<std::pair<std::string, const Translation*>> Translated(char kind, std::mt19937& rng) {
    if (translated_.empty()) return std::nullopt;
    const std::string& word = translated_[rng() % translated_.size()];
    const Translation& t = translations_.at(word).front();
    const std::string english = FirstEnglish(t.text);
    if (english.empty() || Folded(english) == Folded(word) || !asked_.insert(std::string{kind, ':'} + word).second) {
      return std::nullopt;
    }
    return std::pair{word, &t};
  }

  // The English of a French word.
  std::optional<RawQuestion> English(std::mt19937& rng) {
    const auto drawn = Translated('e', rng);
    if (!drawn) return std::nullopt;
    const auto& [word, t] = *drawn;
    std::set<std::string> avoid;
    for (const Translation& other : translations_.at(word)) {
      std::istringstream in(other.text);
      for (std::string w; std::getline(in, w, ',');) avoid.insert(Folded(Trim(w)));
    }
    const auto wrong = Others(rng, englishByPos_[t->partOfSpeech], avoid, 2);
    if (wrong.size() != 2) return std::nullopt;
    return RawQuestion{"Que veut dire \"" + word + "\" en anglais ?", {FirstEnglish(t->text), wrong[0], wrong[1]}};
  }

  // The French of an English word.
  std::optional<RawQuestion> French(std::mt19937& rng) {
    const auto drawn = Translated('f', rng);
    if (!drawn) return std::nullopt;
    const auto& [word, t] = *drawn;
    const auto wrong = Others(rng, frenchByPos_[t->partOfSpeech], {Folded(word)}, 2);
    if (wrong.size() != 2) return std::nullopt;
    return RawQuestion{"Comment dit-on \"" + FirstEnglish(t->text) + "\" en français ?", {word, wrong[0], wrong[1]}};
  }

  // The gender of a noun.
  std::optional<RawQuestion> Gender(std::mt19937& rng) {
    if (nouns_.empty()) return std::nullopt;
    const Meaning& m = *nouns_[rng() % nouns_.size()];
    if (!asked_.insert("g:" + m.lemma).second) return std::nullopt;
    const bool masculine = m.gender == "mas";
    return RawQuestion{"Quel est le genre du nom \"" + m.lemma + "\" ?",
                       {masculine ? "Masculin" : "Féminin", masculine ? "Féminin" : "Masculin", "Les deux"}};
  }

  const Thesaurus& thesaurus_;
  const Translations& translations_;
  std::vector<std::string> headwords_, translated_;
  std::vector<const Meaning*> nouns_;
  std::map<std::string, std::vector<std::string>> synonymsByPos_;  // thesaurus part of speech -> words
  std::map<std::string, std::vector<std::string>> englishByPos_;   // dictionary part of speech -> English words
  std::map<std::string, std::vector<std::string>> frenchByPos_;    // dictionary part of speech -> headwords
  std::set<std::string> asked_;                                    // each word asked once per kind
};

}  // namespace

bool Mentions(const std::string& explanation, const std::string& word) {
  return Folded(explanation).find(Folded(word)) != std::string::npos;
}

std::vector<QuizQuestion> MakeQuiz(const Lexicon& lexicon, const std::vector<SourceWord>&, const Thesaurus& thesaurus,
                                   const Translations& translations, size_t generated, size_t* handWritten) {
  std::vector<RawQuestion> raw;
  for (const std::string& line : ContentLines(QuizContent())) {
    const std::vector<std::string> f = Fields(line);
    if (f.size() == 4) raw.push_back({f[0], {f[1], f[2], f[3]}});
  }
  if (handWritten) *handWritten = raw.size();
  std::mt19937 rng(2026);
  QuestionMaker maker(lexicon, thesaurus, translations);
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

std::vector<WordPuzzle> MakeWordPuzzles(const std::string& kvtmlFolder, const Lexicon& lexicon,
                                        const Thesaurus& thesaurus, const Translations& translations, size_t count) {
  std::vector<WordPuzzle> puzzles;
  std::set<std::string> seen;
  auto add = [&](const std::string& word, const std::string& explanation) {
    if (puzzles.size() >= count || Characters(word) > kVixoMotsMaxWordLetters ||
        !PlainWord(word, 3, kVixoMotsMaxWordLetters) || explanation.empty() || !FitsTwoLines(explanation) ||
        Mentions(explanation, word) || !seen.insert(Folded(word)).second) {
      return;
    }
    puzzles.push_back({word, explanation});
  };
  // The vocabulary files' hints are a bonus: a folder or a file that cannot be
  // read only means fewer of them, and the lemmas below fill the set.
  std::error_code ec;
  std::vector<std::string> files;
  for (std::filesystem::directory_iterator it(kvtmlFolder, ec), end; !ec && it != end; it.increment(ec)) {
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
      if (text == std::string::npos || hint == std::string::npos || hint > close || textEnd > close) continue;
      add(Trim(xml.substr(text + 6, textEnd - text - 6)), Trim(xml.substr(hint + 9, hintEnd - hint - 9)));
    }
  }
  static const std::map<std::string, std::string> labels = {
      {"nom", "Nom"}, {"verbe", "Verbe"}, {"adj", "Adjectif"}, {"adv", "Adverbe"}};
  // Common words (those of the French-English dictionary) first, then the
  // others, each group taken evenly over the alphabet.
  std::vector<const Meaning*> common, rare;
  for (const Meaning& m : lexicon.meanings) {
    if (labels.count(m.cls) && thesaurus.count(m.lemma) && PlainWord(m.lemma, 5, 12)) {
      (translations.count(m.lemma) ? common : rare).push_back(&m);
    }
  }
  std::vector<const Meaning*> ordered = common;
  const size_t wanted = count > puzzles.size() + common.size() ? count - puzzles.size() - common.size() : 0;
  const size_t stride = wanted ? std::max<size_t>(1, rare.size() / wanted) : rare.size() + 1;
  for (size_t i = 0; i < rare.size(); i += stride) ordered.push_back(rare[i]);
  for (const Meaning* meaning : ordered) {
    const Meaning& m = *meaning;
    auto label = labels.find(m.cls);
    auto entry = thesaurus.find(m.lemma);
    if (puzzles.size() >= count) break;
    std::string explanation = label->second + (m.cls == "nom" && m.gender == "fem" ? " féminin" : "") +
                              (m.cls == "nom" && m.gender == "mas" ? " masculin" : "") + " :";
    size_t used = 0;
    for (const std::string& syn : entry->second.front().synonyms) {
      const std::string longer = explanation + (used ? ", " : " ") + syn;
      if (Mentions(syn, m.lemma) || Mentions(m.lemma, syn) || !FitsTwoLines(longer)) continue;
      explanation = longer;
      if (++used == 4) break;
    }
    if (used >= 2) add(m.lemma, explanation);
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
