// Word-search grids made from a player's word list (print/wordlist.h): every
// word that can be hidden is, in as many grids as that takes, and every other
// word is reported with its reason. The grids are those the grid game plays:
// each is the plain text of a grid record (grid/gridfile.h), read back by
// ParseGridRecord before it is handed out. No Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "grid/gridfile.h"
#include "platform/status.h"
#include "print/wordlist.h"

namespace wl {

// The size of the grids the game shows.
constexpr int kListGridRows = 9, kListGridCols = 11;
// The share of cells that the words of a grid cover when the list has words
// enough.
constexpr double kListGridCoverage = 0.70;

// A word of the list left out of the grids, and why, in French: "trop court
// (4 lettres au moins)", "trop long (11 lettres au plus)", "impossible à
// taper dans une grille (lettres seulement, sans espace ni trait d'union)",
// "absent du dictionnaire", "déjà dans la liste".
struct RefusedWord {
  ListWord word;
  std::string reason;
};

struct ListGrids {
  std::vector<GridRecord> grids;          // as ParseGridRecord reads them back
  std::vector<std::string> records;       // their plain texts, for GridGame::StartGrid
  std::vector<RefusedWord> refused;       // in list order
  std::vector<std::string> hidden;        // the words hidden (capitals A-Z), in list order
  double lowestCoverage = 1;              // the lowest share of covered cells of a grid
};

// Finds a word (Windows-1252, small letters) in the dictionary: true with the
// 5-character Numot of its definition, false when it is not there.
using WordLookup = std::function<bool(const std::string& word, std::string& numot)>;

// Grids for the words of list (at least count of them, 1 to 1000), found in
// the dictionary through lookup; the same list and seed give the same grids.
// Fails when no word of the list can be hidden, the message naming the list
// (name) and the reason of its first words; out then holds the refusals.
Status MakeGridsFromList(const std::vector<ListWord>& list, const std::string& name, const WordLookup& lookup,
                         int count, std::uint32_t seed, ListGrids& out);

// The capitals A-Z of a word as a grid hides it (accents and ligatures
// dropped, œ as OE), or an empty string when the word holds anything else
// than letters.
std::string GridLetters(const std::string& utf8);

}  // namespace wl
