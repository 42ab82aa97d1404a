/*
 * Writes the quiz, word and quote sets as numbered entries of fixed-length records. Each writer
 * turns its items into entries, leaves out an item whose text does not fit the format, and passes
 * the rest to WriteEntries, which numbers them and writes data and index.
 */
#include "writers/numberedsets.h"

#include <algorithm>
#include <cstring>

#include "dict/numberedsets_layout.h"
#include "dict/scrambler.h"
#include "dict/textnorm.h"
#include "writers/dataindexwriter.h"
#include "writers/defstore.h"

namespace wl {
namespace {

constexpr size_t kText = kSetTextLength;

using Entry = std::vector<std::string>;  // records, without their entry number

Status WriteEntries(const std::string& folder, const NumberedSetLayout& layout, const std::vector<Entry>& entries) {
  DataIndexWriter writer;
  Status s = writer.Create(folder + "/" + OnDiskName(layout.dataName), folder + "/" + OnDiskName(layout.indexName),
                           layout.recordLength, kSetEntryNumberLength);
  for (size_t n = 0; s.ok() && n < entries.size(); ++n) {
    // Numbers follow the place among the kept entries, so they run from 1 without gaps: if the
    // second of three items was left out, the third becomes entry 2.
    const std::string number = NumotOf(static_cast<int>(n + 1));
    Entry records;
    for (const std::string& record : entries[n]) records.push_back(number + record);
    s = writer.AppendEntry(number, records);
  }
  return s.ok() ? writer.Finish() : s;
}

}  // namespace

// Text beyond the field is cut without an error, so callers wrap it or check its length first. The
// padding is converted and scrambled along with the text.
std::string TextField(std::string_view text1252, char pad) {
  std::string field(kSetTextLength, pad);
  std::memcpy(field.data(), text1252.data(), std::min(text1252.size(), field.size()));
  ConvertToOemText(field.data(), kSetTextLength);
  Descramble(field.data(), kSetTextLength);
  return field;
}

Status WriteQuizSet(const std::string& folder, const std::vector<QuizQuestion>& questions, size_t& written) {
  std::vector<Entry> entries;
  for (const QuizQuestion& q : questions) {
    const char digit = static_cast<char>('0' + q.right);
    Entry entry;
    bool fits = true;
    // Adds the records of one question or answer. With right at 2, a question on two lines gives
    // the prefixes 2SQ and 2RQ, R marking the last line. The slash test looks at wrapped lines,
    // since wrapping may bring a text such as 1/2 to the start of one; a single bad line drops the
    // whole question.
    auto part = [&](const std::string& utf8, char marker) {
      const std::vector<std::string> lines = WrapText(DataText(utf8), kText);
      fits = fits && !lines.empty();
      for (size_t i = 0; i < lines.size(); ++i) {
        // Only an answer may hold a slash as its second character.
        if (marker == 'Q' && lines[i].size() > 1 && lines[i][1] == '/') fits = false;
        entry.push_back(std::string{digit, i + 1 == lines.size() ? 'R' : 'S', marker} + TextField(lines[i], ' '));
      }
    };
    part(q.question, 'Q');
    for (int a = 0; a < 3; ++a) part(std::to_string(a + 1) + "/ " + q.answers[size_t(a)], 'A');
    if (fits) entries.push_back(std::move(entry));
  }
  written = entries.size();
  return WriteEntries(folder, kQuizLayout, entries);
}

Status WritePenduSet(const std::string& folder, const std::vector<WordPuzzle>& puzzles, size_t& written) {
  std::vector<Entry> entries;
  for (const WordPuzzle& p : puzzles) {
    // The length is checked on the respelt word, so one with œ counts a letter more than it shows.
    const std::string word = DataText(p.word);
    const std::vector<std::string> explanation = WrapText(DataText(p.explanation), kText);
    if (word.empty() || word.size() > kVixoMotsMaxWordLetters || explanation.empty() ||
        explanation.size() > kVixoMotsMaxExplanationLines) {
      continue;
    }
    Entry entry = {std::string("Q ") + TextField(word, '\0')};
    for (const std::string& line : explanation) entry.push_back(std::string("C ") + TextField(line, '\0'));
    entries.push_back(std::move(entry));
  }
  // Set before the write, so it holds the number of kept puzzles even when the Status is an error.
  written = entries.size();
  return WriteEntries(folder, kPenduLayout, entries);
}

Status WriteCryptoSet(const std::string& folder, const std::vector<Quote>& quotes, size_t& written) {
  std::vector<Entry> entries;
  for (const Quote& q : quotes) {
    // Quote and author are wrapped apart, so each starts on a record of its own; a quote without
    // an author is left out.
    const std::vector<std::string> lines = WrapText(DataText(q.text), kText);
    const std::vector<std::string> author = WrapText(DataText(q.author), kText);
    if (lines.empty() || lines.size() > kQuoteMaxLines || author.empty() || author.size() > kQuoteMaxAuthorLines) {
      continue;
    }
    Entry entry;
    for (const std::string& line : lines) entry.push_back(std::string("Q ") + TextField(line, '\0'));
    for (const std::string& line : author) entry.push_back(std::string("C ") + TextField(line, '\0'));
    entries.push_back(std::move(entry));
  }
  written = entries.size();
  return WriteEntries(folder, kCryptoLayout, entries);
}

}  // namespace wl
