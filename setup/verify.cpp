/*
 * Examines a folder of game data in two separate passes. VerifyFolder drives one Checker over the
 * indexed files, definitions, anagrams, rhymes, sets and grids, then over the content the player
 * reads; faults of form go to the report's problems and faults of content to its contentFaults.
 * The order of those calls matters: the definitions are opened before anything looks a numot up,
 * and the sets and grids are read before CheckContent, which works on what they left in the
 * Checker. MeasureContent is independent of the Checker and fills figures on translations and on
 * grid words, reading the folder again together with outside source texts.
 */
#include "setup/verify.h"

#include <array>
#include <fstream>
#include <iterator>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "dict/datasets.h"
#include "dict/definitions.h"
#include "dict/indexbinding.h"
#include "dict/scrambler.h"
#include "dict/textnorm.h"
#include "grid/gridfile.h"
#include "platform/cp1252.h"
#include "platform/fileerror.h"
#include "search/anagram.h"
#include "search/rhymefiles.h"
#include "setup/compose.h"
#include "setup/content.h"
#include "setup/setreaders.h"
#include "setup/wordfrequency.h"
#include "writers/defstore.h"
#include "writers/rhymewriter.h"

namespace wl {
namespace {

// Bounds the problems and the content faults separately, so a folder with many of one kind still
// shows the other.
constexpr size_t kMaxProblemsListed = 50;

// The path of a file of the folder named as the data files name it
// ("VUVERURE\\ARM\\...").
std::string PathInFolder(const std::string& folder, const std::string& relative) {
  std::string path = folder + "/" + relative;
  // The whole joined path is converted, so backslashes in the folder's own part become slashes
  // too.
  for (char& c : path) c = c == '\\' ? '/' : c;
  return path;
}

// The decoded records of the rhyme files' word files, by word length - 1.
using RhymeWordFiles = std::array<std::vector<RhymeRecord>, kRhymeFiles>;

// Reads every word file of folder's rhyme files; problem is told of each
// file that cannot be read or is cut short.
template <typename Report>
void ReadRhymeWords(const std::string& folder, RhymeWordFiles& records, Report problem) {
  for (int nn = 0; nn < kRhymeFiles; ++nn) {
    std::string bytes;
    const std::string name = RhymeFileName('M', nn);
    // A file that fails here keeps its place in records with an empty vector. The index checks
    // then find every entry that points into it out of range, so one unreadable word file also
    // yields problems for those entries.
    if (Status s = ReadWholeFile(PathInFolder(folder, name), kMaxRhymeFileBytes, bytes); !s.ok()) {
      problem("fichier de rimes illisible : " + s.message());
      continue;
    }
    if (bytes.size() % kRhymeRecordLength != 0) problem("fichier de rimes tronqué : " + name);
    // The condition asks for a whole record to remain, so the odd bytes at the end of a truncated
    // file are never decoded; the records before them are still used.
    for (size_t at = 0; at + kRhymeRecordLength <= bytes.size(); at += kRhymeRecordLength) {
      // Records are appended in file order with none skipped, so a record's place in the vector is
      // its byte offset divided by kRhymeRecordLength. CheckRhymeIndex relies on this to follow an
      // index entry.
      DecodeRhymeRecord(reinterpret_cast<const unsigned char*>(bytes.data() + at), records[size_t(nn)].emplace_back());
    }
  }
}

// Holds what the checks share: the report they write to, the open definitions, the numots already
// looked up, and the grid words and set entries kept for CheckContent. The report is held by
// reference and must outlive the object.
class Checker {
 public:
  Checker(const std::string& folder, VerifyReport& report)
      : folder_(folder), dataFolder_(folder), report_(report) {}

  // The count goes on rising once the list is full; VerifyFolder uses the difference to say how
  // many problems were left out.
  void Problem(const std::string& text) {
    if (report_.problems.size() < kMaxProblemsListed) report_.problems.push_back(text);
    ++count_;
  }

  // 0 when numot's entry exists and shows at least one paragraph.
  void CheckNumot(const std::string& numot, const std::string& where) {
    // A numot enters resolved_ before it is looked up, so it is searched once however many words
    // lead to it, and a missing definition is reported only for the first place that named it.
    if (skipNumots_ || !resolved_.insert(numot).second) return;
    // Find puts the store on the entry and NextType then reads from there, so the test for failure
    // has to come first; after a failed Find, NextType is not called.
    if (definitions_.Find(numot) != 0 || definitions_.NextType().empty()) Problem(where + " : numot « " + numot + " » sans définition");
  }

  // Every block of every indexed file, whether or not a later check reads it:
  // the games read a block only when they need it, and must find it sound.
  void CheckIndexedFiles() {
    for (const char* name : {"DEF/DEF_AFFI.DAT", "DEF/DEF_AFFI.IDX", "DEF/DEF_SENS.IND", "VUVERURE/VUVERURE.IND", "Quizz/QUIZZ.DAT",
                             "Quizz/QUIZZ.IDX", "PENDU/PENDU.DAT", "PENDU/PENDU.IDX", "Crypto2/Crypto2.DAT",
                             "Crypto2/Crypto2.IDX"}) {
      // A failure does not end the loop, so each damaged file gets its own problem. The error text
      // is taken at once, before the next check can replace it.
      if (Idx().IdxCheckFile(PathOf(name).c_str()) != 1) Problem(Idx().IdxLastError());
    }
  }

  void CheckAnagrams() {
    IdxIndexHandle index{};
    const std::string path = folder_ + "/VUVERURE/VUVERURE.IND";
    if (Idx().IdxOpenIndex(path.c_str(), &index, kAnagramEntryLength, 0) != 1) {
      Problem(Idx().IdxLastError());
      return;
    }
    IdxKeyEntry entry{};
    // All zeros compare no higher than any first entry, since memcmp works on unsigned bytes; the
    // first key therefore needs no special case. The comparison spans the whole entry, so entries
    // with equal keys must also be in order by the bytes that follow, and identical neighbours
    // pass.
    unsigned char previous[kAnagramEntryLength] = {};
    int result;
    // The call gives 1 for each key and -2 at the normal end. Any other value also ends the loop,
    // and is reported as an error below.
    while ((result = Idx().IdxNextKey(&index, &entry)) == 1) {
      const unsigned char* bytes = entry.bytes + kIdxKeyOffset;
      ++report_.anagramEntries;
      if (std::memcmp(previous, bytes, kAnagramEntryLength) > 0) Problem("index des anagrammes non trié");
      std::memcpy(previous, bytes, kAnagramEntryLength);
      // The extra byte stays zero, so a word that fills the whole field is still terminated when
      // it becomes a string. The field has to be descrambled before the conversion, which works on
      // OEM text.
      char field[kWordFieldLength + 1] = {};
      std::memcpy(field, bytes + kWordFieldOffset, kWordFieldLength);
      Descramble(field, kWordFieldLength);
      ConvertOemText(field, kWordFieldLength);
      std::string word = field;
      const std::string shown = Cp1252ToUtf8(word);
      // The key is worked out again from the decoded word and must equal the first 14 bytes of the
      // entry; a word filed under the wrong letters would not be found from its own.
      if (std::memcmp(MakeAnagramKey(word).data(), bytes, 14) != 0) Problem("clé ne correspondant pas au mot « " + shown + " »");
      CheckNumot(std::string(reinterpret_cast<const char*>(bytes + kNumotOffset), kNumotLength), "anagramme « " + shown + " »");
    }
    if (result != -2) Problem(Idx().IdxLastError());
    Idx().IdxCloseIndex(&index);
  }

  // Walks the records in file order. The first five bytes of a record are its numot and the sixth
  // its type; neighbouring records with the same numot form one entry, which must begin with type
  // D and end with a type that closes a paragraph.
  void CheckDefinitions() {
    IdxDataHandle data{};
    IdxIndexHandle index{};
    const std::string dataPath = folder_ + "/DEF/DEF_AFFI.DAT", indexPath = folder_ + "/DEF/DEF_AFFI.IDX";
    if (Idx().IdxOpenData(dataPath.c_str(), &data, kDefinitionRecordLength) != 1 ||
        Idx().IdxOpenIndex(indexPath.c_str(), &index, kDefinitionKeyLength, 1) != 1) {
      Problem(Idx().IdxLastError());
      Idx().IdxCloseData(&data);
      return;
    }
    const std::int32_t count = Idx().IdxRecordCount(&data);
    unsigned char record[kDefinitionRecordLength];
    std::string entry;
    char lastType = 'E';
    // Runs each time the numot changes and once more after the loop, because the last entry has no
    // successor to close it. The empty entry before the first record is passed over.
    auto endEntry = [&] {
      if (!entry.empty() && std::string("EGFCSRD").find(lastType) == std::string::npos) {
        Problem("définition « " + entry + " » : paragraphe non fermé");
      }
    };
    for (std::int32_t n = 1; n <= count; ++n) {
      if (Idx().IdxReadRecord(&data, n, record) != 1) {
        Problem(Idx().IdxLastError());
        break;
      }
      ++report_.definitionRecords;
      const std::string number(reinterpret_cast<char*>(record), 5);
      if (number != entry) {
        endEntry();
        // The two differ here, so this catches a numot lower than the one before. An entry split
        // in two is caught as well: with numots A, B, A the second A comes after a higher B.
        if (!entry.empty() && number <= entry) Problem("définitions non classées : « " + number + " »");
        entry = number;
        ++report_.definitionEntries;
        if (record[5] != 'D') Problem("définition « " + number + " » : premier enregistrement de type " + char(record[5]));
        IdxKeyEntry key{};
        std::memcpy(key.bytes + kIdxKeyOffset, record, 5);
        std::int32_t first = 0;
        // Records are numbered from 1, so the 0 left by a failed search never equals n, and a
        // missing key and a misplaced one share one message. If an entry takes records 1 to 3 and
        // the next starts at 4, the index must answer 1 and 4.
        if (Idx().IdxFindKey(&index, &key) == 1) first = KeyRecordNumber(key);
        if (first != n) Problem("définition « " + number + " » absente de l'index ou mal placée");
      }
      lastType = static_cast<char>(record[5]);
    }
    endEntry();
    // The loop proves that each entry has a key, not that each key has an entry. Equal counts rule
    // out keys left over for definitions that do not exist.
    if (Idx().IdxKeyCount(&index) != static_cast<std::int32_t>(report_.definitionEntries)) {
      Problem("index des définitions : nombre de clés différent du nombre de définitions");
    }
    Idx().IdxCloseData(&data);
    Idx().IdxCloseIndex(&index);
  }

  // Every block of the 75 rhyme files against the checksum file, as the
  // searches check each block they read.
  void CheckRhymeChecksums() {
    RhymeChecksums sums;
    if (Status s = ReadRhymeChecksums(PathOf(kRhymeChecksumName), sums); !s.ok()) {
      Problem(s.message());
      return;
    }
    for (const char kind : {'M', 'I', 'L'}) {
      for (int nn = 0; nn < kRhymeFiles; ++nn) {
        const std::string path = PathOf(RhymeFileName(kind, nn));
        std::string bytes;
        Status s = ReadWholeFile(path, kMaxRhymeFileBytes, bytes);
        // The checksum is compared only when the file was read, and s carries whichever step
        // failed, so a file adds at most one problem.
        if (s.ok()) s = CheckWholeRhymeFile(sums, RhymeFileSlot(kind, nn), path, bytes);
        if (!s.ok()) Problem(s.message());
      }
    }
  }

  void CheckRhymes() {
    // Each word file is read and decoded once; the 25 indexes then refer to it.
    RhymeWordFiles records;
    ReadRhymeWords(folder_, records, [&](const std::string& problem) { Problem(problem); });
    for (int nn = 0; nn < kRhymeFiles; ++nn) CheckRhymeIndex(nn, records);
    CheckRhymeChecksums();
  }

  void CheckSets() {
    const std::pair<SetKind, size_t*> sets[] = {
        {SetKind::Quiz, &report_.quiz}, {SetKind::Pendu, &report_.puzzles}, {SetKind::Crypto, &report_.quotes}};
    for (const auto& [kind, count] : sets) {
      std::vector<std::vector<SetRecord>> entries;
      std::vector<std::string> problems;
      if (Status s = ReadSet(folder_, kind, entries, problems); !s.ok()) {
        Problem(s.message());
        continue;
      }
      *count = entries.size();
      // Kept for CheckContent. A set that could not be read leaves its member empty, and the
      // content checks then simply have nothing to go through; the quotes have their form checked
      // only.
      if (kind == SetKind::Quiz) quiz_ = entries;
      if (kind == SetKind::Pendu) puzzles_ = entries;
      if (entries.empty()) Problem("jeu de données vide");
      for (const std::string& p : problems) Problem(p);
    }
  }

  void CheckGrids() {
    for (int i = 0; i < kMaxGrids; ++i) {
      std::string text;
      if (Status s = ReadGridRecord(folder_, i, text); !s.ok()) {
        Problem(s.message());
        return;
      }
      if (text.empty() && i > 0) return;  // the grids end here; the game needs one at least
      // An empty first record adds nothing to the count but still goes on to the parser, whose
      // failure is then reported like that of any other grid.
      report_.grids += !text.empty();
      GridRecord grid;
      if (Status parsed = ParseStoredGridRecord(i, text, grid); !parsed.ok()) {
        Problem(parsed.message());
        continue;
      }
      CheckGrid(i, grid);
      // One item per listing, so a word found in three grids appears three times; CheckContent
      // counts repeats from this. Grids that do not parse contribute no words.
      for (const HiddenWordLine& w : grid.words) gridWords_.emplace_back(w.word, w.numot);
    }
  }

  // What the player reads, checked against the blocklist and the dictionary.
  void CheckContent() {
    if (Status opened = dictionary_.Open(dataFolder_); !opened.ok()) {
      Problem(opened.message());
      return;
    }
    const Blocklist blocked(BlockedContent());
    std::map<std::string, size_t> gridsOfWord;  // a word is at most once in a grid
    for (const auto& [word, numot] : gridWords_) {
      // The comparison is strict, so on a tie the word that reached the figure first keeps it. For
      // the sequence A, B, A, B starting from 0, A is noted at 1 and again at 2, and B never
      // replaces it.
      if (++gridsOfWord[word] > report_.mostRepeatedGridWordGrids) {
        report_.mostRepeatedGridWordGrids = gridsOfWord[word];
        report_.mostRepeatedGridWord = word;
      }
    }
    for (const auto& [word, numot] : gridWords_) {
      // Grid words are stored in capitals; the blocklist and the dictionary are asked for the
      // small-letter form, as a player would type it.
      std::string typed = word;
      LowerCaseLatin1(typed.data());
      if (blocked.Blocks(Cp1252ToUtf8(typed))) Blocked("grille", typed);
      if (!FoundUnder(typed, numot)) {
        ++report_.gridWordsAstray;
        Fault("mot de grille « " + word + " » : « " + Cp1252ToUtf8(typed) + " » ne mène pas au numot « " + numot + " »");
      }
    }
    for (const auto& entry : puzzles_) {
      if (entry.empty()) continue;
      const std::string& word = entry[0].text;
      if (blocked.Blocks(Cp1252ToUtf8(word))) Blocked("VixoMots", word);
      if (dictionary_.WordMeanings(word).empty()) {
        ++report_.puzzlesUnknown;
        Fault("mot de VixoMots « " + Cp1252ToUtf8(word) + " » absent du dictionnaire");
      }
      // Lower-cased and then folded, so that only the plain letters a to z select a slot: a word
      // beginning with c adds to slot 2. Anything else is left out of the tally, which keeps the
      // index within the 26 letters.
      std::string folded = word;
      LowerCaseLatin1(folded.data());
      FoldText(folded.data(), static_cast<int>(folded.size()));
      if (!folded.empty() && folded[0] >= 'a' && folded[0] <= 'z') ++report_.puzzleInitials[size_t(folded[0] - 'a')];
    }
    for (const auto& entry : quiz_) CheckQuestion(entry, blocked);
    dictionary_.Close();
    // Relies on entries being numbered from 1 without gaps. Only CheckDefinitions raises
    // definitionEntries, and it runs only once the definitions are open, so this loop does not
    // query a store that failed to open.
    for (size_t n = 1; n <= report_.definitionEntries; ++n) {
      const auto paragraphs = definitions_.Paragraphs(NumotOf(static_cast<int>(n)));
      // Counts entries that consist of one paragraph without the comma that separates a headword
      // from its category.
      report_.headwordOnly += paragraphs.size() == 1 && paragraphs[0].text.find(", ") == std::string::npos;
    }
  }

  size_t count() const { return count_; }
  // The definitions cannot be read: numots are not looked up.
  Status OpenDefinitions() { return definitions_.Open(dataFolder_); }
  // To be called before the other checks when the definitions did not open; otherwise each
  // distinct numot would add a problem of its own to the one already reported.
  void SkipNumots() { skipNumots_ = true; }

  // A fault of content (not of form): listed apart, it does not make the folder unreadable.
  void Fault(const std::string& text) {
    // Unlike Problem, nothing is counted here: faults beyond the limit leave no trace in the list.
    // The full figures are in the report's own counters, which callers raise before coming here.
    if (report_.contentFaults.size() < kMaxProblemsListed) report_.contentFaults.push_back(text);
  }

 private:
  std::string PathOf(const std::string& relative) { return PathInFolder(folder_, relative); }

  // Index nn lists the words longer than nn letters, sorted by what follows their first nn
  // letters: in index 2, maison is placed as ison. An entry gives the word's length, which selects
  // the word file, and a byte offset in that file.
  void CheckRhymeIndex(int nn, const RhymeWordFiles& records) {
    std::vector<RhymeIndexEntry> entries;
    LetterTable table{};
    Status s = ReadWholeIndex(PathOf(RhymeFileName('I', nn)), entries);
    if (s.ok()) s = ReadLetterTable(PathOf(RhymeFileName('L', nn)), table);
    if (!s.ok()) {
      Problem(s.message());
      return;
    }
    std::vector<std::string> keys;
    for (const RhymeIndexEntry& e : entries) {
      const size_t at = e.offset / kRhymeRecordLength;
      if (e.length < nn + 1 || e.length > kRhymeFiles || e.offset % kRhymeRecordLength != 0 ||
          at >= records[size_t(e.length - 1)].size()) {
        Problem("rimes " + std::to_string(nn) + " : entrée illisible");
        // The empty key holds the place of the unreadable entry. The letter table refers to
        // positions in the index, so dropping it would shift every later key and make sound ranges
        // look wrong. It also lets the next key pass the order test.
        keys.emplace_back();
        continue;
      }
      const RhymeRecord& record = records[size_t(e.length - 1)][at];
      // Index 0 accepts words of every length, so counting words and checking numots there is
      // enough; the other indexes refer to the same records again.
      if (nn == 0) ++report_.rhymeWords;
      if (record.folded != FoldedForm(record.shown) || static_cast<int>(record.shown.size()) != e.length) {
        Problem("rimes : forme pliée de « " + Cp1252ToUtf8(record.shown) + " » incorrecte");
      }
      if (nn == 0) CheckNumot(record.numot, "rime « " + Cp1252ToUtf8(record.shown) + " »");
      // A damaged record may decode to a folded word shorter than its length.
      keys.push_back(record.folded.size() > size_t(nn) ? record.folded.substr(size_t(nn)) : std::string());
      if (keys.size() > 1 && keys[keys.size() - 2] > keys.back()) {
        Problem("index de rimes " + std::to_string(nn) + " non trié");
      }
    }
    CheckLetterTable(nn, keys, table);
  }

  // Each range of the table must hold exactly the keys that begin with its
  // letter (or its two letters): found in one pass over the sorted keys.
  void CheckLetterTable(int nn, const std::vector<std::string>& keys, const LetterTable& table) {
    // Positions of the keys with one prefix: the first, one past the last, and how many. They are
    // contiguous exactly when end minus first equals count; positions 4, 5 and 7 give 8 - 4 = 4
    // against a count of 3, which is a fault.
    struct Seen {
      size_t first = 0, end = 0, count = 0;
    };
    std::array<Seen, 26 * 27> seen{};  // [letter][0] one letter, [letter][1 + second] two letters
    auto note = [&](Seen& s, size_t i) {
      if (s.count++ == 0) s.first = i;
      s.end = i + 1;
    };
    for (size_t i = 0; i < keys.size(); ++i) {
      const std::string& k = keys[i];
      if (k.empty() || k[0] < 'a' || k[0] > 'z') continue;
      // Each key is noted under its first letter and, if it has a second plain letter, under the
      // pair too. A key starting with ca goes to slots 54 (2 * 27) and 55 (54 + 1 + 0); the
      // one-letter key c goes to 54 only.
      note(seen[size_t(k[0] - 'a') * 27], i);
      if (k.size() > 1 && k[1] >= 'a' && k[1] <= 'z') note(seen[size_t(k[0] - 'a') * 27 + 1 + size_t(k[1] - 'a')], i);
    }
    for (int letter = 0; letter < 26; ++letter) {
      // Starting at -1 makes second + 1 select slot 0, the one for the letter alone, and the same
      // -1 asks LetterRange for the one-letter range.
      for (int second = -1; second < 26; ++second) {
        const Seen& s = seen[size_t(letter) * 27 + size_t(second + 1)];
        const auto range = LetterRange(table, letter, second);
        // A prefix that no key has must have an empty range, wherever that range lies; otherwise
        // both ends must match exactly.
        const bool ok = s.count == 0 ? range.first == range.second
                                     : (s.end - s.first == s.count && range.first == s.first && range.second == s.end);
        if (!ok) {
          std::string prefix(1, char('a' + letter));
          if (second >= 0) prefix += char('a' + second);
          Problem("table de lettres " + std::to_string(nn) + " : plage de « " + prefix + " » incorrecte");
        }
      }
    }
  }

  // What the format leaves free, on a record that ParseGridRecord accepted:
  // each word listed once, written in the grid's capitals from its first cell
  // in its direction, with a Numot that has a definition; each cell's cover
  // count the number of words that cross it; a capital exactly where a word
  // passes and a small letter elsewhere.
  void CheckGrid(int index, const GridRecord& grid) {
    const std::string where = "grille " + std::to_string(index) + " : ";
    std::vector<std::vector<int>> cover(size_t(grid.rows), std::vector<int>(size_t(grid.cols), 0));
    std::set<std::string> seen;
    for (const HiddenWordLine& w : grid.words) {
      const auto [dr, dc] = DirectionStep(w.direction);
      if (!seen.insert(w.word).second) Problem(where + "mot en double " + w.word);
      CheckNumot(w.numot, where + w.word);
      for (size_t k = 0; k < w.word.size(); ++k) {  // every cell lies in the grid
        const int r = w.row + int(k) * dr, c = w.col + int(k) * dc;
        if (grid.cells[size_t(r)][size_t(c)] != w.word[k]) {
          Problem(where + "mot mal placé " + w.word);
          // The remaining letters of a misplaced word are not counted as cover, so its cells can
          // be reported again as inconsistent by the pass below.
          break;
        }
        ++cover[size_t(r)][size_t(c)];
      }
    }
    for (int r = 0; r < grid.rows; ++r) {
      for (int c = 0; c < grid.cols; ++c) {
        const char cell = grid.cells[size_t(r)][size_t(c)];
        const bool covered = cover[size_t(r)][size_t(c)] > 0;
        // Both tests are needed: the stored count must equal the one just rebuilt (2 where two
        // words cross), and the letter's case must agree with whether any word passes there.
        if (cover[size_t(r)][size_t(c)] != grid.cover[size_t(r)][size_t(c)] ||
            (covered ? !(cell >= 'A' && cell <= 'Z') : !(cell >= 'a' && cell <= 'z'))) {
          Problem(where + "case " + std::to_string(r) + "," + std::to_string(c) + " incohérente");
        }
      }
    }
  }

  void Blocked(const std::string& where, const std::string& word) {
    ++report_.blockedWords;
    Fault(where + " : mot exclu « " + Cp1252ToUtf8(word) + " »");
  }

  // Whether typed, looked up as a player's typing is, leads to numot: among
  // the meanings of the form written exactly so when there is one (naitre,
  // not naître), else among those of the forms that differ by their accents.
  bool FoundUnder(const std::string& typed, const std::string& numot) {
    const std::vector<WordMeaning> meanings = dictionary_.WordMeanings(typed);
    if (meanings.empty()) return false;
    // Judged from the first meaning alone, so this depends on the dictionary putting the exactly
    // written form ahead of those that differ by accents. FactsOf makes the same assumption.
    const bool exact = EqualsNoCase1252(meanings.front().word, typed);
    for (const WordMeaning& m : meanings) {
      if ((!exact || EqualsNoCase1252(m.word, typed)) && m.numot == numot) return true;
    }
    return false;
  }

  // The texts of every meaning of word, folded: its synonyms and its English.
  struct WordFacts {
    std::set<std::string> synonyms, english, headings;
  };
  WordFacts FactsOf(const std::string& word) {
    WordFacts facts;
    const std::vector<WordMeaning> meanings = dictionary_.WordMeanings(word);
    const bool exact = !meanings.empty() && EqualsNoCase1252(meanings.front().word, word);
    for (const WordMeaning& m : meanings) {
      if (exact && !EqualsNoCase1252(m.word, word)) continue;  // côte asked: not cote
      for (const DefinitionParagraph& p : definitions_.Paragraphs(m.numot)) {
        std::string text = p.text;
        LowerCaseLatin1(text.data());
        // Headings are lower-cased but keep their accents, unlike the synonyms and English words;
        // the gender test in CheckQuestion searches them for an accented word.
        if (p.colour == DefinitionColour::Blue) facts.headings.insert(text);
        for (const auto& [prefix, into] : {std::pair{"synonymes : ", &facts.synonyms}, {"anglais : ", &facts.english}}) {
          if (text.rfind(prefix, 0) != 0) continue;
          std::istringstream items(text.substr(std::strlen(prefix)));
          for (std::string item; std::getline(items, item, ',');) {
            // Removes the space after each comma: "anglais : house, home" yields house and home.
            // For an item that is empty or all spaces the search returns npos, which erases
            // everything and leaves an empty string.
            item.erase(0, item.find_first_not_of(' '));
            FoldText(item.data(), static_cast<int>(item.size()));
            into->insert(item);
          }
        }
      }
    }
    return facts;
  }

  static std::string Quoted(const std::string& question) {
    // Takes the first and the last quotation mark, so quotes inside the word stay part of it. With
    // none, or only one, the result is empty and CheckQuestion stops there.
    const size_t open = question.find('"'), close = question.rfind('"');
    return open == std::string::npos || close <= open ? "" : question.substr(open + 1, close - open - 1);
  }

  // A generated question: no wrong answer is right too, the gender asked is
  // the dictionary's; no answer is on the blocklist.
  void CheckQuestion(const std::vector<SetRecord>& entry, const Blocklist& blocked) {
    std::string question;
    std::vector<std::string> answers;
    int right = 0;
    for (const SetRecord& r : entry) {
      if (answers.empty() && r.text.size() < 2) continue;
      // An answer starts with its number and a slash, and is accepted only in sequence: "2/" opens
      // the second answer when exactly one has been read. Otherwise the record continues the
      // question or the answer in progress, joined by a space.
      if (r.text.size() >= 3 && r.text[1] == '/' && r.text[0] >= '1' && r.text[0] <= '3' &&
          size_t(r.text[0] - '0') == answers.size() + 1) {
        answers.push_back(r.text.substr(3));
      } else if (answers.empty()) {
        question += (question.empty() ? "" : " ") + r.text;
        // Each line of the question overwrites this, so the last one read decides which answer is
        // right.
        right = r.extra - '0';
      } else {
        answers.back() += " " + r.text;
      }
    }
    if (answers.size() != 3 || right < 1 || right > 3) return;
    for (const std::string& a : answers) {
      if (blocked.Blocks(Cp1252ToUtf8(a))) Blocked("quiz", a);
    }
    // Must normalise exactly as FactsOf does, lower case first and then folding, or the lookups in
    // its sets would miss words that are equal.
    auto folded = [](std::string text) {
      LowerCaseLatin1(text.data());
      FoldText(text.data(), static_cast<int>(text.size()));
      return text;
    };
    const std::string word = Quoted(question);
    if (word.empty()) return;
    bool second = false;
    if (question.rfind("Quel mot est un synonyme de", 0) == 0) {
      const WordFacts facts = FactsOf(word);
      for (int k = 1; k <= 3; ++k) {
        if (k == right) continue;
        const std::string& w = answers[size_t(k - 1)];
        // Asked both ways, since one entry may list the other as a synonym without being listed in
        // return.
        second |= facts.synonyms.count(folded(w)) > 0 || FactsOf(w).synonyms.count(folded(word)) > 0;
      }
    } else if (question.rfind("Que veut dire", 0) == 0) {
      const WordFacts facts = FactsOf(word);
      for (int k = 1; k <= 3; ++k) second |= k != right && facts.english.count(folded(answers[size_t(k - 1)])) > 0;
    } else if (question.rfind("Comment dit-on", 0) == 0) {
      // Here the quoted word is the English one, so the facts come from each wrong answer instead
      // of from the question.
      for (int k = 1; k <= 3; ++k) second |= k != right && FactsOf(answers[size_t(k - 1)]).english.count(folded(word)) > 0;
    } else if (question.rfind("Quel est le genre du nom", 0) == 0) {
      bool masculine = false, feminine = false;
      for (const std::string& h : FactsOf(word).headings) {
        masculine |= h.find("nom masculin") != std::string::npos;
        // A heading with "nom masculin et féminin" sets both flags, the first by "nom masculin"
        // and this one by "et f", so the expected answer is "Les deux". The accented literal is
        // converted because headings are in code page 1252.
        feminine |= h.find(Utf8ToCp1252("nom féminin")) != std::string::npos || h.find("et f") != std::string::npos;
      }
      const std::string expected = masculine && feminine ? "Les deux" : masculine ? "Masculin" : Utf8ToCp1252("Féminin");
      second = answers[size_t(right - 1)] != expected;
    }
    if (second) {
      ++report_.quizSecondAnswers;
      Fault("question « " + Cp1252ToUtf8(question) + " » : une autre réponse est juste aussi");
    }
  }

  std::vector<std::pair<std::string, std::string>> gridWords_;  // word, Numot
  std::vector<std::vector<SetRecord>> quiz_, puzzles_;
  std::string folder_;
  // Declared before the store and the dictionary that are opened on it, so it is destroyed after
  // them.
  DataFolder dataFolder_;
  DefinitionStore definitions_;
  AnagramIndex dictionary_;
  VerifyReport& report_;
  std::set<std::string> resolved_;
  size_t count_ = 0;
  bool skipNumots_ = false;
};

}  // namespace

// Returns an error only when the folder itself cannot be examined. Whatever is wrong inside it is
// told through the report, so a caller must look at the problems even when the status is good.
Status VerifyFolder(const std::string& folder, VerifyReport& report) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    // When the path exists but is not a folder, ec is clear, and the error has to be supplied
    // here.
    return FileError("ouvrir le dossier", folder, ec ? ec : std::make_error_code(std::errc::not_a_directory));
  }
  Checker checker(folder, report);
  checker.CheckIndexedFiles();
  // Damaged definitions are reported and the other files still checked.
  if (Status opened = checker.OpenDefinitions(); opened.ok()) {
    checker.CheckDefinitions();
  } else {
    checker.Problem(opened.message());
    checker.SkipNumots();
  }
  checker.CheckAnagrams();
  checker.CheckRhymes();
  checker.CheckSets();
  checker.CheckGrids();
  checker.CheckContent();
  // With 73 problems, 50 are listed and this line adds "… et 23 autres" as the fifty-first.
  if (checker.count() > report.problems.size()) {
    report.problems.push_back("… et " + std::to_string(checker.count() - report.problems.size()) + " autres");
  }
  return Status::Ok();
}

namespace {

constexpr size_t kMeasureExamples = 10;

void Example(std::vector<std::string>& examples, const std::string& text) {
  if (examples.size() < kMeasureExamples) examples.push_back(text);
}

// The lemma of an entry (its heading "lemma, category") and the first
// English word of its English line ("" when none), UTF-8.
std::pair<std::string, std::string> LemmaAndFirstEnglish(const std::vector<DefinitionParagraph>& paragraphs) {
  // With a capital, as the text is not lower-cased here, unlike in FactsOf.
  static const std::string kEnglish = "Anglais : ";
  std::string lemma, english;
  for (const DefinitionParagraph& p : paragraphs) {
    // Without a comma, find gives npos and the whole heading becomes the lemma.
    if (lemma.empty() && p.colour == DefinitionColour::Blue) lemma = Cp1252ToUtf8(p.text.substr(0, p.text.find(", ")));
    if (english.empty() && p.text.rfind(kEnglish, 0) == 0) {
      const std::vector<std::string> phrases = EnglishChecker::Phrases(Cp1252ToUtf8(p.text.substr(kEnglish.size())));
      if (!phrases.empty()) english = phrases.front();
    }
  }
  return {lemma, english};
}

// Definitions whose first English word is not confirmed both ways.
void MeasureTranslations(DefinitionStore& definitions, const Translations& englishFrench, ContentMeasures& measures) {
  const EnglishChecker checker({}, englishFrench);
  for (int n = 1;; ++n) {
    const std::vector<DefinitionParagraph> paragraphs = definitions.Paragraphs(NumotOf(n));
    // The first number without paragraphs is taken as the end, so entries must be numbered without
    // gaps for all of them to be measured.
    if (paragraphs.empty()) break;
    const auto [lemma, english] = LemmaAndFirstEnglish(paragraphs);
    if (english.empty()) continue;
    ++measures.translated;
    if (checker.Confirmed(lemma, english)) continue;
    ++measures.firstUnconfirmed;
    Example(measures.unconfirmedExamples, lemma + " → " + english);
  }
}

// Grid words hidden in more than one grid in twenty, and those the running
// text shows too rarely for a game.
Status MeasureGridWords(const std::string& folder, DefinitionStore& definitions, const SourcePaths& sources,
                        const Translations& englishFrench, ContentMeasures& measures) {
  std::map<std::string, std::pair<std::string, size_t>> grids;  // word -> its Numot, the grids it is in
  size_t gridCount = 0;
  for (int i = 0; i < kMaxGrids; ++i) {
    std::string text;
    if (Status s = ReadGridRecord(folder, i, text); !s.ok()) return s;
    if (text.empty()) break;
    GridRecord grid;
    if (!ParseStoredGridRecord(i, text, grid).ok()) continue;
    ++gridCount;
    for (const HiddenWordLine& w : grid.words) {
      auto& [numot, count] = grids[w.word];
      numot = w.numot;
      ++count;
    }
  }
  measures.gridWords = grids.size();
  // One grid in twenty, rounded down but at least 1: 100 grids allow 5, while 19 give 0 and so 1.
  // A word is reported only when it goes beyond this.
  measures.gridWordLimit = std::max<size_t>(1, gridCount / 20);
  std::map<std::string, std::string> wordOfNumot;
  for (const auto& [word, use] : grids) {
    // Words that share a numot collapse into one item, the last in alphabetical order, so the
    // rarity figure below counts meanings and not spellings.
    wordOfNumot[use.first] = word;
    if (use.second <= measures.gridWordLimit) continue;
    ++measures.repeatedFillers;
    Example(measures.fillerExamples, word + " (" + std::to_string(use.second) + ")");
  }
  // The forms of each grid word: the words of the dictionary that read as
  // its meaning, among those that begin as it does (each counted whole,
  // even when it reads other ways too).
  constexpr size_t kStem = 4;
  std::set<std::string> stems;
  for (const auto& [word, use] : grids) {
    std::string stem = word.substr(0, kStem);
    LowerCaseLatin1(stem.data());
    stems.insert(stem);
  }
  DataFolder dataFolder(folder);
  AnagramIndex dictionary;
  if (Status s = dictionary.Open(dataFolder); !s.ok()) return s;
  RhymeWordFiles records;
  // Read problems are dropped here, since VerifyFolder is what reports them; an unreadable word
  // file merely contributes no forms.
  ReadRhymeWords(folder, records, [](const std::string&) {});
  std::vector<SourceWord> forms;
  std::vector<std::vector<std::string>> formNumots;
  for (const auto& file : records) {
    for (const RhymeRecord& r : file) {
      if (!stems.count(r.folded.substr(0, kStem))) continue;
      std::vector<std::string> numots;
      for (const WordMeaning& m : dictionary.WordMeanings(r.shown)) {
        if (EqualsNoCase1252(m.word, r.shown) && wordOfNumot.count(m.numot)) numots.push_back(m.numot);
      }
      if (numots.empty()) continue;
      std::string small = r.shown;
      LowerCaseLatin1(small.data());
      forms.push_back({Cp1252ToUtf8(small), small});
      // Kept in step with forms: item i of both, and of the counts made from forms, concerns the
      // same word.
      formNumots.push_back(std::move(numots));
    }
  }
  dictionary.Close();
  std::vector<std::uint32_t> counts;
  CorpusStats stats;
  CountCorpus(CorpusPaths(sources.corpus), CorpusTexts(englishFrench), forms, counts, stats);
  if (stats.files == 0) return Status::Ok();  // no running text: no measure of commonness
  measures.corpusTokens = stats.tokens;
  std::map<std::string, double> occurrences;
  for (size_t i = 0; i < forms.size(); ++i) {
    for (const std::string& numot : formNumots[i]) occurrences[numot] += counts[i];
  }
  std::set<std::string> taught;
  for (const auto& [word, hint] : ReadVocabulary(sources.kvtml)) taught.insert(word);
  for (const auto& [numot, word] : wordOfNumot) {
    const std::string lemma = LemmaAndFirstEnglish(definitions.Paragraphs(numot)).first;
    // Indexing gives 0 for a numot that none of the forms led to, so such a word counts as rare
    // unless the vocabulary teaches its lemma.
    if (taught.count(lemma) || occurrences[numot] >= GameWordFilter::kMinOccurrences) continue;
    ++measures.rareGridWords;
    Example(measures.rareExamples, word);
  }
  return Status::Ok();
}

}  // namespace

Status MeasureContent(const std::string& folder, const SourcePaths& sources, ContentMeasures& measures) {
  DataFolder definitionsFolder(folder);
  DefinitionStore definitions;
  if (Status s = definitions.Open(definitionsFolder); !s.ok()) return s;
  Translations englishFrench;
  measures.reverseRead = ReadTranslations(sources.reverseIndex, sources.reverseDict, englishFrench).ok();
  if (measures.reverseRead) {
    MeasureTranslations(definitions, englishFrench, measures);
  } else {
    // A failed read may leave some pairs behind; clearing them keeps a partial dictionary from
    // adding its texts to the corpus counted in MeasureGridWords.
    englishFrench.clear();
  }
  return MeasureGridWords(folder, definitions, sources, englishFrench, measures);
}

}  // namespace wl
