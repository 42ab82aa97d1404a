// The score board: for each of the five games, the accumulated points of
// every pseudonym, kept in the current user's registry under
// "Wordlark\Palmares\<game name>", one 32-bit integer value per player.
//
// Names are compared without regard to case; a value keeps the form in which
// the name was first saved. Reading never writes: only saving points creates
// the game's key, in one locked update. A value of the wrong type throws
// PlatformError (reg::WrongTypeText: the value and its key), which the caller
// shows; nothing is written then. Failures come back as a Status for the
// caller to show, "<what> impossible : <the registry's reason>".
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"

namespace wl {

// Points are 32-bit: a player's points in a game signed, a total unsigned.
// Sums are computed on 64 bits, then brought back into range: the value
// clamped to the range of T.
template <typename T>
constexpr T Saturated(std::int64_t value) {
  constexpr std::int64_t low = std::numeric_limits<T>::min(), high = std::numeric_limits<T>::max();
  return static_cast<T>(value < low ? low : value > high ? high : value);
}

// Game numbers 0 to 4: the menu tags, the indices of the pending points. The
// name of each game's board (its registry key) comes from the program's table
// of panels.
constexpr int kGameCount = 5;

// Adds points to the line of pseudo (Windows-1252; empty for an anonymous
// player, the key's unnamed value) in the game's key, under the first listed
// name equal to pseudo, else under pseudo. "Sauvegarde des points de <game>
// impossible : <reason>" when the key cannot be opened or written. The read, the addition and the
// write hold the registry's lock, so two programs adding at once both count.
Status SavePoints(std::string_view pseudo, std::string_view gameName, std::int32_t points);

// The sum of pseudo's points over the boards of gameNames (0 when the board
// cannot be read, without a message).
std::uint32_t LoadPlayerTotal(std::string_view pseudo, const std::vector<std::string>& gameNames);

struct BoardLine {
  std::string name;  // Windows-1252
  std::int32_t score = 0;
};

// The ranked board of the game named gameName: the first 50 named values (skipping the unnamed
// one and "0"), the current player counted with currentPoints (appended when
// absent and fewer than 49 lines were read), sorted by score, best first,
// equal scores in listing order. "Affichage du palmarès impossible : <reason>"
// when the key cannot be opened.
Status BuildBoard(std::string_view gameName, std::string_view pseudo, std::int32_t currentPoints,
                  std::vector<BoardLine>& ranked);

// Deletes every value of the key of the game named gameName, the unnamed one included.
// "Sauvegarde du palmarès impossible : <reason>" when the key cannot be opened.
Status ResetBoard(std::string_view gameName);

}  // namespace wl
