// The pattern search on a small installed folder written by the setup
// program's own writer.
#include "search/rhymesearch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "dict/datafolder.h"
#include "platform/cp1252.h"
#include "search/rhymefiles.h"
#include "tests/support/installation.h"
#include "tests/support/rhymeattacks.h"
#include "tests/support/wholefile.h"
#include "tests/support/withoutblocking.h"
#include "writers/defstore.h"
#include "writers/rhymewriter.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

// UTF-8 words; "niche" twice, as a homograph with two definitions.
const char* const kWords[] = {
    "tion", "nation", "nations", "nationale", "station", "stationnement", "attention", "motion", "émotion",
    "potion", "potions", "bourre", "fourré", "courbe", "lourde", "gourde", "pourpre", "courber", "bourg",
    "ourdie", "règlement", "recrutement", "rendement", "rement", "à", "ah", "ai", "au", "as", "an", "abri",
    "ami", "rexaaab", "reaxab", "praires", "prière", "prise", "assise", "niche", "niche", "porte-clé",
};

// Gives each test its own small installed folder, written from kWords, and one RhymeFiles open on
// it. Tests that change files on disk first close rhymes_, alter the files and open again, because
// the letter tables and checksums are held in memory from the moment of opening.
class RhymeSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<DictionaryWord> words;
    // The number is taken before the word is pushed, so numbering starts at 1 and follows kWords:
    // the two "niche" get 39 and 40, which is what lets the tests tell the homographs apart.
    for (const char* w : kWords) words.push_back({Utf8ToCp1252(w), NumotOf(static_cast<int>(words.size() + 1))});
    install_.WriteDictionary(words);
    // The folder value has to be in place before Open, which finds the rhyme files through
    // folder_.
    install_.SetFolderValue(install_.folder());
    Open();
  }
  void TearDown() override { rhymes_.Close(); }

  // A failed ASSERT leaves only this helper, not its caller. From SetUp it still keeps the test
  // body from running; from inside a test, the lines after the call go on with closed files.
  void Open() {
    const Status s = rhymes_.Open(folder_);
    ASSERT_TRUE(s.ok()) << s.message();
  }
  std::string Arm(const std::string& name) const { return install_.Path("VUVERURE/ARM/" + name); }

  // Every word delivered (UTF-8), in order, with its Numot; the search's result.
  struct Delivered {
    int result;
    std::vector<std::pair<std::string, std::string>> words;
  };
  Delivered Deliveries(const std::string& request, int mode, size_t stopAfter = 0,
                       PatternRepeats repeats = PatternRepeats::kEachPlace) {
    Delivered d;
    d.result = rhymes_.SearchPattern(
        Utf8ToCp1252(request), mode,
        [&](std::string_view word, std::string_view numot) {
          d.words.emplace_back(Cp1252ToUtf8(word), std::string(numot));
          // The word is recorded before the count is compared, so the size is at least 1 here and
          // a stopAfter of 0 never stops the search. With 2, the second word is kept and answered
          // with Stop.
          return d.words.size() == stopAfter ? SearchAnswer::Stop : SearchAnswer::Continue;
        },
        repeats);
    return d;
  }
  // The distinct words delivered, sorted.
  std::set<std::string> Found(const std::string& request, int mode) {
    // The set hides order and repeated deliveries; tests that care about either use Deliveries.
    std::set<std::string> found;
    for (const auto& [word, numot] : Deliveries(request, mode).words) found.insert(word);
    return found;
  }

  // Leaves only the indexes in keep: the others hold no entry.
  void KeepIndexes(const std::set<int>& keep) {
    rhymes_.Close();
    const std::string arm = install_.Path("VUVERURE/ARM"), whole = arm + ".whole";
    // The first call sets an intact copy aside, and each call starts by restoring it. A second
    // call may thus keep indexes that the first one emptied, as when {2} is followed by 1 to 24.
    if (!fs::exists(whole)) fs::copy(arm, whole);
    fs::copy(whole, arm, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    for (int nn = 0; nn < kRhymeFiles; ++nn) {
      if (keep.count(nn)) continue;
      const std::string suffix = (nn < 10 ? "0" : "") + std::to_string(nn);
      // An index of no bytes goes with a letter table of zeros, still of its full size: Open
      // refuses a table of another size or one that points past its index.
      std::ofstream(Arm("RM.I" + suffix), std::ios::binary | std::ios::trunc);
      std::ofstream(Arm("RM.L" + suffix), std::ios::binary | std::ios::trunc) << std::string(kLetterTableBytes, '\0');
    }
    // Without new checksums Open would refuse the emptied files as damaged, and the test would
    // never reach its searches.
    Rechecksum();
    Open();
  }

  // Writes RM.CRC again for the rhyme files as they now are.
  void Rechecksum() {
    std::array<std::string, kRhymeChecksummedFiles> bytes;
    // These are views into bytes, whose strings are each assigned once and stay put, so they
    // remain valid until the checksums are encoded at the end.
    std::array<std::string_view, kRhymeChecksummedFiles> files;
    for (const char kind : {'M', 'I', 'L'}) {
      for (int nn = 0; nn < kRhymeFiles; ++nn) {
        // The checksums are laid out by slot, not in the order of these loops, so each file's
        // bytes go where RhymeFileSlot says.
        const size_t slot = size_t(RhymeFileSlot(kind, nn));
        bytes[slot] = test::WholeFile(Arm(std::string("RM.") + kind + (nn < 10 ? "0" : "") + std::to_string(nn)));
        files[slot] = bytes[slot];
      }
    }
    std::ofstream(Arm("RM.CRC"), std::ios::binary | std::ios::trunc) << EncodeRhymeChecksums(files);
  }

  // Declared first and so destroyed last, after the reader that has files open in it.
  test::Installation install_;
  DataFolder folder_;  // the registry's, which SetUp points at install_
  RhymeFiles rhymes_;
};

using Words = std::set<std::string>;

// Compares sets, so a word found in several indexes counts once. The near misses matter as much as
// the hits: "*ou*e" leaves out "ourdie", which has nothing before its "ou" for the star to take,
// and "courber", which ends in r. "****tion" needs at least 4 + 4 = 8 characters, so "station"
// with 7 is too short and only "attention" remains.
TEST_F(RhymeSearchTest, RequestsListExactlyTheWordsThatFit) {
  struct Case {
    const char* request;
    int mode;
    Words words;
  };
  const Case cases[] = {
      // The star takes at least one character: tion itself is not listed.
      {"*tion", kRhymeRequest, {"attention", "motion", "nation", "potion", "station", "émotion"}},
      {"*TION", kRhymeRequest, {"attention", "motion", "nation", "potion", "station", "émotion"}},
      // Neither at the start nor at the end.
      {"*tion*", kRhymeRequest, {"nationale", "nations", "potions", "stationnement"}},
      {"**tion", kRhymeRequest, {"attention", "motion", "nation", "potion", "station", "émotion"}},
      {"****tion", kRhymeRequest, {"attention"}},
      {"??ur?e", kCrosswordRequest, {"bourre", "courbe", "fourré", "gourde", "lourde"}},
      {"re*ment", kRhymeRequest, {"recrutement", "rendement", "règlement"}},
      {"a?", kCrosswordRequest, {"ah", "ai", "an", "as", "au"}},
      // After a letter that fails, the star is retried one character further.
      {"re*aab", kRhymeRequest, {"rexaaab"}},
      {"re*ab", kRhymeRequest, {"reaxab", "rexaaab"}},
      // A word that ends while the request still holds letters does not fit.
      {"pr*e*e", kRhymeRequest, {"prière"}},
      {"pri*", kRhymeRequest, {"prise", "prière"}},
      {"porte-*", kRhymeRequest, {"porte-clé"}},
      {"?o?te-cl?", kCrosswordRequest, {"porte-clé"}},
      {"*ou*e", kRhymeRequest, {"bourre", "courbe", "fourré", "gourde", "lourde", "pourpre"}},
      {"nati??", kCrosswordRequest, {"nation"}},
      {"stat*", kRhymeRequest, {"station", "stationnement"}},
      {"?????x", kCrosswordRequest, {}},
      {"*zz", kRhymeRequest, {}},
  };
  for (const Case& c : cases) {
    const Delivered d = Deliveries(c.request, c.mode);
    // Checked for the empty lists too: a request that fits no word is still a search, not a
    // refusal.
    EXPECT_EQ(d.result, kPatternSearched) << c.request;
    Words found;
    for (const auto& [word, numot] : d.words) found.insert(word);
    EXPECT_EQ(found, c.words) << c.request;
  }
}

// Pins the order of the tests in ParsePattern as well as their answers. "**?" has no plain
// character, yet it answers kPatternQuestionMark because the wrong joker is looked for first. The
// length limit is tried from both sides: 24 letters and a star make 25 characters and are
// searched, 25 letters and a star make 26 and are refused.
TEST_F(RhymeSearchTest, RefusalsComeBeforeAnySearch) {
  struct Case {
    const char* request;
    int mode;
    int result;
  };
  const Case cases[] = {
      {"a", kCrosswordRequest, kPatternInvalid},
      {"*", kCrosswordRequest, kPatternInvalid},
      {"", kRhymeRequest, kPatternInvalid},
      {"??", kCrosswordRequest, kPatternInvalid},
      {"**", kRhymeRequest, kPatternInvalid},
      {"abc", kCrosswordRequest, kPatternInvalid},
      {"abc", kRhymeRequest, kPatternInvalid},
      {"ab?", kRhymeRequest, kPatternQuestionMark},
      {"ab*", kCrosswordRequest, kPatternStar},
      {"**?", kRhymeRequest, kPatternQuestionMark},
      {"??*", kCrosswordRequest, kPatternStar},
      // Runs that do not begin with a letter a-z, and requests over 25 characters.
      {"?1b", kCrosswordRequest, kPatternInvalid},
      {"*-tion", kRhymeRequest, kPatternInvalid},
      {"abcdefghijklmnopqrstuvwxy*", kRhymeRequest, kPatternInvalid},
      {"abcdefghijklmnopqrstuvwxyz?", kCrosswordRequest, kPatternInvalid},
      {"ab*", 2, kPatternInvalid},
      {"abcdefghijklmnopqrstuvwx*", kRhymeRequest, kPatternSearched},
  };
  for (const Case& c : cases) {
    const Delivered d = Deliveries(c.request, c.mode);
    EXPECT_EQ(d.result, c.result) << c.request;
    // Holds for the one accepted request as well, since no word of kWords begins with its 24
    // letters.
    EXPECT_TRUE(d.words.empty()) << c.request;
  }
  EXPECT_STREQ(PatternRefusalMessage(kPatternInvalid), "Demande invalide.");
  EXPECT_STREQ(PatternRefusalMessage(kPatternQuestionMark), "Joker ? interdit.");
  EXPECT_STREQ(PatternRefusalMessage(kPatternStar), "Joker * interdit.");
}

TEST_F(RhymeSearchTest, ParsedPatternGivesRunBoundsAndKind) {
  // One object serves the three calls, so each reading must overwrite what the previous one left:
  // runPosition goes from 2 to -1 and then to 0.
  ParsedPattern p;
  ASSERT_EQ(ParsePattern("??ur?e", kCrosswordRequest, p), kPatternSearched);
  EXPECT_EQ(p.letterRun, "ur");
  EXPECT_EQ(p.runPosition, 2);
  EXPECT_EQ(p.minLength, 6);
  EXPECT_EQ(p.maxLength, 6);
  EXPECT_EQ(p.kind, PatternKind::CrosswordPattern);
  ASSERT_EQ(ParsePattern("*tion*", kRhymeRequest, p), kPatternSearched);
  EXPECT_EQ(p.letterRun, "tion");
  EXPECT_EQ(p.runPosition, -1);
  // Each star counts for one character, its minimum: 1 + 4 + 1 = 6. The upper bound opens to 25
  // because a star may take more.
  EXPECT_EQ(p.minLength, 6);
  EXPECT_EQ(p.maxLength, 25);
  EXPECT_EQ(p.kind, PatternKind::EndingPattern);
  ASSERT_EQ(ParsePattern("re*ment", kRhymeRequest, p), kPatternSearched);
  EXPECT_EQ(p.letterRun, "re");
  EXPECT_EQ(p.runPosition, 0);
  EXPECT_EQ(p.minLength, 7);
  EXPECT_EQ(p.kind, PatternKind::AnchoredPattern);
}

// Calls the matcher directly, with words already folded ("priere") and k as the index being
// searched would give it. The answer depends on k: "assise" fits "*s*" at 1 and 4 but not at 0,
// where it has an a. In "abbc" against "a*b*c" the first star takes a b, the second must take the
// c, and nothing is left for the final c; "axbbc" has the one character more that it needs.
TEST(MatchPattern, FitsTheWholeRequest) {
  struct Case {
    const char* request;
    const char* word;
    const char* run;
    int k;
    bool fits;
  };
  const Case cases[] = {
      {"re*aab", "rexaaab", "re", 0, true},   {"re*ab", "reaxab", "re", 0, true},
      {"pr*e*e", "praires", "pr", 0, false},  {"pr*e*e", "priere", "pr", 0, true},
      {"*tion", "tion", "tion", 0, false},    {"*tion", "nation", "tion", 2, true},
      {"*tion", "nations", "tion", 2, false}, {"**tion", "ation", "tion", 1, false},
      {"*s*", "assise", "s", 1, true},        {"*s*", "assise", "s", 4, true},
      {"*s*", "assise", "s", 0, false},       {"??ur?e", "bourre", "ur", 2, true},
      {"??ur?e", "bourreau", "ur", 2, false}, {"a*b*c", "axbxc", "a", 0, true},
      {"a*b*c", "abbc", "a", 0, false},       {"a*b*c", "axbbc", "a", 0, true},
      {"*tion", "motion", "tion", 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchPattern(c.request, c.word, c.run, c.k), c.fits) << c.request << " " << c.word << " " << c.k;
}

TEST_F(RhymeSearchTest, AWordMetTwiceIsDeliveredEachTime) {
  // assise holds its s at positions 1, 2 and 4: found in three indexes.
  const Delivered star = Deliveries("*s*", kRhymeRequest);
  EXPECT_EQ(std::count_if(star.words.begin(), star.words.end(), [](const auto& w) { return w.first == "assise"; }), 3);
  // Two entries of one word, each with its Numot.
  const Delivered homograph = Deliveries("N?CHE", kCrosswordRequest);
  // Must be fatal, as the next lines read both elements. Two is exact because the run "n" is fixed
  // at position 0, so a crossword request meets each entry in index 00 alone.
  ASSERT_EQ(homograph.words.size(), 2u);
  EXPECT_EQ(homograph.words[0].first, "niche");
  EXPECT_EQ(homograph.words[1].first, "niche");
  EXPECT_NE(homograph.words[0].second, homograph.words[1].second);
}

// Delivered from the leftmost place only, the words come once each, in the
// order of their first delivery from every place; homographs stay apart.
TEST_F(RhymeSearchTest, LeftmostPlaceDeliversEachWordOnceInTheSameOrder) {
  for (const char* request : {"*s*", "*e", "*e*", "*i*e", "*ss*", "*tion", "*n*n", "re*ment", "N?CHE"}) {
    // The mode follows from the request itself: one that holds a "?" is a crossword request, the
    // rest are rhyme requests.
    const int mode = std::string_view(request).find('?') == std::string_view::npos ? kRhymeRequest : kCrosswordRequest;
    std::vector<std::pair<std::string, std::string>> firsts;
    for (const auto& entry : Deliveries(request, mode).words) {
      // Entries are compared as word and Numot together, so the two "niche" both stay while a
      // second delivery of the same entry is dropped. For "*s*", "assise" keeps its place from
      // index 01 and loses those from 02 and 04.
      if (std::find(firsts.begin(), firsts.end(), entry) == firsts.end()) firsts.push_back(entry);
    }
    // Compares vectors, so the order is tested along with the words.
    EXPECT_EQ(Deliveries(request, mode, 0, PatternRepeats::kLeftmostPlace).words, firsts) << request;
  }
  const Delivered star = Deliveries("*s*", kRhymeRequest, 0, PatternRepeats::kLeftmostPlace);
  EXPECT_EQ(std::count_if(star.words.begin(), star.words.end(), [](const auto& w) { return w.first == "assise"; }), 1);
}

TEST_F(RhymeSearchTest, EachKindReadsOnlyItsIndexes) {
  const Words sixLetters = Found("??ur?e", kCrosswordRequest);
  const Words endings = Found("*tion", kRhymeRequest);
  const Words anchored = Found("re*ment", kRhymeRequest);
  KeepIndexes({2});
  EXPECT_EQ(Found("??ur?e", kCrosswordRequest), sixLetters);
  EXPECT_EQ(Found("*tion", kRhymeRequest), (Words{"motion", "nation", "potion"}));
  std::set<int> withoutFirst;
  for (int nn = 1; nn < kRhymeFiles; ++nn) withoutFirst.insert(nn);
  KeepIndexes(withoutFirst);
  EXPECT_EQ(Found("*tion", kRhymeRequest), endings);
  EXPECT_TRUE(Found("re*ment", kRhymeRequest).empty());
  KeepIndexes({0});
  EXPECT_EQ(Found("re*ment", kRhymeRequest), anchored);
  EXPECT_TRUE(Found("*tion", kRhymeRequest).empty());
}

TEST_F(RhymeSearchTest, AStopEndsTheWholeSearchAtOnce) {
  // Makes sure there is something left to cut off; with two words or fewer the stop would prove
  // nothing.
  ASSERT_GT(Deliveries("*tion", kRhymeRequest).words.size(), 2u);
  const Delivered stopped = Deliveries("*tion", kRhymeRequest, 2);
  EXPECT_EQ(stopped.result, kPatternSearched);
  // The stop comes inside index 02, which holds "motion", "nation" and "potion". A search that
  // left only that index would go on to "station" in index 03 and exceed two.
  EXPECT_EQ(stopped.words.size(), 2u);
}

// A word file of two checksum blocks: the 676 words "aature" to "zzture"
// (57 bytes each; block 1 from record 575, "wdture", on). A changed byte of
// block 1 is found when a search first reads that block: the search ends,
// Failure names the file and the block, and no word of the block is
// delivered; searches that stay on block 0 answer.
TEST_F(RhymeSearchTest, ADamagedBlockEndsTheSearchAndIsNamed) {
  rhymes_.Close();
  std::vector<RhymeWord> words;
  for (char a = 'a'; a <= 'z'; ++a) {
    for (char b = 'a'; b <= 'z'; ++b) words.push_back({std::string{a, b} + "ture", NumotOf(int(words.size()) + 1)});
  }
  ASSERT_TRUE(WriteRhymeFiles(install_.Path("VUVERURE/ARM"), words).ok());
  const std::string path = Arm("RM.M05");
  // 676 records of 57 bytes make 38532 bytes, which passes the 32768 of block 0 and so guarantees
  // a second block.
  ASSERT_EQ(fs::file_size(path), 676u * kRhymeRecordLength);
  Open();
  // Reads block 1 while it is still intact, so that the failures below can only come from the byte
  // changed afterwards. The words in z are records 650 to 675.
  EXPECT_EQ(Found("z?????", kCrosswordRequest).size(), 26u) << "sound, block 1 read and found so";
  rhymes_.Close();
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  // Record 660 is 25 x 26 + 10, that is z followed by k; it starts at byte 37620, well inside
  // block 1.
  file.seekp(660 * kRhymeRecordLength + kRhymeFoldedAt);  // "zkture"'s folded form
  // An upper-case U, which a lower-case folded form cannot already hold, so the byte really
  // changes.
  file.put('\x55');
  file.close();
  // This opening must succeed: of a word file only the size and block 0 are checked here, and both
  // are unchanged.
  Open();
  const std::string named = "Le fichier de rimes « " + path +
                            " » est endommagé : bloc 1 (octets 32768 à 38531), somme de contrôle fausse.";
  // Reaches the damaged block by three ways: a run at position 0, a run at position 2, and a rhyme
  // request.
  for (const char* request : {"z?????", "??ture", "*ture"}) {
    const Delivered d = Deliveries(request, std::string(request).find('*') == std::string::npos ? kCrosswordRequest : kRhymeRequest);
    // The result code does not tell of the damage; a caller has to ask Failure.
    EXPECT_EQ(d.result, kPatternSearched) << request;
    EXPECT_EQ(rhymes_.Failure().message(), named) << request;
    // Record 574, "wcture", starts at byte 32718 in block 0 and ends in block 1. The bound "wd"
    // leaves it open whether that word comes, and excludes those that lie wholly in block 1.
    for (const auto& [word, numot] : d.words) EXPECT_LT(word, "wd") << request << ": only block 0's words";
  }
  EXPECT_EQ(Found("a?????", kCrosswordRequest).size(), 26u);
  // The files were not reopened, so the search itself must have cleared the failure of the one
  // before.
  EXPECT_TRUE(rhymes_.Failure().ok()) << "a search on block 0 only";
}

// A named pipe in place of any rhyme file is refused at once with its name.
// Each opening runs in a child, so that blocking on the pipe cannot hang the run.
TEST_F(RhymeSearchTest, ANamedPipeInPlaceOfARhymeFileIsRefusedAtOnce) {
  rhymes_.Close();
  for (const char* file : {"RM.M06", "RM.I05", "RM.L03"}) {
    const std::string path = Arm(file), keep = path + ".keep";
    fs::rename(path, keep);
    // Opening a pipe for reading normally waits until someone opens it for writing, which nobody
    // does here.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(test::AnswerWithoutBlocking([&] { return rhymes_.Open(folder_).message(); }),
              "Impossible d'ouvrir le fichier « " + path + " » : ce n'est pas un fichier ordinaire.")
        << file;
    fs::remove(path);
    // Puts the real file back, so that the next turn is refused for its own pipe and not for this
    // one.
    fs::rename(keep, path);
  }
}

// Every rhyme file and the checksum file, cut short, with a changed byte, or
// swapped with another of the same size: refused at opening, named (a swap
// by either of its two files), and nothing is searched.
TEST_F(RhymeSearchTest, EveryRhymeFileDamagedOrSwappedIsRefusedAtOpening) {
  rhymes_.Close();
  size_t swaps = 0;
  const size_t attacks = test::AttackRhymeFiles(
      install_.Path("VUVERURE/ARM/"), test::RhymeFileNames(),
      [&](const std::string& what, const std::string& path, const std::string& twin) {
        const Status s = rhymes_.Open(folder_);
        EXPECT_FALSE(s.ok()) << what << " " << twin;
        // rfind with position 0 tests for a beginning. A swap spoils two files and Open names the
        // one it checks first, so either name is accepted; twin is empty when the damage is not a
        // swap.
        const bool named = s.message().rfind("Impossible d'ouvrir le fichier « " + path + " » : ", 0) == 0 ||
                           (!twin.empty() && s.message().rfind("Impossible d'ouvrir le fichier « " + twin + " » : ", 0) == 0);
        EXPECT_TRUE(named) << what << " : " << s.message();
        // A refused opening must leave nothing open, not even the files that passed before the bad
        // one.
        EXPECT_TRUE(Found("*tion", kRhymeRequest).empty()) << what;
      },
      swaps);
  // Lower bounds, so that the test cannot pass because the helper tried little or nothing.
  EXPECT_GT(attacks, 100u);
  EXPECT_GT(swaps, 20u) << "the letter tables are all of one size";
  // Succeeds only if the helper has put each file back as it was.
  Open();
  EXPECT_FALSE(Found("*tion", kRhymeRequest).empty());
}

TEST_F(RhymeSearchTest, FilesThatCannotServeAreNamedAtOpening) {
  rhymes_.Close();
  struct Case {
    std::string file;
    std::function<void(const std::string&)> damage;
    std::string reason;
  };
  // Each reason is a beginning of the expected text, so "taille" alone accepts whatever sizes
  // follow. RM.L00 is overwritten at its full 3024 bytes, which gets it past the size test and
  // leaves the checksum to refuse it. RM.M08 grows by one whole record of 57 bytes, so its size is
  // still a multiple of the record length and only the recorded size gives it away.
  const Case cases[] = {
      {"RM.M07", [](const std::string& p) { fs::remove(p); }, "fichier ou dossier introuvable"},
      {"RM.I12", [](const std::string& p) { fs::remove(p); }, "fichier ou dossier introuvable"},
      {"RM.L03", [](const std::string& p) { fs::remove(p); }, "fichier ou dossier introuvable"},
      {"RM.L03", [](const std::string& p) { fs::resize_file(p, 100); },
       "taille 100 octets, 3024 attendus (fichier tronqué, allongé ou échangé avec un autre)"},
      {"RM.I04", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) - 2); }, "taille"},
      {"RM.L00", [](const std::string& p) { std::ofstream(p, std::ios::binary) << std::string(kLetterTableBytes, '\xff'); },
       "bloc 0 (octets 0 à 3023), somme de contrôle fausse : fichier endommagé ou échangé avec un autre"},
      {"RM.M08", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) + 57); }, "taille"},
      {"RM.CRC", [](const std::string& p) { fs::remove(p); }, "fichier ou dossier introuvable"},
      {"RM.CRC", [](const std::string& p) { fs::resize_file(p, fs::file_size(p) - 4); }, "taille"},
  };
  for (const Case& c : cases) {
    const std::string path = Arm(c.file), keep = path + ".keep";
    // A copy and not a rename, because the damage functions work on the file in place.
    fs::copy_file(path, keep);
    c.damage(path);
    const Status s = rhymes_.Open(folder_);
    EXPECT_FALSE(s.ok()) << c.file;
    EXPECT_EQ(s.message().rfind("Impossible d'ouvrir le fichier « " + path + " » : " + c.reason, 0), 0u) << s.message();
    EXPECT_TRUE(Found("*tion", kRhymeRequest).empty()) << "closed after a failure";
    // Replaces the damaged file, or brings back the removed one, before the next case.
    fs::rename(keep, path);
  }
  Open();
  EXPECT_FALSE(Found("*tion", kRhymeRequest).empty());
  rhymes_.Close();
  // The second Close runs on files already closed and must do nothing.
  rhymes_.Close();
  EXPECT_TRUE(Found("*tion", kRhymeRequest).empty());
}

}  // namespace
}  // namespace wl
