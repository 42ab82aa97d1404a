// Builds a small installed folder from the fixtures of tests/fixtures/setup
// (with the installed French hunspell dictionary) and reads it back through
// the program's own readers.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "dict/datasets.h"
#include "dict/definitions.h"
#include "dict/indexbinding.h"
#include "dict/scrambler.h"
#include "platform/cp1252.h"
#include "platform/registry.h"
#include "grid/gridfile.h"
#include "search/anagram.h"
#include "search/rhymefiles.h"
#include "setup/compose.h"
#include "setup/content.h"
#include "writers/gridmaker.h"
#include "setup/installer.h"
#include "setup/setreaders.h"
#include "setup/verify.h"
#include "tests/support/wholefile.h"
#include "tests/support/withoutblocking.h"
#include "writers/defstore.h"
#include "writers/gridwriter.h"

namespace wl {
namespace {

// A noun sense of word in thesaurus, and each synonym listing the word and
// the others of the sense back, as the thesaurus ties them both ways.
void AddNounSense(Thesaurus& thesaurus, const std::string& word, const std::vector<std::string>& sense) {
  // Senses are appended, so calling this several times for one word gives it several senses in the
  // order of the calls, as the jour of TheSenseMeantFirst needs.
  thesaurus[word].push_back({"(Nom)", sense});
  for (const std::string& synonym : sense) {
    // The word comes first, then the sense without the synonym itself: jour with date and journée
    // gives date the list jour, journée, and gives journée the list jour, date.
    std::vector<std::string> back = {word};
    for (const std::string& other : sense) {
      if (other != synonym) back.push_back(other);
    }
    thesaurus[synonym].push_back({"(Nom)", back});
  }
}

namespace fs = std::filesystem;

// The suite installs one folder from the fixtures and its cases share it, since an install is the
// costly step. They only read root/Wordlark: a case that needs damage makes it in a copy under
// another name, or the cases after it would meet the damage too. The registry file under root is
// shared as well, and a second install changes what it records.
class SetupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // mkdtemp writes the name it chose over the X letters, so the pattern has to be a writable
    // array.
    char pattern[] = "/tmp/wordlark-setup-XXXXXX";
    root = ::mkdtemp(pattern);
    ::setenv("WORDLARK_HKCU", (root + "/hkcu.reg").c_str(), 1);
    summary = new InstallSummary;
    // The registry variable is set before this call because Install records the folder there, and
    // SummaryAndRegistry reads it back from the same file.
    const Status s = Install(Options(root + "/Wordlark"), *summary);
    // A failed assertion returns from this function and leaves opened null, which
    // TearDownTestSuite can still delete.
    ASSERT_TRUE(s.ok()) << s.message();
    opened = new Opened(root + "/Wordlark");
    ASSERT_TRUE(opened->dictionary.Open(opened->folder).ok());
    ASSERT_TRUE(opened->definitions.Open(opened->folder).ok());
  }
  static void TearDownTestSuite() {
    // The readers go first, so that none is still open on the folder when it is removed.
    delete opened;
    delete summary;
    fs::remove_all(root);
  }

  // The options of an install from the small fixtures into folder. WORDLARK_SOURCE and
  // WORDLARK_BIN must be set in the environment, since their values are used unchecked. Cases
  // change the returned copy to make an install fail, or take only its sources.
  static InstallOptions Options(const std::string& folder) {
    const std::string fixtures = std::string(std::getenv("WORDLARK_SOURCE")) + "/tests/fixtures/setup/";
    InstallOptions options;
    options.folder = folder;
    options.programFolder = std::getenv("WORDLARK_BIN");
    options.sources.words = fixtures + "words.txt";
    options.sources.thesaurus = fixtures + "thesaurus.dat";
    options.sources.translationsIndex = fixtures + "translations.index";
    options.sources.translationsDict = fixtures + "translations.dict";
    options.sources.kvtml = fixtures + "kvtml";
    options.sources.reverseIndex = fixtures + "reverse.index";
    options.sources.reverseDict = fixtures + "reverse.dict";
    options.threads = 2;
    // Ten grids also fix the limit of one grid per word that VerifyMeasuresTheContent expects.
    options.grids = 10;
    return options;
  }

  // The paragraphs shown for numot: type letter of each record and its text.
  static std::vector<std::pair<std::string, std::string>> Records(const std::string& numot) {
    // Find places the shared store on an entry and each NextType moves it one record on, with Text
    // giving the text of that record. The store keeps one position, so an entry is read to its end
    // before the next Find. An unknown numot gives an empty list; the texts stay in Windows-1252.
    std::vector<std::pair<std::string, std::string>> records;
    DefinitionStore& definitions = opened->definitions;
    if (definitions.Find(numot) != 0) return records;
    for (std::string type = definitions.NextType(); !type.empty(); type = definitions.NextType()) {
      records.emplace_back(type, definitions.Text());
    }
    return records;
  }


  // The word is in Windows-1252, so callers convert an accented one first. The check is an EXPECT
  // because an ASSERT returns without a value, which a function returning a string cannot do.
  static std::string NumotOfWord(const std::string& word) {
    std::string numot;
    EXPECT_EQ(opened->dictionary.FindWordNumot(word, numot), 0) << word;
    return numot;
  }

  // The suite's installed folder, opened once for its lookups.
  struct Opened {
    explicit Opened(const std::string& path) : folder(path) {}
    // Declared before the two readers that are opened on it, so it is destroyed after them.
    DataFolder folder;
    AnagramIndex dictionary;
    DefinitionStore definitions;
  };

  // Static because SetUpTestSuite runs before the first fixture object exists and each case gets
  // an object of its own.
  static std::string root;
  static InstallSummary* summary;
  static Opened* opened;
};

std::string SetupTest::root;
InstallSummary* SetupTest::summary = nullptr;
SetupTest::Opened* SetupTest::opened = nullptr;

// Defined ahead of TheSameSourcesGiveTheSameBytes, whose install into another folder changes the
// registry key read here.
TEST_F(SetupTest, SummaryAndRegistry) {
  EXPECT_EQ(summary->words, summary->wordsRead - 1)
      << "sœur, œil, œuvre and cœur are kept as soeur, oeil, oeuvre and coeur, which the list also has once";
  EXPECT_GT(summary->anagramEntries, summary->words) << "homographs have one entry per meaning";
  // Ninety-five percent in whole numbers, without the rounding of a division: of 200 words, 190
  // defined ones pass (19000 against 19000) and 189 do not.
  EXPECT_GE(summary->definedWords * 100, summary->words * 95);
  reg::Hive hive;
  ASSERT_TRUE(reg::RegistryFile::CurrentUser().Load(hive).ok());
  std::string folder;
  ASSERT_TRUE(hive.Find("Wordlark\\Chemin")->ReadString("", folder).ok());
  // The recorded path ends with a slash although the option was given without one.
  EXPECT_EQ(folder, root + "/Wordlark/");
  EXPECT_TRUE(fs::exists(root + "/Wordlark/INDEX.so"));
  EXPECT_TRUE(fs::is_symlink(root + "/Wordlark/Wordlark"));
  for (const auto& entry : fs::directory_iterator(root)) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << "no temporary folder is left";
  }
}

// An inflected form and its lemma must lead to one and the same entry, whose records are then read
// in order: heading, forms, then the longer paragraphs.
TEST_F(SetupTest, AFormPointsToItsLemmasEntry) {
  const std::string numot = NumotOfWord("chevaux");
  EXPECT_EQ(NumotOfWord("cheval"), numot);
  const auto records = Records(numot);
  ASSERT_GE(records.size(), 3u);
  EXPECT_EQ(records[0], (std::pair<std::string, std::string>{"E", "cheval, nom masculin"}));
  EXPECT_EQ(records[1].first, "C");
  EXPECT_EQ(records[1].second, "Formes : chevaux");
  bool synonyms = false, english = false;
  std::string paragraph;
  for (const auto& [type, text] : records) {
    // A paragraph longer than one record comes in pieces, so the pieces are joined with spaces
    // until a closing letter arrives. A lower-case s is not among the closing letters and lets the
    // synonyms go on.
    paragraph += (paragraph.empty() ? "" : " ") + text;
    if (std::string("EGCSR").find(type) == std::string::npos) continue;  // the paragraph goes on
    // Those whose own entries list cheval back: bidet and cuvette are of another sense.
    synonyms |= type == "S" && paragraph.rfind(Utf8ToCp1252("Synonymes : étalon, poulain"), 0) == 0;
    english |= type == "G" && paragraph == "Anglais : horse";
    paragraph.clear();
  }
  EXPECT_TRUE(synonyms);
  EXPECT_TRUE(english);
  // Text left over here would mean that the last records had no closing letter.
  EXPECT_TRUE(paragraph.empty()) << "every paragraph is closed";
}

TEST_F(SetupTest, HomographsHaveOneEntryPerMeaning) {
  std::vector<std::string> numots;
  // The search gives the words that the letters can form, so the callback keeps niche alone. It is
  // called once for each entry, hence twice for a word with two meanings, and the views are copied
  // into strings that outlast the call.
  opened->dictionary.SearchWordsFromLetters("niche", 5, [&](std::string_view word, std::string_view numot) {
    if (word == "niche") numots.emplace_back(numot);
    return SearchAnswer::Continue;
  });
  ASSERT_EQ(numots.size(), 2u);
  std::set<std::string> headings;
  // at(0) throws when an entry has no record, so a numot that leads nowhere fails the case. The
  // set leaves the order of the two meanings open.
  for (const std::string& numot : numots) headings.insert(Records(numot).at(0).second);
  EXPECT_EQ(headings, (std::set<std::string>{Utf8ToCp1252("niche, nom féminin"), "nicher, verbe du 1er groupe"}));
  EXPECT_EQ(Records(NumotOfWord("mangeait")).at(0).second, "manger, verbe du 1er groupe");
  // A word of the list without any known reading still has an entry, whose heading is the bare
  // word with no class behind it.
  EXPECT_EQ(Records(NumotOfWord("zzyzx")).at(0), (std::pair<std::string, std::string>{"E", "zzyzx"}));
}

// The whole paragraphs of an entry (records joined up to their closing letter).
std::vector<std::pair<char, std::string>> Paragraphs(const std::vector<std::pair<std::string, std::string>>& records) {
  // Text is gathered in Windows-1252 and converted once the paragraph is complete. Records that
  // follow the last closing letter are not returned.
  std::vector<std::pair<char, std::string>> paragraphs;
  std::string text;
  for (const auto& [type, part] : records) {
    text += (text.empty() ? "" : " ") + part;
    if (std::string("EGCSRF").find(type) == std::string::npos) continue;
    paragraphs.emplace_back(type[0], Cp1252ToUtf8(text));
    text.clear();
  }
  return paragraphs;
}

// Goes from a typed word to its meanings, and from each meaning through its numot to the
// paragraphs shown. The table mixes inflected forms, homographs of two genders, past participles,
// and both spellings of words with a ligature.
TEST_F(SetupTest, DefinitionsSayWhatTheWordIs) {
  // Every meaning of a typed word, as headings, and each meaning's paragraphs.
  auto meaningsOf = [&](const std::string& utf8) {
    std::map<std::string, std::vector<std::pair<char, std::string>>> byHeading;
    for (const WordMeaning& m : opened->dictionary.WordMeanings(Utf8ToCp1252(utf8))) {
      const auto paragraphs = Paragraphs(Records(m.numot));
      // The first paragraph is the heading and becomes the key. An entry without records has no
      // front() to take and is skipped.
      if (!paragraphs.empty()) byHeading[paragraphs.front().second] = paragraphs;
    }
    return byHeading;
  };
  struct Case {
    const char* typed;
    const char* heading;        // one of the word's meanings
    const char* paragraph;      // a paragraph of that meaning holds this text ("" none asked)
    const char* synonymsClass;  // every synonym of its first sense has a meaning of this class ("" none asked)
  };
  // Livre and somme stand twice because each has two meanings told apart by gender: the pound has
  // to be found under the feminine heading and the book under the masculine one.
  const Case cases[] = {
      {"heureuse", "heureux, adjectif et nom", "Anglais : fortunate", "adjectif"},
      {"belle", "beau, adjectif et nom", "Formes : beaux", "adjectif"},
      {"grand", "grand, adjectif et nom", "Anglais : big", ""},
      {"rouge", "rouge, adjectif et nom", "Anglais : red", ""},
      {"livre", "livre, nom masculin", "Anglais : book", ""},
      {"livre", "livre, nom féminin", "Anglais : pound", ""},
      {"somme", "somme, nom féminin", "Sens : résultat d'une addition", ""},
      {"somme", "somme, nom masculin", "Anglais : nap", ""},
      {"tour", "tour, nom féminin", "Sens : bâtiment haut", ""},
      {"élève", "élève, nom masculin et féminin", "Anglais : pupil", ""},
      {"cheval", "cheval, nom masculin", "Anglais : horse", "nom"},
      {"chien", "chien, nom masculin", "Anglais : dog", ""},
      {"aller", "aller, verbe du 3e groupe", "Participes : allé", ""},
      {"allé", "aller, verbe du 3e groupe", "", ""},
      {"pris", "prendre, verbe du 3e groupe", "prenant", ""},
      {"prise", "prendre, verbe du 3e groupe", "Participes : pris, prise", ""},
      {"eu", "avoir, verbe auxiliaire", "Participes : eu, eue, ayant", ""},
      {"mangeait", "manger, verbe du 1er groupe", "Anglais : eat", ""},
      {"très", "très, adverbe", "Anglais : quite", ""},
      {"bichotâmes", "bichoter, verbe du 1er groupe", "", ""},
      {"rassortissent", "rassortir, verbe du 2e groupe", "", ""},
      {"vulnèrerais", "vulnérer, verbe du 1er groupe", "Participes : vulnérée", ""},
      {"œil", "oeil, nom masculin", "", ""},
      {"oeil", "oeil, nom masculin", "", ""},
      {"cœur", "coeur, nom masculin", "Anglais : heart", ""},
      {"coeur", "coeur, nom masculin", "Anglais : heart", ""},
  };
  for (const Case& c : cases) {
    const auto meanings = meaningsOf(c.typed);
    auto it = meanings.find(c.heading);
    ASSERT_NE(it, meanings.end()) << c.typed << " has no meaning \"" << c.heading << "\"";
    const auto& paragraphs = it->second;
    if (*c.paragraph) {
      // One paragraph holding the text is enough, wherever it stands, so a row names just a
      // telling part such as "prenant" and not the whole list of participles.
      EXPECT_TRUE(std::any_of(paragraphs.begin(), paragraphs.end(),
                              [&](const auto& p) { return p.second.find(c.paragraph) != std::string::npos; }))
          << c.typed << ": " << c.paragraph;
    }
    if (!*c.synonymsClass) continue;
    // The first paragraph of synonyms is the word's first sense; later ones are not checked for
    // their class.
    auto synonyms = std::find_if(paragraphs.begin(), paragraphs.end(),
                                 [](const auto& p) { return p.second.rfind("Synonymes : ", 0) == 0; });
    ASSERT_NE(synonyms, paragraphs.end()) << c.typed;
    // "Synonymes : " is 12 bytes long, all ASCII, so the cut leaves the bare list. From "étalon,
    // poulain" the loop takes "étalon", then " poulain" with its leading space, which is erased.
    std::istringstream list(synonyms->second.substr(12));
    for (std::string synonym; std::getline(list, synonym, ',');) {
      synonym.erase(0, synonym.find_first_not_of(' '));
      bool fits = false;
      // A synonym may have several meanings, and one whose heading names the class is enough. The
      // test looks for a part of the heading, so "nom" also accepts "adjectif et nom".
      for (const auto& [heading, unused] : meaningsOf(synonym)) fits |= heading.find(c.synonymsClass) != std::string::npos;
      EXPECT_TRUE(fits) << c.typed << ": synonym " << synonym << " is no " << c.synonymsClass;
    }
  }
  EXPECT_EQ(meaningsOf("heureux").count("heureux, nom masculin"), 0u) << "no noun-only reading of an adjective";
}

TEST_F(SetupTest, TheMeaningAWordShowsFirstIsTheWordItself) {
  // The game shows the first meaning of a word: the one of which it is the
  // lemma (mais the conjunction, not the plural of mai), and a plural that
  // the morphology lists alone leads to its singular (yeux to oeil).
  const std::pair<const char*, const char*> cases[] = {
      {"mais", "mais, conjonction de coordination"}, {"mai", "mai, nom masculin"},
      {"yeux", "oeil, nom masculin"},                {"cieux", "ciel, nom masculin"},
  };
  for (const auto& [typed, heading] : cases) {
    // FindWordNumot gives a single numot, unlike WordMeanings, which gives them all; this is what
    // makes the case a test of the first meaning.
    const auto paragraphs = Paragraphs(Records(NumotOfWord(Utf8ToCp1252(typed))));
    ASSERT_FALSE(paragraphs.empty()) << typed;
    EXPECT_EQ(paragraphs.front().second, heading) << typed;
  }
  const auto paragraphs = Paragraphs(Records(NumotOfWord("ciel")));
  // The start of the paragraph is tested too, so that cieux counts only among the forms of ciel
  // and not in some other paragraph.
  EXPECT_TRUE(std::any_of(paragraphs.begin(), paragraphs.end(),
                          [](const auto& p) { return p.second.rfind("Formes : ", 0) == 0 && p.second.find("cieux") != std::string::npos; }));
}

// The senses of a thesaurus entry in the order a reader expects: a sense
// whose words share the word's English translation first, then the largest.
TEST(SynonymSenses, TheSenseMeantFirst) {
  Lexicon lexicon;
  for (const char* noun : {"jour", "journée", "date", "fenêtre", "lucarne", "ouverture", "aube", "aurore", "matin"}) {
    Meaning m;
    m.lemma = noun;
    m.cls = "nom";
    m.listed = true;
    // Jour is pushed first and is therefore meanings[0], the meaning asked about below.
    lexicon.meanings.push_back(m);
  }
  // Each synonym lists the word and the others of its sense back.
  Thesaurus thesaurus;
  auto addSense = [&](const std::string& word, const std::vector<std::string>& sense) {
    AddNounSense(thesaurus, word, sense);
  };
  // The sense expected first is entered last and is the smallest, with two words against three, so
  // neither the entry's order nor the size could put it there.
  addSense("jour", {"ouverture", "fenêtre", "lucarne"});
  addSense("jour", {"aube", "aurore", "matin"});
  addSense("jour", {"date", "journée"});
  Translations translations;
  for (const auto& [french, english] : std::vector<std::pair<std::string, std::string>>{
           {"jour", "day"}, {"journée", "Day; daytime"}, {"fenêtre", "window"}, {"ouverture", "opening"},
           {"aube", "dawn"}, {"matin", "morning"}}) {
    // Jour and journée meet on "day", although the second is written "Day; daytime": capitals and
    // the other terms of a translation must not hide the match.
    translations[french].push_back({"n", "masc", english});
  }
  // The reference is taken after the last push_back, which could have moved the meanings elsewhere
  // in memory.
  const Meaning& jour = lexicon.meanings[0];
  const auto senses = SynonymFinder(lexicon, thesaurus, &translations).Senses(jour);
  ASSERT_EQ(senses.size(), 3u);
  EXPECT_EQ(senses[0], (std::vector<std::string>{"date", "journée"}));
  // Without translations, the largest sense comes first, in the entry's order among equals.
  const auto bySize = SynonymFinder(lexicon, thesaurus).Senses(jour);
  ASSERT_EQ(bySize.size(), 3u);
  // Two senses have three words, and ouverture was entered before aube; the sense of two words
  // falls to the end.
  EXPECT_EQ(bySize[0].front(), "ouverture");
  EXPECT_EQ(bySize[2], (std::vector<std::string>{"date", "journée"}));
}

// A sense that the thesaurus chains together (vérité lists illusion, which
// lists hallucination): a VixoMots explanation keeps only synonyms tied to
// every one it already holds.
TEST(WordPuzzles, AnExplanationKeepsToOneMeaning) {
  Lexicon lexicon;
  for (const char* noun : {"réalité", "vérité", "évidence", "certitude", "illusion", "hallucination"}) {
    Meaning m;
    m.lemma = noun;
    m.cls = "nom";
    m.gender = "fem";
    m.listed = true;
    lexicon.meanings.push_back(m);
  }
  // Vérité, évidence and certitude are tied to one another. Illusion is tied to vérité but not to
  // évidence, and hallucination to illusion alone, so neither can join the first three.
  const std::vector<std::pair<std::string, std::string>> ties = {
      {"vérité", "évidence"}, {"vérité", "certitude"}, {"évidence", "certitude"},
      {"vérité", "illusion"}, {"illusion", "hallucination"}};
  Thesaurus thesaurus;
  // Réalité itself lists all five words, so its own entry gives no reason to leave one out; only
  // the ties between the synonyms can.
  thesaurus["réalité"].push_back({"(Nom)", {"vérité", "évidence", "certitude", "illusion", "hallucination"}});
  for (const Meaning& m : lexicon.meanings) {
    if (m.lemma == "réalité") continue;
    std::vector<std::string> listed = {"réalité"};
    // Each tie is read in both directions to keep the lists mutual: illusion ends up listing
    // réalité, vérité and hallucination.
    for (const auto& [a, b] : ties) {
      if (a == m.lemma) listed.push_back(b);
      if (b == m.lemma) listed.push_back(a);
    }
    thesaurus[m.lemma].push_back({"(Nom)", listed});
  }
  const std::vector<WordPuzzle> puzzles = MakeWordPuzzles("/nonexistent", lexicon, thesaurus, {}, 10);
  auto it = std::find_if(puzzles.begin(), puzzles.end(), [](const WordPuzzle& p) { return p.word == "réalité"; });
  // The end iterator is ruled out before the explanation is read through it.
  ASSERT_NE(it, puzzles.end());
  // The opening "Nom féminin" comes from the class and gender given to the meaning above.
  EXPECT_EQ(it->explanation, "Nom féminin : vérité, évidence, certitude");
}

TEST_F(SetupTest, LongParagraphsRunOverSeveralRecords) {
  const auto records = Records(NumotOfWord("cheval"));
  size_t continued = 0;
  for (const auto& [type, text] : records) {
    // Forty bytes is the most a record's text holds, and in Windows-1252 each character is one
    // byte.
    EXPECT_LE(text.size(), 40u);
    continued += type == "s";
  }
  EXPECT_GT(continued, 0u) << "the synonyms of cheval need more than 40 characters";
  // The width is inclusive: "un deux" has exactly 7 characters and stays on one line.
  EXPECT_EQ(WrapText("un deux trois", 7), (std::vector<std::string>{"un deux", "trois"}));
  // "Que sais-je" would fill the 11 characters exactly and push the question mark to a line of its
  // own, so the word before the mark moves down with it.
  EXPECT_EQ(WrapText("Que sais-je ?", 11), (std::vector<std::string>{"Que", "sais-je ?"}))
      << "a question mark never stands alone on a line";
  // The same holds for a semicolon: "un deux" fits in 7, but deux leaves the first line to stay
  // with its mark.
  EXPECT_EQ(WrapText("un deux ; trois", 7), (std::vector<std::string>{"un", "deux ;", "trois"}));
  // A word longer than the line has no space to break at and is cut at the width, here 40 and then
  // 5.
  EXPECT_EQ(WrapText(std::string(45, 'x'), 40), (std::vector<std::string>{std::string(40, 'x'), std::string(5, 'x')}));
}

// Follows one index from its entries to the rhyme records and compares the order found with the
// letter table. RM.I02 sorts the words by what follows their first two letters, so its keys are
// compared from the third letter on.
TEST_F(SetupTest, RhymeIndexesAreSortedAndTheirLetterTablesHold) {
  const std::string arm = root + "/Wordlark/VUVERURE/ARM/";
  std::vector<RhymeIndexEntry> entries;
  ASSERT_TRUE(ReadWholeIndex(arm + "RM.I02", entries).ok());
  LetterTable table;
  ASSERT_TRUE(ReadLetterTable(arm + "RM.L02", table).ok());
  std::array<int, kRhymeFiles> files{};
  // One file for each word length, numbered from 00 with two digits; a word of five letters is in
  // RM.M04, hence the length minus one as position below.
  for (int nn = 0; nn < kRhymeFiles; ++nn) files[size_t(nn)] = ::open((arm + "RM.M" + (nn < 10 ? "0" : "") + std::to_string(nn)).c_str(), O_RDONLY);
  std::vector<std::string> keys;
  for (const RhymeIndexEntry& e : entries) {
    RhymeRecord record;
    ASSERT_TRUE(ReadRhymeRecord(files[size_t(e.length - 1)], e.offset, record).ok());
    // substr(2) throws on a word of fewer than two letters, so such a word in this index would
    // fail the case.
    keys.push_back(record.folded.substr(2));
  }
  for (int fd : files) ::close(fd);
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  // Letters are counted from a, so the call asks for row 0, column 13. The range holds first and
  // leaves end out.
  const auto [first, end] = LetterRange(table, 'a' - 'a', 'n' - 'a');  // words with "an" from the third letter
  // An empty range would let the loop below pass on a list without any such word, and prove
  // nothing.
  ASSERT_LT(first, end);
  for (std::uint32_t i = 0; i < keys.size(); ++i) {
    // The equality works both ways: a key inside the range must open with "an", and a key outside
    // must not.
    EXPECT_EQ(i >= first && i < end, keys[i].rfind("an", 0) == 0) << keys[i];
  }
  VerifyReport report;
  ASSERT_TRUE(VerifyFolder(root + "/Wordlark", report).ok());
  // front() in the message is evaluated only when the check fails, that is when there is a problem
  // to show.
  EXPECT_TRUE(report.problems.empty()) << report.problems.front();
}

// Runs the whole install again, with its two threads, into another folder. Equal files show that
// neither the folder's name nor the order in which the threads finish gets into the data. The
// registry names the second folder from here on.
TEST_F(SetupTest, TheSameSourcesGiveTheSameBytes) {
  InstallSummary again;
  ASSERT_TRUE(Install(Options(root + "/Again"), again).ok());
  for (const char* file : {"DEF/DEF_AFFI.DAT", "DEF/DEF_AFFI.IDX", "VUVERURE/VUVERURE.IND", "VUVERURE/ARM/RM.I00",
                           "VUVERURE/ARM/RM.M04", "VUVERURE/ARM/RM.L03"}) {
    EXPECT_EQ(test::WholeFile(root + "/Wordlark/" + file), test::WholeFile(root + "/Again/" + file)) << file;
  }
}

// The thesaurus is the one source missing, so the install has to stop partway and clear away what
// it began. The folder, a temporary one and the registry are each looked at afterwards.
TEST_F(SetupTest, AFailedBuildLeavesNothingBehind) {
  InstallOptions options = Options(root + "/Broken");
  options.sources.thesaurus = root + "/missing.dat";
  InstallSummary broken;
  const Status s = Install(options, broken);
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.message().find("missing.dat"), std::string::npos);
  EXPECT_FALSE(fs::exists(root + "/Broken"));
  reg::Hive hive;
  ASSERT_TRUE(reg::RegistryFile::CurrentUser().Load(hive).ok());
  std::string folder;
  // An earlier install's folder must still be recorded. Which one depends on the cases run before,
  // so the check is only that it is not the failed one.
  EXPECT_TRUE(hive.Find("Wordlark\\Chemin")->ReadString("", folder).ok());
  EXPECT_NE(folder, root + "/Broken/");
  for (const auto& entry : fs::directory_iterator(root)) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos);
  }
}

// The measures of content that verify gives beside its faults.
TEST_F(SetupTest, VerifyMeasuresTheContent) {
  // Only the sources of these options are used, so the folder can be empty.
  SourcePaths sources = Options("").sources;
  sources.corpus = sources.words;  // the fixture's word list stands for the running text
  ContentMeasures measures;
  ASSERT_TRUE(MeasureContent(root + "/Wordlark", sources, measures).ok());
  EXPECT_TRUE(measures.reverseRead);
  EXPECT_GT(measures.translated, 0u);
  EXPECT_LE(measures.firstUnconfirmed, measures.translated);
  // The examples stop at ten: 4 unconfirmed words give 4 examples and 25 give 10. The type is
  // written out because the two arguments differ in type and std::min could not deduce one.
  EXPECT_EQ(measures.unconfirmedExamples.size(), std::min<size_t>(measures.firstUnconfirmed, 10));
  EXPECT_GT(measures.gridWords, 0u);
  EXPECT_GT(measures.corpusTokens, 0u);
  EXPECT_EQ(measures.gridWordLimit, 1u);  // ten grids: one each
  EXPECT_LE(measures.rareGridWords, measures.gridWords);
  // Without sources, the measures that need them stay at nothing.
  sources.reverseIndex = sources.corpus = root + "/absent";
  ContentMeasures bare;
  ASSERT_TRUE(MeasureContent(root + "/Wordlark", sources, bare).ok());
  EXPECT_FALSE(bare.reverseRead);
  EXPECT_EQ(bare.translated, 0u);
  EXPECT_EQ(bare.corpusTokens, 0u);
  EXPECT_EQ(bare.rareGridWords, 0u);
  // Repeated fillers are counted from the installed grids, so taking the sources away must not
  // change the number.
  EXPECT_EQ(bare.repeatedFillers, measures.repeatedFillers);
  ContentMeasures missing;
  // A missing source only leaves measures at nothing, but a missing installed folder is an error.
  EXPECT_FALSE(MeasureContent(root + "/absent", sources, missing).ok());
}

TEST_F(SetupTest, VerifyFindsACorruptedFolder) {
  // Links are copied as links: the installed folder holds one, named Wordlark, and by default the
  // copy would follow it.
  fs::copy(root + "/Wordlark", root + "/Corrupt", fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  std::fstream letters(root + "/Corrupt/VUVERURE/ARM/RM.L00", std::ios::in | std::ios::out | std::ios::binary);
  // A row has 28 cells of 4 bytes, so row 2 starts at byte 224.
  letters.seekp(4 * 28 * 2);  // row c, column 0
  // The length is given because the text holds zero bytes, at which a plain string would end.
  letters.write("\x05\0\0\0", 4);
  // Closing writes the buffered bytes out; VerifyFolder opens the file anew and would otherwise
  // read the old ones.
  letters.close();
  VerifyReport report;
  // The status stays ok for a damaged folder: what is wrong with the content is told in
  // report.problems, not by the status.
  ASSERT_TRUE(VerifyFolder(root + "/Corrupt", report).ok());
  ASSERT_FALSE(report.problems.empty());
  EXPECT_NE(report.problems[0].find("table de lettres 0"), std::string::npos) << report.problems[0];
  // The file no longer matches its checksum either.
  const std::string damaged = "« " + root + "/Corrupt/VUVERURE/ARM/RM.L00 » : bloc 0 ";
  EXPECT_TRUE(std::any_of(report.problems.begin(), report.problems.end(),
                          [&](const std::string& p) { return p.find(damaged) != std::string::npos; }));
}

// Damaged files are reported and verification goes on: a rhyme record whose
// folded word decodes empty, folders in place of files. The setup program's
// verify and show grid end with a message and exit code 1, never a signal.
TEST_F(SetupTest, VerifyAndShowCarryOnPastDamagedFiles) {
  const std::string damaged = root + "/DamagedFiles";
  struct Case {
    const char* file;  // replaced by a folder, or (RM.M04) its first record's folded word emptied
    const char* problem;
  };
  const Case cases[] = {{"VUVERURE/ARM/RM.M04", "rimes : forme pliée de"},
                        {"GRILLE/GRILLES.OFFSET", "GRILLES.OFFSET : ce n'est pas un fichier ordinaire."},
                        {"VUVERURE/ARM/RM.M03", "fichier de rimes illisible : Impossible de lire "},
                        {"VUVERURE/ARM/RM.I05", "RM.I05 : ce n'est pas un fichier ordinaire."}};
  const std::string tool = std::string(std::getenv("WORDLARK_BIN")) + "/wordlark-setup";
  for (const Case& c : cases) {
    fs::remove_all(damaged);
    // Each row starts from a fresh copy, so the problem looked for can only come from this row's
    // damage.
    fs::copy(root + "/Wordlark", damaged, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const std::string path = damaged + "/" + c.file;
    if (std::string(c.file).find("RM.M04") != std::string::npos) {
      char folded[25] = {};
      // Scrambling is its own inverse, as ScrambleTwiceGivesTheInputBack shows, so the
      // descrambling call also makes the stored form.
      Descramble(folded, 25);  // the stored form of 25 zero bytes
      std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
      // Byte 26 is where the folded word of the first record starts; its 25 bytes are replaced and
      // the rest of the file keeps its length.
      file.seekp(26);
      file.write(folded, 25);
    } else {
      // A folder under the file's name still exists for a check by name, but cannot be read as a
      // file.
      fs::remove(path);
      fs::create_directory(path);
    }
    VerifyReport report;
    ASSERT_TRUE(VerifyFolder(damaged, report).ok()) << c.file;
    // The damage may show up as several problems, so the expected one is looked for among them all
    // and not only in first place.
    const bool found = std::any_of(report.problems.begin(), report.problems.end(),
                                   [&](const std::string& p) { return p.find(c.problem) != std::string::npos; });
    EXPECT_TRUE(found) << c.file << " : " << (report.problems.empty() ? "" : report.problems.front());
    EXPECT_GT(report.grids + report.quiz, 0u) << "the other files are still checked";
    for (const char* command : {" verify --folder '", " show grid --folder '"}) {
      const int status = std::system((tool + command + damaged + "' >/dev/null 2>&1").c_str());
      // A shell can also report a signal as an exit status of 128 and more, which the comparison
      // with 0 or 1 below rejects as well.
      ASSERT_TRUE(WIFEXITED(status)) << c.file << command;
      const bool grids = std::string(c.file).find("GRILLE") != std::string::npos;
      const bool show = std::string(command).find("show") != std::string::npos;
      // Show grid reads the grid files only: with a rhyme file damaged it ends with 0, with
      // GRILLES.OFFSET replaced it ends with 1. Verify looks at both kinds and ends with 1 in each
      // row.
      EXPECT_EQ(WEXITSTATUS(status), show && !grids ? 0 : 1) << c.file << command;
    }
  }
  fs::remove_all(damaged);
}

TEST_F(SetupTest, VerifyChecksEveryBlockOfTheIndexedFiles) {
  fs::copy(root + "/Wordlark", root + "/Damaged", fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  const std::string path = root + "/Damaged/Quizz/QUIZZ.DAT";
  std::fstream data(path, std::ios::in | std::ios::out | std::ios::binary);
  data.seekg(140);  // in the third record, block 0
  char byte = 0;
  data.read(&byte, 1);
  // A file stream needs a new position between a read and a write, and the read has also moved on
  // by one byte.
  data.seekp(140);
  // The exclusive or flips a single bit, so the byte is certain to differ and the smallest
  // possible damage is what the checksum has to notice.
  byte = static_cast<char>(byte ^ 4);
  data.write(&byte, 1);
  data.close();
  VerifyReport report;
  ASSERT_TRUE(VerifyFolder(root + "/Damaged", report).ok());
  ASSERT_FALSE(report.problems.empty());
  EXPECT_NE(report.problems[0].find(path + " : bloc 0 corrompu"), std::string::npos) << report.problems[0];
  EXPECT_NE(report.problems[0].find("corrompu"), std::string::npos) << report.problems[0];
}

TEST_F(SetupTest, NumberedSetsReadBackAsTheGamesReadThem) {
  const std::string folder = root + "/Wordlark";
  // Each set has a vector of its own because ReadSet numbers on from the entries it is given;
  // problems is shared and gathers those of all three.
  std::vector<std::vector<SetRecord>> quiz, puzzles, quotes;
  std::vector<std::string> problems;
  ASSERT_TRUE(ReadSet(folder, SetKind::Quiz, quiz, problems).ok());
  ASSERT_TRUE(ReadSet(folder, SetKind::Pendu, puzzles, problems).ok());
  ASSERT_TRUE(ReadSet(folder, SetKind::Crypto, quotes, problems).ok());
  EXPECT_TRUE(problems.empty()) << problems.front();

  // A quiz entry: the question's part, then three answers opening with their
  // digit and a slash, each part closed by "R"; the right answer in byte 5.
  ASSERT_GE(quiz.size(), 328u);
  const auto& first = quiz[0];
  EXPECT_EQ(first[0].text, "Quelle est la capitale de l'Italie ?");
  EXPECT_EQ(first[0].type, 'R');
  EXPECT_EQ(first[0].extra, '1');
  EXPECT_EQ(first[1].text, "1/ Rome");
  EXPECT_EQ(first[3].text, "3/ Naples");
  std::array<int, 3> rightAt{};
  // The digit character becomes a position, '1' giving 0. This needs digits from 1 to 3, the range
  // that CheckEntry tests on the first record of an entry.
  for (const auto& entry : quiz) ++rightAt[size_t(entry[0].extra - '1')];
  // Answers placed in turn over 328 entries would fall 110, 109 and 109 times, a difference of 1
  // between the first place and the last.
  EXPECT_LE(rightAt[0] - rightAt[2], 1) << "the right answer is spread over 1, 2 and 3";
  const auto& longQuestion = quiz[110];  // "Combien de temps la lumière du Soleil ..." runs over three records
  // The letter S marks a record whose part goes on and R the one that closes it, so the first
  // answer is only the fourth record here.
  EXPECT_EQ(longQuestion[0].type, 'S');
  EXPECT_EQ(longQuestion[1].type, 'S');
  EXPECT_EQ(longQuestion[2].type, 'R');
  EXPECT_EQ(longQuestion[3].text.substr(0, 2), "1/");

  // VixoMots: a word line and its explanation lines; too long or too telling
  // words are left out.
  ASSERT_GE(puzzles.size(), 3u);
  EXPECT_EQ(puzzles[0][0].text, "chien");
  EXPECT_EQ(puzzles[0][1].type, 'C');
  EXPECT_EQ(puzzles[0][1].text, "Le meilleur ami de l'homme");
  for (const auto& entry : puzzles) EXPECT_NE(entry[0].text, "lune") << "its explanation names it";
  for (const auto& entry : puzzles) EXPECT_LE(entry[0].text.size(), 17u);

  // A quotation: its lines of at most 39 characters, then its author.
  ASSERT_GE(quotes.size(), 300u);
  EXPECT_EQ(quotes[0][0].text, "Je pense, donc je suis.");
  EXPECT_EQ(quotes[0][1].type, 'C');
  // SetRecord keeps its text in Windows-1252, hence the conversion of the expected name.
  EXPECT_EQ(quotes[0][1].text, Utf8ToCp1252("René Descartes"));

  reg::Hive hive;
  ASSERT_TRUE(reg::RegistryFile::CurrentUser().Load(hive).ok());
  std::int32_t count = 0;
  ASSERT_TRUE(hive.Find("Wordlark\\Quizz")->ReadInteger("Nombres", count).ok());
  // The number in the registry and the entries in the files are stored apart, so they are compared
  // here for both sets.
  EXPECT_EQ(size_t(count), quiz.size());
  ASSERT_TRUE(hive.Find("Wordlark\\Crypto")->ReadInteger("Nombres", count).ok());
  EXPECT_EQ(size_t(count), quotes.size());
}

// A grid folder with one file missing or cut short names what is wrong.
TEST_F(SetupTest, DamagedGridFilesAreReported) {
  const std::string installed = root + "/Wordlark/GRILLE/", damaged = root + "/damaged";
  struct Case {
    const char* file;
    std::uintmax_t keptBytes;  // 0: the file is missing
    const char* message;
  };
  // The largest value stands for the pipe, since no fixture file can have that size and 0 already
  // means a missing file.
  constexpr std::uintmax_t kPipe = UINTMAX_MAX;  // the file replaced by a named pipe
  const Case cases[] = {{"GRILLES.OFFSET", 0, "Lecture impossible"},
                        {"GRILLES.OFFSET", 100, "Table des grilles tronquée"},
                        {"GRILLES.DATA", 0, "Lecture impossible"},
                        {"GRILLES.DATA", 10, "Grille 0 illisible"},
                        {"GRILLES.OFFSET", kPipe, "GRILLES.OFFSET : ce n'est pas un fichier ordinaire."},
                        {"GRILLES.DATA", kPipe, "GRILLES.DATA : ce n'est pas un fichier ordinaire."}};
  for (const Case& c : cases) {
    fs::remove_all(damaged);
    fs::create_directories(damaged);
    // Only the grid folder is copied, which is all that ReadGridRecord needs.
    fs::copy(installed, damaged + "/GRILLE");
    const std::string path = damaged + "/GRILLE/" + c.file;
    // The file is removed for the pipe as well, because mkfifo fails when the name is taken.
    if (c.keptBytes == 0 || c.keptBytes == kPipe) fs::remove(path);
    if (c.keptBytes == kPipe) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    }
    if (c.keptBytes != 0 && c.keptBytes != kPipe) fs::resize_file(path, c.keptBytes);
    // Read in a child: a reader blocking on the pipe cannot hang the run.
    const std::string answer = test::AnswerWithoutBlocking([&] {
      std::string text;
      const Status s = ReadGridRecord(damaged, 0, text);
      // The child shares no memory with this process, so status and message travel back as one
      // text whose first word tells success from refusal.
      return (s.ok() ? "ok " : "refusé ") + s.message();
    });
    EXPECT_EQ(answer.rfind("refusé ", 0), 0u) << c.file << " " << c.keptBytes << ": " << answer;
    EXPECT_NE(answer.find(c.message), std::string::npos) << answer;
  }
}

TEST_F(SetupTest, GridRecordsParseAndFit) {
  std::string text;
  ASSERT_TRUE(ReadGridRecord(root + "/Wordlark", 0, text).ok());
  GridRecord grid;
  ASSERT_TRUE(ParseGridRecord(text, grid).ok());
  ASSERT_EQ(grid.rows, 9);
  ASSERT_EQ(grid.cols, 11);
  ASSERT_FALSE(grid.words.empty());
  int covered = 0;
  for (int r = 0; r < 9; ++r) {
    // The comparison adds 1 for a cell that at least one word crosses, however many do.
    for (int c = 0; c < 11; ++c) covered += grid.cover[size_t(r)][size_t(c)] > 0;
  }
  // Of 99 cells 85 percent would be 84.15; the whole-number division makes that 84.
  EXPECT_GE(covered, 85 * 99 / 100);
  EXPECT_EQ(text.substr(0, 6), "9,11\r\n");
  // The sample record of the file format reads back as written.
  GridRecord sample;
  // Both words start in the top left corner, CHAT along the row and COUP down the first column, so
  // that cell is covered twice and the rest of the first row and column once. The table's lines
  // end in two ways, with and without a carriage return, and both must parse.
  ASSERT_TRUE(ParseGridRecord(
                  "4,4\r\nCHAT\r\nORNE\r\nURES\r\nPIED\r\nCHAT 0,0 2    12\r\nCOUP 0,0 4    13\r\n2,1,1,1,\r\n1,0,0,0,\n"
                  "1,0,0,0,\n1,0,0,0,\n",
                  sample)
                  .ok());
  ASSERT_EQ(sample.words.size(), 2u);
  EXPECT_EQ(sample.words[1].word, "COUP");
  EXPECT_EQ(sample.words[1].direction, 4);
  // The numot keeps its padding to five characters, with three spaces before 13.
  EXPECT_EQ(sample.words[1].numot, "   13");
  EXPECT_EQ(sample.cover[0], (std::vector<int>{2, 1, 1, 1}));
  EXPECT_EQ(sample.cover[3], (std::vector<int>{1, 0, 0, 0}));
}

TEST(GridMaker, DenseGridsInEveryDirection) {
  std::vector<GridWord> pool;
  const char* words[] = {"CHAT", "CHIEN", "MAISON", "ARBRE", "FLEUR", "SOLEIL", "LUNE", "ETOILE", "RIVIERE", "MONTAGNE",
                         "JARDIN", "ECOLE", "TABLE", "CHAISE", "PORTE", "FENETRE", "OISEAU", "CHEVAL", "POMME", "POIRE",
                         "ORANGE", "CITRON", "SALADE", "TOMATE", "CAROTTE", "NAVET", "RADIS", "OLIVE", "NOIX", "NOISETTE",
                         "AMANDE", "PRUNE", "CERISE", "FRAISE", "MELON", "RAISIN", "TIGRE", "LION", "ZEBRE", "GIRAFE"};
  for (const char* w : words) pool.push_back({w, "    1"});
  // Lengths run from 4 to 11, the width of the grid. The letters depend on i modulo 26 and the
  // length on i modulo 8, so the spellings repeat after 104 words: the pool holds many duplicates,
  // and a grid must still not take one word twice. The first two are ANAN and HUHUH.
  for (int i = 0; i < 2000; ++i) {  // filler words of every length and letter
    std::string w;
    for (int k = 0; k < 4 + i % 8; ++k) w += static_cast<char>('A' + (i * 7 + k * 13) % 26);
    pool.push_back({w, "    2"});
  }
  GridStats stats;
  const std::vector<GridRecord> grids = MakeGrids(pool, 40, 9, 11, 0.85, 3, stats);
  ASSERT_EQ(grids.size(), 40u);
  EXPECT_GE(stats.lowestCoverage, 0.85);
  // A direction no grid uses would leave its count at 0.
  for (size_t d : stats.directions) EXPECT_GT(d, 0u);
  for (const GridRecord& grid : grids) {
    std::set<std::string> seen;
    // insert tells by second whether the word was new to this grid.
    for (const HiddenWordLine& w : grid.words) EXPECT_TRUE(seen.insert(w.word).second) << w.word;
    GridRecord read;
    ASSERT_TRUE(ParseGridRecord(GridRecordText(grid), read).ok());
    // The cover counts made while placing the words must equal those read from the text.
    EXPECT_EQ(read.cover, grid.cover) << "the text form reads back";
  }
}

// No word in more grids than the limit: common fillers do not crowd every grid.
TEST(GridMaker, NoWordInMoreGridsThanTheLimit) {
  std::vector<GridWord> pool;
  // These spellings also repeat after 104 words, since i counts only modulo 26 and modulo 8. The
  // limit therefore has to hold for the word and not for each of its places in the pool.
  for (int i = 0; i < 3000; ++i) {
    std::string w;
    for (int k = 0; k < 4 + i % 8; ++k) w += static_cast<char>('A' + (i * 7 + k * 13 + k * k * i) % 26);
    pool.push_back({w, "    2"});
  }
  for (const char* filler : {"ETRE", "IDEE", "BEER", "AIMER"}) pool.push_back({filler, "    3"});
  GridStats stats;
  // The last argument is the limit, two grids for a word; the case above leaves it out.
  const std::vector<GridRecord> grids = MakeGrids(pool, 40, 9, 11, 0.85, 3, stats, 2);
  std::map<std::string, int> uses;
  for (const GridRecord& grid : grids) {
    for (const HiddenWordLine& w : grid.words) ++uses[w.word];
  }
  for (const auto& [word, n] : uses) EXPECT_LE(n, 2) << word;
}

// The meaning a word shows first is the one a reader expects: the most
// common by the counts of all its forms, the word's own meaning weighing
// more; of two nouns of two genders, the one the homograph list puts first.
// A hint takes first the synonyms that share the word's English, and is
// never made of a sense that the translations show to be another (selle,
// "saddle": excrément, "excrement").
TEST(WordPuzzles, AHintNamesTheSenseOfTheWordsEnglish) {
  Lexicon lexicon;
  for (const char* noun : {"selle", "excrément", "fèces", "ordure", "jalousie", "volet", "persienne", "envie"}) {
    Meaning m;
    m.lemma = noun;
    m.cls = "nom";
    m.gender = "fem";
    m.listed = true;
    lexicon.meanings.push_back(m);
  }
  Thesaurus thesaurus;
  auto addSense = [&](const std::string& word, const std::vector<std::string>& sense) {
    AddNounSense(thesaurus, word, sense);
  };
  // Selle means "saddle" in the translations, and the one synonym with a translation, excrément,
  // says something else; fèces and ordure have none. Nothing ties this sense to the word's
  // English.
  addSense("selle", {"excrément", "fèces", "ordure"});
  // Envie stands last in the sense but shares "envy" with jalousie, so it is expected first,
  // followed by the others in their own order.
  addSense("jalousie", {"volet", "persienne", "envie"});
  Translations translations;
  for (const auto& [french, english] : std::vector<std::pair<std::string, std::string>>{
           {"selle", "saddle"}, {"excrément", "excrement"}, {"jalousie", "jealousy, envy"}, {"envie", "envy"},
           {"volet", "shutter"}}) {
    translations[french].push_back({"n", "fem", english});
  }
  const std::vector<WordPuzzle> puzzles = MakeWordPuzzles("/nonexistent", lexicon, thesaurus, translations, 10);
  // Gives an iterator into puzzles, with the end when the word has no puzzle.
  auto find = [&](const std::string& word) {
    return std::find_if(puzzles.begin(), puzzles.end(), [&](const WordPuzzle& p) { return p.word == word; });
  };
  EXPECT_EQ(find("selle"), puzzles.end());
  ASSERT_NE(find("jalousie"), puzzles.end());
  EXPECT_EQ(find("jalousie")->explanation, "Nom féminin : envie, volet, persienne");
  // Without translations nothing tells the senses apart.
  const std::vector<WordPuzzle> untranslated = MakeWordPuzzles("/nonexistent", lexicon, thesaurus, {}, 10);
  EXPECT_TRUE(std::any_of(untranslated.begin(), untranslated.end(), [](const WordPuzzle& p) { return p.word == "selle"; }));
}

// Builds a lexicon from hand-written readings and counts, and asks which meaning each word shows
// first.
TEST(MeaningOrder, TheCommonMeaningFirst) {
  struct Reading { const char* word; const char* lemma; const char* category; std::vector<std::string> tags; };
  const Reading readings[] = {
      {"tenu", "tenu", "nom", {"mas", "sg"}}, {"tenu", "tenir", "v3_itnq__a", {"ppas"}},
      {"tenir", "tenir", "v3_itnq__a", {"infi"}}, {"tient", "tenir", "v3_itnq__a", {"ipre"}},
      {"rire", "rire", "nom", {"mas", "sg"}},  {"rire", "rire", "v3_i__q__a", {"infi"}},
      {"rires", "rire", "nom", {"mas", "pl"}}, {"rit", "rire", "v3_i__q__a", {"ipre"}},
      {"riait", "rire", "v3_i__q__a", {"iimp"}},
      {"poêle", "poêle", "nom", {"epi", "sg"}}, {"poêles", "poêle", "nom", {"epi", "pl"}},
      {"aune", "aune", "nom", {"fem", "sg"}},
      {"mais", "mais", "mg", {"cjco"}},       {"mais", "mai", "nom", {"mas", "pl"}}, {"mai", "mai", "nom", {"mas", "sg"}},
      {"bien", "bien", "adv", {}},            {"bien", "bien", "nom", {"mas", "sg"}}, {"biens", "bien", "nom", {"mas", "pl"}},
  };
  // Counts are for spellings and add up over a lemma's forms. The verb rire gets 3 + 4 + 2 = 9
  // from rire, rit and riait, its noun 3 + 1 = 4. For mais the sums would favour the plural of
  // mai, 52 against 50, so the conjunction needs the extra weight of a word's own meaning.
  const std::map<std::string, std::uint32_t> counts = {{"tenu", 5}, {"tenir", 10}, {"tient", 20}, {"rire", 3},
                                                       {"rires", 1}, {"rit", 4},   {"riait", 2},  {"mais", 50},
                                                       {"mai", 2},  {"bien", 40}, {"biens", 3}};
  std::vector<SourceWord> words;
  std::vector<std::vector<Analysis>> analyses;
  std::vector<std::uint32_t> wordCounts;
  for (const Reading& r : readings) {
    // Words, analyses and counts run in parallel, one place for each word. Only the last word is
    // compared, so the readings of one word must stand next to each other in the table.
    if (words.empty() || words.back().utf8 != r.word) {
      words.push_back({r.word, Utf8ToCp1252(r.word)});
      analyses.emplace_back();
      // Poêle, poêles and aune have no count and get 0, which leaves their order to the list of
      // two-gender nouns.
      wordCounts.push_back(counts.count(r.word) ? counts.at(r.word) : 0);
    }
    analyses.back().push_back({r.lemma, r.category, r.tags});
  }
  // A line holds the noun, the masculine gloss and the feminine one; the final f puts the feminine
  // first. Poêle has it and shows the feminine, aune has none and shows the masculine.
  const TwoGenderNouns twoGender = FindTwoGenderNouns({}, "poêle|appareil|ustensile|f\naune|arbre|mesure\n");
  const Lexicon lexicon = BuildLexicon(words, analyses, twoGender, &wordCounts);
  struct Case { const char* word; const char* lemma; const char* cls; const char* gender; };
  // The lexicon writes the masculine as "mas", where the translations of the other cases write
  // "masc".
  const Case cases[] = {{"tenu", "tenir", "verbe", ""}, {"rire", "rire", "verbe", ""}, {"poêle", "poêle", "nom", "fem"},
                        {"poêles", "poêle", "nom", "fem"}, {"aune", "aune", "nom", "mas"}, {"mais", "mais", "mg", ""},
                        {"bien", "bien", "adv", ""}};
  for (const Case& c : cases) {
    const size_t i = size_t(std::find_if(words.begin(), words.end(), [&](const SourceWord& w) { return w.utf8 == c.word; }) -
                            words.begin());
    ASSERT_LT(i, words.size()) << c.word;
    // What the game shows: the meaning of smallest Numot.
    const int shown = *std::min_element(lexicon.wordMeanings[i].begin(), lexicon.wordMeanings[i].end());
    // The list of a word's meanings must open with the one of smallest number, so that code taking
    // the front and code taking the smallest agree.
    EXPECT_EQ(lexicon.wordMeanings[i].front(), shown) << c.word;
    const Meaning& m = lexicon.meanings[size_t(shown)];
    EXPECT_EQ(m.lemma, c.lemma) << c.word;
    EXPECT_EQ(m.cls, c.cls) << c.word;
    if (*c.gender) {
      EXPECT_EQ(m.gender, c.gender) << c.word;
    }
  }
  // Aune has a single reading above, feminine, and still gets two meanings.
  EXPECT_EQ(lexicon.wordMeanings[size_t(std::find_if(words.begin(), words.end(), [](const SourceWord& w) {
                                          return w.utf8 == "aune";
                                        }) - words.begin())].size(), 2u)
      << "a noun of the hand-written list is split whatever gender hunspell gives it";
}

// A word whose own meaning is an everyday one (the English-French
// dictionary gives it first for the English word) shows it before its
// readings as a form of another lemma, whatever the counts; a word whose own
// meaning is not (fait, adjective: "ripe" gives mûr) keeps the order of counts.
TEST(MeaningOrder, AnEverydayOwnMeaningBeforeAForm) {
  Translations frenchEnglish, englishFrench;
  frenchEnglish["été"].push_back({"n", "masc", "summer"});
  frenchEnglish["fait"].push_back({"adj", "", "ripe, mature"});
  frenchEnglish["porte"].push_back({"n", "fem", "door"});
  frenchEnglish["bien"].push_back({"adj", "", "well, very"});  // adverbial senses filed as an adjective
  englishFrench["summer"].push_back({"", "", "été"});
  englishFrench["ripe"].push_back({"", "", "mûr, fait"});
  englishFrench["door"].push_back({"", "", "porte"});
  englishFrench["well"].push_back({"", "", "bien, puits"});
  // A meaning counts when its English leads back to the word in first place: summer gives été, but
  // ripe gives mûr before fait, so fait is not in the set.
  const EverydayMeanings everyday = FindEverydayMeanings(frenchEnglish, englishFrench);
  EXPECT_EQ(everyday, (EverydayMeanings{{"été", "n"}, {"porte", "n"}, {"bien", "adj"}}));
  struct Reading { const char* word; const char* lemma; const char* category; std::vector<std::string> tags; };
  const Reading readings[] = {
      {"est", "être", "v0ei__zz", {"ipre"}}, {"été", "été", "nom", {"mas", "sg"}}, {"été", "être", "v0ei__zz", {"ppas"}},
      {"fait", "fait", "adj", {"mas", "sg"}}, {"fait", "faire", "v3_itnq__a", {"ppas"}},
      {"faire", "faire", "v3_itnq__a", {"infi"}},
      {"porte", "porte", "adj", {"epi", "sg"}}, {"porte", "porte", "nom", {"fem", "sg"}},
      {"bien", "bien", "adv", {}}, {"bien", "bien", "adj", {"epi", "inv"}}};
  // By counts alone été would be a form of être, 900 + 100 against the noun's 100; this is what
  // the row without the everyday list expects.
  const std::map<std::string, std::uint32_t> counts = {{"est", 900}, {"été", 100}, {"fait", 100}, {"faire", 3000},
                                                       {"porte", 50}, {"bien", 400}};
  std::vector<SourceWord> words;
  std::vector<std::vector<Analysis>> analyses;
  std::vector<std::uint32_t> wordCounts;
  for (const Reading& r : readings) {
    if (words.empty() || words.back().utf8 != r.word) {
      words.push_back({r.word, Utf8ToCp1252(r.word)});
      analyses.emplace_back();
      // at() throws for a word without a count, so a reading added to the table needs its count as
      // well.
      wordCounts.push_back(counts.at(r.word));
    }
    analyses.back().push_back({r.lemma, r.category, r.tags});
  }
  struct Case { const EverydayMeanings* everyday; const char* word; const char* shown; const char* cls; };
  const EverydayMeanings none;
  // Counts do not separate the noun and the adjective of porte, nor the
  // adverb and the adjective of bien: the everyday one comes first, and of
  // two everyday ones the class order (the adverb).
  const Case cases[] = {{&everyday, "été", "été", "nom"},   {&none, "été", "être", "verbe"},
                        {&everyday, "fait", "faire", "verbe"}, {&everyday, "porte", "porte", "nom"},
                        {&none, "porte", "porte", "adj"},   {&everyday, "bien", "bien", "adv"}};
  for (const Case& c : cases) {
    // The lexicon is built anew for each row because the order of meanings is settled while
    // building, from the everyday list of that row.
    const Lexicon lexicon = BuildLexicon(words, analyses, {}, &wordCounts, *c.everyday);
    const size_t i = size_t(std::find_if(words.begin(), words.end(), [&](const SourceWord& w) { return w.utf8 == c.word; }) -
                            words.begin());
    const int shown = *std::min_element(lexicon.wordMeanings[i].begin(), lexicon.wordMeanings[i].end());
    EXPECT_EQ(lexicon.wordMeanings[i].front(), shown) << c.word;
    const std::string listed = c.everyday->empty() ? " (no everyday list)" : "";
    EXPECT_EQ(lexicon.meanings[size_t(shown)].lemma, c.shown) << c.word << listed;
    EXPECT_EQ(lexicon.meanings[size_t(shown)].cls, c.cls) << c.word << listed;
  }
}

// A translation filed under the wrong gender of a two-gender noun goes to
// the gender whose gloss it matches; one without evidence, one matching
// both glosses, or one spelt as the noun stays where the dictionary put it.
TEST(TwoGenderTranslations, EachGoesToTheGenderOfItsSense) {
  Translations frenchEnglish, englishFrench;
  frenchEnglish["poêle"].push_back({"n", "masc", "frying pan, stove"});
  frenchEnglish["frire"].push_back({"v", "", "to fry"});
  frenchEnglish["fourneau"].push_back({"n", "masc", "stove, furnace"});
  frenchEnglish["guide"].push_back({"n", "masc", "guide, leader"});
  frenchEnglish["conduire"].push_back({"v", "", "to drive, to guide"});
  frenchEnglish["aide"].push_back({"n", "masc", "help"});
  frenchEnglish["aider"].push_back({"v", "", "to help"});
  englishFrench["help"].push_back({"", "", "aide, secours, assistant"});
  // The glosses carry the evidence. "To fry" ties "frying pan" to the feminine gloss of poêle
  // through frire. For aide, "help" leads to secours in one gloss and to assistant in the other,
  // so nothing decides.
  const TwoGenderNouns nouns = FindTwoGenderNouns(
      frenchEnglish,
      "poêle|appareil de chauffage|ustensile de cuisine pour frire|f\n"
      "guide|personne qui montre le chemin|lanière qui conduit un cheval\n"
      "aide|personne qui aide, assistant|action d'aider, secours|f\n");
  // Changes frenchEnglish in place, so the nouns are found first, from the dictionary as it was.
  PlaceTwoGenderTranslations(frenchEnglish, nouns, englishFrench);
  auto byGender = [&](const std::string& noun) {
    std::map<std::string, std::string> texts;
    // Texts of one gender are joined without a separator, so the expected "guide, leader" also
    // shows that a translation left where it was is not cut in two.
    for (const Translation& t : frenchEnglish.at(noun)) texts[t.gender] += t.text;
    return texts;
  };
  EXPECT_EQ(byGender("poêle"), (std::map<std::string, std::string>{{"masc", "stove"}, {"fem", "frying pan"}}));
  // Conduire is given as "to guide" and would point to the feminine gloss, but a translation spelt
  // like the noun itself is no evidence.
  EXPECT_EQ(byGender("guide"), (std::map<std::string, std::string>{{"masc", "guide, leader"}}));
  EXPECT_EQ(byGender("aide"), (std::map<std::string, std::string>{{"masc", "help"}}));
}

// Translations: those the English-French dictionary gives back first, then
// common English words; a phrase met once that no dictionary confirms
// (a misspelling) is not shown.
TEST(EnglishChecker, ConfirmedTranslationsFirst) {
  Translations frenchEnglish, englishFrench;
  frenchEnglish["froid"].push_back({"adj", "", "frigid, bleak, chilly, cold"});
  // The list is alphabetical here while the expected order is not, so the order must come from the
  // checker: truly, which gives vraiment back first, then really, which gives it back second.
  frenchEnglish["vraiment"].push_back({"adv", "", "absolutely, genuinly, indeed, really, truly"});
  // Brings "absolutely" to a second mention, which lets it stay in the list for vraiment though no
  // entry gives it back.
  frenchEnglish["absolu"].push_back({"adj", "", "absolute, absolutely"});
  frenchEnglish["rare"].push_back({"adj", "", "scarce, uncommon"});
  frenchEnglish["sincère"].push_back({"adj", "", "genuinely, sincere"});
  englishFrench["genuinly"].push_back({"", "", "vraiment"});  // a misspelling, in both dictionaries
  englishFrench["cold"].push_back({"", "", "froid, rhume"});
  englishFrench["really"].push_back({"", "", "en fait, vraiment"});
  englishFrench["indeed"].push_back({"", "", "en effet"});
  englishFrench["truly"].push_back({"", "", "vraiment, véritablement"});
  const EnglishChecker checker(frenchEnglish, englishFrench);
  struct Case { const char* french; std::vector<std::string> shown; };
  const Case cases[] = {{"froid", {"cold"}},  // the others met once, confirmed by nothing
                        {"vraiment", {"truly", "really", "indeed", "absolutely"}},
                        {"rare", {"scarce", "uncommon"}}};  // none fair: the only ones known
  for (const Case& c : cases) {
    EXPECT_EQ(checker.Ordered(c.french, {frenchEnglish.at(c.french).front().text}), c.shown) << c.french;
  }
  // The "to" of a verb is set aside before the look-up, so the answer is that of "cold".
  EXPECT_TRUE(checker.Confirmed("froid", "to cold"));
  EXPECT_FALSE(checker.Confirmed("froid", "chilly"));
}

// A sense of the thesaurus keeps the synonyms tied to the word; a run of
// alphabetical neighbours and a word of the blocklist are never shown.
TEST(SynonymSenses, NoNeighboursNorBlockedWords) {
  Lexicon lexicon;
  const std::vector<std::string> nouns = {"zombi", "revenant", "fantôme", "spectre", "zinzin", "zizanie", "zoïle",
                                          "zone", "branler"};
  for (const std::string& noun : nouns) {
    Meaning m;
    m.lemma = noun;
    m.cls = "nom";
    m.listed = true;
    lexicon.meanings.push_back(m);
  }
  Thesaurus thesaurus;
  // Zinzin, zizanie, zoïle and zone are neighbours in the alphabet and form the run to be dropped;
  // branler is the blocked word. Three synonyms remain.
  thesaurus["zombi"].push_back({"(Nom)", {"zinzin", "zizanie", "zoïle", "zone", "revenant", "branler", "fantôme", "spectre"}});
  for (const std::string& noun : nouns) {
    if (noun == "zombi") continue;
    std::vector<std::string> back = {"zombi"};
    // All the words list one another back, so loose ties cannot explain a missing word: only the
    // two rules tested here can.
    for (const std::string& other : nouns) {
      if (other != noun && other != "zombi") back.push_back(other);
    }
    thesaurus[noun].push_back({"(Nom)", back});
  }
  const auto senses = SynonymFinder(lexicon, thesaurus).Senses(lexicon.meanings[0]);
  ASSERT_FALSE(senses.empty());
  // The senses are merged into one set, since the case asks which words are shown and not how they
  // are grouped.
  std::set<std::string> shown;
  for (const auto& sense : senses) shown.insert(sense.begin(), sense.end());
  EXPECT_EQ(shown, (std::set<std::string>{"revenant", "fantôme", "spectre"}));
}

TEST(GameWords, RootsAndTheBlocklist) {
  struct Case { const char* a; const char* b; bool shared; };
  // Capitals and accents must not matter (Cheval and chevalier, mur and mûr), and a short common
  // start such as that of été and étoile must not be enough.
  const Case roots[] = {{"quarantaine", "quarante", true}, {"procédure", "procéder", true},
                        {"Cheval", "chevalier", true}, {"chat", "chien", false}, {"lune", "lunette", true},
                        {"été", "étoile", false}, {"mur", "mûr", true}};
  for (const Case& c : roots) EXPECT_EQ(SharesRoot(c.a, c.b), c.shared) << c.a << " " << c.b;
  // Uses the program's own list, so the words below test its content as well as the matching.
  // Capitals with accents must be recognised, and pédale, which begins like a blocked word, must
  // pass.
  const Blocklist blocked(BlockedContent());
  for (const char* word : {"pute", "PÉDÉ", "Youpin", "enculé", "bicot"}) EXPECT_TRUE(blocked.Blocks(word)) << word;
  for (const char* word : {"chien", "pédale", "tapis", "chinois", "héroïne"}) EXPECT_FALSE(blocked.Blocks(word)) << word;
}

TEST(SetupProgram, ScrambleTwiceGivesTheInputBack) {
  const std::string tool = std::string(std::getenv("WORDLARK_BIN")) + "/wordlark-setup";
  // The same command is used in both directions. printf adds no line end, so exactly seven bytes
  // go in.
  FILE* pipe = ::popen(("printf 'Le chat' | " + tool + " scramble | " + tool + " scramble").c_str(), "r");
  char out[64] = {};
  const size_t n = std::fread(out, 1, sizeof out, pipe);
  // pclose gives the status of the last command of the pipeline.
  EXPECT_EQ(::pclose(pipe), 0);
  // The string is made from the number of bytes read, so an added line end or zero byte would fail
  // the comparison.
  EXPECT_EQ(std::string(out, n), "Le chat");
}

// The help names every key a player without a mouse needs, and each game's
// rules topic says the keys of that game.
TEST(HelpContent, TheKeysAreDocumented) {
  const std::string help(HelpContent());
  for (const char* key : {"F1", "F2", "Échap", "Tab", "Ctrl+N", "Ctrl+J", "Ctrl+R", "<th>O, N</th>"}) {
    EXPECT_NE(help.find(key), std::string::npos) << key;
  }
  for (int topic = 1; topic <= 5; ++topic) {
    // The anchor has to stand inside or after its own h2 tag, or the section would end at its own
    // heading.
    const size_t start = help.find("name=\"sujet" + std::to_string(topic) + "\"");
    ASSERT_NE(start, std::string::npos) << topic;
    // For the last topic find may give npos; the length is then larger than what remains, and
    // substr stops at the end of the text.
    const std::string section = help.substr(start, help.find("<h2", start) - start);
    EXPECT_NE(section.find("Au clavier"), std::string::npos) << topic;
    EXPECT_NE(section.find("Ctrl+N"), std::string::npos) << topic;
  }
}

}  // namespace
}  // namespace wl
