/*
 * Lays out numbered text puzzles on pages, then their solutions. TextPuzzleSheet splits each
 * puzzle into a question block and an answer block, and AddBlocks places each series in turn on
 * the same sheet. Numbers restart with each series, so a solution carries its puzzle's number.
 * Plain text is wrapped before its height is measured, while letter lines are kept whole.
 */
#include "print/textsheet.h"

#include "platform/cp1252.h"

namespace wl {
namespace {

constexpr double kFirstLine = 42, kBottom = kPageHeightMm - 16;
constexpr double kLetterPitch = 4.2, kLetterPoints = 12, kLetterLine = 8;
constexpr double kTextPoints = 10.5, kTextLine = 5.6, kGap = 7;
constexpr size_t kWrapWidth = 88;  // characters of DejaVu Sans at 10.5 points across the page

// The height a block of lines takes.
double BlockHeight(size_t letterLines, size_t textLines) {
  return double(letterLines) * kLetterLine + double(textLines) * kTextLine + kGap;
}

// Lays out blocks (letter lines, text lines) numbered from 1 on pages with the
// band of heading, a new page when the next block would run past the bottom.
void AddBlocks(Sheet& sheet, const std::string& game, const std::string& heading,
               const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>& blocks) {
  // Starting at the bottom forces a new page for the first block, so solutions never continue
  // under the heading of the questions.
  double y = kBottom;
  for (size_t b = 0; b < blocks.size(); ++b) {
    std::vector<std::string> text;
    for (const std::string& line : blocks[b].second) {
      for (std::string& part : WrappedLines(line, kWrapWidth)) text.push_back(std::move(part));
    }
    const double height = BlockHeight(blocks[b].first.size(), text.size());
    // The whole block is measured first, so that a puzzle is not split between two pages.
    if (y + height > kBottom || sheet.pages.empty()) {
      sheet.pages.emplace_back();
      AddPageBand(sheet.pages.back(), game, heading, "");
      y = kFirstLine;
    }
    SheetPage& page = sheet.pages.back();
    page.texts.push_back({kPageMarginMm, y + 4.5, 11, SheetFont::Bold, 0, kTitleColour, std::to_string(b + 1) + "."});
    for (const std::string& line : blocks[b].first) {
      page.texts.push_back({kPageMarginMm + 10, y + 5, kLetterPoints, SheetFont::Letters, kLetterPitch, kInk, line});
      y += kLetterLine;
    }
    for (const std::string& line : text) {
      page.texts.push_back({kPageMarginMm + 10, y + 4.5, kTextPoints, SheetFont::Text, 0, kInk, line});
      y += kTextLine;
    }
    y += kGap;
  }
}

}  // namespace

std::vector<std::string> WrappedLines(const std::string& text, size_t width) {
  std::vector<std::string> lines;
  std::string line;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    start = end + 1;
    // A word longer than a line is cut into full pieces and its rest is treated as an ordinary
    // word. The width must be at least 1, or the loop would not end.
    while (word.size() > width) {
      // A moved-from string has an unspecified value, so it is cleared before reuse.
      if (!line.empty()) lines.push_back(std::move(line)), line.clear();
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    // Repeated or leading spaces give empty words, skipped here.
    if (word.empty()) continue;
    // The extra 1 is the joining space: "un" and "deux" need 2 + 1 + 4 = 7 characters.
    if (!line.empty() && line.size() + 1 + word.size() > width) lines.push_back(std::move(line)), line.clear();
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

Sheet TextPuzzleSheet(const std::string& game, const std::string& heading, const std::vector<TextPuzzle>& puzzles) {
  Sheet sheet;
  sheet.title = game + " : " + heading;
  std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> questions, answers;
  for (const TextPuzzle& p : puzzles) {
    questions.push_back({p.letterLines, p.textLines});
    answers.push_back({{}, p.solution});
  }
  AddBlocks(sheet, game, heading, questions);
  AddBlocks(sheet, game, "Solutions", answers);
  return sheet;
}

}  // namespace wl
