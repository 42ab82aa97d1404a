// wordlark-dico print: the printed puzzles of the grid game as a PDF file,
// drawn from the installed grids or made from a word list.
#pragma once

#include <string>
#include <vector>

namespace wl {

// Whether the command of args (the first word that is neither an option nor
// an option's value) is "print".
bool IsPrintCommand(const std::vector<std::string>& args);

// Runs "print KIND [--count N] [--words FILE] [--seed N] --pdf OUT.pdf
// [--folder DOSSIER]" and returns the exit code: 0 written, 2 request or word
// list refused, 3 data unreadable or the PDF not written.
int RunPrintCommand(const std::vector<std::string>& args);

}  // namespace wl
