/*
 * Runs the loading sequence against a small installation written for each test, then damages one
 * thing at a time: a file, a registry value, the installation stamp. A message handler collects
 * what would have been shown, so a test can compare the result code, the single message and which
 * sets were opened before the failure. The later tests go below the sequence, to path building,
 * entry keys and random picks from a numbered set. Tests that load several times write the
 * installation again or rely on a helper that restores it, and close the data sets between loads.
 */
#include "dict/datasets.h"

#include <gtest/gtest.h>

#include <functional>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "dict/indexbinding.h"
#include "app/loading.h"
#include "dict/random.h"
#include "platform/messages.h"
#include "platform/status.h"
#include "tests/support/installation.h"
#include "tests/support/rhymeattacks.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

// Records each message as "title: text" instead of showing a box, which is why the expected texts
// begin with the title, "Verbatoria" for most steps.
class DataSetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageHandler([this](const MessageRequest& r) {
      messages.push_back(r.title + ": " + r.text);
      return MsgAnswer::Ok;
    });
  }
  // The handler captures this fixture, so it must be removed before the fixture is destroyed.
  void TearDown() override {
    CloseDataSets(data);
    SetMessageHandler({});
  }

  // Declared before data so that it is destroyed after it: the data sets are closed while their
  // installation still exists.
  test::Installation install;
  ProgramData data;
  std::vector<std::string> messages;
};

TEST_F(DataSetsTest, CompleteInstallationLoads) {
  install.WriteComplete();
  ASSERT_EQ(LoadDataSets(data), kLoaded);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(data.quizz.count, 3);
  EXPECT_EQ(data.pendu.count, 2);
  EXPECT_EQ(data.crypto.count, 1);
  CloseDataSets(data);
  EXPECT_EQ(data.quizz.data.impl, nullptr);
  EXPECT_EQ(data.crypto.index.impl, nullptr);
}

// Nothing is written to the installation here, so the folder value is missing and the first step
// already fails.
TEST_F(DataSetsTest, MissingFolderKeyStopsAtTheLibrary) {
  EXPECT_EQ(LoadDataSets(data), kLoadLibraryFailed);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Verbatoria: Exécution Impossible ! Clé HKEY_CURRENT_USER\\Wordlark\\Chemin Introuvable.");
  EXPECT_EQ(data.quizz.data.impl, nullptr);
  // No folder was stored: the next request asks the registry again.
  std::string path = "unchanged";
  const Status again = data.folder.MakePath(path, "x");
  EXPECT_EQ(again.code(), 1);
  EXPECT_EQ(path, "unchanged");
  EXPECT_EQ(again.message(), "Exécution Impossible ! Clé HKEY_CURRENT_USER\\Wordlark\\Chemin Introuvable.");
}

TEST_F(DataSetsTest, MissingSetKeyNamesItAndStopsThere) {
  install.WriteComplete();
  // Drops the whole registry and puts back all the values but the one of Pendu. The quotation
  // count is present, so that set stays closed because of the order of the steps and not for want
  // of its key.
  fs::remove(install.registryPath());
  install.SetFolderValue(install.folder());
  install.SetInteger("Wordlark\\Grilles", "Nombres", 1);
  install.SetInteger("Wordlark\\Quizz", "Nombres", 3);
  install.SetInteger("Wordlark\\Crypto", "Nombres", 1);
  EXPECT_EQ(LoadDataSets(data), kLoadSetsFailed);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Verbatoria: Exécution Impossible ! Clé Wordlark\\Pendu Introuvable.");
  EXPECT_NE(data.quizz.data.impl, nullptr) << "the quiz set was opened before";
  EXPECT_EQ(data.crypto.data.impl, nullptr) << "the quotation set is not opened after";
}

TEST_F(DataSetsTest, GridsAreTheFourthStep) {
  struct Case {
    const char* what;
    std::function<void(test::Installation&)> damage;
    const char* message;
  };
  const Case cases[] = {
      {"no offset file", [](test::Installation& i) { fs::remove(i.Path("GRILLE/GRILLES.OFFSET")); },
       "Pb ouverture de "},
      {"short offset file", [](test::Installation& i) { fs::resize_file(i.Path("GRILLE/GRILLES.OFFSET"), 100); },
       "Pb lecture de "},
      {"no key", [](test::Installation& i) {
         fs::remove(i.registryPath());
         i.SetFolderValue(i.folder());
       }, "Exécution Impossible ! Clé Wordlark\\Grilles Introuvable."},
  };
  for (const Case& c : cases) {
    // Writing the installation again repairs the damage of the case before. The close at the end
    // of the loop matters too: a failed load leaves the anagram index and the definitions open.
    install.WriteComplete();
    c.damage(install);
    messages.clear();
    EXPECT_EQ(LoadDataSets(data), kLoadGridsFailed) << c.what;
    ASSERT_EQ(messages.size(), 1u) << c.what;
    EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
    EXPECT_EQ(data.quizz.data.impl, nullptr) << c.what << ": the sets after it are not opened";
    CloseDataSets(data);
  }
}

TEST_F(DataSetsTest, MissingOrCorruptFilesAreNamedInTheirMessage) {
  struct Case { const char* file; bool remove; };
  for (Case c : {Case{"Crypto2/Crypto2.DAT", true}, Case{"PENDU/PENDU.IDX", true}, Case{"Quizz/QUIZZ.IDX", false},
                 Case{"Quizz/QUIZZ.DAT", false}}) {
    install.WriteComplete();
    const std::string path = install.Path(c.file);
    if (c.remove) {
      fs::remove(path);
    } else {
      // One byte less is enough to be refused, although the file can still be opened and read.
      fs::resize_file(path, fs::file_size(path) - 1);
    }
    EXPECT_EQ(LoadDataSets(data), kLoadSetsFailed) << c.file;
    ASSERT_EQ(messages.size(), 1u) << c.file;
    EXPECT_EQ(messages[0].rfind("Verbatoria: Problème d'ouverture de " + path + ".", 0), 0u) << messages[0];
    // The fixed text around the path takes 38 bytes in UTF-8, so a size above path + 40 means that
    // at least three bytes of reason follow it.
    EXPECT_GT(messages[0].size(), path.size() + 40) << "the library's reason follows: " << messages[0];
    messages.clear();
    CloseDataSets(data);
  }
}

// Every file that the loading sequence opens, cut short by one byte or with
// one byte changed in its middle: the step that opens it shows one message
// naming what failed, and the sequence reports its failure (the program then
// ends with exit code 1), never a crash and never a silent success.
TEST_F(DataSetsTest, EachStartUpFileTruncatedOrFlippedIsReported) {
  struct Case {
    const char* file;
    int result;
    const char* message;  // the start of the one message shown; the file's path follows "de " when it ends so
  };
  const Case cases[] = {
      {"INDEX.so", kLoadLibraryFailed, "Verbatoria: La bibliothèque "},
      {"VUVERURE/VUVERURE.IND", kLoadAnagramsFailed, "Verbatoria: Problème de chargement du fichier anagramme."},
      {"DEF/DEF_AFFI.DAT", kLoadDefinitionsFailed, "Verbatoria: Problème d'ouverture de "},
      {"DEF/DEF_AFFI.IDX", kLoadDefinitionsFailed, "Verbatoria: Problème d'ouverture de "},
      // The grids' format has no checksum: a changed byte shows when its grid
      // is played (Grille n : ...); cut short, the offset table is refused.
      {"GRILLE/GRILLES.OFFSET", kLoadGridsFailed, "Verbatoria: Pb lecture de "},
      {"Quizz/QUIZZ.DAT", kLoadSetsFailed, "Verbatoria: Problème d'ouverture de "},
      {"Quizz/QUIZZ.IDX", kLoadSetsFailed, "Verbatoria: Problème d'ouverture de "},
      {"PENDU/PENDU.DAT", kLoadSetsFailed, "Verbatoria: Problème d'ouverture de "},
      {"PENDU/PENDU.IDX", kLoadSetsFailed, "Verbatoria: Problème d'ouverture de "},
      {"Crypto2/Crypto2.DAT", kLoadSetsFailed, "Verbatoria: Problème d'ouverture de "},
      {"Crypto2/Crypto2.IDX", kLoadSetsFailed, "Verbatoria: Problème d'ouverture de "},
  };
  for (const Case& c : cases) {
    // Eleven files, cut and then changed, less the one change skipped for the grids, make 21
    // loads.
    for (const bool flip : {false, true}) {
      if (flip && c.result == kLoadGridsFailed) continue;
      install.WriteComplete();
      const std::string path = install.Path(c.file);
      const auto size = fs::file_size(path);
      if (flip) {
        // The indexed files check each block of their body when it is first
        // read (a damaged block is reported then: index/FORMAT.md, dico_test),
        // their header at opening: a byte of the header; the library, whole.
        const auto at = static_cast<std::streamoff>(c.result == kLoadLibraryFailed ? size / 2 : 10);
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekg(at);
        // XOR with 0x20 turns over one bit, so the byte written back differs whatever it was.
        const char byte = static_cast<char>(file.get() ^ 0x20);
        // A file stream needs a seek between a read and a write, and the read has moved the
        // position one byte on, so this returns to the same byte.
        file.seekp(at);
        file.put(byte);
      } else {
        fs::resize_file(path, size - 1);
      }
      const std::string what = std::string(c.file) + (flip ? " modifié" : " tronqué");
      messages.clear();
      EXPECT_EQ(LoadDataSets(data), c.result) << what;
      ASSERT_EQ(messages.size(), 1u) << what;
      EXPECT_EQ(messages[0].rfind(c.message, 0), 0u) << what << " : " << messages[0];
      const std::string prefix = c.message;
      // A message start that ends in a space must be followed at once by the path, so the path is
      // expected at the offset where the start ends. The anagram message ends in a full stop and
      // names no path.
      if (prefix.back() == ' ') {
        EXPECT_EQ(messages[0].find(path), prefix.size()) << what << " : " << messages[0];
      }
      if (c.result == kLoadLibraryFailed) {
        EXPECT_NE(messages[0].find("est endommagée"), std::string::npos) << messages[0];
      }
      CloseDataSets(data);
    }
  }
}

// Rhyme files cut short by one byte, with their middle byte changed, or
// swapped with another of the same size: the rhyme step refuses the folder
// with one message naming the file. (A few files here; every one in
// rhymesearch_test. The fixture's rhyme files are one checksum block each,
// all checked at opening; a later block of a larger file is checked when a
// search first reads it: rhymesearch_test, dico_test.)
TEST_F(DataSetsTest, RhymeFilesTruncatedFlippedOrSwappedAreRefused) {
  install.WriteComplete();
  const std::string arm = install.Path("VUVERURE/ARM/");
  size_t swaps = 0;
  // The callback runs once per damaged state. Four files, each cut and changed, make 8 attacks,
  // and the one swap brings the total to 9. twin is empty unless two files were swapped.
  const size_t attacks = test::AttackRhymeFiles(
      arm, {"RM.CRC", "RM.M04", "RM.I02", "RM.L05"},
      [&](const std::string& what, const std::string& path, const std::string& twin) {
        messages.clear();
        EXPECT_EQ(LoadDataSets(data), kLoadSetsFailed) << what;
        ASSERT_EQ(messages.size(), 1u) << what;
        EXPECT_EQ(messages[0].rfind("Problème d'ouverture de fichiers.: Impossible d'ouvrir le fichier « ", 0), 0u)
            << what << " : " << messages[0];
        // A swap is found on whichever of the two is checked first.
        const bool named = messages[0].find("« " + path + " »") != std::string::npos ||
                           (!twin.empty() && messages[0].find("« " + twin + " »") != std::string::npos);
        EXPECT_TRUE(named) << what << " : " << messages[0];
        CloseDataSets(data);
      },
      swaps);
  EXPECT_EQ(attacks, 9u) << "cut and changed each; only the letter table has a twin of its size here";
  EXPECT_EQ(swaps, 1u);
  messages.clear();
  // The installation is not written again after the attacks, so this load also proves that the
  // helper put the files back.
  EXPECT_EQ(LoadDataSets(data), kLoaded) << (messages.empty() ? "" : messages[0]);
}

// Two numbered sets of the same record length swapped (VixoMots and the
// quotations), data files or indexes: each file carries the identity of its
// name, so the first one opened is refused, named.
TEST_F(DataSetsTest, SwappedNumberedSetsAreRefused) {
  for (const auto& [first, second] : {std::pair{"PENDU/PENDU.DAT", "Crypto2/Crypto2.DAT"},
                                      std::pair{"PENDU/PENDU.IDX", "Crypto2/Crypto2.IDX"}}) {
    install.WriteComplete();
    const std::string a = install.Path(first), b = install.Path(second);
    // Three renames through a spare name exchange the files without changing a byte of either, so
    // a check of the contents alone would pass; the name has to be part of what is checked.
    fs::rename(a, a + ".swap");
    fs::rename(b, a);
    fs::rename(a + ".swap", b);
    messages.clear();
    EXPECT_EQ(LoadDataSets(data), kLoadSetsFailed) << first;
    ASSERT_EQ(messages.size(), 1u) << first;
    // PENDU is opened before Crypto2, so the message names the first file of the pair.
    EXPECT_EQ(messages[0].rfind("Verbatoria: Problème d'ouverture de " + a + ".", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("porte le nom d'un autre"), std::string::npos) << messages[0];
    CloseDataSets(data);
  }
}

// The stamp is required before INDEX.so is loaded: without it the sequence stops at its first
// step, even though the library file itself is intact.
TEST_F(DataSetsTest, AFolderWithoutTheSetupStampIsNotLoaded) {
  install.WriteComplete();
  fs::remove(install.Path(".wordlark-dossier"));
  EXPECT_EQ(LoadDataSets(data), kLoadLibraryFailed);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Verbatoria: La bibliothèque " + install.Path("INDEX.so") +
                             " ne peut pas être vérifiée avant son chargement. Marque d'installation absente : " +
                             install.Path(".wordlark-dossier") + ". Réinstallez Wordlark avec wordlark-setup install.");
}

TEST_F(DataSetsTest, RhymeFilesOpenLastAndAFailureHasItsOwnTitle) {
  install.WriteComplete();
  const std::string path = install.Path("VUVERURE/ARM/RM.I24");
  fs::remove(path);
  EXPECT_EQ(LoadDataSets(data), kLoadSetsFailed);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Problème d'ouverture de fichiers.: Impossible d'ouvrir le fichier « " + path +
                             " » : fichier ou dossier introuvable.");
  EXPECT_NE(data.crypto.data.impl, nullptr) << "the numbered sets were opened before";
}

TEST_F(DataSetsTest, CountsOutsideTheirBoundsAreRefused) {
  struct Case { const char* key; std::uint32_t count; bool loads; };
  // The cases sit on both sides of each limit: the quiz accepts 99999 and refuses 0 and 100000,
  // VixoMots accepts 32767 and refuses 32768. 0xFFFFFFFF would become -1 if it were taken as a
  // signed 32-bit number without a check.
  const Case cases[] = {{"Wordlark\\Quizz", 0, false},   {"Wordlark\\Quizz", 99999, true},
                        {"Wordlark\\Quizz", 100000, false}, {"Wordlark\\Pendu", 32767, true},
                        {"Wordlark\\Pendu", 32768, false},  {"Wordlark\\Crypto", 0xFFFFFFFFu, false}};
  for (const Case& c : cases) {
    install.WriteComplete();
    install.SetInteger(c.key, "Nombres", c.count);
    messages.clear();
    EXPECT_EQ(LoadDataSets(data), c.loads ? kLoaded : kLoadSetsFailed) << c.key << " " << c.count;
    if (!c.loads) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_NE(messages[0].find(c.key), std::string::npos);
    }
    CloseDataSets(data);
  }
}

TEST_F(DataSetsTest, CountOfTheWrongTypeIsAPlatformError) {
  install.WriteComplete();
  install.SetString("Wordlark\\Quizz", "Nombres", "3");
  // A value of the wrong type leaves LoadDataSets as an exception, with no result code. The sets
  // opened by earlier steps are still open then, and TearDown closes them.
  try {
    LoadDataSets(data);
    FAIL() << "no error";
  } catch (const PlatformError& e) {
    EXPECT_STREQ(e.what(), "Type de données incorrect pour 'Nombres' (clé Wordlark\\Quizz)");
  }
}

TEST_F(DataSetsTest, DataPathsWithAndWithoutFinalSlash) {
  // Backslashes become slashes, one slash joins folder and file whether or not the folder ends
  // with one, and an empty folder leaves the path relative. The byte 0xE8 is è in the Windows
  // Latin alphabet and comes out as UTF-8.
  struct Case { std::string folder; std::string relative; std::string expected; };
  const Case cases[] = {
      {"/opt/w", "Quizz\\QUIZZ.DAT", "/opt/w/Quizz/QUIZZ.DAT"},
      {"/opt/w/", "Quizz\\QUIZZ.DAT", "/opt/w/Quizz/QUIZZ.DAT"},
      {"", "PENDU\\PENDU.DAT", "PENDU/PENDU.DAT"},
      {"/opt/w", "Fonds\\palmar\xe8s.bmp", "/opt/w/Fonds/palmarès.bmp"},
  };
  for (const Case& c : cases) {
    // Drops the folder kept from the case before; without this the new registry value would not be
    // read.
    data.folder.Forget();
    install.SetFolderValue(c.folder);
    std::string path;
    ASSERT_EQ(data.folder.MakePath(path, c.relative).code(), 0);
    EXPECT_EQ(path, c.expected);
    // The folder is read once: a later change of the registry is not seen.
    install.SetFolderValue("/elsewhere");
    ASSERT_EQ(data.folder.MakePath(path, c.relative).code(), 0);
    EXPECT_EQ(path, c.expected);
  }
  EXPECT_TRUE(messages.empty());
}

// The limit of 259 applies twice. A folder of 260 characters is refused by itself with code 1. One
// of 251 passes, but with a slash and the 15 characters of Quizz\QUIZZ.DAT it makes 267, refused
// with code 2; with a name of 7 it makes exactly 259.
TEST_F(DataSetsTest, OverlongPathsAreRefused) {
  install.SetFolderValue("/" + std::string(259, 'a'));
  std::string path = "before";
  const Status folder = data.folder.MakePath(path, "x");
  EXPECT_EQ(folder.code(), 1);
  data.folder.Forget();
  install.SetFolderValue("/" + std::string(250, 'a'));
  const Status full = data.folder.MakePath(path, "Quizz\\QUIZZ.DAT");
  EXPECT_EQ(full.code(), 2);
  EXPECT_EQ(path, "before");
  EXPECT_EQ(data.folder.MakePath(path, "1234567").code(), 0) << "a path of 259 characters is accepted";
  EXPECT_EQ(path.size(), 259u);
  for (const Status& s : {folder, full}) EXPECT_NE(s.message().find("dépasse 259 caractères"), std::string::npos);
}

TEST_F(DataSetsTest, AFolderHoldingANulIsNamedAsSuch) {
  // The system would read the path up to the NUL only: a folder elsewhere.
  install.SetFolderValue(install.folder() + std::string("\0suite", 6));
  std::string path = "before";
  const Status made = data.folder.MakePath(path, "x");
  EXPECT_EQ(made.code(), 1);
  EXPECT_EQ(made.message(), "Exécution Impossible ! Le dossier inscrit dans HKEY_CURRENT_USER\\Wordlark\\Chemin "
                            "contient un caractère nul : ce n'est pas un chemin valide.");
  EXPECT_EQ(path, "before");
}

TEST_F(DataSetsTest, EntryKeysAreRightAlignedNumbers) {
  struct Case { std::int32_t n; const char* key; };
  // Leading spaces keep the keys in numeric order when compared byte by byte, since a space sorts
  // before a digit: 9 comes before 10. The key has no terminating NUL, so the string is built with
  // its length.
  for (Case c : {Case{1, "    1"}, Case{10, "   10"}, Case{12345, "12345"}, Case{99999, "99999"}}) {
    unsigned char key[5];
    WriteEntryKey(key, 5, c.n);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(key), 5), c.key);
  }
}

TEST_F(DataSetsTest, RandomEntriesStayWithinTheCount) {
  std::vector<test::Entry> entries(12345, test::Entry{"R"});
  // The extra record keeps entry numbers and record numbers apart: entry 2 starts at record 3. A
  // pick that returned the entry number as its record would fail.
  entries[0] = {"A", "B"};  // entry 1 has two records, so entry n starts at record n + 1
  install.WriteNumberedSet("q.dat", "q.idx", QuizRecord::kLength, entries);
  NumberedDataSet set;
  ASSERT_EQ(Idx().IdxOpenData(install.Path("q.dat").c_str(), &set.data, QuizRecord::kLength), 1);
  ASSERT_EQ(Idx().IdxOpenIndex(install.Path("q.idx").c_str(), &set.index, kSetEntryNumberLength, 1), 1);
  RandomGenerator random(7);
  // The files keep their 12345 entries while count changes, so the draws must be limited by count
  // and not by the size of the index. With a count of 1, entry 1 is the one possible pick.
  for (std::int32_t count : {1, 10, 12345}) {
    set.count = count;
    for (int draw = 0; draw < 200; ++draw) {
      IdxKeyEntry e;
      ASSERT_EQ(PickRandomEntry(set, random, e), 1);
      const int n = std::stoi(std::string(reinterpret_cast<char*>(e.bytes + kIdxKeyOffset), 5));
      ASSERT_GE(n, 1);
      ASSERT_LE(n, count);
      const std::int32_t record = KeyRecordNumber(e);
      EXPECT_EQ(record, n == 1 ? 1 : n + 1);
    }
  }
  CloseNumberedDataSet(set);
}

// The count promises three entries and the index holds none, so no draw can succeed. The pick must
// give up with -2 instead of drawing again for ever.
TEST_F(DataSetsTest, AnIndexWithoutMatchingKeysCannotHang) {
  install.WriteNumberedSet("q.dat", "q.idx", LinesRecord::kLength, {});
  NumberedDataSet set;
  ASSERT_EQ(Idx().IdxOpenIndex(install.Path("q.idx").c_str(), &set.index, kSetEntryNumberLength, 1), 1);
  set.count = 3;
  IdxKeyEntry e;
  RandomGenerator random;
  EXPECT_EQ(PickRandomEntry(set, random, e), -2);
  Idx().IdxCloseIndex(&set.index);
}

TEST(AnagramIndex, RefusedFileShowsItsMessage) {
  test::Installation install;
  ProgramData data;
  install.WriteComplete();
  std::filesystem::resize_file(install.Path("VUVERURE/VUVERURE.IND"), 100);
  std::vector<std::string> messages;
  // This handler keeps the text without the title and captures a local variable, so it has to be
  // removed before the test returns.
  SetMessageHandler([&](const MessageRequest& r) {
    messages.push_back(r.text);
    return MsgAnswer::Ok;
  });
  EXPECT_EQ(LoadDataSets(data), kLoadAnagramsFailed);
  EXPECT_EQ(messages, std::vector<std::string>{"Problème de chargement du fichier anagramme."});
  SetMessageHandler({});
}

}  // namespace
}  // namespace wl
