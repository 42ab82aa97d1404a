#include "crypto/zivedidedared.h"

#include <algorithm>
#include <cstring>

#include "dict/datasets.h"
#include "dict/indexbinding.h"
#include "dict/settext.h"
#include "dict/textnorm.h"

namespace wl {
namespace {

Quotation gQuotation{};
std::int32_t gCredit = kQuoteStartCredit;

constexpr char kStar = '*';

// Folds length bytes (FoldText) and turns a to z into capitals.
void FoldToCapitals(char* text, int length) {
  FoldText(text, length);
  for (int i = 0; i < length; ++i) {
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
  }
}

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

// The text field of record, descrambled and in Windows-1252, into line: the
// text ends at its first zero byte, and the rest of the line is cleared.
void ReadLineText(const unsigned char* record, char (&line)[kQuoteLineBytes]) {
  DecodeSetText(record + LinesRecord::kText, line);
  const size_t end = std::strlen(line);
  std::memset(line + end, 0, kQuoteLineBytes - end);
}

// Builds ShownLines[n] from SolutionLines[n]: letters become stars, except a
// letter standing alone between two non-letters (a word of one letter).
void MaskLine(int n) {
  const char* solution = gQuotation.SolutionLines[n];
  char* shown = gQuotation.ShownLines[n];
  int run = 0;
  auto endRun = [&](int at) {
    if (run == 1) {
      shown[at - 1] = solution[at - 1];
      --gQuotation.hiddenCount;
    }
    run = 0;
  };
  for (int j = 0; j < kSetTextLength; ++j) {
    if (IsCapital(solution[j])) {
      shown[j] = kStar;
      ++gQuotation.hiddenCount;
      ++run;
    } else {
      shown[j] = solution[j];
      endRun(j);
    }
  }
  endRun(kSetTextLength);
}

void TakeQuoteLine(const unsigned char* record) {
  const int n = gQuotation.lineCount;
  ReadLineText(record, gQuotation.QuoteLines[n]);
  std::memcpy(gQuotation.SolutionLines[n], gQuotation.QuoteLines[n], kQuoteLineBytes);
  char* solution = gQuotation.SolutionLines[n];
  FoldToCapitals(solution, static_cast<int>(std::strlen(solution)));
  MaskLine(n);
  ++gQuotation.lineCount;
}

Text1252 LineText(const char* line) { return Text1252(line, strnlen(line, kQuoteLineBytes)); }

}  // namespace

const Quotation& CurrentQuotation() { return gQuotation; }

int LoadQuotation(std::int32_t firstRecord, const QuoteRecordReader& read) {
  std::memset(&gQuotation, 0, sizeof gQuotation);
  unsigned char record[LinesRecord::kLength];
  std::int32_t r = firstRecord;
  bool readOk = read(r++, record) == 1;
  if (readOk) {
    do {
      TakeQuoteLine(record);
      readOk = read(r++, record) == 1;
    } while (readOk && record[LinesRecord::kType] == 'Q' && gQuotation.lineCount < kMaxQuoteLines);
  }
  while (readOk && record[LinesRecord::kType] == 'C' && gQuotation.authorCount < kQuoteMaxAuthorLines) {
    ReadLineText(record, gQuotation.AuthorLines[gQuotation.authorCount]);
    ++gQuotation.authorCount;
    readOk = read(r++, record) == 1;
  }
  gQuotation.quoteState = QuoteState::QuotePlaying;
  return gQuotation.lineCount;
}

int DrawQuotation(NumberedDataSet& set, RandomGenerator& random, int& authorCount) {
  IdxKeyEntry key{};
  const bool drawn = PickRandomEntry(set, random, key) == 1;
  const std::int32_t first = KeyRecordNumber(key);
  const int lines = LoadQuotation(first, [&](std::int32_t recordNumber, unsigned char* record) {
    return drawn ? Idx().IdxReadRecord(&set.data, recordNumber, record) : 0;
  });
  authorCount = gQuotation.authorCount;
  return lines;
}

Text1252 QuoteLineText(int line) {
  if (line < 0 || line >= gQuotation.lineCount) return {};
  const bool playing = gQuotation.quoteState == QuoteState::QuotePlaying;
  return LineText(playing ? gQuotation.ShownLines[line] : gQuotation.QuoteLines[line]);
}

Text1252 AuthorLineText(int line) {
  if (line < 0 || line >= gQuotation.authorCount) return {};
  return LineText(gQuotation.AuthorLines[line]);
}

std::array<Text1252, kCryptoLabelCount> QuotationLayout() {
  std::array<Text1252, kCryptoLabelCount> labels;
  const int shown = std::min<int>(gQuotation.lineCount, kQuoteMaxLines);
  int at = 0;
  for (int i = 0; i < shown; ++i) labels[size_t(at++)] = QuoteLineText(i);
  if (shown < kQuoteMaxLines) ++at;  // one blank line before the author
  for (int i = 0; i < gQuotation.authorCount && at < kCryptoLabelCount; ++i) {
    labels[size_t(at++)] = AuthorLineText(i);
  }
  return labels;
}

PairResult ProposePair(std::string_view typed) {
  if (typed.size() != 2) return PairNotTwoLetters;
  char pair[2] = {typed[0], typed[1]};
  FoldToCapitals(pair, 2);
  const int hiddenBefore = gQuotation.hiddenCount;
  PairResult result = PairAbsent;
  for (int n = 0; n < gQuotation.lineCount; ++n) {
    const char* solution = gQuotation.SolutionLines[n];
    char* shown = gQuotation.ShownLines[n];
    for (int j = 0; j + 1 < kSetTextLength; ++j) {
      if (solution[j] != pair[0] || solution[j + 1] != pair[1]) continue;
      if (shown[j] == pair[0] && shown[j + 1] == pair[1]) {
        if (result != PairUncovers) result = PairAlreadyShown;
        continue;
      }
      result = PairUncovers;
      gQuotation.hiddenCount -= (shown[j] == kStar) + (shown[j + 1] == kStar);
      shown[j] = pair[0];
      shown[j + 1] = pair[1];
    }
  }
  if (hiddenBefore > 0 && gQuotation.hiddenCount == 0) {
    result = PairCompletes;
    gQuotation.quoteState = QuoteState::QuoteSolved;
  }
  return result;
}

PairResult JokerPair() {
  for (int n = 0; n < gQuotation.lineCount; ++n) {
    const char* shown = gQuotation.ShownLines[n];
    for (int j = 0; j + 1 < kSetTextLength; ++j) {
      if (shown[j] == kStar && shown[j + 1] == kStar) {
        return ProposePair(std::string_view(gQuotation.SolutionLines[n] + j, 2));
      }
    }
  }
  return NoHiddenPair;
}

void RevealQuotation() { gQuotation.quoteState = QuoteState::QuoteRevealed; }

std::int32_t QuoteCredit() { return gCredit; }

int NewQuotation(NumberedDataSet& set, RandomGenerator& random) {
  gCredit = kQuoteStartCredit;
  int authors = 0;
  return DrawQuotation(set, random, authors);
}

CryptoOutcome PlayPair(std::string_view typed) {
  CryptoOutcome outcome;
  outcome.result = ProposePair(typed);
  switch (outcome.result) {
    case PairNotTwoLetters: outcome.message = "Il faut donner 2 lettres"; break;
    case PairAlreadyShown: outcome.message = "lettres d\xe9j\xe0 donn\xe9" "es"; break;
    case PairAbsent:
      outcome.message = Text1252(typed) + " : lettres incorrectes";
      gCredit -= kWrongPairCost;
      if (gCredit == 0) RevealQuotation();
      break;
    case PairCompletes: outcome.pointsWon = std::max<std::int32_t>(gCredit, 0); break;
    case PairUncovers:
    case NoHiddenPair: break;
  }
  return outcome;
}

CryptoOutcome PlayJoker() {
  CryptoOutcome outcome;
  outcome.result = JokerPair();
  gCredit -= kJokerCost;
  if (gCredit <= 0) {
    gCredit = 0;
    RevealQuotation();
  }
  return outcome;
}

}  // namespace wl
