// The history of every game played: one record per finished or abandoned game,
// kept in an SQLite database file (by default history.sqlite in the user's
// data folder, $XDG_DATA_HOME/Wordlark, beside the installed data). The score
// board stays in the registry; the history sits beside it.
//
// The store is the only reader and writer of that file. Its schema carries a
// version (PRAGMA user_version) and an application id; an older version is
// migrated step by step when the file is opened. The journal is in WAL mode
// and every write is one IMMEDIATE transaction committed with
// synchronous=FULL: once Record returns ok, the game is on disk and survives
// a crash or a kill of the program at any later point; a write that fails
// (full disk, file locked for too long) leaves every earlier game in place.
// Two programs may record at once: each waits for the other's lock (up to
// kBusyMilliseconds) and both games are kept.
//
// A file that is not a database, a damaged one, or a database of another
// program is never written: it is renamed aside ("<file>.endommagé-<n>"),
// a new history is started in its place, and Open reports it in French.
//
// Texts are UTF-8. Dates are local time, "YYYY-MM-DD HH:MM:SS" for a moment
// and "YYYY-MM-DD" for a day. Not thread-safe: one store per thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/status.h"

struct sqlite3;

namespace wl {

// One game as the history keeps it. What played and words hold, by game:
//   RuviZoru       the ten letters drawn ("ECRTAISONL"); the words given.
//   ZeravezErav    "grille n° <n>" (n from 0, as the grid files number them);
//                  the words found, jokers' words included, oldest first.
//   ZivediDedared  "citation n° <n>, <j> joker(s), crédit <c> : <quotation>";
//                  the pairs typed.
//   VixoMots       the word; its wrong letters, one each.
//   VizoziRire     a free question: "question n° <n> : <question and its
//                  answers>"; a day's challenge: "questions n° <n>, <n>...";
//                  one "réponse <k> (juste|fausse)" per question answered.
struct GameRecord {
  std::int64_t id = 0;        // given by the store, increasing; 0 before recording
  std::string playedAt;       // the end of the game, "YYYY-MM-DD HH:MM:SS"
  std::string pseudo;         // empty for an anonymous player
  std::string game;           // the name of the game's board ("RuviZoru", ...)
  std::int32_t points = 0;    // won (or lost, when negative) in that game
  std::int32_t seconds = 0;   // how long it lasted
  bool finished = true;       // false: abandoned before its end
  std::string daily;          // the day of the challenge played, empty for a free game
  bool counted = true;        // false for a daily challenge played again that day
  std::string played;         // what was drawn or asked: the draw, the grid, the question...
  std::vector<std::string> words;  // what the player found or answered, in order

  bool operator==(const GameRecord&) const = default;
};

// Which records a query returns; an empty field matches every value.
struct HistoryFilter {
  std::string game;
  std::string pseudo;
  bool anyPseudo = true;  // false: only the records of pseudo (empty: the anonymous ones)
};

constexpr int kHistorySchemaVersion = 2;
constexpr int kBusyMilliseconds = 10000;

class HistoryStore {
 public:
  HistoryStore() = default;
  ~HistoryStore();
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  // $WORDLARK_HISTORY when set, else $XDG_DATA_HOME/Wordlark/history.sqlite
  // (XDG_DATA_HOME an absolute path, else ~/.local/share).
  static std::string DefaultPath();

  // Opens (creating it and its folder when absent) the history at path,
  // migrating an older schema. Codes: 1 the file cannot be opened or created
  // (the store stays closed); 2 the file was damaged or foreign: it was kept
  // aside under the name the message gives and an empty history opened in its
  // place (the store is open). vfs names an SQLite VFS (tests), null for the
  // default one.
  Status Open(const std::string& path, const char* vfs = nullptr);
  bool IsOpen() const { return db_ != nullptr; }
  void Close();

  // Writes game (its id is ignored) in one transaction and, on success, sets
  // game.id. When game.daily is set and the same player already has a counted
  // record of that game's challenge that day, the record is kept with
  // counted = false. Ok only once the record is durably on disk.
  Status Record(GameRecord& game);

  // The records matching filter, newest first, at most limit (0: all).
  Status Query(const HistoryFilter& filter, int limit, std::vector<GameRecord>& out);

  // True when pseudo already has a counted record of game's challenge of day.
  Status HasCountedDaily(const std::string& pseudo, const std::string& game, const std::string& day, bool& has);

 private:
  Status Prepare();
  Status Migrate(int from);
  Status Exec(const char* sql);
  Status Failure(const char* what) const;

  sqlite3* db_ = nullptr;
  std::string path_;
};

// The first free "<path>.endommagé-<n>" (n from 1), where a damaged file goes.
std::string AsideName(const std::string& path);

// Writes records as CSV (RFC 4180, a header line, words separated by " "),
// oldest first. "Écriture de <file> impossible" on failure.
Status ExportCsv(const std::vector<GameRecord>& newestFirst, const std::string& file);

}  // namespace wl
