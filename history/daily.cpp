/*
 * Turns a list of game records into statistics, ranks a score among them and formats the French
 * rank and share lines. Days travel as YYYY-MM-DD text and are compared as day numbers counted
 * from 1970-01-01; ParseDay and DayText convert between the two. ComputeStatistics gathers totals,
 * bests and the set of daily days in one pass over the records, then derives the average and the
 * streaks. Nothing is kept between calls.
 */
#include "history/daily.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <set>

namespace wl {

namespace {

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March so that the leap day comes last. 1970-01-01 becomes year 1969,
  // day 306 of that year: 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// True for the games whose records list words found; the others list pairs,
// letters or answers, none of which is a best word.
bool ListsWords(std::string_view game) { return game == "RuviZoru" || game == "ZeravezErav"; }

// Refuses signs and spaces but accepts an empty text as 0, with no overflow check: callers pass at
// most four characters.
bool Digits(std::string_view s, int& value) {
  value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

// Same order as the indexes ResultBucket returns.
const std::array<const char*, kResultBuckets> kResultBucketNames = {"< 0", "0", "1+", "50+", "100+", "200+"};

// On failure daysSinceEpoch keeps its old value.
bool ParseDay(std::string_view text, std::int64_t& daysSinceEpoch) {
  int y, m, d;
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  if (!Digits(text.substr(0, 4), y) || !Digits(text.substr(5, 2), m) || !Digits(text.substr(8, 2), d)) return false;
  if (y < 1970 || m < 1 || m > 12 || d < 1) return false;
  const std::int64_t days = DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d));
  // DaysFromCivil rolls an impossible day into the next month, so the text no longer matches.
  if (DayText(days) != text) return false;  // 31 November and the like
  daysSinceEpoch = days;
  return true;
}

std::string DayText(std::int64_t daysSinceEpoch) {
  // Read back in UTC: local time could shift midnight to the day before.
  std::time_t t = static_cast<std::time_t>(daysSinceEpoch) * 86400;
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
  return text;
}

// Local time, so the day changes at the player's midnight.
std::string Today() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

int ResultBucket(std::int32_t points) {
  if (points < 0) return 0;
  if (points == 0) return 1;
  if (points < 50) return 2;
  if (points < 100) return 3;
  if (points < 200) return 4;
  return 5;
}

GameStatistics ComputeStatistics(const std::vector<GameRecord>& records, const std::string& today) {
  GameStatistics s;
  std::int64_t todayDays = 0;
  ParseDay(today, todayDays);
  std::int64_t sum = 0;
  std::set<std::int64_t> dailyDays;
  for (const GameRecord& r : records) {
    ++s.played;
    sum += r.points;
    if (r.finished && r.points > 0) ++s.won;
    // The first record sets the best, even when negative.
    if (s.played == 1 || r.points > s.best) s.best = r.points;
    for (const std::string& w : r.words) {
      // Length is in bytes; on a tie the earlier word stays.
      if (ListsWords(r.game) && w.size() > s.bestWord.size()) s.bestWord = w;
    }
    // 0 means no time yet.
    if (r.finished && r.seconds > 0 && (s.fastestSeconds == 0 || r.seconds < s.fastestSeconds)) {
      s.fastestSeconds = r.seconds;
    }
    std::int64_t day;
    if (ParseDay(std::string_view(r.playedAt).substr(0, 10), day) && day <= todayDays && todayDays - day < 30) {
      // Slot 29 is today, slot 0 is 29 days ago; later days are left out.
      s.lastDays[static_cast<std::size_t>(29 - (todayDays - day))] += r.points;
    }
    // The set sorts the days and merges repeats, as the streak loop needs.
    if (r.counted && ParseDay(r.daily, day)) dailyDays.insert(day);
    ++s.distribution[static_cast<std::size_t>(ResultBucket(r.points))];
  }
  if (s.played > 0) s.average = static_cast<double>(sum) / s.played;
  int run = 0;
  std::int64_t previous = -2;
  for (std::int64_t day : dailyDays) {
    // Days 10, 11, 13 give runs 1, 2, 1: longest 2.
    run = day == previous + 1 ? run + 1 : 1;
    previous = day;
    s.longestStreak = std::max(s.longestStreak, run);
  }
  // A streak ending yesterday still counts, since today's game may yet be played.
  if (!dailyDays.empty() && (previous == todayDays || previous == todayDays - 1)) s.currentStreak = run;
  return s;
}

int RankInHistory(std::int32_t points, const std::vector<GameRecord>& records) {
  // Equal scores share a rank: 50 against 80, 50, 20 is second.
  return 1 + static_cast<int>(std::count_if(records.begin(), records.end(),
                                            [points](const GameRecord& r) { return r.counted && r.points > points; }));
}

int CountedGames(const std::vector<GameRecord>& records) {
  return static_cast<int>(std::count_if(records.begin(), records.end(), [](const GameRecord& r) { return r.counted; }));
}

std::string RankLine(int rank, int games) {
  return "Rang du jour dans votre historique : " + std::to_string(rank) + (rank == 1 ? "er" : "e") + " sur " +
         std::to_string(games) + (games > 1 ? " parties" : " partie");
}

std::string ShareLine(std::string_view game, std::string_view day, std::int32_t points, std::string_view detail) {
  std::string line = "Wordlark · " + std::string(game) + " · ";
  // Only the length is checked; other lengths are copied as they are.
  if (day.size() == 10) {
    line += std::string(day.substr(8, 2)) + "/" + std::string(day.substr(5, 2)) + "/" + std::string(day.substr(0, 4));
  } else {
    line += std::string(day);
  }
  line += " · " + std::to_string(points) + " points";
  if (!detail.empty()) line += " · " + std::string(detail);
  return line;
}

}  // namespace wl
