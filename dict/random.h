// The program's one random generator. Every random draw (entry picks, letter
// draws) comes from it, so that one seed reproduces a whole run.
#pragma once

#include <cstdint>

namespace wl {

void SeedRandom(std::uint32_t seed);

// The next number, 0 to 2^31 - 1.
std::int32_t NextRandom();

}  // namespace wl
