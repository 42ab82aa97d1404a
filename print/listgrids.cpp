/*
 * Sorts a player's words into those a grid can hide and those it cannot, then has grids made from
 * the first kind. RefusalOf judges a word and fills its GridWord on the way; MakeGridsFromList
 * collects the results, calls the grid maker, and passes each grid through its text form and back
 * before storing it. The set of letters already taken is shared by all the calls for one list, so
 * the outcome for a word depends on those before it.
 */
#include "print/listgrids.h"

#include <algorithm>
#include <set>

#include "dict/textnorm.h"
#include "platform/cp1252.h"
#include "search/anagram.h"
#include "writers/gridmaker.h"
#include "writers/gridwriter.h"

namespace wl {
namespace {

constexpr int kShortestListWord = 4;

// Why word cannot be hidden, or an empty string when it can (letters and
// numot set then).
std::string RefusalOf(const ListWord& word, const WordLookup& lookup, std::set<std::string>& seen, GridWord& out) {
  out.letters = GridLetters(word.word);
  if (out.letters.empty()) return "impossible à taper dans une grille (lettres seulement, sans espace ni trait d'union)";
  if (out.letters.size() < size_t(kShortestListWord)) return "trop court (4 lettres au moins)";
  // A word runs along one line of the grid, so the longer side, 11, is the limit.
  if (out.letters.size() > size_t(std::max(kListGridRows, kListGridCols))) return "trop long (11 lettres au plus)";
  // The lookup gets the word with its accents, unlike out.letters, which has been folded to A-Z.
  std::string typed = TypedForm(Utf8ToCp1252(word.word));
  LowerCaseLatin1(typed.data());
  if (!lookup(typed, out.numot) || out.numot.size() != size_t(kGridNumotChars)) return "absent du dictionnaire";
  // Tested last, so that words refused above are not recorded. The folded letters are compared:
  // "côte" and "côté" both give COTE, and the second is refused.
  if (!seen.insert(out.letters).second) return "déjà dans la liste";
  return "";
}

}  // namespace

std::string GridLetters(const std::string& utf8) {
  std::string text = TypedForm(Utf8ToCp1252(utf8));
  // The way back to UTF-8 differs from the input when a character was lost in the conversion.
  if (Cp1252ToUtf8(Utf8ToCp1252(utf8)) != utf8) return "";  // a character that Windows-1252 lacks
  LowerCaseLatin1(text.data());
  FoldText(text.data(), static_cast<int>(text.size()));
  for (char& c : text) {
    if (c < 'a' || c > 'z') return "";
    c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

Status MakeGridsFromList(const std::vector<ListWord>& list, const std::string& name, const WordLookup& lookup,
                         int count, std::uint32_t seed, ListGrids& out) {
  out = ListGrids();
  std::vector<GridWord> usable;
  std::set<std::string> seen;
  for (const ListWord& word : list) {
    GridWord grid;
    if (std::string reason = RefusalOf(word, lookup, seen, grid); !reason.empty()) {
      out.refused.push_back({word, std::move(reason)});
    } else {
      usable.push_back(grid);
      out.hidden.push_back(grid.letters);
    }
  }
  // Stops before any grid is made, with out.refused already filled. The message quotes at most
  // three refusals.
  if (usable.empty()) {
    std::string detail;
    for (size_t i = 0; i < out.refused.size() && i < 3; ++i) {
      detail += (i ? " ; " : "") + std::string("« ") + out.refused[i].word.word + " » " + out.refused[i].reason;
    }
    if (out.refused.size() > 3) detail += " ; …";
    return Status::Error("Aucun mot de la liste « " + name + " » ne peut entrer dans une grille : " + detail + ".");
  }
  const std::vector<GridRecord> made = MakeListGrids(usable, std::clamp(count, 1, kMaxGrids), kListGridRows,
                                                     kListGridCols, kListGridCoverage, seed);
  for (const GridRecord& grid : made) {
    // The game reads its grids with the one parser: a grid it would refuse
    // is never handed out.
    std::string text = GridRecordText(grid);
    GridRecord parsed;
    if (Status s = ParseGridRecord(text, parsed); !s.ok()) return s;
    int covered = 0;
    for (const auto& row : parsed.cover) covered += static_cast<int>(std::count_if(row.begin(), row.end(), [](int n) { return n > 0; }));
    // Cells under at least one word, over all cells: 70 of 99 give about 0.71. The minimum starts
    // from the 1 that resetting out restored.
    out.lowestCoverage = std::min(out.lowestCoverage, double(covered) / (parsed.rows * parsed.cols));
    out.grids.push_back(std::move(parsed));
    out.records.push_back(std::move(text));
  }
  return Status::Ok();
}

}  // namespace wl
