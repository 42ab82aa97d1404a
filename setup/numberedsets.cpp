/*
 * Turns quiz questions, word puzzles and quotes into fixed-length records and stores each set as a
 * data file with an index. Each public writer converts and wraps its texts, drops the entries that
 * do not fit, and builds the remaining ones as lists of records still without a number.
 * WriteEntries then numbers them from 1, writes the records through the index library and adds one
 * key per entry, pointing to its first record. The library returned by Idx() must therefore be
 * bound before a set is written.
 */
#include "setup/numberedsets.h"

#include <cstring>
#include <filesystem>

#include "dict/datasets.h"
#include "dict/indexbinding.h"
#include "dict/settext.h"
#include "setup/defstore.h"

namespace wl {
namespace {

// Width given to WrapText. With the five-byte entry number and the marks it fills a record: 5 + 3
// + 39 = 47 for the quiz, 5 + 2 + 39 = 46 for the other two sets.
constexpr size_t kText = 39;

using Entry = std::vector<std::string>;  // records, without their entry number

Status WriteEntries(const std::string& folder, const std::string& data, const std::string& index, int recordLength,
                    const std::vector<Entry>& entries) {
  const IndexLibrary& lib = Idx();
  std::filesystem::create_directories(std::filesystem::path(folder + "/" + data).parent_path());
  const std::string dataPath = folder + "/" + data, indexPath = folder + "/" + index;
  IdxDataWriter dataWriter{};
  IdxIndexWriter indexWriter{};
  // The library's calls report success with 1, so every result is compared with 1 and not tested
  // for being non-zero.
  if (lib.IdxCreateData(dataPath.c_str(), &dataWriter, recordLength) != 1 ||
      lib.IdxCreateIndex(indexPath.c_str(), &indexWriter, 5, 1) != 1) {
    lib.IdxAbortData(&dataWriter);
    return Status::Error(lib.IdxLastError());
  }
  for (size_t n = 0; n < entries.size(); ++n) {
    // Numbers come from the position in the filtered list, so an entry dropped by a writer leaves
    // no gap. All records of one entry carry the same number.
    const std::string number = NumotOf(static_cast<int>(n + 1));
    std::int32_t first = 0, ignored = 0;
    for (size_t r = 0; r < entries[n].size(); ++r) {
      std::string record = number + entries[n][r];
      // Brings the record to the exact length declared to IdxCreateData: a shorter one is filled
      // with spaces, a longer one would be cut.
      record.resize(static_cast<size_t>(recordLength), ' ');
      // Only the position of the first record is kept, since the key needs no other; the later
      // records follow it directly and are recognised by their number.
      if (lib.IdxAppendRecord(&dataWriter, record.data(), r == 0 ? &first : &ignored) != 1) {
        lib.IdxAbortIndex(&indexWriter);
        lib.IdxAbortData(&dataWriter);
        return Status::Error(lib.IdxLastError());
      }
    }
    IdxKeyEntry key{};
    std::memcpy(key.bytes + kIdxKeyOffset, number.data(), 5);
    std::memcpy(key.bytes + kIdxRecordOffset, &first, 4);
    lib.IdxAddKey(&indexWriter, &key);
  }
  // The data file is finished before its index; if that fails, the index is abandoned rather than
  // completed for unfinished data.
  if (lib.IdxFinishData(&dataWriter) != 1) {
    lib.IdxAbortIndex(&indexWriter);
    return Status::Error(lib.IdxLastError());
  }
  if (lib.IdxFinishIndex(&indexWriter) != 1) return Status::Error(lib.IdxLastError());
  return Status::Ok();
}

}  // namespace

std::string TextField(const std::string& text1252, char pad) { return EncodeSetText(text1252, pad); }

Status WriteQuizSet(const std::string& folder, const std::vector<QuizQuestion>& questions, size_t& written) {
  std::vector<Entry> entries;
  for (const QuizQuestion& q : questions) {
    // The number of the right answer as one character, repeated in every record of the question:
    // right = 2 gives '2'.
    const char digit = static_cast<char>('0' + q.right);
    Entry entry;
    bool fits = true;
    // Appends one text as one or more records. fits stays false once a part has failed, so a
    // single bad part drops the whole question.
    auto part = [&](const std::string& utf8, char marker) {
      const std::vector<std::string> lines = WrapText(DataText(utf8), kText);
      fits = fits && !lines.empty();
      for (size_t i = 0; i < lines.size(); ++i) {
        // Only an answer may hold a slash as its second character.
        if (marker == 'Q' && lines[i].size() > 1 && lines[i][1] == '/') fits = false;
        // 'R' marks the last line of a part and 'S' a line that continues. With right = 2, a
        // two-line question gives "2SQ" then "2RQ", and a one-line answer "2RA".
        entry.push_back(std::string{digit, i + 1 == lines.size() ? 'R' : 'S', marker} + TextField(lines[i], ' '));
      }
    };
    part(q.question, 'Q');
    // The "1/ " prefix is added before wrapping, so it counts in the width of the answer's first
    // line.
    for (int a = 0; a < 3; ++a) part(std::to_string(a + 1) + "/ " + q.answers[size_t(a)], 'A');
    if (fits) entries.push_back(std::move(entry));
  }
  written = entries.size();
  return WriteEntries(folder, "Quizz/QUIZZ.DAT", "Quizz/QUIZZ.IDX", 47, entries);
}

Status WritePenduSet(const std::string& folder, const std::vector<WordPuzzle>& puzzles, size_t& written) {
  std::vector<Entry> entries;
  for (const WordPuzzle& p : puzzles) {
    const std::string word = DataText(p.word);
    const std::vector<std::string> explanation = WrapText(DataText(p.explanation), kText);
    // Lengths are measured after conversion by DataText. An accepted puzzle has one Q record and
    // one or two C records.
    if (word.empty() || word.size() > 17 || explanation.empty() || explanation.size() > 2) continue;
    Entry entry = {std::string("Q ") + TextField(word, '\0')};
    for (const std::string& line : explanation) entry.push_back(std::string("C ") + TextField(line, '\0'));
    entries.push_back(std::move(entry));
  }
  written = entries.size();
  return WriteEntries(folder, "PENDU/PENDU.DAT", "PENDU/PENDU.IDX", 46, entries);
}

Status WriteCryptoSet(const std::string& folder, const std::vector<Quote>& quotes, size_t& written) {
  std::vector<Entry> entries;
  for (const Quote& q : quotes) {
    const std::vector<std::string> lines = WrapText(DataText(q.text), kText);
    const std::vector<std::string> author = WrapText(DataText(q.author), kText);
    // An accepted quote has at most nine records: one to seven Q lines, then one or two C lines
    // for the author.
    if (lines.empty() || lines.size() > 7 || author.empty() || author.size() > 2) continue;
    Entry entry;
    for (const std::string& line : lines) entry.push_back(std::string("Q ") + TextField(line, '\0'));
    for (const std::string& line : author) entry.push_back(std::string("C ") + TextField(line, '\0'));
    entries.push_back(std::move(entry));
  }
  written = entries.size();
  return WriteEntries(folder, "Crypto2/Crypto2.DAT", "Crypto2/Crypto2.IDX", 46, entries);
}

}  // namespace wl
