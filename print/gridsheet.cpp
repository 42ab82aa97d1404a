/*
 * Lays out the grid game's printed pages as boxes and texts placed in millimetres from the top
 * left of the page. GridSheet fixes the page count first, since each page's band prints it, then
 * builds the puzzle pages, the solution pages and the page of refused words. Puzzle and solution
 * pages share the same cell, row and column helpers, so a letter falls at the same place on both.
 * The positions below a grid follow from its number of rows.
 */
#include "print/gridsheet.h"

#include <algorithm>
#include <cctype>

#include "platform/cp1252.h"

namespace wl {
namespace {

constexpr double kCell = 13;            // a cell's side, mm
constexpr double kGridTop = 42;
constexpr double kLetterPoints = 22;
constexpr double kListPoints = 11;

void AddBand(SheetPage& page, const std::string& heading, int number, int pages) {
  AddPageBand(page, "ZeravezErav", heading, "page " + std::to_string(number) + " / " + std::to_string(pages));
}

// Centres the grid across the page: 11 columns take 143 mm and the rest is split between the two
// sides.
double GridLeft(const GridRecord& grid) { return (kPageWidthMm - kCell * grid.cols) / 2; }

// The cells' frames, shaded where a hidden word runs when solved.
void AddCells(SheetPage& page, const GridRecord& grid, bool solved) {
  const double left = GridLeft(grid);
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.cols; ++c) {
      const bool hidden = solved && grid.cover[size_t(r)][size_t(c)] > 0;
      page.boxes.push_back({left + kCell * c, kGridTop + kCell * r, kCell, kCell, hidden, kFoundTint, 0.3, kLineGrey});
    }
  }
  // The outer frame comes after the cells so that its thick line covers their grey edges. It is
  // unfilled, which leaves the shading visible.
  page.boxes.push_back({left, kGridTop, kCell * grid.cols, kCell * grid.rows, false, {}, 0.8, kInk});
}

// Row r's letters in capitals: every cell (part 0), only the cells of hidden
// words (part 1) or only the others, small letters in the record (part 2);
// the cells left out are spaces, so that each letter keeps its column.
std::string RowLetters(const GridRecord& grid, int r, int part) {
  std::string row = grid.cells[size_t(r)];
  for (char& ch : row) {
    // Taken before ch changes: the capitals made below would hide which letters were small in the
    // record.
    const bool filler = ch >= 'a' && ch <= 'z';
    if (ch == '\0') ch = ' ';
    if ((part == 1 && filler) || (part == 2 && !filler)) ch = ' ';
    // The cast matters because toupper is undefined for negative values other than EOF, which a
    // plain char may hold.
    ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  }
  return row;
}

// Places a whole row as one text whose pitch is the cell's side, so the character at index c falls
// in column c. The baseline lies 2.8 mm below the middle of the cells: for row 0, 42 + 6.5 + 2.8 =
// 51.3 mm.
void AddRow(SheetPage& page, const GridRecord& grid, int r, std::string letters, SheetColour colour) {
  page.texts.push_back({GridLeft(grid), kGridTop + kCell * r + kCell / 2 + 2.8, kLetterPoints, SheetFont::Letters,
                        kCell, colour, std::move(letters)});
}

// Lines of text in columns from top, as many columns as they need.
void AddColumns(SheetPage& page, double top, const std::vector<std::string>& lines, int columns, double points) {
  const double width = (kPageWidthMm - 2 * kPageMarginMm) / columns;
  const double lineHeight = points * 0.52;
  // Rounds up so that no line is left over: 41 lines in 4 columns give (41 + 3) / 4 = 11 a column,
  // the last one holding 8. Columns are filled downwards, one after the other, so a sorted list
  // reads from top to bottom.
  const int perColumn = std::max<int>(1, static_cast<int>((lines.size() + size_t(columns) - 1) / size_t(columns)));
  for (size_t i = 0; i < lines.size(); ++i) {
    const int column = static_cast<int>(i) / perColumn, line = static_cast<int>(i) % perColumn;
    page.texts.push_back({kPageMarginMm + 4 + width * column, top + lineHeight * line, points, SheetFont::Text, 0, kInk,
                          lines[i]});
  }
}

void AddHeading(SheetPage& page, double baseline, const std::string& text) {
  // The headings here are UTF-8 literals and are converted at this point. AddColumns converts
  // nothing, so its callers pass lines that are ready to print.
  page.texts.push_back({kPageMarginMm, baseline, 12, SheetFont::Bold, 0, kTitleColour, Utf8ToCp1252(text)});
}

// The baseline of the heading under the grid. With 9 rows it is 42 + 117 + 14 = 173 mm.
double ListTop(const GridRecord& grid) { return kGridTop + kCell * grid.rows + 14; }

SheetPage PuzzlePage(const GridRecord& grid, int index, int pages) {
  SheetPage page;
  AddBand(page, "Grille " + std::to_string(index + 1), index + 1, pages);
  AddCells(page, grid, false);
  for (int r = 0; r < grid.rows; ++r) AddRow(page, grid, r, RowLetters(grid, r, 0), kInk);
  std::vector<std::string> words;
  for (const HiddenWordLine& w : grid.words) words.push_back(w.word);
  std::sort(words.begin(), words.end());
  const double top = ListTop(grid);
  AddHeading(page, top, "Mots à trouver (" + std::to_string(words.size()) + ")");
  // Past 60 words the list takes a fifth column and smaller letters. 60 words make 15 lines in 4
  // columns, 61 make 13 lines in 5.
  const int columns = words.size() > 60 ? 5 : 4;
  AddColumns(page, top + 9, words, columns, words.size() > 60 ? 9 : kListPoints);
  return page;
}

// index is the grid's place in the list, counted from 0; number is the page's own number, counted
// from 1 over the whole sheet.
SheetPage SolutionPage(const GridRecord& grid, int index, int number, int pages) {
  SheetPage page;
  AddBand(page, "Solution de la grille " + std::to_string(index + 1), number, pages);
  AddCells(page, grid, true);
  for (int r = 0; r < grid.rows; ++r) {
    // The row is printed twice at the same place, in two colours. Each pass has spaces where the
    // other has letters, so they do not overprint.
    AddRow(page, grid, r, RowLetters(grid, r, 1), kInk);
    AddRow(page, grid, r, RowLetters(grid, r, 2), kFillerGrey);
  }
  std::vector<std::string> lines;
  for (const HiddenWordLine& w : grid.words) lines.push_back(w.word + " : " + Utf8ToCp1252(WordPlaceText(w)));
  // Sorted once the lines are complete: they begin with the word, and a word hidden twice is then
  // ordered by the text of its place.
  std::sort(lines.begin(), lines.end());
  const double top = ListTop(grid);
  AddHeading(page, top, "Mots cachés");
  AddColumns(page, top + 8, lines, 2, lines.size() > 40 ? 7.5 : 9.5);
  return page;
}

SheetPage RefusedPage(const std::vector<RefusedWord>& refused, int number, int pages) {
  SheetPage page;
  AddBand(page, "Mots de la liste non placés", number, pages);
  std::vector<std::string> lines;
  for (const RefusedWord& r : refused) lines.push_back(Utf8ToCp1252(r.word.word + " : " + r.reason));
  AddHeading(page, kBandBottomMm + 12, std::to_string(refused.size()) + " mot(s) hors des grilles");
  // One column: a reason is a long line.
  const size_t kPerPage = 60;
  if (lines.size() > kPerPage) {
    lines.resize(kPerPage);
    lines.push_back(Utf8ToCp1252("… et " + std::to_string(refused.size() - kPerPage) + " autres"));
  }
  AddColumns(page, kBandBottomMm + 20, lines, 1, 9.5);
  return page;
}

}  // namespace

// Rows and columns count from 0 in the record and from 1 on paper. Directions go clockwise in
// eighths of a turn from 0, straight up, so row 2, column 4, direction 2 reads "ligne 3, colonne
// 5, vers la droite". A direction outside 0 to 7 gives "sur place". The text is UTF-8, and
// SolutionPage converts it.
std::string WordPlaceText(const HiddenWordLine& word) {
  static const char* const kDirections[8] = {
      "vers le haut", "en montant vers la droite", "vers la droite", "en descendant vers la droite",
      "vers le bas", "en descendant vers la gauche", "vers la gauche", "en montant vers la gauche"};
  const char* direction = word.direction >= 0 && word.direction < 8 ? kDirections[word.direction] : "sur place";
  return "ligne " + std::to_string(word.row + 1) + ", colonne " + std::to_string(word.col + 1) + ", " + direction;
}

Sheet GridSheet(const std::vector<GridRecord>& grids, const std::vector<RefusedWord>& refused) {
  Sheet sheet;
  sheet.title = grids.size() == 1 ? "ZeravezErav : une grille et sa solution"
                                  : "ZeravezErav : " + std::to_string(grids.size()) + " grilles et leurs solutions";
  const int count = static_cast<int>(grids.size());
  // Three grids with refused words make 7 pages: puzzles on 1 to 3, solutions on 4 to 6, refusals
  // on 7.
  const int pages = 2 * count + (refused.empty() ? 0 : 1);
  for (int i = 0; i < count; ++i) sheet.pages.push_back(PuzzlePage(grids[size_t(i)], i, pages));
  for (int i = 0; i < count; ++i) sheet.pages.push_back(SolutionPage(grids[size_t(i)], i, count + i + 1, pages));
  if (!refused.empty()) sheet.pages.push_back(RefusedPage(refused, pages, pages));
  return sheet;
}

}  // namespace wl
