/*
 * Computes the grid game's points and its French result texts from the arguments alone, keeping no
 * state between calls.
 */
#include "grid/gridscore.h"

#include <algorithm>

#include "platform/messages.h"

namespace wl {

std::int32_t GridWordPoints(std::string_view typed) { return 4 * static_cast<std::int32_t>(typed.size()); }

std::int32_t JokerCost(std::string_view numot, std::int32_t runPoints) {
  const std::int32_t penalty = 10 * static_cast<std::int32_t>(numot.size());
  // For a 5-character Numot the penalty is 50: 30 run points give a cost of 30, 80 give 50, and a
  // negative run gives 0.
  return std::clamp(runPoints, 0, penalty);
}

namespace {

// "N points", or "1 point".
std::string Points(std::int64_t n) { return std::to_string(n) + (n == 1 ? " point" : " points"); }

}  // namespace

std::string GridEndText(std::int32_t gridPoints) {
  if (gridPoints > 0) return "Bravo, vous avez gagné " + Points(gridPoints);
  // Widening to 64 bits before the minus sign keeps the lowest 32-bit value from overflowing.
  if (gridPoints < 0) return "Désolé, vous avez perdu " + Points(-std::int64_t{gridPoints});
  return "Grille terminée";
}

std::string GridShareDetail(int wordsFound, int wordsHidden, int jokers) {
  std::string detail = CountOf(wordsFound, "mot") + " sur " + std::to_string(wordsHidden);
  if (jokers > 0) detail += ", " + CountOf(jokers, "joker");
  return detail;
}

}  // namespace wl
