/*
 * Turns the state of a text game, or a bare word and its hint, into a TextPuzzle: letterLines for
 * the gaps, textLines for what is read, solution for the answer. Text that a game holds in several
 * pieces is trimmed and joined with spaces where the sheet wants it as one line. The puzzles built
 * this way are then gathered by the caller and passed to one of the sheet functions at the end,
 * which differ in their titles alone.
 */
#include "print/gamesheets.h"

#include <algorithm>
#include <optional>

namespace wl {
namespace {

// A masked line: each hidden letter ('*') as an underscore.
std::string Gaps(std::string line) {
  std::replace(line.begin(), line.end(), '*', '_');
  return line;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

TextPuzzle QuotationPuzzle(const Quotation& q) {
  TextPuzzle puzzle;
  std::string author;
  for (int i = 0; i < q.authorCount; ++i) author += (author.empty() ? "" : " ") + Trimmed(q.AuthorLines[i]);
  for (int i = 0; i < q.lineCount; ++i) {
    // The shown line keeps its outer spaces, so the gaps stay where the game has them; the
    // solution line is trimmed.
    puzzle.letterLines.push_back(Gaps(q.ShownLines[i]));
    puzzle.solution.push_back(Trimmed(q.QuoteLines[i]));
  }
  if (!author.empty()) {
    puzzle.textLines.push_back("\x97 " + author);  // an em dash before the author
    puzzle.solution.push_back("\x97 " + author);
  }
  return puzzle;
}

TextPuzzle VixoMotsPuzzle(const VixoMotsGame& game) {
  TextPuzzle puzzle;
  const VixoMotsEntry& entry = game.Entry();
  std::string word;
  for (int i = 0; i < entry.wordLineCount; ++i) {
    puzzle.letterLines.push_back(Gaps(Trimmed(game.Line(i))));
    word += (word.empty() ? "" : " ") + Trimmed(entry.read[i]);
  }
  std::string explanation;
  for (int i = 0; i < entry.explanationCount; ++i) {
    explanation += (explanation.empty() ? "" : " ") + game.Explanation(i);
  }
  if (!explanation.empty()) puzzle.textLines.push_back("Indice : " + explanation);
  puzzle.solution.push_back(word);
  return puzzle;
}

TextPuzzle QuizPuzzle(QuizGame& game, int rightAnswer) {
  TextPuzzle puzzle;
  // Without this, reading would begin wherever the game last stopped.
  game.Rewind();
  bool isAnswer = false;
  std::string question;
  std::vector<std::string> answers;
  for (std::optional<std::string> part = game.NextPart(isAnswer); part; part = game.NextPart(isAnswer)) {
    const std::string text = Trimmed(*part);
    if (text.empty() || text[0] == '\x10') continue;  // the pointer sign some questions open with
    if (isAnswer) answers.push_back(text);
    else question += (question.empty() ? "" : " ") + text;
  }
  puzzle.textLines.push_back(question);
  for (const std::string& a : answers) puzzle.textLines.push_back("    " + a);
  // Blank parts and pointer parts were dropped above, so the index counts the answers kept:
  // rightAnswer 2 takes answers[1]. Outside the range the solution stays empty.
  if (rightAnswer >= 1 && rightAnswer <= static_cast<int>(answers.size())) {
    puzzle.solution.push_back(answers[size_t(rightAnswer - 1)]);
  }
  return puzzle;
}

TextPuzzle ListWordPuzzle(const std::string& word, const std::string& hint) {
  TextPuzzle puzzle;
  // One byte is one character in Windows-1252, so the cut cannot split a letter. The solution
  // below keeps the whole word.
  std::string gaps = word.substr(0, kSetTextLength);
  for (char& c : gaps) {
    // \x92 is the curly apostrophe of Windows-1252. "arc-en-ciel" gives "___-__-____".
    if (c != ' ' && c != '-' && c != '\'' && c != '\x92') c = '_';
  }
  puzzle.letterLines.push_back(gaps);
  if (!hint.empty()) puzzle.textLines.push_back("Indice : " + hint);
  puzzle.solution.push_back(word);
  return puzzle;
}

Sheet QuotationSheet(const std::vector<TextPuzzle>& puzzles) {
  return TextPuzzleSheet("ZivediDedared", "Citations à découvrir", puzzles);
}

Sheet VixoMotsSheet(const std::vector<TextPuzzle>& puzzles) {
  return TextPuzzleSheet("VixoMots", "Mots à trouver", puzzles);
}

Sheet QuizSheet(const std::vector<TextPuzzle>& puzzles) {
  return TextPuzzleSheet("VizoziRire", "Questions", puzzles);
}

}  // namespace wl
