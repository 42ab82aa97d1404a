#include "vixomots/vixomots.h"

#include <cstring>

#include "dict/datasets.h"
#include "dict/indexbinding.h"
#include "dict/textnorm.h"

namespace wl {
namespace {


VixoMotsEntry& Entry() {
  static VixoMotsEntry entry;
  return entry;
}

VixoMotsGame& Game() {
  static VixoMotsGame game;
  return game;
}

// The word lines line(0) to line(count - 1) without leading and trailing
// blanks, the empty ones left out, joined by one space.
template <typename LineOf>
std::string JoinedWord(int count, LineOf line) {
  std::string word;
  for (int i = 0; i < count; ++i) {
    const auto held = line(i);  // VixoMotsLine gives a string: keep it while viewed
    const std::string_view text = TrimBlanks(held);
    if (text.empty()) continue;
    if (!word.empty()) word += ' ';
    word += text;
  }
  return word;
}

void ClearEntry(VixoMotsEntry& e) {
  e = VixoMotsEntry{};
  for (int i = 0; i < 26; ++i) e.played[i] = static_cast<char>('A' + i);
  e.reveal = kVixoMotsPlaying;
}

// Stores the text of record as word line e.wordLineCount in its three forms.
void StoreWordLine(VixoMotsEntry& e, const unsigned char* record) {
  const int line = e.wordLineCount++;
  DecodeSetText(record + LinesRecord::kText, e.read[line]);
  const size_t length = std::strlen(e.read[line]);
  std::memcpy(e.folded[line], e.read[line], length);
  LowerCaseLatin1(e.folded[line]);  // accented capitals fold too
  FoldText(e.folded[line], static_cast<int>(length));
  for (size_t p = 0; p < length; ++p) {
    char& f = e.folded[line][p];
    if (f >= 'a' && f <= 'z') f = static_cast<char>(f - 'a' + 'A');
    const bool letter = f >= 'A' && f <= 'Z';
    e.masked[line][p] = letter ? '*' : f;
    e.hiddenLetters += letter;
  }
}

// Reads record number into record; false when it cannot be read or belongs
// to another entry than first (the entry is then over).
bool ReadEntryRecord(NumberedDataSet& set, std::int32_t number, const unsigned char* first,
                     unsigned char (&record)[LinesRecord::kLength]) {
  if (Idx().IdxReadRecord(&set.data, number, record) != 1) return false;
  return first == nullptr || std::memcmp(record, first, kSetEntryNumberLength) == 0;
}

int LetterIndex(std::string_view letter) {
  if (letter.size() != 1) return -1;
  char c[2] = {letter[0], '\0'};
  LowerCaseLatin1(c);
  FoldText(c, 1);
  return c[0] >= 'a' && c[0] <= 'z' ? c[0] - 'a' : -1;
}

}  // namespace

const VixoMotsEntry& CurrentVixoMotsEntry() { return Entry(); }

int LoadVixoMotsEntry(NumberedDataSet& set, std::int32_t recordNumber, int& explanationCount) {
  VixoMotsEntry& e = Entry();
  ClearEntry(e);
  explanationCount = 0;
  unsigned char first[LinesRecord::kLength], record[LinesRecord::kLength];
  if (!ReadEntryRecord(set, recordNumber, nullptr, first)) return 0;
  std::memcpy(record, first, sizeof record);
  bool inHand = true;
  while (inHand) {
    StoreWordLine(e, record);
    inHand = ReadEntryRecord(set, ++recordNumber, first, record);
    if (!inHand || record[LinesRecord::kType] != 'Q' || e.wordLineCount == kVixoMotsMaxWordLines) break;
  }
  while (inHand && record[LinesRecord::kType] == 'C' && e.explanationCount < kVixoMotsMaxExplanations) {
    DecodeSetText(record + LinesRecord::kText, e.explanations[e.explanationCount++]);
    inHand = ReadEntryRecord(set, ++recordNumber, first, record);
  }
  explanationCount = e.explanationCount;
  return e.wordLineCount;
}

bool VixoMotsEntryPlayable() {
  const VixoMotsEntry& e = Entry();
  if (e.hiddenLetters == 0) return false;
  const std::string word = JoinedWord(e.wordLineCount, [&e](int i) { return std::string_view(e.masked[i]); });
  return word.size() <= static_cast<size_t>(kVixoMotsTiles);
}

int PickVixoMotsEntry(NumberedDataSet& set, RandomGenerator& random, int& explanationCount) {
  for (int draw = 0; draw < kVixoMotsMaxDraws && set.count > 0; ++draw) {
    IdxKeyEntry key{};
    if (PickRandomEntry(set, random, key) != 1) break;
    const std::int32_t recordNumber = KeyRecordNumber(key);
    const int lines = LoadVixoMotsEntry(set, recordNumber, explanationCount);
    if (lines > 0 && VixoMotsEntryPlayable()) return lines;
  }
  ClearEntry(Entry());
  Entry().reveal = kVixoMotsShown;
  explanationCount = 0;
  return 0;
}

std::string VixoMotsLine(int i) {
  const VixoMotsEntry& e = Entry();
  if (i < 0 || i >= e.wordLineCount) return {};
  return e.reveal == kVixoMotsPlaying ? e.masked[i] : e.read[i];
}

std::string VixoMotsExplanation(int i) {
  const VixoMotsEntry& e = Entry();
  if (i < 0 || i >= e.explanationCount) return {};
  return std::string(TrimBlanks(e.explanations[i]));
}

std::string VixoMotsWord() { return JoinedWord(Entry().wordLineCount, VixoMotsLine); }

int GuessVixoMotsLetter(std::string_view letter) {
  const int index = LetterIndex(letter);
  if (index < 0) return -3;
  VixoMotsEntry& e = Entry();
  if (e.played[index] == ' ') return -2;
  e.played[index] = ' ';
  const char upper = static_cast<char>('A' + index);
  int uncovered = 0;
  for (int i = 0; i < e.wordLineCount; ++i) {
    for (int p = 0; e.folded[i][p] != '\0'; ++p) {
      if (e.folded[i][p] != upper || e.masked[i][p] != '*') continue;
      e.masked[i][p] = upper;
      ++uncovered;
    }
  }
  e.hiddenLetters -= uncovered;
  if (uncovered == 0) return -1;
  if (e.hiddenLetters > 0) return 0;
  e.reveal = kVixoMotsJustFound;
  return 1;
}

void RevealVixoMots() { Entry().reveal = kVixoMotsShown; }

const VixoMotsGame& CurrentVixoMotsGame() { return Game(); }

int NewVixoMotsGame(NumberedDataSet& set, RandomGenerator& random) {
  Game() = VixoMotsGame{};
  int explanations = 0;
  return PickVixoMotsEntry(set, random, explanations);
}

VixoMotsPlay PlayVixoMotsLetter(std::string_view letter) {
  VixoMotsPlay play;
  if (Entry().reveal != kVixoMotsPlaying) return play;
  const int result = GuessVixoMotsLetter(letter);
  VixoMotsGame& g = Game();
  if (result == -1) {
    g.stake -= kVixoMotsPenalties[static_cast<size_t>(g.wrongLetters++)];
    play.outcome = VixoMotsOutcome::Wrong;
    if (g.stake <= 0 || g.wrongLetters == kVixoMotsMaxWrong) {
      g.stake = 0;
      play.outcome = VixoMotsOutcome::Lost;
      RevealVixoMots();
    }
  } else if (result == 0) {
    play.outcome = VixoMotsOutcome::Found;
  } else if (result == 1) {
    play.outcome = VixoMotsOutcome::Won;
    play.pointsWon = g.stake;
    RevealVixoMots();
  }
  return play;
}

VixoMotsBoard CurrentVixoMotsBoard() {
  VixoMotsBoard board;
  const std::string word = VixoMotsWord();
  for (int i = 0; i < Entry().explanationCount; ++i) board.explanation += " " + VixoMotsExplanation(i);
  if (Entry().reveal != kVixoMotsPlaying) {
    board.revealed = true;
    board.word = word;
    return board;
  }
  const int length = static_cast<int>(word.size());
  const int offset = length < kVixoMotsTiles ? (kVixoMotsTiles - length) / 2 : 0;
  for (int k = 0; k < length && offset + k < kVixoMotsTiles; ++k) {
    VixoMotsTile& tile = board.tiles[static_cast<size_t>(offset + k)];
    const char c = word[static_cast<size_t>(k)];
    tile.kind = c == '*' ? VixoMotsTileKind::Hidden
                : c >= 'A' && c <= 'Z' ? VixoMotsTileKind::Letter
                                       : VixoMotsTileKind::Character;
    tile.ch = c == '*' ? 0 : c;
  }
  return board;
}

}  // namespace wl
