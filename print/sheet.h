// A printed sheet as plain shapes on A4 pages: what the layouts of the
// puzzles (print/gridsheet.h) build and what the painters draw, the PDF
// writer (print/pdfwriter.h) without Qt, print/qt on a printer. Lengths are
// in millimetres from the top left corner of the page; text is Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wl {

constexpr double kPageWidthMm = 210, kPageHeightMm = 297, kPageMarginMm = 18;

struct SheetColour {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const SheetColour&) const = default;
};

// The program's colours, made light enough for paper: dark brown ink for
// text, the orange-brown of the program's titles, the cream of its panels
// for the band of each page, a light orange for the cells of the solutions.
inline constexpr SheetColour kInk{0x2B, 0x1A, 0x0E}, kTitleColour{0xA8, 0x4B, 0x10}, kBandTint{0xFC, 0xEE, 0xDC},
    kFoundTint{0xFA, 0xD6, 0xA6}, kLineGrey{0x8A, 0x78, 0x6A}, kFillerGrey{0xB4, 0xAA, 0xA2};

enum class SheetFont { Text, Bold, Letters };  // Letters: a fixed-width bold face for grid cells

struct SheetText {
  double x = 0, baseline = 0;  // the left end of the text and its baseline
  double size = 11;            // in points
  SheetFont font = SheetFont::Text;
  // Letters only: each character centred in a cell of this pitch (mm) from
  // x, the text being one row of a grid.
  double pitch = 0;
  SheetColour colour = kInk;
  std::string text;
};

struct SheetBox {
  double x = 0, y = 0, width = 0, height = 0;
  bool filled = false;
  SheetColour fill;
  double stroke = 0;  // line width in mm, 0 for none
  SheetColour line = kLineGrey;
};

struct SheetPage {
  std::vector<SheetBox> boxes;  // drawn first
  std::vector<SheetText> texts;
};

// The band at the top of every page: the game's name and what the page holds
// (UTF-8), and the page's number when pageNumber is not empty. Its bottom is at
// kBandBottomMm.
constexpr double kBandTopMm = 14, kBandHeightMm = 15, kBandBottomMm = kBandTopMm + kBandHeightMm;
void AddPageBand(SheetPage& page, const std::string& game, const std::string& heading, const std::string& pageNumber);

struct Sheet {
  std::string title;  // the document's title (UTF-8)
  std::vector<SheetPage> pages;
};

}  // namespace wl
