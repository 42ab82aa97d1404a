/*
 * Runs the history store on real SQLite files in a scratch folder, then checks the day, statistics
 * and text functions of history/daily.h on records built in memory. The store tests share a
 * fixture that gives each one an empty folder and a database path. Some of them write that path
 * with raw SQL or bytes first, so that Open meets an old, foreign or broken file. The tests of
 * kills, a full disk and two programs at once start a separate writer program, found through
 * WORDLARK_BIN, which must be set, and then reopen the history in this process to count what was
 * kept.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "history/daily.h"
#include "history/historystore.h"
#include "tests/support/wholefile.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

// The process id in the folder name keeps test processes running side by side apart. Tests of one
// process reuse the same folder, so SetUp empties it before use and also clears what an
// interrupted run with the same id left.
class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("history-test-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "history.sqlite").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Reads through a store of its own, closed on return. The checks are EXPECT because ASSERT can
  // only be used in a function returning void.
  std::vector<GameRecord> All() {
    HistoryStore store;
    EXPECT_TRUE(store.Open(path_).ok());
    std::vector<GameRecord> records;
    EXPECT_TRUE(store.Query({}, 0, records).ok());
    return records;
  }

  // Runs the writer on the history with args; sets acks to its "ok" lines.
  // Returns the wait status.
  int Writer(const std::string& args, int& acks, long* io = nullptr) {
    // "exec" replaces the shell by the writer, so pclose returns the writer's own wait status.
    // With a shell in between, a kill could come back as an ordinary exit code and WIFSIGNALED
    // would be false.
    const std::string command = "exec " + std::string(std::getenv("WORDLARK_BIN")) + "/wordlark-history-writer " + path_ + " " +
                                args + " 2>" + (dir_ / "err").string();
    FILE* pipe = ::popen(command.c_str(), "r");
    acks = 0;
    std::array<char, 128> line;
    while (std::fgets(line.data(), line.size(), pipe)) {
      // Counting the lines as they arrive gives the number of games acknowledged even when the
      // writer dies midway; the loop ends when the pipe closes.
      if (std::string(line.data()).rfind("ok ", 0) == 0) ++acks;
      if (io && std::sscanf(line.data(), "io %ld", io) == 1) continue;
    }
    return ::pclose(pipe);
  }

  fs::path dir_;
  std::string path_;
};

// The fields left alone keep their defaults (id 0, finished, counted), so a test only sets what it
// is about before comparing whole records with ==.
GameRecord Ruvi(std::string pseudo, std::int32_t points, std::vector<std::string> words, std::string daily = "") {
  GameRecord r;
  r.playedAt = "2026-12-18 10:00:00";
  r.pseudo = std::move(pseudo);
  r.game = "RuviZoru";
  r.points = points;
  r.seconds = 90;
  r.played = "ECRTAISONL";
  r.words = std::move(words);
  r.daily = std::move(daily);
  return r;
}

TEST_F(HistoryTest, RecordsEveryFieldAndListsNewestFirst) {
  HistoryStore store;
  ASSERT_TRUE(store.Open(path_).ok());
  GameRecord first = Ruvi("Ana", 96, {"RECTIONS", "CORSET"});
  GameRecord second = Ruvi("", -5, {});
  second.game = "VixoMots";
  second.finished = false;
  second.played = "ÉPOUVANTAIL";
  ASSERT_TRUE(store.Record(first).ok());
  ASSERT_TRUE(store.Record(second).ok());
  // Both games have the same playedAt, so the newest-first order checked below can only come from
  // the ids.
  EXPECT_LT(first.id, second.id);
  std::vector<GameRecord> records;
  ASSERT_TRUE(store.Query({}, 0, records).ok());
  // Record has set id and counted in first and second, which is why they can be compared directly
  // with what Query reads back.
  EXPECT_EQ(records, (std::vector<GameRecord>{second, first}));
  ASSERT_TRUE(store.Query({"RuviZoru", "", true}, 0, records).ok());
  EXPECT_EQ(records, std::vector<GameRecord>{first});
  ASSERT_TRUE(store.Query({"", "", false}, 0, records).ok());  // the anonymous player's
  EXPECT_EQ(records, std::vector<GameRecord>{second});
  ASSERT_TRUE(store.Query({}, 1, records).ok());
  EXPECT_EQ(records.size(), 1u);
}

TEST_F(HistoryTest, ADailyChallengeCountsOncePerPlayerAndDay) {
  HistoryStore store;
  ASSERT_TRUE(store.Open(path_).ok());
  struct Case {
    GameRecord game;
    bool counted;
  } cases[] = {
      {Ruvi("Ana", 10, {}, "2026-12-18"), true},
      {Ruvi("Ana", 50, {}, "2026-12-18"), false},  // played again: kept, not counted
      {Ruvi("Bob", 20, {}, "2026-12-18"), true},
      {Ruvi("Ana", 30, {}, "2026-12-19"), true},
      {Ruvi("Ana", 30, {}, ""), true},             // a free game always counts
  };
  // The order of the table matters: each game is judged against those recorded before it. Ana's 50
  // points come second on that day and do not count, though they beat her first 10.
  for (Case& c : cases) {
    ASSERT_TRUE(store.Record(c.game).ok());
    EXPECT_EQ(c.game.counted, c.counted) << c.game.pseudo << " " << c.game.daily;
  }
  bool has = false;
  ASSERT_TRUE(store.HasCountedDaily("Ana", "RuviZoru", "2026-12-18", has).ok());
  EXPECT_TRUE(has);
  // Same player and day but another game: the three values together identify a challenge.
  ASSERT_TRUE(store.HasCountedDaily("Ana", "VixoMots", "2026-12-18", has).ok());
  EXPECT_FALSE(has);
}

// A failed ASSERT here leaves only this helper, not the test that called it. The connection is
// closed before returning so that the store opens the file with no other connection on it.
void Sql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST_F(HistoryTest, MigratesAFirstVersionHistoryKeepingItsGames) {
  // 1464617800 is 0x574C4B48, the store's application id, in decimal. Without it a file that
  // already has tables would be taken for another program's and put aside instead of migrated.
  Sql(path_,
      "CREATE TABLE games (id INTEGER PRIMARY KEY AUTOINCREMENT, played_at TEXT NOT NULL, pseudo TEXT NOT NULL,"
      " game TEXT NOT NULL, points INTEGER NOT NULL, seconds INTEGER NOT NULL, finished INTEGER NOT NULL,"
      " played TEXT NOT NULL);"
      "CREATE TABLE words (game_id INTEGER NOT NULL REFERENCES games(id), rank INTEGER NOT NULL,"
      " word TEXT NOT NULL, PRIMARY KEY (game_id, rank));"
      "CREATE INDEX games_by_game ON games(game, played_at);"
      "INSERT INTO games VALUES (1, '2026-01-02 03:04:05', 'Ana', 'RuviZoru', 12, 30, 1, 'ABCDEFGHIJ');"
      "INSERT INTO words VALUES (1, 0, 'BAC');"
      "PRAGMA application_id=1464617800; PRAGMA user_version=1;");
  // The old table has no daily or counted column. The migration fills them with '' and 1, the
  // defaults of GameRecord, so comparing the whole record covers the added columns too.
  GameRecord old = Ruvi("Ana", 12, {"BAC"});
  old.id = 1;
  old.playedAt = "2026-01-02 03:04:05";
  old.seconds = 30;
  old.played = "ABCDEFGHIJ";
  EXPECT_EQ(All(), std::vector<GameRecord>{old});
}

TEST_F(HistoryTest, ADamagedOrForeignFileIsKeptAsideAndReported) {
  std::string valid;
  {
    HistoryStore store;
    ASSERT_TRUE(store.Open(path_).ok());
    GameRecord g = Ruvi("Ana", 1, {"MOT"});
    ASSERT_TRUE(store.Record(g).ok());
  }
  // Closing the store's only connection has moved the journal into the main file, so the bytes
  // read next hold the whole history. Removing a file that does not exist is not an error.
  fs::remove(path_ + "-wal");
  valid = test::WholeFile(path_);
  // The overwritten case keeps the first 4096 bytes, SQLite's header included, so the file still
  // looks like a database and the damage has to be found by the integrity check. Empty bytes mark
  // the case whose file is built with SQL and read back below.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"not a database", "Ceci n'est pas une base de données.\n"},
      {"a page overwritten", valid.substr(0, 4096) + std::string(valid.size() - 4096, '\xA5')},
      {"another program's", ""},
  };
  for (Case& c : cases) {
    // Starting each case from an empty folder makes the first free aside name end in 1 every time.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (c.bytes.empty()) {
      Sql(path_, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mes notes')");
      c.bytes = test::WholeFile(path_);
    } else {
      std::ofstream(path_, std::ios::binary) << c.bytes;
    }
    HistoryStore store;
    Status opened = store.Open(path_);
    // Code 2 reports the replacement of the file, not a closed store: the checks below find the
    // store open and recording.
    EXPECT_EQ(opened.code(), 2) << c.what;
    EXPECT_NE(opened.message().find("Historique des parties endommagé ou inconnu"), std::string::npos) << c.what;
    EXPECT_NE(opened.message().find(path_ + ".endommagé-1"), std::string::npos) << opened.message();
    EXPECT_EQ(test::WholeFile(path_ + ".endommagé-1"), c.bytes) << c.what;
    ASSERT_TRUE(store.IsOpen()) << c.what;
    GameRecord g = Ruvi("Ana", 1, {});
    EXPECT_TRUE(store.Record(g).ok()) << c.what;
  }
}

TEST_F(HistoryTest, AHistoryOfANewerVersionIsLeftAlone) {
  // Schema 9 is above kHistorySchemaVersion (2), while the application id is the right one, so
  // only the version can cause the refusal.
  Sql(path_, "CREATE TABLE games (id INTEGER); PRAGMA application_id=1464617800; PRAGMA user_version=9;");
  const std::string before = test::WholeFile(path_);
  HistoryStore store;
  Status opened = store.Open(path_);
  EXPECT_EQ(opened.code(), 1);
  EXPECT_NE(opened.message().find("version plus récente"), std::string::npos) << opened.message();
  EXPECT_FALSE(store.IsOpen());
  // Equal bytes show that Open gave up before switching the journal mode, which would have changed
  // the file's header.
  EXPECT_EQ(test::WholeFile(path_), before);
}

// Kills the writer at each write, sync and truncation of its files in turn:
// the history then opens undamaged and holds every acknowledged game (and
// perhaps the one being written).
TEST_F(HistoryTest, EveryAcknowledgedGameSurvivesAKillAtAnyStepOfAWrite) {
  int acks = 0;
  long operations = 0;
  // A first run without a kill measures how many operations two games take, which bounds the loop
  // below. The check for more than 10 keeps the loop from passing with hardly a step tried.
  ASSERT_EQ(Writer("Ana 2", acks, &operations), 0);
  ASSERT_EQ(acks, 2);
  ASSERT_GT(operations, 10);
  for (long step = 1; step <= operations; ++step) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const int status = Writer("Ana 2 --kill-at " + std::to_string(step), acks);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "step " << step;
    // A kill early enough comes before the database file exists, which leaves nothing to open.
    if (!fs::exists(path_)) continue;
    HistoryStore store;
    // Code 0 also excludes code 2: a kill must not make the file look damaged and get it put
    // aside.
    ASSERT_EQ(store.Open(path_).code(), 0) << "step " << step;
    std::vector<GameRecord> records;
    ASSERT_TRUE(store.Query({}, 0, records).ok());
    // A kill can fall between the commit and the "ok" line. Killed there on the second game, the
    // writer has acknowledged 1 while the file holds 2, hence the margin of one.
    ASSERT_GE(static_cast<int>(records.size()), acks) << "step " << step;
    ASSERT_LE(static_cast<int>(records.size()), acks + 1) << "step " << step;
    // A game and its words share one transaction, so a record with fewer than its two words would
    // mean half a game was kept.
    for (const GameRecord& r : records) EXPECT_EQ(r.words.size(), 2u) << "step " << step;
  }
}

TEST_F(HistoryTest, TwoProgramsRecordAtOnceWithoutLoss) {
  const std::string tool = std::string(std::getenv("WORDLARK_BIN")) + "/wordlark-history-writer";
  pid_t children[2];
  const char* pseudos[2] = {"Ana", "Bob"};
  // The history does not exist yet, so the two children may also compete to create and migrate it,
  // not only to record.
  for (int p = 0; p < 2; ++p) {
    children[p] = ::fork();
    ASSERT_GE(children[p], 0);
    if (children[p] == 0) {
      // Keeps the writer's lines out of the test's own output. execl returns only when it fails;
      // _exit(127) then ends the child without running the rest of the test in it.
      std::freopen("/dev/null", "w", stdout);
      ::execl(tool.c_str(), tool.c_str(), path_.c_str(), pseudos[p], "100", static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  for (pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  HistoryStore store;
  ASSERT_TRUE(store.Open(path_).ok());
  for (const char* pseudo : pseudos) {
    std::vector<GameRecord> records;
    ASSERT_TRUE(store.Query({"", pseudo, false}, 0, records).ok());
    EXPECT_EQ(records.size(), 100u) << pseudo;
  }
}

TEST_F(HistoryTest, AFullDiskRefusesTheNextGameAndKeepsTheOthers) {
  int acks = 0;
  const int status = Writer("Ana 100000 --file-limit 65536", acks);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  // The text is the start of the message Failure builds for a write, which the writer printed on
  // its error output.
  EXPECT_NE(test::WholeFile((dir_ / "err").string()).find("Écriture de l'historique"), std::string::npos);
  ASSERT_GT(acks, 0);
  std::vector<GameRecord> records = All();
  // Exactly acks, with no margin of one as after a kill: the refused game was rolled back by a
  // program still running.
  ASSERT_EQ(static_cast<int>(records.size()), acks);
  // The newest record carries the number of the last acknowledgement, so the games kept are the
  // first ones and the refused one is absent.
  EXPECT_EQ(records.front().words, (std::vector<std::string>{"MOT" + std::to_string(acks), "AUTRE" + std::to_string(acks)}));
}

TEST_F(HistoryTest, ExportsTheHistoryAsCsvOldestFirst) {
  // Bob is first because ExportCsv takes records newest first; the expected text has Ana on top.
  std::vector<GameRecord> records = {Ruvi("Bob, \"le grand\"", 3, {"MOT", "AUTRE"}), Ruvi("Ana", 96, {})};
  records[0].id = 2;
  const std::string file = (dir_ / "h.csv").string();
  ASSERT_TRUE(ExportCsv(records, file).ok());
  EXPECT_EQ(test::WholeFile(file),
            "date,pseudo,jeu,points,secondes,fini,defi,compte,partie,mots\r\n"
            "2026-12-18 10:00:00,Ana,RuviZoru,96,90,1,,1,ECRTAISONL,\r\n"
            "2026-12-18 10:00:00,\"Bob, \"\"le grand\"\"\",RuviZoru,3,90,1,,1,ECRTAISONL,MOT AUTRE\r\n");
  // The folder "absent" is not created by the export, so the file cannot be opened and the message
  // names it.
  EXPECT_EQ(ExportCsv(records, (dir_ / "absent" / "h.csv").string()).message(),
            "Écriture de " + (dir_ / "absent" / "h.csv").string() + " impossible");
}

TEST(DailyTest, DaysAreParsedOnlyWhenReal) {
  struct Case {
    const char* text;
    bool valid;
    std::int64_t days;
  } cases[] = {
      {"1970-01-01", true, 0},  {"2026-12-18", true, 20805}, {"2024-02-29", true, 19782},
      {"2025-02-29", false, 0}, {"2026-11-31", false, 0},    {"2026-13-01", false, 0},
      {"26-12-18", false, 0},   {"2026/12/18", false, 0},    {"1969-12-31", false, 0},
  };
  for (const Case& c : cases) {
    std::int64_t days = -1;
    EXPECT_EQ(ParseDay(c.text, days), c.valid) << c.text;
    // The day number is compared only for real days. Formatting it again must give the same text,
    // so ParseDay and DayText check each other: 2026-12-18 is 20454 days to 1 January 2026 plus
    // 351, so 20805.
    if (c.valid) {
      EXPECT_EQ(days, c.days) << c.text;
      EXPECT_EQ(DayText(days), c.text);
    }
  }
}

TEST(DailyTest, TheChallengeDependsOnTheDayAndTheGameOnly) {
  // Fixed numbers make the test fail if the derivation of the seed or the generator changes, since
  // players would then get another challenge for the same day.
  EXPECT_EQ(DailySeed("2026-12-18", "RuviZoru"), 757736489u);
  EXPECT_EQ(DailyGenerator("2026-12-18", "RuviZoru").Next(), 1411637);
  EXPECT_EQ(DailySeed("2026-12-18", "RuviZoru"), DailySeed("2026-12-18", "RuviZoru"));
  EXPECT_NE(DailySeed("2026-12-18", "RuviZoru"), DailySeed("2026-12-19", "RuviZoru"));
  EXPECT_NE(DailySeed("2026-12-18", "RuviZoru"), DailySeed("2026-12-18", "VixoMots"));
}

TEST(DailyTest, StatisticsOfAGame) {
  std::vector<GameRecord> records = {
      Ruvi("Ana", 96, {"RECTIONS", "CORSET"}, "2026-12-18"),
      Ruvi("Ana", 40, {"ROC"}, "2026-12-17"),
      Ruvi("Ana", -5, {}, "2026-12-15"),
      Ruvi("Ana", 0, {}),
  };
  records[1].playedAt = "2026-12-17 09:00:00";
  records[1].seconds = 45;
  records[2].playedAt = "2026-12-15 09:00:00";
  records[3].finished = false;
  // The points add up to 96 + 40 - 5 + 0 = 131 over 4 games. The challenges of the 18th and 17th
  // make a streak of 2, broken by the missing 16th. The fourth game is free and abandoned: it is
  // played but not won, and puts one game in the bucket of 0.
  const GameStatistics s = ComputeStatistics(records, "2026-12-18");
  EXPECT_EQ(s.played, 4);
  EXPECT_EQ(s.won, 2);
  EXPECT_EQ(s.best, 96);
  EXPECT_DOUBLE_EQ(s.average, 131.0 / 4);
  EXPECT_EQ(s.bestWord, "RECTIONS");
  EXPECT_EQ(s.fastestSeconds, 45);
  EXPECT_EQ(s.currentStreak, 2);
  EXPECT_EQ(s.longestStreak, 2);
  EXPECT_EQ(s.lastDays[29], 96);
  EXPECT_EQ(s.lastDays[28], 40);
  EXPECT_EQ(s.lastDays[26], -5);
  EXPECT_EQ(s.distribution, (std::array<int, kResultBuckets>{1, 1, 1, 1, 0, 0}));
  // Seen from the 20th, the last challenge is two days old, neither today nor yesterday, so the
  // streak is over.
  EXPECT_EQ(ComputeStatistics(records, "2026-12-20").currentStreak, 0);
  // Only 96 is above 50, which gives place 2; nothing is above 100, which gives place 1.
  EXPECT_EQ(RankInHistory(50, records), 2);
  EXPECT_EQ(RankInHistory(100, records), 1);
  for (GameRecord& r : records) r.game = "VixoMots";  // its words are wrong letters
  EXPECT_EQ(ComputeStatistics(records, "2026-12-18").bestWord, "");
  // Once the 96 no longer counts, no counted record beats 50 and the place becomes 1.
  records[0].counted = false;  // a challenge played again
  EXPECT_EQ(RankInHistory(50, records), 1);
  EXPECT_EQ(CountedGames(records), 3);
}

TEST(DailyTest, TheResultLineTellsHowButNotWhat) {
  EXPECT_EQ(ShareLine("RuviZoru", "2026-12-18", 96, "mot de 9 lettres"),
            "Wordlark · RuviZoru · 18/12/2026 · 96 points · mot de 9 lettres");
  // An empty detail drops its separator too, and a loss keeps its sign.
  EXPECT_EQ(ShareLine("VixoMots", "2026-01-02", -3, ""), "Wordlark · VixoMots · 02/01/2026 · -3 points");
  // First place takes "1er" and a single game the singular "partie"; the next line checks "3e" and
  // the plural.
  EXPECT_EQ(RankLine(1, 1), "Rang du jour dans votre historique : 1er sur 1 partie");
  EXPECT_EQ(RankLine(3, 41), "Rang du jour dans votre historique : 3e sur 41 parties");
}

}  // namespace
}  // namespace wl
