// Builds a small installed folder from the fixtures of tests/fixtures/setup
// (with the installed French hunspell dictionary) and reads it back through
// the program's own readers.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "dict/datasets.h"
#include "dict/definitions.h"
#include "dict/indexbinding.h"
#include "platform/cp1252.h"
#include "platform/registry.h"
#include "rhymes/rhymefiles.h"
#include "setup/defstore.h"
#include "setup/installer.h"
#include "setup/verify.h"
#include "words/anagram.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class SetupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/wordlark-setup-XXXXXX";
    root = ::mkdtemp(pattern);
    ::setenv("WORDLARK_HKCU", (root + "/hkcu.reg").c_str(), 1);
    summary = new InstallSummary;
    const Status s = Install(Options(root + "/Wordlark"), *summary);
    ASSERT_TRUE(s.ok()) << s.message();
    UseInstalledFolder(root + "/Wordlark");
    ASSERT_EQ(OpenAnagramIndex(), 0);
    ASSERT_EQ(OpenDefinitions(), 0);
  }
  static void TearDownTestSuite() {
    CloseDefinitions();
    CloseAnagramIndex();
    ForgetInstalledFolder();
    delete summary;
    fs::remove_all(root);
  }

  static InstallOptions Options(const std::string& folder) {
    const std::string fixtures = std::string(std::getenv("WORDLARK_SOURCE")) + "/tests/fixtures/setup/";
    InstallOptions options;
    options.folder = folder;
    options.programFolder = std::getenv("WORDLARK_BIN");
    options.sources.words = fixtures + "words.txt";
    options.sources.thesaurus = fixtures + "thesaurus.dat";
    options.sources.translationsIndex = fixtures + "translations.index";
    options.sources.translationsDict = fixtures + "translations.dict";
    options.threads = 2;
    return options;
  }

  // The paragraphs shown for numot: type letter of each record and its text.
  static std::vector<std::pair<std::string, std::string>> Records(const std::string& numot) {
    std::vector<std::pair<std::string, std::string>> records;
    if (FindDefinition(numot) != 0) return records;
    for (std::string type = NextDefinitionType(); !type.empty(); type = NextDefinitionType()) {
      records.emplace_back(type, DefinitionText());
    }
    return records;
  }

  // Install and verify read through the process's one definitions store: the
  // suite's folder is closed around them and opened again after.
  static Status InstallAside(const InstallOptions& options, InstallSummary& out) {
    CloseDefinitions();
    const Status s = Install(options, out);
    UseInstalledFolder(root + "/Wordlark");
    EXPECT_EQ(OpenDefinitions(), 0);
    return s;
  }
  static Status Verify(const std::string& folder, VerifyReport& report) {
    CloseDefinitions();
    const Status s = VerifyFolder(folder, report);
    UseInstalledFolder(root + "/Wordlark");
    EXPECT_EQ(OpenDefinitions(), 0);
    return s;
  }

  static std::string NumotOfWord(const std::string& word) {
    std::string numot;
    EXPECT_EQ(FindWordNumot(word, numot), 0) << word;
    return numot;
  }

  static std::string root;
  static InstallSummary* summary;
};

std::string SetupTest::root;
InstallSummary* SetupTest::summary = nullptr;

TEST_F(SetupTest, SummaryAndRegistry) {
  EXPECT_EQ(summary->words, summary->wordsRead - 4) << "sœur, œil, œuvre and cœur cannot be held by code page 850";
  EXPECT_GT(summary->anagramEntries, summary->words) << "homographs have one entry per meaning";
  EXPECT_GE(summary->definedWords * 100, summary->words * 95);
  reg::Hive hive;
  ASSERT_TRUE(reg::RegistryFile::CurrentUser().Load(hive).ok());
  std::string folder;
  ASSERT_TRUE(hive.Find("Wordlark\\Chemin")->ReadString("", folder).ok());
  EXPECT_EQ(folder, root + "/Wordlark/");
  EXPECT_TRUE(fs::exists(root + "/Wordlark/INDEX.so"));
  EXPECT_TRUE(fs::is_symlink(root + "/Wordlark/Wordlark"));
  for (const auto& entry : fs::directory_iterator(root)) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << "no temporary folder is left";
  }
}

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
    paragraph += (paragraph.empty() ? "" : " ") + text;
    if (std::string("EGCSR").find(type) == std::string::npos) continue;  // the paragraph goes on
    synonyms |= type == "S" && paragraph.rfind("Synonymes : bidet", 0) == 0;
    english |= type == "G" && paragraph == "Anglais : horse";
    paragraph.clear();
  }
  EXPECT_TRUE(synonyms);
  EXPECT_TRUE(english);
  EXPECT_TRUE(paragraph.empty()) << "every paragraph is closed";
}

TEST_F(SetupTest, HomographsHaveOneEntryPerMeaning) {
  std::vector<std::string> numots;
  SearchWordsFromLetters("niche", 5, [&](std::string_view word, std::string_view numot) {
    if (word == "niche") numots.emplace_back(numot);
    return SearchAnswer::Continue;
  });
  ASSERT_EQ(numots.size(), 2u);
  std::set<std::string> headings;
  for (const std::string& numot : numots) headings.insert(Records(numot).at(0).second);
  EXPECT_EQ(headings, (std::set<std::string>{Utf8ToCp1252("niche, nom féminin"), "nicher, verbe du 1er groupe"}));
  EXPECT_EQ(Records(NumotOfWord("mangeait")).at(0).second, "manger, verbe du 1er groupe");
  EXPECT_EQ(Records(NumotOfWord("zzyzx")).at(0), (std::pair<std::string, std::string>{"E", "zzyzx"}));
}

TEST_F(SetupTest, LongParagraphsRunOverSeveralRecords) {
  const auto records = Records(NumotOfWord("cheval"));
  size_t continued = 0;
  for (const auto& [type, text] : records) {
    EXPECT_LE(text.size(), 40u);
    continued += type == "s";
  }
  EXPECT_GT(continued, 0u) << "the synonyms of cheval need more than 40 characters";
  EXPECT_EQ(WrapText("un deux trois", 7), (std::vector<std::string>{"un deux", "trois"}));
  EXPECT_EQ(WrapText(std::string(45, 'x'), 40), (std::vector<std::string>{std::string(40, 'x'), std::string(5, 'x')}));
}

TEST_F(SetupTest, RhymeIndexesAreSortedAndTheirLetterTablesHold) {
  const std::string arm = root + "/Wordlark/VUVERURE/ARM/";
  std::vector<RhymeIndexEntry> entries;
  ASSERT_TRUE(ReadWholeIndex(arm + "RM.I02", entries).ok());
  LetterTable table;
  ASSERT_TRUE(ReadLetterTable(arm + "RM.L02", table).ok());
  std::array<int, kRhymeFiles> files{};
  for (int nn = 0; nn < kRhymeFiles; ++nn) files[size_t(nn)] = ::open((arm + "RM.M" + (nn < 10 ? "0" : "") + std::to_string(nn)).c_str(), O_RDONLY);
  std::vector<std::string> keys;
  for (const RhymeIndexEntry& e : entries) {
    RhymeRecord record;
    ASSERT_TRUE(ReadRhymeRecord(files[size_t(e.length - 1)], e.offset, record).ok());
    keys.push_back(record.folded.substr(2));
  }
  for (int fd : files) ::close(fd);
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  const auto [first, end] = LetterRange(table, 'a' - 'a', 'n' - 'a');  // words with "an" from the third letter
  ASSERT_LT(first, end);
  for (std::uint32_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(i >= first && i < end, keys[i].rfind("an", 0) == 0) << keys[i];
  }
  VerifyReport report;
  ASSERT_TRUE(Verify(root + "/Wordlark", report).ok());
  EXPECT_TRUE(report.problems.empty()) << report.problems.front();
}

TEST_F(SetupTest, TheSameSourcesGiveTheSameBytes) {
  InstallSummary again;
  ASSERT_TRUE(InstallAside(Options(root + "/Again"), again).ok());
  for (const char* file : {"DEF/DEF_AFFI.DAT", "DEF/DEF_AFFI.IDX", "VUVERURE/VUVERURE.IND", "VUVERURE/ARM/RM.I00",
                           "VUVERURE/ARM/RM.M04", "VUVERURE/ARM/RM.L03"}) {
    EXPECT_EQ(ReadAll(root + "/Wordlark/" + file), ReadAll(root + "/Again/" + file)) << file;
  }
}

TEST_F(SetupTest, AFailedBuildLeavesNothingBehind) {
  InstallOptions options = Options(root + "/Broken");
  options.sources.thesaurus = root + "/missing.dat";
  InstallSummary broken;
  const Status s = InstallAside(options, broken);
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.message().find("missing.dat"), std::string::npos);
  EXPECT_FALSE(fs::exists(root + "/Broken"));
  reg::Hive hive;
  ASSERT_TRUE(reg::RegistryFile::CurrentUser().Load(hive).ok());
  std::string folder;
  hive.Find("Wordlark\\Chemin")->ReadString("", folder);
  EXPECT_NE(folder, root + "/Broken/");
  for (const auto& entry : fs::directory_iterator(root)) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos);
  }
}

TEST_F(SetupTest, VerifyFindsACorruptedFolder) {
  fs::copy(root + "/Wordlark", root + "/Corrupt", fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  std::fstream letters(root + "/Corrupt/VUVERURE/ARM/RM.L00", std::ios::in | std::ios::out | std::ios::binary);
  letters.seekp(4 * 28 * 2);  // row c, column 0
  letters.write("\x05\0\0\0", 4);
  letters.close();
  VerifyReport report;
  ASSERT_TRUE(Verify(root + "/Corrupt", report).ok());
  ASSERT_FALSE(report.problems.empty());
  EXPECT_NE(report.problems[0].find("table de lettres 0"), std::string::npos) << report.problems[0];
}

TEST(SetupProgram, ScrambleTwiceGivesTheInputBack) {
  const std::string tool = std::string(std::getenv("WORDLARK_BIN")) + "/wordlark-setup";
  FILE* pipe = ::popen(("printf 'Le chat' | " + tool + " scramble | " + tool + " scramble").c_str(), "r");
  char out[64] = {};
  const size_t n = std::fread(out, 1, sizeof out, pipe);
  EXPECT_EQ(::pclose(pipe), 0);
  EXPECT_EQ(std::string(out, n), "Le chat");
}

}  // namespace
}  // namespace wl
