// The printed sheets of the games of text (quotations, VixoMots, quiz): the
// puzzles one under the other, numbered, as many to a page as fit, then their
// solutions the same way. What each game puts in a puzzle is in
// print/gamesheets.h. No Qt.
#pragma once

#include <string>
#include <vector>

#include "print/sheet.h"

namespace wl {

// One puzzle and its solution, lines of Windows-1252 text. A line of a
// puzzle's letters (underscores for the letters to find) is printed one
// character a cell, so that the player writes in the gaps; other lines wrap
// at the page's width.
struct TextPuzzle {
  std::vector<std::string> letterLines;  // the letters and gaps, each at most 39 characters
  std::vector<std::string> textLines;    // clues, questions, authors
  std::vector<std::string> solution;
};

// The pages of puzzles of game (its name, UTF-8) under heading (what they
// are, UTF-8), then the solution pages.
Sheet TextPuzzleSheet(const std::string& game, const std::string& heading, const std::vector<TextPuzzle>& puzzles);

// text cut at spaces into lines of at most width characters (a longer word
// is cut where the line ends).
std::vector<std::string> WrappedLines(const std::string& text, size_t width);

}  // namespace wl
