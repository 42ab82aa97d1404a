// The dictionary of the searches by meaning: a few lemmas with their forms,
// categories, genders, synonyms by sense and English translations, written
// as the setup program writes its definitions.
#include <stdexcept>

#include "tests/support/installation.h"
#include "writers/defstore.h"

namespace wl::test {
namespace {

// One lemma and everything its definition is made from. The strings stay UTF-8 here and pass
// through DataText when they become dictionary data. Each inner list of senses holds the synonyms
// of one sense; forms may be empty, as for souris and vite.
struct Lemma {
  const char* lemma;  // UTF-8
  const char* category;
  std::vector<const char*> forms;
  std::vector<std::vector<const char*>> senses;
  std::vector<const char*> english;
};

// In the order of their Numots.
const std::vector<Lemma>& Lemmas() {
  // Built once, at the first call, and shared by reference. A lemma's position is its Numot,
  // counted from 1 (bidet 1, cheval 3), so inserting one in the middle renumbers all that follow,
  // while adding at the end leaves the others as they are. Synonyms need not be lemmas themselves:
  // lavabo has no entry.
  static const std::vector<Lemma> lemmas = {
      {"bidet", "nom masculin", {"bidets"}, {{"cuvette", "lavabo"}, {"cheval", "poney"}}, {"bidet", "nag"}},
      {"canasson", "nom masculin", {"canassons"}, {{"cheval", "rosse"}}, {"nag"}},
      {"cheval", "nom masculin", {"chevaux"}, {{"\xc3\xa9talon", "jument", "poney"}, {"bidet", "canasson"}}, {"horse"}},
      {"chien", "nom masculin", {"chiens"}, {{"cabot", "toutou"}}, {"dog"}},
      {"\xc3\xa9talon", "nom masculin", {"\xc3\xa9talons"}, {{"cheval"}, {"mod\xc3\xa8le", "r\xc3\xa9" "f\xc3\xa9rence"}},
       {"stallion", "standard"}},
      {"grand", "adjectif et nom", {"grande", "grands", "grandes"}, {{"haut", "immense"}}, {"big", "tall", "great"}},
      {"jument", "nom f\xc3\xa9minin", {"juments"}, {{"cheval", "pouliche"}}, {"mare"}},
      {"manger", "verbe du 1er groupe", {"mange", "mangeons", "mang\xc3\xa9"}, {{"d\xc3\xa9vorer", "avaler"}}, {"to eat"}},
      {"menu", "adjectif", {"menue", "menus"}, {{"mince", "petit"}}, {"small", "slight"}},
      {"minuscule", "adjectif", {"minuscules"}, {{"infime", "petit"}}, {"tiny", "minute"}},
      {"petit", "adjectif et nom", {"petite", "petits", "petites"}, {{"menu", "minuscule"}, {"jeune", "cadet"}},
       {"small", "little"}},
      {"poney", "nom masculin", {"poneys"}, {{"cheval", "petit", "bidet"}}, {"pony", "small horse"}},
      {"poulain", "nom masculin", {"poulains"}, {{"cheval"}, {"jeune", "protégé"}}, {"foal"}},
      {"souris", "nom f\xc3\xa9minin", {}, {{"rongeur"}}, {"mouse"}},
      {"vite", "adverbe", {}, {{"rapidement", "promptement"}}, {"quickly", "fast"}},
      {"\xc3\xa9l\xc3\xa8ve", "nom masculin et f\xc3\xa9minin", {"\xc3\xa9l\xc3\xa8ves"}, {{"\xc3\xa9" "colier", "apprenti"}},
       {"pupil", "student"}},
      // bourricot and équidé list each other; baudet lists bourricot, which does not list it back.
      {"bourricot", "nom masculin", {"bourricots"}, {{"\xc3\xa9quid\xc3\xa9", "\xc3\xa2ne"}}, {"donkey", "ass"}},
      {"baudet", "nom masculin", {"baudets"}, {{"bourricot"}}, {"donkey", "little donkey"}},
      {"\xc3\xa9quid\xc3\xa9", "nom masculin", {"\xc3\xa9quid\xc3\xa9s"}, {{"bourricot", "z\xc3\xa8" "bre"}}, {"equine"}},
  };
  return lemmas;
}

std::string Joined(const std::vector<const char*>& parts) {
  std::string out;
  // Puts the separator before each part but the first, so cheval and poney give "cheval, poney"
  // and an empty list gives an empty string.
  for (const char* p : parts) out += (out.empty() ? "" : ", ") + std::string(p);
  return out;
}

}  // namespace

// Flattens the table into one row per word, each lemma directly followed by its forms under the
// same Numot: cheval and chevaux both carry 3, and only the first is marked as the lemma. This
// keeps the Numots in rising order, which WriteDictionary needs.
std::vector<MeaningFixtureWord> MeaningFixture() {
  std::vector<MeaningFixtureWord> words;
  int number = 0;
  for (const Lemma& l : Lemmas()) {
    ++number;
    words.push_back({DataText(l.lemma), NumotOf(number), l.category, true});
    for (const char* form : l.forms) words.push_back({DataText(form), NumotOf(number), l.category, false});
  }
  return words;
}

void Installation::WriteMeaningDictionary() {
  std::vector<DictionaryWord> words;
  for (const MeaningFixtureWord& w : MeaningFixture()) words.push_back({w.word, w.numot});
  std::vector<DefinitionEntry> entries;
  int number = 0;
  for (const Lemma& l : Lemmas()) {
    // Counts the lemmas again from 1 in table order, which must match the numbering in
    // MeaningFixture so that each word leads to its own definition. The heading for number 3 reads
    // "cheval, nom masculin".
    DefinitionEntry entry{++number, DataText(l.lemma), {{'E', DataText(std::string(l.lemma) + ", " + l.category)}}};
    if (!l.forms.empty()) entry.paragraphs.push_back({'C', DataText("Formes : " + Joined(l.forms))});
    // Each sense gets a paragraph of its own, so the grouping survives: cheval has two, and bidet
    // as a basin stays apart from bidet as a horse.
    for (const auto& sense : l.senses) entry.paragraphs.push_back({'S', DataText("Synonymes : " + Joined(sense))});
    entry.paragraphs.push_back({'G', DataText("Anglais : " + Joined(l.english))});
    entries.push_back(std::move(entry));
  }
  // The overload taking definitions is needed here, since the other one would leave only generated
  // texts without synonyms or translations.
  WriteDictionary(words, entries);
}

}  // namespace wl::test
