// The random generator of a run. Every random draw (entry picks, letter
// draws, grid picks) comes from the one generator that the program builds at
// start-up and hands to its games, so that one seed reproduces a whole run;
// a day's challenge draws from a generator of its own (DailyGenerator).
#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace wl {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 1) : generator_(seed) {}

  void Seed(std::uint32_t seed) { generator_.seed(seed); }

  // The next number, 0 to 2^31 - 1.
  std::int32_t Next() { return static_cast<std::int32_t>(generator_() >> 1); }

 private:
  std::mt19937 generator_;
};

// The seed of the challenge of game (its board name: "RuviZoru",
// "ZeravezErav", "ZivediDedared", "VixoMots", "VizoziRire") on day
// "YYYY-MM-DD": FNV-1a over "day|game", so every player and every installation
// built from the same data draws the same challenge that day.
inline std::uint32_t DailySeed(std::string_view day, std::string_view game) {
  std::uint32_t hash = 2166136261u;
  auto mix = [&hash](std::string_view s) {
    for (unsigned char c : s) hash = (hash ^ c) * 16777619u;
  };
  mix(day);
  mix("|");
  mix(game);
  return hash;
}

// A generator of its own for that challenge, apart from the run's generator.
inline RandomGenerator DailyGenerator(std::string_view day, std::string_view game) {
  return RandomGenerator(DailySeed(day, game));
}

}  // namespace wl
