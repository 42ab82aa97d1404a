/*
 * Checks saving, totals, ranking and reset of the score board against a real registry file, one
 * temporary folder per test. Board and Values reach the registry directly, so that the starting
 * state and the saved result do not depend on the score board functions being tested; Ranked goes
 * through BuildBoard. SetUp must point WORDLARK_HKCU at the folder before the registry is used.
 * The tests of separate processes fork and run wordlark-savepoints, found through WORDLARK_BIN,
 * which inherits that variable and so works on the same file.
 */
#include "shell/scoreboard.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/fileerror.h"
#include "platform/messages.h"
#include "platform/registry.h"
#include "platform/status.h"
#include "tests/support/wholefile.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

class ScoreBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An array and not a pointer to a literal: mkdtemp writes the folder's final name over the
    // X's.
    char pattern[] = "/tmp/wordlark-board-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    ::setenv("WORDLARK_HKCU", (root_ + "/hkcu.reg").c_str(), 1);
    // The handler captures this fixture, so TearDown has to remove it before the object is
    // destroyed.
    SetMessageHandler([this](const MessageRequest& r) {
      messages.push_back(r.text);
      return MsgAnswer::Ok;
    });
  }
  void TearDown() override {
    SetMessageHandler({});
    fs::remove_all(root_);
  }

  // Writes the values of a board key in this order.
  void Board(const char* game, const std::vector<std::pair<std::string, std::int32_t>>& values) {
    // Adds to what the key already holds and replaces a value of the same name, but deletes
    // nothing. A test that needs a smaller board removes the file first.
    ASSERT_TRUE(reg::RegistryFile::CurrentUser().Update([&](reg::Hive& hive) {
      reg::Key* key = nullptr;
      Status s = hive.Open(std::string("Wordlark\\Palmares\\") + game, key);
      for (const auto& [name, score] : values) key->SetInteger(name, static_cast<std::uint32_t>(score));
      return s;
    }).ok());
  }

  std::vector<std::pair<std::string, std::int32_t>> Values(const char* game) {
    reg::Hive hive;
    EXPECT_TRUE(reg::RegistryFile::CurrentUser().Load(hive).ok());
    std::vector<std::pair<std::string, std::int32_t>> out;
    // A game without a key and a key without values both give an empty list; a test that must tell
    // them apart looks in the hive itself.
    if (const reg::Key* key = hive.Find(std::string("Wordlark\\Palmares\\") + game)) {
      // Scores are stored as unsigned 32-bit integers; the cast brings the sign back, so
      // 4294967289 reads as -7.
      for (const reg::Value& v : key->values) out.emplace_back(v.name, static_cast<std::int32_t>(v.integer));
    }
    return out;
  }

  std::vector<std::pair<std::string, std::int32_t>> Ranked(const std::string& game, const std::string& pseudo,
                                                          int points) {
    std::vector<BoardLine> lines;
    EXPECT_TRUE(BuildBoard(game, pseudo, points, lines).ok());
    std::vector<std::pair<std::string, std::int32_t>> out;
    for (const BoardLine& l : lines) out.emplace_back(l.name, l.score);
    return out;
  }

  std::string root_;
  std::vector<std::string> messages;
};

using Lines = std::vector<std::pair<std::string, std::int32_t>>;

// The boards of the program's five games, as its table of panels names them.
const std::vector<std::string> kBoards = {"RuviZoru", "ZeravezErav", "ZivediDedared", "VixoMots", "VizoziRire"};

TEST_F(ScoreBoardTest, SavingAddsUnderTheFirstFormOfTheName) {
  EXPECT_TRUE(SavePoints("ana", "RuviZoru", 12).ok());
  EXPECT_TRUE(SavePoints("ANA", "RuviZoru", 5).ok());
  EXPECT_TRUE(SavePoints("Bob", "RuviZoru", -3).ok());
  EXPECT_TRUE(SavePoints("bob", "RuviZoru", -4).ok());
  EXPECT_TRUE(SavePoints("", "RuviZoru", 7).ok());  // an anonymous run: the unnamed value
  // 12 + 5 = 17 under "ana" and -3 - 4 = -7 under "Bob": the second spelling of each name found
  // the first one's line instead of adding another.
  EXPECT_EQ(Values("RuviZoru"), (Lines{{"ana", 17}, {"Bob", -7}, {"", 7}}));
  EXPECT_TRUE(SavePoints("ana", "VixoMots", 3).ok());
  EXPECT_EQ(LoadPlayerTotal("Ana", kBoards), 20u);
  EXPECT_EQ(LoadPlayerTotal("inconnu", kBoards), 0u);
  reg::Hive hive;
  ASSERT_TRUE(reg::RegistryFile::CurrentUser().Load(hive).ok());
  // Checked after both totals were read over all five boards, so a key created by reading would
  // show here.
  for (const std::string& game : kBoards) {
    const bool saved = game == "RuviZoru" || game == "VixoMots";
    EXPECT_EQ(hive.Find(std::string("Wordlark\\Palmares\\") + game) != nullptr, saved)
        << game << ": only saving creates a game's key, reading the total does not";
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(ScoreBoardTest, RankingKeepsListingOrderForEqualScores) {
  EXPECT_EQ(Ranked("RuviZoru", "moi", 0), (Lines{{"moi", 0}})) << "an empty board shows the player alone";
  // The unnamed value and "0" hold the highest scores, so they would lead the ranking if they were
  // not skipped. "moi" is appended after the values read, hence its place behind "zoe" and "luc"
  // at the same 10 points.
  Board("RuviZoru", {{"", 99}, {"0", 98}, {"zoe", 10}, {"ana", 30}, {"luc", 10}, {"eve", 30}});
  EXPECT_EQ(Ranked("RuviZoru", "moi", 10), (Lines{{"ana", 30}, {"eve", 30}, {"zoe", 10}, {"luc", 10}, {"moi", 10}}));
  EXPECT_EQ(Ranked("RuviZoru", "ZOE", 25), (Lines{{"zoe", 35}, {"ana", 30}, {"eve", 30}, {"luc", 10}}))
      << "the player's run points count as if saved, under the saved form";
}

TEST_F(ScoreBoardTest, OnlyTheFirstFiftyValuesAreRead) {
  std::vector<std::pair<std::string, std::int32_t>> values;
  // The five values past the fiftieth are worth 100 against 1 for the others: reading even one of
  // them would change the first line of the ranking.
  for (int i = 0; i < 55; ++i) values.emplace_back("p" + std::to_string(i), i < 50 ? 1 : 100);
  Board("VizoziRire", values);
  Lines ranked = Ranked("VizoziRire", "moi", 500);
  ASSERT_EQ(ranked.size(), 50u) << "fifty read, no room for the current player";
  EXPECT_EQ(ranked[0], (std::pair<std::string, std::int32_t>{"p0", 1}));
  // Already among the fifty lines, p3 needs no room and its points count: 1 + 500 = 501.
  ranked = Ranked("VizoziRire", "p3", 500);
  EXPECT_EQ(ranked[0], (std::pair<std::string, std::int32_t>{"p3", 501}));

  values.resize(48);
  // Without this, the values from p48 on would remain in the key and the board would still be
  // full.
  fs::remove(root_ + "/hkcu.reg");
  Board("VizoziRire", values);
  EXPECT_EQ(Ranked("VizoziRire", "moi", 0).size(), 49u) << "forty-eight read: the current player is appended";
  values.emplace_back("p48", 1);
  fs::remove(root_ + "/hkcu.reg");
  Board("VizoziRire", values);
  // The same size as with forty-eight values, for another reason: 49 is no longer below the limit,
  // so "moi" is left out.
  EXPECT_EQ(Ranked("VizoziRire", "moi", 0).size(), 49u) << "forty-nine read: no room left";
}

TEST_F(ScoreBoardTest, ResetDeletesEveryValueOfOneGame) {
  Board("RuviZoru", {{"", 3}, {"ana", 5}});
  Board("VixoMots", {{"ana", 2}});
  EXPECT_TRUE(ResetBoard("RuviZoru").ok());
  EXPECT_EQ(Values("RuviZoru"), Lines{});
  EXPECT_EQ(Values("VixoMots"), (Lines{{"ana", 2}}));
}

TEST_F(ScoreBoardTest, AValueOfTheWrongTypeIsAnErrorAndChangesNothing) {
  ASSERT_TRUE(reg::RegistryFile::CurrentUser().Update([](reg::Hive& hive) {
    reg::Key* key = nullptr;
    Status s = hive.Open("Wordlark\\Palmares\\RuviZoru", key);
    key->SetString("ana", "douze");
    key->SetInteger("bob", 4);
    return s;
  }).ok());
  try {
    // "ANA" matches the stored "ana", whose type makes the save throw from inside the registry
    // update. The message quotes the name as stored, not as passed.
    EXPECT_TRUE(SavePoints("ANA", "RuviZoru", 5).ok());
    FAIL() << "no error";
  } catch (const PlatformError& e) {
    EXPECT_STREQ(e.what(), "Type de données incorrect pour 'ana' (clé Wordlark\\Palmares\\RuviZoru)");
  }
  std::vector<BoardLine> lines;
  // Ranking converts each line it reads, so the wrong value of "ana" stops the board even when
  // "bob" is the player.
  EXPECT_THROW((void)BuildBoard("RuviZoru", "bob", 0, lines), PlatformError);
  // Saving converts only the player's own line, so "bob" goes from 4 to 5 beside the wrong value.
  EXPECT_TRUE(SavePoints("bob", "RuviZoru", 1).ok());
  reg::Hive hive;
  ASSERT_TRUE(reg::RegistryFile::CurrentUser().Load(hive).ok());
  EXPECT_EQ(hive.Find("Wordlark\\Palmares\\RuviZoru")->Find("ana")->text, "douze");
  EXPECT_EQ(hive.Find("Wordlark\\Palmares\\RuviZoru")->Find("bob")->integer, 5u);
}

TEST_F(ScoreBoardTest, AnUnreadableRegistryGivesTheMessages) {
  fs::create_directories(root_);
  FILE* f = std::fopen((root_ + "/hkcu.reg").c_str(), "w");
  std::fputs("pas un registre\n", f);
  std::fclose(f);
  std::vector<BoardLine> lines;
  // The elements of a braced list are evaluated from left to right, which keeps the messages in
  // the order of the array "what" below.
  for (const Status& s :
       {SavePoints("ana", "RuviZoru", 5), BuildBoard("RuviZoru", "ana", 0, lines), ResetBoard("RuviZoru")}) {
    EXPECT_FALSE(s.ok());
    messages.push_back(s.message());
  }
  EXPECT_EQ(LoadPlayerTotal("ana", kBoards), 0u);
  // Each names what failed and the registry's reason, which names the file.
  const std::string reason = " impossible : Registre illisible (" + root_ + "/hkcu.reg, ligne 1";
  const char* what[] = {"Sauvegarde des points de RuviZoru", "Affichage du palmarès", "Sauvegarde du palmarès"};
  // Exactly the three pushed above: neither these calls nor LoadPlayerTotal sent anything to the
  // message handler.
  ASSERT_EQ(messages.size(), 3u);
  // rfind from position 0 can match only at the start, so this compares a prefix and leaves the
  // end of the reason open.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(messages[i].rfind(what[i] + reason, 0), 0u) << messages[i];
}

// Runs wordlark-savepoints in `programs` processes at once, each adding points
// `times` times to Ana's RuviZoru line; true when every one ended well.
bool SaveAtOnce(int programs, int points, int times) {
  const std::string tool = std::string(std::getenv("WORDLARK_BIN")) + "/wordlark-savepoints";
  std::vector<pid_t> children;
  // All the children are started before the first wait, so that their saves overlap.
  for (int p = 0; p < programs; ++p) {
    pid_t pid = ::fork();
    if (pid < 0) return false;
    // The child must not return into the test run. If execl fails, _exit ends it without the
    // parent's exit handlers, and 127 counts as a failure below.
    if (pid == 0) {
      ::execl(tool.c_str(), tool.c_str(), "Ana", "RuviZoru", std::to_string(points).c_str(),
              std::to_string(times).c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    children.push_back(pid);
  }
  bool allWell = true;
  for (pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The wait stands outside this condition, so the remaining children are still collected after
    // one has failed.
    allWell = allWell && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return allWell;
}

// wordlark-savepoints on a board whose line is stored as a string: the
// reason in French on standard error and exit 1, never an abort; nothing is
// written.
TEST_F(ScoreBoardTest, TheSavingToolReportsAValueOfTheWrongType) {
  ASSERT_TRUE(reg::RegistryFile::CurrentUser().Update([](reg::Hive& hive) {
    reg::Key* key = nullptr;
    Status s = hive.Open("Wordlark\\Palmares\\RuviZoru", key);
    key->SetString("Ana", "douze");
    return s;
  }).ok());
  const std::string tool = std::string(std::getenv("WORDLARK_BIN")) + "/wordlark-savepoints";
  const std::string errors = root_ + "/stderr";
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Redirected in the child before execl, as the tool inherits its standard error. 126 tells a
    // failed redirection from a failed start, 127.
    if (!std::freopen(errors.c_str(), "w", stderr)) ::_exit(126);
    ::execl(tool.c_str(), tool.c_str(), "Ana", "RuviZoru", "5", "1", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // An exception that left main would end the tool by a signal, not by an exit code.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(test::WholeFile(errors),
            "wordlark-savepoints : Sauvegarde des points de RuviZoru impossible : "
            "Type de données incorrect pour 'Ana' (clé Wordlark\\Palmares\\RuviZoru).\n");
  reg::Hive hive;
  ASSERT_TRUE(reg::RegistryFile::CurrentUser().Load(hive).ok());
  const reg::Key* key = hive.Find("Wordlark\\Palmares\\RuviZoru");
  ASSERT_NE(key, nullptr);
  ASSERT_EQ(key->values.size(), 1u);
  EXPECT_EQ(key->values[0].type, reg::ValueType::String) << "nothing written";
}

TEST_F(ScoreBoardTest, TwoProgramsSavingAtOnceLoseNoPoint) {
  constexpr int kPrograms = 2, kTimes = 200;
  EXPECT_TRUE(SaveAtOnce(kPrograms, 3, kTimes));
  // 3 points, 2 programs, 200 times: 1200. Were the read and the write not under one lock, a
  // program could write back a sum that misses the other's points.
  EXPECT_EQ(Values("RuviZoru"), (Lines{{"Ana", 3 * kPrograms * kTimes}}));
  // Near the limit: the sum stops at the largest score, without overflowing
  // (the sanitizer pass would stop a program that did).
  Board("RuviZoru", {{"Ana", 0x7fffffff - 96 * 150}});
  // The line starts 150 saves of 96 below the maximum and receives 200, so the last 50 meet a full
  // score.
  EXPECT_TRUE(SaveAtOnce(kPrograms, 96, 100));
  EXPECT_EQ(Values("RuviZoru"), (Lines{{"Ana", 0x7fffffff}}));
}

TEST_F(ScoreBoardTest, PointsSaturateAtTheLimitsOfAScore) {
  Board("RuviZoru", {{"ana", 0x7ffffff0}, {"bob", -0x7ffffff0}});
  EXPECT_TRUE(SavePoints("ana", "RuviZoru", 96).ok());
  EXPECT_TRUE(SavePoints("bob", "RuviZoru", -96).ok());
  // The lowest score is written as a subtraction because 0x80000000 does not fit a signed 32-bit
  // int.
  EXPECT_EQ(Values("RuviZoru"), (std::vector<std::pair<std::string, std::int32_t>>{
                                    {"ana", 0x7fffffff}, {"bob", -0x7fffffff - 1}}));
  // BuildBoard adds the current points to a score already at its maximum; a sum that wrapped round
  // would be negative and rank last.
  EXPECT_EQ(Ranked("RuviZoru", "ana", 50).front(), (std::pair<std::string, std::int32_t>{"ana", 0x7fffffff}))
      << "the best player stays first";
  Board("VixoMots", {{"ana", 0x7fffffff}});
  // Twice 0x7fffffff, which fits the unsigned total though not a signed score.
  EXPECT_EQ(LoadPlayerTotal("ana", kBoards), 0xfffffffeu) << "the total of two full games";
}

TEST_F(ScoreBoardTest, ReadingNeverWrites) {
  Board("RuviZoru", {{"ana", 12}});
  const std::string path = root_ + "/hkcu.reg";
  const auto before = fs::last_write_time(path);
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The inode reveals a file replaced by a new one, the modification time a file rewritten in
  // place.
  const ino_t inode = st.st_ino;
  EXPECT_EQ(LoadPlayerTotal("ana", kBoards), 12u);
  std::vector<BoardLine> lines;
  EXPECT_TRUE(BuildBoard("VixoMots", "ana", 0, lines).ok()) << "a game without a key yet";
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_ino, inode) << "the file was not replaced";
  EXPECT_EQ(fs::last_write_time(path), before);
  reg::Hive hive;
  ASSERT_TRUE(reg::RegistryFile::CurrentUser().Load(hive).ok());
  // Only the game's full path counts as a key here; its parent paths are not listed.
  EXPECT_EQ(hive.keys().size(), 1u) << "no empty key was added";
}

TEST_F(ScoreBoardTest, ARegistryThatCannotBeWrittenStillReads) {
  Board("RuviZoru", {{"ana", 12}});
  // A folder in place of the lock file: no rewrite can happen, whoever runs
  // the test (root writes through permissions).
  fs::remove(root_ + "/hkcu.reg.lock");
  // Takes the name of the lock file just removed; opening a folder for writing fails with EISDIR,
  // the error expected below.
  fs::create_directory(root_ + "/hkcu.reg.lock");
  EXPECT_EQ(LoadPlayerTotal("ana", kBoards), 12u) << "a known player stays known";
  std::vector<BoardLine> lines;
  EXPECT_TRUE(BuildBoard("RuviZoru", "ana", 0, lines).ok());
  const Status saved = SavePoints("ana", "RuviZoru", 1);
  EXPECT_EQ(saved.message(), "Sauvegarde des points de RuviZoru impossible : Verrouillage du registre impossible : " +
                                 root_ + "/hkcu.reg.lock : " + SystemErrorText(EISDIR));
}

}  // namespace
}  // namespace wl
