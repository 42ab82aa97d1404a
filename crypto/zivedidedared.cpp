/*
 * Holds the rules of the quotation game: loading a quotation, masking it, uncovering letter pairs
 * and keeping the credit. Each line is kept three times at the same byte positions: as written,
 * folded to capitals for matching, and as shown with stars. NewQuotation resets the credit and
 * loads an entry record by record; PlayPair and PlayJoker then go through ProposePair, which
 * updates the shown lines and hiddenCount. When that count reaches 0 the quotation is solved; when
 * the credit runs out it is revealed. Layout turns the current state into the label texts.
 */
#include "crypto/zivedidedared.h"

#include <algorithm>
#include <cstring>

#include "dict/datasets.h"
#include "dict/indexbinding.h"
#include "dict/settext.h"
#include "dict/textnorm.h"
#include "platform/messages.h"

namespace wl {
namespace {

constexpr char kStar = '*';

// Folds length bytes (FoldText) and turns a to z into capitals.
void FoldToCapitals(char* text, int length) {
  // Folding works in place, byte for byte, which keeps every letter at the position it has in the
  // written line.
  FoldText(text, length);
  for (int i = 0; i < length; ++i) {
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
  }
}

// Decides what gets hidden: digits, punctuation and whatever folding did not bring to A to Z stay
// visible.
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// The text field of record, descrambled and in Windows-1252, into line: the
// text ends at its first zero byte, and the rest of the line is cleared.
void ReadLineText(const unsigned char* record, char (&line)[kQuoteLineBytes]) {
  DecodeSetText(record + LinesRecord::kText, line);
  const size_t end = std::strlen(line);
  // MaskLine and ProposePair scan the full width without stopping at the zero byte, so leftovers
  // behind it could be counted as hidden letters.
  std::memset(line + end, 0, kQuoteLineBytes - end);
}

Text1252 LineText(const char* line) { return Text1252(line, strnlen(line, kQuoteLineBytes)); }

// Builds ShownLines[n] of quotation from its SolutionLines[n]: letters become
// stars, except a letter standing alone between two non-letters (a word of one
// letter).
void MaskLine(Quotation& quotation, int n) {
  const char* solution = quotation.SolutionLines[n];
  char* shown = quotation.ShownLines[n];
  int run = 0;
  auto endRun = [&](int at) {
    if (run == 1) {
      shown[at - 1] = solution[at - 1];
      --quotation.hiddenCount;
    }
    run = 0;
  };
  for (int j = 0; j < kSetTextLength; ++j) {
    if (IsCapital(solution[j])) {
      shown[j] = kStar;
      ++quotation.hiddenCount;
      ++run;
    } else {
      shown[j] = solution[j];
      endRun(j);
    }
  }
  // Closes a run that reaches the end of the full width, where no non-letter follows.
  endRun(kSetTextLength);
}

// Appends the quotation line of record to quotation, masked.
void TakeQuoteLine(Quotation& quotation, const unsigned char* record) {
  // The caller must make sure that lineCount is still below kMaxQuoteLines.
  const int n = quotation.lineCount;
  ReadLineText(record, quotation.QuoteLines[n]);
  // Copied before folding, so that QuoteLines keeps the case and accents shown once the game is
  // over.
  std::memcpy(quotation.SolutionLines[n], quotation.QuoteLines[n], kQuoteLineBytes);
  char* solution = quotation.SolutionLines[n];
  FoldToCapitals(solution, static_cast<int>(std::strlen(solution)));
  MaskLine(quotation, n);
  ++quotation.lineCount;
}

}  // namespace

QuotationGame::QuotationGame(NumberedDataSet& quotations, RandomGenerator& random)
    : quotations_(quotations), random_(random) {}

// Returns the number of lines loaded, 0 when the first record cannot be read. The reader answers 1
// for a record read; anything else ends the quotation.
int QuotationGame::LoadQuotation(std::int32_t firstRecord, const QuoteRecordReader& read) {
  quotation_ = Quotation{};
  unsigned char record[LinesRecord::kLength];
  std::int32_t r = firstRecord;
  bool readOk = read(r++, record) == 1;
  number_ = readOk ? ReadEntryKey(record, kSetEntryNumberLength) : 0;
  if (readOk) {
    // The first record is taken as a quotation line whatever its type. Each pass then reads one
    // record ahead, so the record that ends this loop is the one the author loop tests first.
    do {
      TakeQuoteLine(quotation_, record);
      readOk = read(r++, record) == 1;
    } while (readOk && record[LinesRecord::kType] == 'Q' && quotation_.lineCount < kMaxQuoteLines);
  }
  while (readOk && record[LinesRecord::kType] == 'C' && quotation_.authorCount < kQuoteMaxAuthorLines) {
    ReadLineText(record, quotation_.AuthorLines[quotation_.authorCount]);
    ++quotation_.authorCount;
    readOk = read(r++, record) == 1;
  }
  quotation_.quoteState = QuoteState::QuotePlaying;
  return quotation_.lineCount;
}

int QuotationGame::DrawQuotation() { return DrawQuotation(random_); }

int QuotationGame::DrawQuotation(RandomGenerator& random) {
  // Zeroed so that the record number below is read from defined bytes even when the draw fails;
  // the reader then answers 0 and the quotation stays empty.
  IdxKeyEntry key{};
  const bool drawn = PickRandomEntry(quotations_, random, key) == 1;
  const std::int32_t first = KeyRecordNumber(key);
  return LoadQuotation(first, [&](std::int32_t recordNumber, unsigned char* record) {
    return drawn ? Idx().IdxReadRecord(&quotations_.data, recordNumber, record) : 0;
  });
}

int QuotationGame::NewQuotation() { return NewQuotation(random_); }

int QuotationGame::NewQuotation(RandomGenerator& random) {
  // Reset before the draw, so the credit is full even if no quotation could be loaded.
  credit_ = kQuoteStartCredit;
  return DrawQuotation(random);
}

Text1252 QuotationGame::QuoteLineText(int line) const {
  if (line < 0 || line >= quotation_.lineCount) return {};
  const bool playing = quotation_.quoteState == QuoteState::QuotePlaying;
  return LineText(playing ? quotation_.ShownLines[line] : quotation_.QuoteLines[line]);
}

Text1252 QuotationGame::AuthorLineText(int line) const {
  if (line < 0 || line >= quotation_.authorCount) return {};
  return LineText(quotation_.AuthorLines[line]);
}

// One line and one author give text, blank, author at positions 0, 1 and 2. Six lines put the
// author at 7 after a blank; seven put it at 7 directly.
std::array<Text1252, kCryptoLabelCount> QuotationGame::Layout() const {
  std::array<Text1252, kCryptoLabelCount> labels;
  const int shown = std::min<int>(quotation_.lineCount, kQuoteMaxLines);
  int at = 0;
  for (int i = 0; i < shown; ++i) labels[size_t(at++)] = QuoteLineText(i);
  if (shown < kQuoteMaxLines) ++at;  // one blank line before the author
  for (int i = 0; i < quotation_.authorCount && at < kCryptoLabelCount; ++i) {
    labels[size_t(at++)] = AuthorLineText(i);
  }
  return labels;
}

// Matches the folded pair at every position of every line, overlaps included, and uncovers all its
// occurrences at once.
PairResult QuotationGame::ProposePair(std::string_view typed) {
  if (typed.size() != 2) return PairNotTwoLetters;
  char pair[2] = {typed[0], typed[1]};
  FoldToCapitals(pair, 2);
  // Remembered so that only the pair that uncovers the last star completes the quotation, not one
  // repeated afterwards.
  const int hiddenBefore = quotation_.hiddenCount;
  PairResult result = PairAbsent;
  for (int n = 0; n < quotation_.lineCount; ++n) {
    const char* solution = quotation_.SolutionLines[n];
    char* shown = quotation_.ShownLines[n];
    for (int j = 0; j + 1 < kSetTextLength; ++j) {
      if (solution[j] != pair[0] || solution[j + 1] != pair[1]) continue;
      if (shown[j] == pair[0] && shown[j + 1] == pair[1]) {
        // One occurrence already visible must not hide the fact that another was uncovered by the
        // same pair.
        if (result != PairUncovers) result = PairAlreadyShown;
        continue;
      }
      result = PairUncovers;
      // Only letters still starred are deducted: after TI in PETIT, the pair IT uncovers just the
      // final T and takes off 1.
      quotation_.hiddenCount -= (shown[j] == kStar) + (shown[j + 1] == kStar);
      shown[j] = pair[0];
      shown[j + 1] = pair[1];
    }
  }
  if (hiddenBefore > 0 && quotation_.hiddenCount == 0) {
    result = PairCompletes;
    quotation_.quoteState = QuoteState::QuoteSolved;
  }
  return result;
}

// Plays the first two neighbouring stars as if typed, so their other occurrences open too. A star
// left alone is passed over, hence NoHiddenPair can come back while letters are still hidden.
PairResult QuotationGame::JokerPair() {
  for (int n = 0; n < quotation_.lineCount; ++n) {
    const char* shown = quotation_.ShownLines[n];
    for (int j = 0; j + 1 < kSetTextLength; ++j) {
      if (shown[j] == kStar && shown[j + 1] == kStar) {
        return ProposePair(std::string_view(quotation_.SolutionLines[n] + j, 2));
      }
    }
  }
  return NoHiddenPair;
}

// Changes the state only: the shown lines and hiddenCount stay, so the quotation can still be
// completed by pairs.
void QuotationGame::RevealQuotation() { quotation_.quoteState = QuoteState::QuoteRevealed; }

CryptoOutcome QuotationGame::PlayPair(std::string_view typed) {
  CryptoOutcome outcome;
  outcome.result = ProposePair(typed);
  switch (outcome.result) {
    case PairNotTwoLetters: outcome.message = "Il faut donner 2 lettres"; break;
    case PairAlreadyShown: outcome.message = "lettres d\xe9j\xe0 donn\xe9" "es"; break;
    case PairAbsent:
      outcome.message = Text1252(typed) + " : lettres incorrectes";
      credit_ -= kWrongPairCost;
      // Tests for exactly 0, which wrong pairs reach from 2000 in steps of 20; below 0 the
      // quotation has already been revealed.
      if (credit_ == 0) RevealQuotation();
      break;
    case PairCompletes: outcome.pointsWon = credit_; break;  // 0 or less after a revelation
    case PairUncovers:
    case NoHiddenPair: break;
  }
  return outcome;
}

CryptoOutcome QuotationGame::PlayJoker() {
  CryptoOutcome outcome;
  outcome.result = JokerPair();
  // Charged even when no hidden pair was found. The credit then stops at 0: a joker played at 300
  // leaves 0, not -200.
  credit_ -= kJokerCost;
  if (credit_ <= 0) {
    credit_ = 0;
    RevealQuotation();
  }
  return outcome;
}

std::string QuotationShareDetail(bool solved, int pairs, int jokers) {
  std::string detail = solved ? "citation trouvée en " + CountOf(pairs, "paire")
                              : "citation non trouvée, " + CountOf(pairs, "paire");
  if (jokers > 0) detail += ", " + CountOf(jokers, "joker");
  return detail;
}

}  // namespace wl
