/*
 * Keeps games in an SQLite file, reads them back and writes them out as CSV. Open decides what the
 * file is before changing it: Prepare accepts it, refuses it as too new or rejects it as damaged
 * or foreign, Migrate raises an older schema, and a rejected file is moved aside for a new one.
 * Record and Query then work on the connection db_, which is null while the store is closed and
 * makes them fail. Error texts come from that connection through Failure, so a Status must be
 * built before the ROLLBACK or Close that would lose the text.
 */
#include "history/historystore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace wl {

namespace {

// "WLKH": marks the file as this program's history.
constexpr int kApplicationId = 0x574C4B48;

// Each step brings the schema from version i to i + 1.
const char* const kMigrations[kHistorySchemaVersion] = {
    // 1: the games and, one row each, the words of each game.
    "CREATE TABLE games ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " played_at TEXT NOT NULL, pseudo TEXT NOT NULL, game TEXT NOT NULL,"
    " points INTEGER NOT NULL, seconds INTEGER NOT NULL, finished INTEGER NOT NULL,"
    " played TEXT NOT NULL);"
    "CREATE TABLE words (game_id INTEGER NOT NULL REFERENCES games(id), rank INTEGER NOT NULL,"
    " word TEXT NOT NULL, PRIMARY KEY (game_id, rank));"
    "CREATE INDEX games_by_game ON games(game, played_at);",
    // 2: the daily challenge played, and whether the game counted for it.
    "ALTER TABLE games ADD COLUMN daily TEXT NOT NULL DEFAULT '';"
    "ALTER TABLE games ADD COLUMN counted INTEGER NOT NULL DEFAULT 1;"
    "CREATE INDEX games_by_daily ON games(daily, game, pseudo);",
};

// A prepared statement closed at the end of the scope.
class Statement {
 public:
  // When the SQL cannot be prepared, stmt_ stays null, which sqlite3_finalize accepts; ok() must
  // be checked before binding or stepping. Parameters are numbered from 1, columns from 0.
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  bool ok() const { return rc_ == SQLITE_OK; }
  sqlite3_stmt* get() const { return stmt_; }
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so s need not outlive the call.
  void Text(int i, const std::string& s) { sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT); }
  void Int(int i, std::int64_t v) { sqlite3_bind_int64(stmt_, i, v); }
  int Step() { return sqlite3_step(stmt_); }
  std::string ColumnText(int i) const {
    // The pointer is valid only until the statement moves on, hence the copy into a string. A NULL
    // column reads as an empty string.
    const unsigned char* t = sqlite3_column_text(stmt_, i);
    return t ? reinterpret_cast<const char*>(t) : "";
  }
  std::int64_t ColumnInt(int i) const { return sqlite3_column_int64(stmt_, i); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_ERROR;
};

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// Creates every missing folder of path's parent.
void MakeParentFolders(const std::string& path) {
  // Starting at 1 skips the root slash: "/a/b/h.sqlite" makes "/a", then "/a/b", and never the
  // file name itself. The results of mkdir are ignored because most folders usually exist already;
  // a real failure shows when SQLite opens the file.
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    ::mkdir(path.substr(0, slash).c_str(), 0700);
  }
}

std::string Now() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// Compares primary result codes, which works because Open turns extended codes off; an extended
// form of SQLITE_CORRUPT would not be equal.
bool IsDamage(int rc) { return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT; }

}  // namespace

std::string AsideName(const std::string& path) {
  // Counts up until a name is free, so a file put aside earlier is not overwritten: with 1 and 2
  // taken, the result ends in 3.
  for (int n = 1;; ++n) {
    std::string name = path + ".endommagé-" + std::to_string(n);
    if (!FileExists(name)) return name;
  }
}

HistoryStore::~HistoryStore() { Close(); }

void HistoryStore::Close() {
  // Resetting db_ lets Close run again without effect, as happens when Open, or the destructor,
  // calls it on a closed store.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::string HistoryStore::DefaultPath() {
  // A variable that is set but empty counts as unset.
  if (const char* p = std::getenv("WORDLARK_HISTORY"); p && *p) return p;
  std::string base;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') {
    base = x;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home ? home : "") + "/.local/share";
  }
  return base + "/Wordlark/history.sqlite";
}

// Reads the last error of the connection, so it must directly follow the call that failed.
Status HistoryStore::Failure(const char* what) const {
  return Status::Error(std::string(what) + " de l'historique (" + path_ + ") impossible : " +
                       (db_ ? sqlite3_errmsg(db_) : "base fermée"));
}

Status HistoryStore::Exec(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return Failure("Écriture");
  return Status::Ok();
}

Status HistoryStore::Open(const std::string& path, const char* vfs) {
  Close();
  path_ = path;
  MakeParentFolders(path);
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs) != SQLITE_OK) {
    // SQLite normally leaves a handle even when opening fails, and the reason is read from it;
    // closing first would leave only the text for a closed store.
    Status failed = Failure("Ouverture");
    Close();
    return failed;
  }
  sqlite3_extended_result_codes(db_, 0);
  // Makes a locked database wait up to 10 seconds instead of failing at once, which is how two
  // programs take turns writing.
  sqlite3_busy_timeout(db_, kBusyMilliseconds);
  Status prepared = Prepare();
  // Only code 2 goes on to the renaming below. Any other failure, such as a newer schema or a lock
  // held too long, closes the store and leaves the file under its name.
  if (prepared.ok() || prepared.code() != 2) {
    if (!prepared.ok()) Close();
    return prepared;
  }
  // Damaged or foreign: the file and its journal go aside, untouched, and a
  // new history starts in their place.
  Close();
  const std::string aside = AsideName(path);
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    return Status::Error("Historique illisible (" + path + ") et impossible à mettre de côté : " + prepared.message());
  }
  // The journal can hold committed games not yet in the main file, so it follows it under the
  // matching name. Left behind, it would sit beside the new database. The "-shm" file is only an
  // index of the journal that SQLite rebuilds, so it is deleted.
  if (FileExists(path + "-wal")) std::rename((path + "-wal").c_str(), (aside + "-wal").c_str());
  std::remove((path + "-shm").c_str());
  // The path is free now, so this call creates an empty database and runs every migration on it.
  // Its success is still returned as code 2, to let the caller tell the player.
  Status reopened = Open(path, vfs);
  if (!reopened.ok()) return reopened;
  return Status::Error("Historique des parties endommagé ou inconnu (" + prepared.message() + ") : il est conservé sous " +
                           aside + " et un nouvel historique commence.",
                       2);
}

// Code 2: the file is not a history this store may write. Everything is read
// before the first write (the journal mode), so such a file stays as it was.
Status HistoryStore::Prepare() {
  {
    // quick_check gives a single row "ok", or rows describing the damage, so the first row is
    // enough. A file that is no database may fail on preparing or on stepping; rc covers both. The
    // block ends the statement before the journal mode is changed.
    Statement check(db_, "PRAGMA quick_check");
    const int rc = check.ok() ? check.Step() : sqlite3_errcode(db_);
    if (IsDamage(rc)) return Status::Error("ce n'est pas une base de données", 2);
    if (rc == SQLITE_ROW && check.ColumnText(0) != "ok") return Status::Error("fichier abîmé", 2);
    // Other errors, such as a lock, say nothing about the content and must not get the file put
    // aside, so they carry no code 2.
    if (rc != SQLITE_ROW) return Failure("Ouverture");
  }
  std::int64_t appId = 0, version = 0, objects = 0;
  if (Statement q(db_, "PRAGMA application_id"); q.ok() && q.Step() == SQLITE_ROW) appId = q.ColumnInt(0);
  if (Statement q(db_, "PRAGMA user_version"); q.ok() && q.Step() == SQLITE_ROW) version = q.ColumnInt(0);
  if (Statement q(db_, "SELECT count(*) FROM sqlite_master"); q.ok() && q.Step() == SQLITE_ROW) objects = q.ColumnInt(0);
  // A new file has id 0 and no objects and passes. Id 0 with tables belongs to another program,
  // and so does any other non-zero id, even in an empty database.
  if (appId != kApplicationId && (appId != 0 || objects != 0)) return Status::Error("base d'un autre programme", 2);
  if (version > kHistorySchemaVersion) {
    return Status::Error("Historique des parties (" + path_ + ") écrit par une version plus récente de Wordlark (schéma " +
                         std::to_string(version) + ") : il n'est pas modifié.");
  }
  // WAL mode is recorded in the file itself, so this is the first change made to it and has to
  // stay below the checks.
  if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK) return Failure("Ouverture");
  // These two settings belong to the connection, not the file, so every Open has to set them
  // again.
  Status s = Exec("PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON");
  if (!s.ok()) return s;
  return Migrate(static_cast<int>(version));
}

Status HistoryStore::Migrate(int from) {
  // A new file starts at 0 and takes both steps; a file at version 1 takes only the second.
  for (int v = from; v < kHistorySchemaVersion; ++v) {
    // The new version number is committed together with the tables it describes, so a kill leaves
    // either the old schema with its number or the new one with its own.
    const std::string sql = std::string("BEGIN IMMEDIATE;") + kMigrations[v] +
                            "PRAGMA application_id=" + std::to_string(kApplicationId) +
                            ";PRAGMA user_version=" + std::to_string(v + 1) + ";COMMIT;";
    // Two programs can both start from version 0. The second waits at BEGIN IMMEDIATE, then fails
    // because the tables exist; it rolls back, reads a version above v and goes on with the next
    // step instead of reporting an error.
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
      Status failed = Failure("Mise à jour");
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      // Another program may have migrated it meanwhile.
      if (Statement q(db_, "PRAGMA user_version"); q.ok() && q.Step() == SQLITE_ROW && q.ColumnInt(0) > v) continue;
      return failed;
    }
  }
  return Status::Ok();
}

Status HistoryStore::HasCountedDaily(const std::string& pseudo, const std::string& game, const std::string& day,
                                     bool& has) {
  if (!db_) return Failure("Lecture");
  // The three conditions are the columns of the games_by_daily index. One row is enough, since
  // only its existence matters.
  Statement q(db_, "SELECT 1 FROM games WHERE daily = ?1 AND game = ?2 AND pseudo = ?3 AND counted = 1 LIMIT 1");
  if (!q.ok()) return Failure("Lecture");
  q.Text(1, day);
  q.Text(2, game);
  q.Text(3, pseudo);
  const int rc = q.Step();
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return Failure("Lecture");
  // Set only once the query has succeeded; on an error has keeps the caller's value.
  has = rc == SQLITE_ROW;
  return Status::Ok();
}

Status HistoryStore::Record(GameRecord& game) {
  if (!db_) return Failure("Écriture");
  if (game.playedAt.empty()) game.playedAt = Now();
  // Takes the write lock before looking for an earlier challenge. Otherwise two programs could
  // both find none and both record a counted game for the same player and day.
  Status s = Exec("BEGIN IMMEDIATE");
  if (!s.ok()) return s;
  bool repeat = false;
  if (!game.daily.empty()) s = HasCountedDaily(game.pseudo, game.game, game.daily, repeat);
  Statement insert(db_,
                   "INSERT INTO games (played_at, pseudo, game, points, seconds, finished, played, daily, counted)"
                   " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
  Statement word(db_, "INSERT INTO words (game_id, rank, word) VALUES (?1, ?2, ?3)");
  // Gathers every failure so far, the lookup's included, so that all of them end in the single
  // rollback below.
  bool written = s.ok() && insert.ok() && word.ok();
  if (written) {
    insert.Text(1, game.playedAt);
    insert.Text(2, game.pseudo);
    insert.Text(3, game.game);
    insert.Int(4, game.points);
    insert.Int(5, game.seconds);
    insert.Int(6, game.finished);
    insert.Text(7, game.played);
    insert.Text(8, game.daily);
    insert.Int(9, !repeat);
    written = insert.Step() == SQLITE_DONE;
  }
  // Read before the words are inserted, because each of those rows also changes the last inserted
  // rowid.
  const std::int64_t id = sqlite3_last_insert_rowid(db_);
  for (std::size_t i = 0; written && i < game.words.size(); ++i) {
    // A statement that has run must be reset before it takes new values. The rank starts at 0 and
    // keeps the order of the words.
    sqlite3_reset(word.get());
    word.Int(1, id);
    word.Int(2, static_cast<std::int64_t>(i));
    word.Text(3, game.words[i]);
    written = word.Step() == SQLITE_DONE;
  }
  if (!written || sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    // Built before the ROLLBACK, whose own result would replace the error text. The game and its
    // words disappear together.
    Status failed = Failure("Écriture");
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return failed;
  }
  // Set only after the commit, so after a failure id and counted are as the caller gave them.
  game.id = id;
  game.counted = !repeat;
  return Status::Ok();
}

Status HistoryStore::Query(const HistoryFilter& filter, int limit, std::vector<GameRecord>& out) {
  // Emptied even when the query then fails; after an error midway it holds the records read until
  // then.
  out.clear();
  if (!db_) return Failure("Lecture");
  Statement q(db_,
              "SELECT id, played_at, pseudo, game, points, seconds, finished, played, daily, counted FROM games"
              " WHERE (?1 = '' OR game = ?1) AND (?2 OR pseudo = ?3) ORDER BY id DESC LIMIT ?4");
  Statement words(db_, "SELECT word FROM words WHERE game_id = ?1 ORDER BY rank");
  if (!q.ok() || !words.ok()) return Failure("Lecture");
  // An empty game makes the first condition true for every row, and anyPseudo does the same for
  // the second.
  q.Text(1, filter.game);
  q.Int(2, filter.anyPseudo);
  q.Text(3, filter.pseudo);
  // SQLite takes a negative LIMIT as no limit, while a LIMIT of 0 would return nothing.
  q.Int(4, limit > 0 ? limit : -1);
  int rc;
  while ((rc = q.Step()) == SQLITE_ROW) {
    GameRecord r;
    r.id = q.ColumnInt(0);
    r.playedAt = q.ColumnText(1);
    r.pseudo = q.ColumnText(2);
    r.game = q.ColumnText(3);
    r.points = static_cast<std::int32_t>(q.ColumnInt(4));
    r.seconds = static_cast<std::int32_t>(q.ColumnInt(5));
    r.finished = q.ColumnInt(6) != 0;
    r.played = q.ColumnText(7);
    r.daily = q.ColumnText(8);
    r.counted = q.ColumnInt(9) != 0;
    // One prepared statement serves every game; it is reset and given the next id for each row.
    sqlite3_reset(words.get());
    words.Int(1, r.id);
    while (words.Step() == SQLITE_ROW) r.words.push_back(words.ColumnText(0));
    out.push_back(std::move(r));
  }
  // The loop also stops on an error, so only SQLITE_DONE means that every matching row was read.
  if (rc != SQLITE_DONE) return Failure("Lecture");
  return Status::Ok();
}

namespace {

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: a"b becomes "a""b".
std::string CsvField(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string quoted = "\"";
  for (char c : s) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace

Status ExportCsv(const std::vector<GameRecord>& newestFirst, const std::string& file) {
  // Binary mode writes the "\r\n" line ends as they are. An existing file is replaced.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << "date,pseudo,jeu,points,secondes,fini,defi,compte,partie,mots\r\n";
  for (auto r = newestFirst.rbegin(); r != newestFirst.rend(); ++r) {
    std::string words;
    for (const std::string& w : r->words) words += (words.empty() ? "" : " ") + w;
    out << r->playedAt << ',' << CsvField(r->pseudo) << ',' << CsvField(r->game) << ',' << r->points << ','
        << r->seconds << ',' << (r->finished ? 1 : 0) << ',' << r->daily << ',' << (r->counted ? 1 : 0) << ','
        << CsvField(r->played) << ',' << CsvField(words) << "\r\n";
  }
  // Closing flushes what is still buffered, so a disk that fills at the end is noticed by the
  // check below, as are a failed opening and earlier write errors.
  out.close();
  if (!out) return Status::Error("Écriture de " + file + " impossible");
  return Status::Ok();
}

}  // namespace wl
