// The day's challenge and the figures drawn from the history, without the
// store: days as text, the generator of a day's challenge, the statistics of a
// game and the result line a player copies.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dict/random.h"
#include "history/historystore.h"

namespace wl {

// True when text is a real day "YYYY-MM-DD" (years 1970 to 9999); sets
// daysSinceEpoch (1970-01-01 is 0).
bool ParseDay(std::string_view text, std::int64_t& daysSinceEpoch);
// The day "YYYY-MM-DD" of daysSinceEpoch.
std::string DayText(std::int64_t daysSinceEpoch);
// Today, local time, "YYYY-MM-DD".
std::string Today();

// DailySeed and DailyGenerator (dict/random.h) give the day's challenge of a
// game; each game's engine draws its challenge from that generator.

// The buckets of the distribution of results, by points won.
constexpr int kResultBuckets = 6;
// Buckets: below 0, 0, 1 to 49, 50 to 99, 100 to 199, 200 and more.
extern const std::array<const char*, kResultBuckets> kResultBucketNames;  // "< 0", "0", "1+", ...
int ResultBucket(std::int32_t points);

struct GameStatistics {
  int played = 0;                // every record, abandoned ones included
  int won = 0;                   // finished with more than 0 points
  std::int32_t best = 0;         // best points of a game (0 without any)
  double average = 0;            // mean points per game
  std::string bestWord;          // the longest word found (the first of that length), in
                                 // the games whose records list words (RuviZoru, ZeravezErav)
  std::int32_t fastestSeconds = 0;  // the shortest finished game, 0 without any
  int currentStreak = 0;         // days in a row, up to today or yesterday, with a counted challenge
  int longestStreak = 0;
  std::array<std::int32_t, 30> lastDays{};  // points per day, [29] today
  std::array<int, kResultBuckets> distribution{};
};

// The figures of records (one game's, any order) seen on today.
GameStatistics ComputeStatistics(const std::vector<GameRecord>& records, const std::string& today);

// 1 + the number of counted records of records with more points than points:
// the place of a result in the player's own history.
int RankInHistory(std::int32_t points, const std::vector<GameRecord>& records);
// The counted records of records (a daily challenge played again is not).
int CountedGames(const std::vector<GameRecord>& records);
// « Rang du jour dans votre historique : 1er sur 12 parties », « 3e sur 41
// parties ».
std::string RankLine(int rank, int games);

// « Wordlark · <game> · DD/MM/YYYY · <points> points[ · <detail>] », the
// line a player copies (detail says how, never what: no word, no answer).
std::string ShareLine(std::string_view game, std::string_view day, std::int32_t points, std::string_view detail);

}  // namespace wl
