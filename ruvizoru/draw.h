// The RuviZoru letter draw: ten letters following the frequency of letters in
// French (26 weights adding up to 3000), with 4 or 5 vowels.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace wl {

class RandomGenerator;

constexpr int kDrawTotal = 3000;

// Fills CumulativeWeights from the letter weights; the last is 3000.
void BuildDrawTable();
const std::array<std::int16_t, 26>& CumulativeWeights();

// The letter 'A'-'Z' that the reduced random value r (0 to 2999) draws: the
// first whose cumulative weight is r or more.
char LetterForValue(int r);

// Starts a new game: resets the words given and the solutions shown, draws
// ten letters into MaxiGame().DrawnLetters and returns them.
std::string NewDraw(RandomGenerator& random);

}  // namespace wl
