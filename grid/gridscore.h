// The scoring rules of the grid game: points of a word found, cost of a
// joker, and the result text shown at the end of a grid. No Qt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wl {

// A word found earns 4 points per character of the text as the player typed
// it (élève and ELEVE both earn 20).
std::int32_t GridWordPoints(std::string_view typed);

// What a joker costs: 10 points per character of the revealed word's Numot
// (50 for a 5-character Numot), but never more than runPoints, the grid
// game's points of the program's run, which thus never go below 0. The
// amount is taken from the run's points, the grid's points and the total.
std::int32_t JokerCost(std::string_view numot, std::int32_t runPoints);

// The result of a finished grid (UTF-8): "Bravo, vous avez gagné N points"
// above 0, "Désolé, vous avez perdu N points" below 0 (N = -gridPoints), and
// "Grille terminée" at 0 ("1 point" in the singular).
std::string GridEndText(std::int32_t gridPoints);

// How a grid went, for the result line a player shares (UTF-8), telling no
// word: "12 mots sur 15", then ", 2 jokers" when jokers revealed some.
std::string GridShareDetail(int wordsFound, int wordsHidden, int jokers);

}  // namespace wl
