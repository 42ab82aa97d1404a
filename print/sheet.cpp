/*
 * Adds the heading band to a page: one tinted, outlined box and two or three texts over it. The
 * strings arrive in UTF-8 and are converted here because sheet texts hold Windows-1252. Their
 * shared baseline, 24 mm, lies inside the band's 14 to 29 mm.
 */
#include "print/sheet.h"

#include "platform/cp1252.h"

namespace wl {

void AddPageBand(SheetPage& page, const std::string& game, const std::string& heading, const std::string& pageNumber) {
  page.boxes.push_back({kPageMarginMm, kBandTopMm, kPageWidthMm - 2 * kPageMarginMm, kBandHeightMm, true, kBandTint,
                        0.4, kTitleColour});
  page.texts.push_back({kPageMarginMm + 4, kBandTopMm + 10, 16, SheetFont::Bold, 0, kTitleColour, Utf8ToCp1252(game)});
  page.texts.push_back({kPageMarginMm + 60, kBandTopMm + 10, 13, SheetFont::Text, 0, kInk, Utf8ToCp1252(heading)});
  if (!pageNumber.empty()) {
    page.texts.push_back({kPageWidthMm - kPageMarginMm - 28, kBandTopMm + 10, 9, SheetFont::Text, 0, kLineGrey,
                          Utf8ToCp1252(pageNumber)});
  }
}

}  // namespace wl
