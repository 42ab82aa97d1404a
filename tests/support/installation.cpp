/*
 * Builds a small but real installation for tests: a folder holding the library with its stamp, and
 * data files produced by the project's own writers, beside a registry file that records the folder
 * and the set counts. The constructor lays out the folder, points the process environment at the
 * registry and history files, and binds the library; the Write methods then add dictionary, grids
 * and sets. The writers and the registry updates report a Status, which is turned into a
 * runtime_error so that a test stops at the first failed step. The file names and counts stored
 * must agree, since a reader finds a set through both.
 */
#include "tests/support/installation.h"

#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "dict/datasets.h"
#include "dict/installstamp.h"
#include "dict/textnorm.h"
#include "platform/cp1252.h"
#include "platform/registry.h"
#include "writers/dataindexwriter.h"
#include "writers/defstore.h"
#include "writers/gridwriter.h"
#include "writers/numberedsets.h"
#include "writers/rhymewriter.h"
#include "writers/stampwriter.h"

namespace fs = std::filesystem;

namespace wl::test {
namespace {

// Checks the variable first, because building a std::string from a null pointer is undefined.
std::string BinFolder() {
  const char* bin = std::getenv("WORDLARK_BIN");
  if (!bin) throw std::runtime_error("WORDLARK_BIN is not set");
  return bin;
}

}  // namespace

namespace {

std::string MakeTempRoot() {
  // mkdtemp replaces the X's in place, so the pattern has to be a writable array rather than a
  // pointer to a literal.
  char pattern[] = "/tmp/wordlark-test-XXXXXX";
  if (!::mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

}  // namespace

// The delegated constructor sets keep_ to true, so it can only be cleared afterwards, in this
// body; a temporary root is then removed by the destructor.
Installation::Installation() : Installation(MakeTempRoot()) { keep_ = false; }

// Accepts a root that already exists: the folders are created only where missing and the library
// is overwritten. The two environment variables belong to the whole process, so the Installation
// built last decides where they point.
Installation::Installation(const std::string& root) {
  keep_ = true;
  root_ = root;
  folder_ = root_ + "/install";
  registryPath_ = root_ + "/hkcu.reg";
  fs::create_directories(folder_);
  WriteLibrary();
  ::setenv("WORDLARK_HKCU", registryPath_.c_str(), 1);
  ::setenv("WORDLARK_HISTORY", (root_ + "/history.sqlite").c_str(), 1);
  // Binds the library in the build folder, not the copy just placed in the installation; zero
  // means success.
  if (BindIndexLibraryAt(BinFolder() + "/INDEX.so") != 0) throw std::runtime_error("INDEX.so not bound");
}

void Installation::WriteLibrary() {
  // Without overwrite_existing the second call, made by WriteComplete after the constructor's,
  // would fail because the target exists.
  fs::copy_file(BinFolder() + "/INDEX.so", folder_ + "/INDEX.so", fs::copy_options::overwrite_existing);
  // The stamp the setup program writes, so that the program checks and loads this library.
  InstallStamp stamp;
  stamp.hasLibrary = true;
  // The size and checksum are read from the installed copy into the stamp, and only then is the
  // stamp written; the short circuit skips the writing when the reading failed.
  if (!FileChecksum(folder_ + "/INDEX.so", stamp.librarySize, stamp.libraryCrc).ok() ||
      !WriteInstallStamp(folder_, stamp).ok()) {
    throw std::runtime_error("stamp not written");
  }
}

Installation::~Installation() {
  if (keep_) return;
  std::error_code ec;
  // The error_code form reports failure without throwing a filesystem error, which would end the
  // process if it left a destructor.
  fs::remove_all(root_, ec);
}

namespace {

// Applies change to the key at path of the registry file, creating the key.
void UpdateKey(const std::string& registryPath, const std::string& path,
               const std::function<void(reg::Key&)>& change) {
  // change runs only when the key could be opened. The lambda hands Open's status back to Update,
  // whose own result decides whether this throws.
  Status s = reg::RegistryFile(registryPath).Update([&](reg::Hive& hive) {
    reg::Key* key = nullptr;
    Status opened = hive.Open(path, key);
    if (opened.ok()) change(*key);
    return opened;
  });
  if (!s.ok()) throw std::runtime_error(s.message());
}

}  // namespace

void Installation::SetString(const std::string& key, const std::string& name, const std::string& value) {
  UpdateKey(registryPath_, key, [&](reg::Key& k) { k.SetString(name, value); });
}

void Installation::SetInteger(const std::string& key, const std::string& name, std::uint32_t value) {
  UpdateKey(registryPath_, key, [&](reg::Key& k) { k.SetInteger(name, value); });
}

void Installation::WriteNumberedSet(const std::string& dataName, const std::string& indexName, int recordLength,
                                    const std::vector<Entry>& entries) {
  DataIndexWriter writer;
  Status s = writer.Create(Path(dataName), Path(indexName), recordLength, kSetEntryNumberLength);
  // The first failure ends the loop and also skips Finish, so the message thrown is that of the
  // step that failed. Entries are keyed from 1: entries[0] gets key 1.
  for (size_t n = 0; s.ok() && n < entries.size(); ++n) {
    std::string key(kSetEntryNumberLength, ' ');
    // Fills the buffer in place, so key must already have its full length.
    WriteEntryKey(reinterpret_cast<unsigned char*>(key.data()), kSetEntryNumberLength,
                  static_cast<std::int32_t>(n + 1));
    s = writer.AppendEntry(key, entries[n]);
  }
  if (s.ok()) s = writer.Finish();
  if (!s.ok()) throw std::runtime_error(s.message());
}

void Installation::WriteNumberedSet(const NumberedSetLayout& layout, const std::vector<Entry>& entries) {
  WriteNumberedSet(OnDiskName(layout.dataName), OnDiskName(layout.indexName), layout.recordLength, entries);
  // Stores the number of entries, not of records: the three fixture questions make 13 records but
  // store 3.
  SetInteger(layout.registryKey, "Nombres", static_cast<std::uint32_t>(entries.size()));
}

// Record numbers start at 1 and run on across entries, so each entry begins where the previous one
// ended: entries of 2, 1 and 3 records give 1, 3 and 4. The files and the folder value are written
// before the set is opened.
std::vector<std::int32_t> Installation::WriteAndOpenSet(NumberedDataSet& set, const NumberedSetLayout& layout,
                                                        const std::vector<Entry>& entries) {
  std::vector<std::int32_t> firsts;
  std::int32_t next = 1;
  for (const Entry& entry : entries) {
    firsts.push_back(next);
    next += static_cast<std::int32_t>(entry.size());
  }
  SetFolderValue(folder_);
  WriteNumberedSet(layout, entries);
  DataFolder folder(folder_);
  const Status opened = OpenNumberedDataSet(set, layout, folder);
  if (!opened.ok()) throw std::runtime_error(opened.message());
  return firsts;
}

std::vector<DictionaryWord> FixtureWords() {
  const char* source = std::getenv("WORDLARK_SOURCE");
  if (!source) throw std::runtime_error("WORDLARK_SOURCE is not set");
  std::ifstream in(std::string(source) + "/tests/fixtures/words.txt");
  if (!in) throw std::runtime_error("tests/fixtures/words.txt is missing");
  std::vector<DictionaryWord> words;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // The size is read before the word is added, so the rank counts only the words kept; blank
    // lines and lines starting with # use up no number.
    words.push_back({Utf8ToCp1252(line), NumotOf(static_cast<int>(words.size() + 1))});
  }
  return words;
}

// Each folder must exist before its writer runs.
void Installation::WriteDictionary(const std::vector<DictionaryWord>& words) {
  fs::create_directories(Path("VUVERURE"));
  Status s = WriteAnagramIndex(Path("VUVERURE/VUVERURE.IND"), words, nullptr);
  if (!s.ok()) throw std::runtime_error(s.message());
  // The rhyme files hold every entry, homographs included: a word may be met twice.
  std::vector<RhymeWord> rhymeWords;
  for (const DictionaryWord& w : words) rhymeWords.push_back({w.word, w.numot});
  fs::create_directories(Path("VUVERURE/ARM"));
  s = WriteRhymeFiles(Path("VUVERURE/ARM"), rhymeWords);
  if (!s.ok()) throw std::runtime_error(s.message());
  std::vector<DefinitionEntry> entries;
  for (const DictionaryWord& w : words) {
    const int number = std::stoi(w.numot);
    // Keeps one definition per Numot, that of the first word bearing it: Numots 1, 1, 2 give two
    // entries. This relies on words coming in rising order of Numot, as a lower number met later
    // is dropped too.
    if (!entries.empty() && entries.back().number >= number) continue;
    entries.push_back({number, w.word, {{'E', w.word + ", mot d'essai"}, {'C', "Num\xe9ro " + std::to_string(number)}}});
  }
  s = WriteDefinitionStore(folder_, entries);
  if (!s.ok()) throw std::runtime_error(s.message());
}

void Installation::WriteDictionary(const std::vector<DictionaryWord>& words,
                                   const std::vector<DefinitionEntry>& definitions) {
  // This call also stores generated definitions, so the given ones have to be written after it.
  WriteDictionary(words);
  if (Status s = WriteDefinitionStore(folder_, definitions); !s.ok()) throw std::runtime_error(s.message());
}

std::string ArtifactsFolder() {
  const char* env = std::getenv("WORDLARK_ARTIFACTS");
  // An empty variable counts as unset; the fallback is relative to the current directory.
  std::string folder = env && *env ? env : "artifacts";
  fs::create_directories(folder);
  return folder;
}

// Only the text is padded here; head must already have the width its set expects.
std::string SetRecord(int entry, std::string_view head, std::string_view text, char pad) {
  return NumotOf(entry) + std::string(head) + TextField(text, pad);
}

namespace {

// Three questions of three answers each, the right one 2, 3 and 1.
std::vector<Entry> FixtureQuestions() {
  // right is a character because it goes unchanged into the head of each record.
  struct Question { char right; std::vector<std::string> question; const char* answers[3]; };
  const Question questions[] = {
      {'2', {"Quelle est la capitale", "de la France ?"}, {"1/ Lyon", "2/ Paris", "3/ Marseille"}},
      {'3', {"Combien de pattes a une araign\xe9" "e ?"}, {"1/ Six", "2/ Quatre", "3/ Huit"}},
      {'1', {"Quel est le f\xe9minin de lion ?"}, {"1/ Lionne", "2/ Lionceau", "3/ Tigresse"}},
  };
  std::vector<Entry> entries;
  int number = 0;
  for (const Question& q : questions) {
    Entry& entry = entries.emplace_back();
    ++number;
    for (size_t i = 0; i < q.question.size(); ++i) {
      // Marks the last line of a question with R and earlier ones with S: the first question
      // yields heads 2SQ, 2RQ, then 2RA for each of its three answers.
      const char end = i + 1 == q.question.size() ? 'R' : 'S';
      entry.push_back(SetRecord(number, std::string{q.right, end, 'Q'}, q.question[i], ' '));
    }
    for (const char* answer : q.answers) entry.push_back(SetRecord(number, std::string{q.right, 'R', 'A'}, answer, ' '));
  }
  return entries;
}

// The Numot of a fixture word given in capitals without accents (its first
// meaning).
std::string FixtureNumot(const std::vector<DictionaryWord>& words, const std::string& capitals) {
  for (const DictionaryWord& w : words) {
    std::string folded = FoldedLower(w.word);
    // Raises only the letters a to z, leaving other bytes alone, so an accented é folded to e can
    // match a capital E.
    for (char& c : folded) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    if (folded == capitals) return w.numot;
  }
  throw std::runtime_error(capitals + " is not a fixture word");
}

}  // namespace

GridRecord FixtureGrid() {
  struct Placed {
    const char* word;
    int row, col, direction;
  };
  const Placed placed[] = {{"MAISON", 0, 0, 2}, {"MATIN", 0, 0, 4},  {"ECRAN", 1, 1, 2},  {"LUNE", 1, 7, 2},
                           {"CHIEN", 2, 2, 2},  {"TABLE", 2, 8, 5},  {"LANDE", 3, 10, 4}, {"ORANGE", 8, 0, 1},
                           {"POMME", 7, 5, 2},  {"NICHE", 8, 10, 6}};
  const std::vector<DictionaryWord> words = FixtureWords();
  GridRecord grid{kFixtureGridRows, kFixtureGridCols, {}, {}, {}};
  for (int r = 0; r < grid.rows; ++r) {
    std::string row;
    // Filler is lower case so that the crossing check below can tell it from placed letters. Row
    // 2, column 1 gives 14 + 3 = 17, the letter r.
    for (int c = 0; c < grid.cols; ++c) row += static_cast<char>('a' + (r * 7 + c * 3) % 26);
    grid.cells.push_back(row);
  }
  grid.cover.assign(size_t(grid.rows), std::vector<int>(size_t(grid.cols), 0));
  for (const Placed& p : placed) {
    const auto [dr, dc] = DirectionStep(p.direction);
    // Steps from the first letter in the word's direction until the terminating zero. The indexes
    // are unchecked, so a placement must fit the grid.
    for (size_t k = 0; p.word[k]; ++k) {
      char& cell = grid.cells[size_t(p.row + int(k) * dr)][size_t(p.col + int(k) * dc)];
      // Words may share a cell only with the same letter, as MAISON and MATIN share the top left
      // M, whose cover becomes 2.
      if (cell >= 'A' && cell <= 'Z' && cell != p.word[k]) throw std::runtime_error(std::string("crossing of ") + p.word);
      cell = p.word[k];
      ++grid.cover[size_t(p.row + int(k) * dr)][size_t(p.col + int(k) * dc)];
    }
    grid.words.push_back({p.word, p.row, p.col, p.direction, FixtureNumot(words, p.word)});
  }
  return grid;
}

void Installation::WriteGrids() {
  const Status s = WriteGridFiles(folder_, {FixtureGrid()});
  if (!s.ok()) throw std::runtime_error(s.message());
  // Must equal the number of grids passed to WriteGridFiles above.
  SetInteger("Wordlark\\Grilles", "Nombres", 1);
}

void Installation::WriteComplete() {
  WriteLibrary();
  SetFolderValue(folder_);
  WriteDictionary(FixtureWords());
  WriteGrids();
  WriteNumberedSet(kQuizLayout, FixtureQuestions());
  // Each entry is a pair of records, the word and then its clue, padded with zero bytes where the
  // quiz uses spaces.
  WriteNumberedSet(kPenduLayout, {{SetRecord(1, "Q ", "maison", '\0'), SetRecord(1, "C ", "Une demeure", '\0')},
                                  {SetRecord(2, "Q ", "chien", '\0'), SetRecord(2, "C ", "Un animal fid\xe8le", '\0')}});
  size_t quotes = 0;
  if (Status s = WriteCryptoSet(folder_, {{kFixtureQuotation, "Proverbe"}}, quotes); !s.ok()) {
    throw std::runtime_error(s.message());
  }
  // WriteCryptoSet does not go through WriteNumberedSet, so the count it returns in quotes is
  // stored here.
  SetInteger(kCryptoLayout.registryKey, "Nombres", static_cast<std::uint32_t>(quotes));
}

}  // namespace wl::test
