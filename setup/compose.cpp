#include "setup/compose.h"

#include <algorithm>
#include <map>
#include <set>

namespace wl {
namespace {

constexpr size_t kMaxSenses = 4, kMaxSynonyms = 10, kMaxForms = 10;

std::string CategoryLabel(const Meaning& m) {
  static const std::map<std::string, std::string> labels = {
      {"adj", "adjectif"}, {"adv", "adverbe"}, {"mg", "mot grammatical"}, {"interj", "interjection"},
      {"nb", "nombre"}, {"titr", "titre"}, {"loc.adv", "locution adverbiale"}, {"loc.verb", "locution verbale"},
      {"loc.adj", "locution adjectivale"}, {"loc.nom", "locution nominale"},
      {"loc.interj", "locution interjective"}, {"pfx", "préfixe"}, {"negadv", "adverbe de négation"}};
  if (m.cls == "nom") {
    if (m.gender == "mas") return "nom masculin";
    if (m.gender == "fem") return "nom féminin";
    if (m.gender == "epi") return "nom masculin et féminin";
    return "nom";
  }
  if (m.cls == "verbe") {
    static const char* const groups[] = {"verbe", "verbe du 1er groupe", "verbe du 2e groupe", "verbe du 3e groupe"};
    return groups[m.verbGroup >= 0 && m.verbGroup <= 3 ? m.verbGroup : 0];
  }
  auto it = labels.find(m.cls);
  return it != labels.end() ? it->second : m.cls;
}

// The thesaurus and dictionary parts of speech that go with a class.
bool SenseFits(const std::string& cls, const std::string& partOfSpeech) {
  static const std::map<std::string, std::string> names = {
      {"nom", "Nom"}, {"adj", "Adjectif"}, {"verbe", "Verbe"}, {"adv", "Adverbe"}, {"interj", "Interjection"},
      {"mg", "Pronom"}};
  auto it = names.find(cls);
  return partOfSpeech == "?" || it == names.end() || partOfSpeech.find(it->second) != std::string::npos;
}

bool TranslationFits(const std::string& cls, const std::string& partOfSpeech) {
  static const std::map<std::string, std::set<std::string>> names = {
      {"nom", {"n"}}, {"verbe", {"v", "vt", "vi"}}, {"adj", {"adj"}}, {"adv", {"adv"}},
      {"mg", {"prep", "conj", "pron", "art"}}, {"nb", {"num"}}, {"interj", {"int"}}};
  auto it = names.find(cls);
  return it == names.end() || it->second.count(partOfSpeech) > 0;
}

bool HasTag(const std::vector<std::string>& tags, const char* tag) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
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
    if (form == m.lemma || !seen.insert(index).second) continue;
    if (m.cls == "verbe" && !HasTag(tags, "ppre") && !HasTag(tags, "ppas")) continue;
    if (forms.size() < kMaxForms) forms.push_back(form);
  }
  if (forms.empty()) return "";
  return (m.cls == "verbe" ? "Participes : " : "Formes : ") + Joined(forms);
}

}  // namespace

std::vector<DefinitionEntry> ComposeDefinitions(const Lexicon& lexicon, const std::vector<SourceWord>& words,
                                                const Thesaurus& thesaurus, const Translations& translations,
                                                ComposeStats& stats) {
  std::vector<DefinitionEntry> entries;
  entries.reserve(lexicon.meanings.size());
  for (size_t k = 0; k < lexicon.meanings.size(); ++k) {
    const Meaning& m = lexicon.meanings[k];
    DefinitionEntry entry{static_cast<int>(k + 1), DataText(m.lemma), {}};
    const std::string label = CategoryLabel(m);
    entry.paragraphs.push_back({'E', DataText(label.empty() ? m.lemma : m.lemma + ", " + label)});
    if (const std::string forms = FormsParagraph(m, words); !forms.empty()) {
      entry.paragraphs.push_back({'C', DataText(forms)});
    }
    size_t senses = 0;
    if (auto it = thesaurus.find(m.lemma); it != thesaurus.end()) {
      for (const Sense& sense : it->second) {
        if (senses == kMaxSenses || !SenseFits(m.cls, sense.partOfSpeech) || sense.synonyms.empty()) continue;
        std::vector<std::string> synonyms(sense.synonyms.begin(),
                                          sense.synonyms.begin() + std::min(sense.synonyms.size(), kMaxSynonyms));
        entry.paragraphs.push_back({'S', DataText("Synonymes : " + Joined(synonyms))});
        ++senses;
      }
    }
    stats.withSynonyms += senses > 0;
    std::vector<std::string> english;
    if (auto it = translations.find(m.lemma); it != translations.end()) {
      for (const Translation& t : it->second) {
        if (TranslationFits(m.cls, t.partOfSpeech)) english.push_back(t.text);
      }
    }
    if (!english.empty()) {
      entry.paragraphs.push_back({'G', DataText("Anglais : " + Joined(english))});
      ++stats.withTranslations;
    }
    stats.defines.push_back(!m.cls.empty() || senses > 0 || !english.empty());
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace wl
