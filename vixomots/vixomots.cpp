/*
 * Loads a word, hides its letters and settles each letter played. A word comes from the records of
 * the set or from a list item, and both go through FoldWordLine, which derives the folded text
 * used for comparing and the masked text used for showing. GuessLetter uncovers letters in the
 * masked text and counts down hiddenLetters; PlayLetter adds the stake and the end of the game on
 * top. The reveal state links the parts: it decides whether Line gives masked or read text,
 * whether PlayLetter accepts a letter and what Board fills in. A NewGame must come before the
 * first PlayLetter, since it resets the stake and the wrong letters.
 */
#include "vixomots/vixomots.h"

#include <algorithm>
#include <cstring>

#include "dict/datasets.h"
#include "dict/indexbinding.h"
#include "dict/textnorm.h"
#include "platform/messages.h"

namespace wl {
namespace {

// The word lines line(0) to line(count - 1) without leading and trailing
// blanks, the empty ones left out, joined by one space.
template <typename LineOf>
std::string JoinedWord(int count, LineOf line) {
  std::string word;
  for (int i = 0; i < count; ++i) {
    const auto held = line(i);  // Line gives a string: keep it while viewed
    const std::string_view text = TrimBlanks(held);
    if (text.empty()) continue;
    // The space goes in only between two lines that hold text, so "pomme", "" and "de terre" give
    // "pomme de terre" with single spaces.
    if (!word.empty()) word += ' ';
    word += text;
  }
  return word;
}

void ClearEntry(VixoMotsEntry& e) {
  // The fresh entry has its texts filled with zeros, which FoldWordLine relies on for its
  // terminators.
  e = VixoMotsEntry{};
  for (int i = 0; i < 26; ++i) e.played[i] = static_cast<char>('A' + i);
  e.reveal = kVixoMotsPlaying;
}

// Stores e.read[line], already filled, in its folded and masked forms.
void FoldWordLine(VixoMotsEntry& e, int line) {
  const size_t length = std::strlen(e.read[line]);
  // Only the characters are copied, here and into masked below; the terminating zeros are those
  // ClearEntry left, so a line must be filled once per cleared entry.
  std::memcpy(e.folded[line], e.read[line], length);
  LowerCaseLatin1(e.folded[line]);  // accented capitals fold too
  FoldText(e.folded[line], static_cast<int>(length));
  for (size_t p = 0; p < length; ++p) {
    char& f = e.folded[line][p];
    // Back to capitals, the form in which GuessLetter compares and the tiles show letters.
    if (f >= 'a' && f <= 'z') f = static_cast<char>(f - 'a' + 'A');
    const bool letter = f >= 'A' && f <= 'Z';
    // What is not a letter stays readable from the start: "porte-clé" is folded to "PORTE-CLE" and
    // masked as "*****-***", adding 8 hidden letters.
    e.masked[line][p] = letter ? '*' : f;
    e.hiddenLetters += letter;
  }
}

// Stores the text of record as word line e.wordLineCount in its three forms.
void StoreWordLine(VixoMotsEntry& e, const unsigned char* record) {
  // There is no bound check here: the caller must stop at kVixoMotsMaxWordLines.
  const int line = e.wordLineCount++;
  DecodeSetText(record + LinesRecord::kText, e.read[line]);
  FoldWordLine(e, line);
}

// Copies text into line, cut to the line's length.
void CopyText(const std::string& text, VixoMotsText& line) {
  const size_t length = std::min(text.size(), size_t(kSetTextLength));
  std::memcpy(line, text.data(), length);
  line[length] = '\0';
}

// Cuts hint at spaces into e's explanation lines; what does not fit is
// replaced by an ellipsis.
void StoreHint(VixoMotsEntry& e, std::string_view hint) {
  hint = TrimBlanks(hint);
  while (!hint.empty() && e.explanationCount < kVixoMotsMaxExplanations) {
    const bool last = e.explanationCount == kVixoMotsMaxExplanations - 1;
    // The last line keeps one character free for the ellipsis.
    const size_t room = size_t(kSetTextLength) - (last ? 1 : 0);
    size_t cut = hint.size();
    // A rest that fits a line exactly is taken whole, even on the last line, as no ellipsis is
    // then needed.
    if (hint.size() > size_t(kSetTextLength)) {
      // The search starts at index room, since a space standing there still leaves a line of room
      // characters. Without a usable space the word itself is cut.
      cut = hint.rfind(' ', room);
      if (cut == std::string_view::npos || cut == 0) cut = room;
    }
    std::string line(TrimBlanks(hint.substr(0, cut)));
    hint = TrimBlanks(hint.substr(cut));
    if (last && !hint.empty()) line += '\x85';  // … in Windows-1252
    CopyText(line, e.explanations[e.explanationCount++]);
  }
}

int LetterIndex(std::string_view letter) {
  if (letter.size() != 1) return -1;
  // The helpers work on text in place, so the letter is copied into a small zero-terminated
  // buffer. "é" becomes 'e' and gives 4; "5" gives -1.
  char c[2] = {letter[0], '\0'};
  LowerCaseLatin1(c);
  FoldText(c, 1);
  return c[0] >= 'a' && c[0] <= 'z' ? c[0] - 'a' : -1;
}

}  // namespace

VixoMotsGame::VixoMotsGame(NumberedDataSet& words, RandomGenerator& random) : words_(words), random_(random) {}

int VixoMotsGame::LoadEntry(std::int32_t recordNumber, int& explanationCount) {
  VixoMotsEntry& e = entry_;
  ClearEntry(e);
  explanationCount = 0;
  unsigned char first[LinesRecord::kLength], record[LinesRecord::kLength];
  // No earlier record is given for the first read; the later reads pass first, so that a record of
  // another entry ends the loading.
  if (!ReadEntryRecord(words_.data, recordNumber, nullptr, first)) return 0;
  e.number = ReadEntryKey(first, kSetEntryNumberLength);
  std::memcpy(record, first, sizeof record);
  bool inHand = true;
  while (inHand) {
    // The first record is stored before any type letter is looked at.
    StoreWordLine(e, record);
    inHand = ReadEntryRecord(words_.data, ++recordNumber, first, record);
    // The record that ends the loop is still in hand and not stored: the loop below starts with
    // it. If it is an eleventh 'Q' record, the entry gets no explanation.
    if (!inHand || record[LinesRecord::kType] != 'Q' || e.wordLineCount == kVixoMotsMaxWordLines) break;
  }
  while (inHand && record[LinesRecord::kType] == 'C' && e.explanationCount < kVixoMotsMaxExplanations) {
    DecodeSetText(record + LinesRecord::kText, e.explanations[e.explanationCount++]);
    inHand = ReadEntryRecord(words_.data, ++recordNumber, first, record);
  }
  explanationCount = e.explanationCount;
  return e.wordLineCount;
}

bool VixoMotsGame::EntryPlayable() const {
  const VixoMotsEntry& e = entry_;
  if (e.hiddenLetters == 0) return false;
  // The masked lines are as long as the read ones, so their joined length is the number of tiles
  // needed. "pomme de terre" and "nouvelle" need 14 + 1 + 8 = 23 and are refused.
  const std::string word = JoinedWord(e.wordLineCount, [&e](int i) { return std::string_view(e.masked[i]); });
  return word.size() <= static_cast<size_t>(kVixoMotsTiles);
}

int VixoMotsGame::PickEntry(int& explanationCount) { return PickEntry(explanationCount, random_); }

int VixoMotsGame::PickEntry(int& explanationCount, RandomGenerator& random) {
  for (int draw = 0; draw < kVixoMotsMaxDraws && words_.count > 0; ++draw) {
    IdxKeyEntry key{};
    // A draw that fails ends the search, while an entry that cannot be played only uses up one
    // draw.
    if (PickRandomEntry(words_, random, key) != 1) break;
    const int lines = LoadEntry(KeyRecordNumber(key), explanationCount);
    if (lines > 0 && EntryPlayable()) return lines;
  }
  // The last refused entry is still loaded here; clearing it keeps its word off the board.
  ClearEntry(entry_);
  entry_.reveal = kVixoMotsShown;
  explanationCount = 0;
  return 0;
}

std::string VixoMotsGame::Line(int i) const {
  if (i < 0 || i >= entry_.wordLineCount) return {};
  // The read form is already given at kVixoMotsJustFound, before Reveal is called.
  return entry_.reveal == kVixoMotsPlaying ? entry_.masked[i] : entry_.read[i];
}

std::string VixoMotsGame::Explanation(int i) const {
  if (i < 0 || i >= entry_.explanationCount) return {};
  return std::string(TrimBlanks(entry_.explanations[i]));
}

std::string VixoMotsGame::Word() const {
  return JoinedWord(entry_.wordLineCount, [this](int i) { return Line(i); });
}

int VixoMotsGame::GuessLetter(std::string_view letter) {
  const int index = LetterIndex(letter);
  if (index < 0) return -3;
  VixoMotsEntry& e = entry_;
  if (e.played[index] == ' ') return -2;
  // Marked before the search, so a wrong letter counts as played too.
  e.played[index] = ' ';
  const char upper = static_cast<char>('A' + index);
  int uncovered = 0;
  for (int i = 0; i < e.wordLineCount; ++i) {
    for (int p = 0; e.folded[i][p] != '\0'; ++p) {
      // Only a '*' is replaced, which keeps uncovered equal to the stars removed and hiddenLetters
      // exact.
      if (e.folded[i][p] != upper || e.masked[i][p] != '*') continue;
      // The tile gets the plain capital: an é shows as E until the word is shown in full.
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

void VixoMotsGame::Reveal() { entry_.reveal = kVixoMotsShown; }

std::string VixoMotsItemRefusal(const std::string& word) {
  const std::string_view trimmed = TrimBlanks(word);
  if (trimmed.size() > size_t(kVixoMotsTiles)) return "trop long (17 cases au plus)";
  // A scratch entry goes through the same folding as a real one, so this check and the game agree
  // on what a letter is.
  VixoMotsEntry entry;
  ClearEntry(entry);
  CopyText(std::string(trimmed), entry.read[0]);
  FoldWordLine(entry, 0);
  return entry.hiddenLetters == 0 ? "aucune lettre à trouver" : "";
}

int VixoMotsGame::NewGame(const VixoMotsItem& item) {
  stake_ = kVixoMotsStake;
  wrongLetters_ = 0;
  ClearEntry(entry_);
  if (!VixoMotsItemRefusal(item.word).empty()) {
    entry_.reveal = kVixoMotsShown;
    return 0;
  }
  CopyText(std::string(TrimBlanks(item.word)), entry_.read[0]);
  FoldWordLine(entry_, entry_.wordLineCount++);
  StoreHint(entry_, item.hint);
  return 1;
}

int VixoMotsGame::NewGame() { return NewGame(random_); }

int VixoMotsGame::NewGame(RandomGenerator& random) {
  stake_ = kVixoMotsStake;
  wrongLetters_ = 0;
  int explanations = 0;
  return PickEntry(explanations, random);
}

VixoMotsPlay VixoMotsGame::PlayLetter(std::string_view letter) {
  VixoMotsPlay play;
  if (entry_.reveal != kVixoMotsPlaying) return play;
  const int result = GuessLetter(letter);
  if (result == -1) {
    // The count before the increment is the index: the first wrong letter takes 100 (400 to 300),
    // the third takes 50 (200 to 150).
    stake_ -= kVixoMotsPenalties[static_cast<size_t>(wrongLetters_++)];
    play.outcome = VixoMotsOutcome::Wrong;
    // With the present penalties both conditions come true together, at the tenth wrong letter.
    if (stake_ <= 0 || wrongLetters_ == kVixoMotsMaxWrong) {
      stake_ = 0;
      play.outcome = VixoMotsOutcome::Lost;
      Reveal();
    }
  } else if (result == 0) {
    play.outcome = VixoMotsOutcome::Found;
  } else if (result == 1) {
    play.outcome = VixoMotsOutcome::Won;
    play.pointsWon = stake_;
    Reveal();
  }
  return play;
}

VixoMotsBoard VixoMotsGame::Board() const {
  VixoMotsBoard board;
  const std::string word = Word();
  for (int i = 0; i < entry_.explanationCount; ++i) board.explanation += " " + Explanation(i);
  if (entry_.reveal != kVixoMotsPlaying) {
    board.revealed = true;
    board.word = word;
    return board;
  }
  const int length = static_cast<int>(word.size());
  // An odd rest leaves the extra blank tile on the right: 14 characters leave 3 tiles, 1 before
  // and 2 after.
  const int offset = length < kVixoMotsTiles ? (kVixoMotsTiles - length) / 2 : 0;
  // LoadEntry does not check the length, so a longer word is cut at the last tile here.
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

std::string VixoMotsShareDetail(bool found, int wrongLetters) {
  return std::string(found ? "mot trouvé, " : "mot non trouvé, ") + CountOf(wrongLetters, "erreur");
}

}  // namespace wl
