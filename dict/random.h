// The random generator of a run. Every random draw (entry picks, letter
// draws, grid picks) comes from the one generator that the program builds at
// start-up and hands to its games, so that one seed reproduces a whole run.
#pragma once

#include <cstdint>
#include <random>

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

}  // namespace wl
