/*
 * Keeps one process-wide Mersenne Twister, seeded with 1 until SeedRandom; shifting its 32-bit
 * output keeps draws non-negative.
 */
#include "dict/random.h"

#include <random>

namespace wl {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(1);
  return generator;
}

}  // namespace

void SeedRandom(std::uint32_t seed) { Generator().seed(seed); }

std::int32_t NextRandom() { return static_cast<std::int32_t>(Generator()() >> 1); }

}  // namespace wl
