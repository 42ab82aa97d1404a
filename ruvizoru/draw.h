// The RuviZoru letter draw: ten letters following the frequency of letters in
// French (26 weights adding up to 3000), with 4 or 5 vowels.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace wl {

class RandomGenerator;

constexpr int kDrawTotal = 3000;
constexpr int kDrawnLetterCount = 10;

// The letter weights added up from 'A': entry i is the sum of the weights of
// 'A' to 'A' + i, the last is 3000. A constant table.
const std::array<std::int16_t, 26>& CumulativeWeights();

// The letter 'A'-'Z' that the reduced random value r (0 to 2999) draws: the
// first whose cumulative weight is r or more.
char LetterForValue(int r);

// Ten letters 'A'-'Z' drawn with random, 4 or 5 of them vowels. Each letter
// takes the generator's next number; a letter that would leave too few places
// for 4 vowels or 5 consonants is thrown back, so that one seed always gives
// the same draws.
std::string DrawLetters(RandomGenerator& random);

}  // namespace wl
