// The ZivediDedared engine: a quotation drawn from "Crypto2\Crypto2.DAT" is
// shown in capitals without accents, every letter hidden by a star except the
// words of one letter; the player uncovers it by proposing pairs of adjacent
// characters, against a credit of 2000 points. Plain C++, no Qt: the panel
// (crypto/qt/) owns a QuotationGame and shows what it computes. Text is
// Windows-1252, one byte per character.
//
// The records of "Crypto2\Crypto2.DAT" are laid out in
// dict/numberedsets_layout.h (LinesRecord). An entry is a run of consecutive
// records from the one its index key gives: its first record is a quotation
// line whatever its type, then the records of type 'Q' (10 quotation lines at
// most in all), then those of type 'C' (2 author lines at most). The data
// written for the program holds 7 quotation lines at most (kQuoteMaxLines):
// the panel shows no more.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "dict/numberedsets_layout.h"
#include "platform/cp1252.h"

namespace wl {

struct NumberedDataSet;
class RandomGenerator;

constexpr int kMaxQuoteLines = 10;                   // read from an entry; kQuoteMaxLines shown
constexpr int kQuoteLineBytes = kSetTextLength + 1;  // text and its zero terminator
constexpr int kCryptoLabelCount = kQuoteMaxLines + kQuoteMaxAuthorLines;  // the panel's line labels

enum class QuoteState { QuotePlaying, QuoteRevealed, QuoteSolved };

// The answer to a proposal.
enum PairResult : int {
  PairCompletes = 1,       // the pair uncovered the last stars
  PairUncovers = 0,        // the pair uncovered at least one star
  PairAlreadyShown = -1,   // every place of the pair was already uncovered
  PairAbsent = -2,         // the pair occurs nowhere
  PairNotTwoLetters = -3,  // the proposal does not have exactly 2 characters
  NoHiddenPair = -4,       // (joker only) no two adjacent stars are left
};

// The quotation in play. Every line is a zero-terminated text of at most 39
// characters; bytes after the terminator are zero.
struct Quotation {
  char QuoteLines[kMaxQuoteLines][kQuoteLineBytes];     // as read: accents and case kept
  char SolutionLines[kMaxQuoteLines][kQuoteLineBytes];  // folded, letters in capitals A-Z
  char ShownLines[kMaxQuoteLines][kQuoteLineBytes];     // SolutionLines, hidden letters as '*'
  char AuthorLines[kQuoteMaxAuthorLines][kQuoteLineBytes];   // as read, always shown
  std::int16_t lineCount;
  std::int16_t authorCount;
  std::int16_t hiddenCount;  // stars left in ShownLines
  QuoteState quoteState;
};

// Copies record recordNumber (LinesRecord::kLength bytes) into record; 1 when
// read, anything else when the read failed.
using QuoteRecordReader = std::function<int(std::int32_t recordNumber, unsigned char* record)>;

// The game's rules of credit, on top of the quotation.
constexpr std::int32_t kQuoteStartCredit = 2000;
constexpr std::int32_t kWrongPairCost = 20;
constexpr std::int32_t kJokerCost = 500;

// How a quotation went, for the result line a player shares (UTF-8),
// telling nothing of the quotation: "citation trouvée en 7 paires, 1 joker",
// "citation non trouvée, 9 paires, 4 jokers".
std::string QuotationShareDetail(bool solved, int pairs, int jokers);

// What one proposal or joker did, for the panel.
struct CryptoOutcome {
  PairResult result = PairAbsent;
  Text1252 message;            // the verdict for the panel, empty when none
  std::int32_t pointsWon = 0;  // to add to the game's pending points and to the total
};

// One game of quotations: the quotation in play and the credit left on it.
// Two games are independent of each other; they share only the data set and
// the generator they are given.
class QuotationGame {
 public:
  // quotations is the Crypto set (dict/datasets.h), random the run's
  // generator; the game keeps both references for its whole life and draws
  // nothing until NewQuotation. It starts with an empty quotation (0 lines,
  // QuotePlaying) and a credit of 2000.
  QuotationGame(NumberedDataSet& quotations, RandomGenerator& random);

  // The quotation in play.
  const Quotation& Current() const { return quotation_; }

  // Fills the quotation from the entry whose first record is firstRecord,
  // reading through read: quotation lines (masked), then author lines. A
  // failed read ends the entry there. The state becomes QuotePlaying; the
  // credit is left as it is. Returns lineCount.
  int LoadQuotation(std::int32_t firstRecord, const QuoteRecordReader& read);

  // Draws an entry of the set from the generator and loads it through the
  // bound INDEX.so; the credit is left as it is. Returns lineCount; an index
  // that gives no entry leaves an empty quotation (0 lines, 0 author lines).
  int DrawQuotation();
  // The same, drawing from random rather than from the game's generator: the
  // day's challenge draws from DailyGenerator(day, "ZivediDedared")
  // (dict/random.h), so that every player gets the same quotation that day.
  int DrawQuotation(RandomGenerator& random);

  // A new quotation: the credit back to 2000, then DrawQuotation. Returns
  // lineCount.
  int NewQuotation();
  int NewQuotation(RandomGenerator& random);

  // The number of the entry in play, as its records carry it (1 to the set's
  // count); 0 before the first quotation or when the last read failed.
  std::int32_t Number() const { return number_; }

  // The text a quotation line shows: the masked line while playing, the line
  // as written once solved or revealed; empty outside 0 to lineCount - 1.
  Text1252 QuoteLineText(int line) const;

  // An author line; empty outside 0 to authorCount - 1.
  Text1252 AuthorLineText(int line) const;

  // The texts of the nine line labels, by position: the quotation lines (7 at
  // most), one blank line when fewer than 7 were shown, the author lines,
  // then empty texts.
  std::array<Text1252, kCryptoLabelCount> Layout() const;

  // Uncovers every place where the two characters typed stand side by side
  // in a line. typed must hold exactly 2 characters; each is folded (lower
  // case without accents: é, e and E are all E) and compared in capitals. An
  // accented capital is not folded. Completes (QuoteSolved) only when this
  // call uncovers the last stars. Costs nothing: the credit is PlayPair's.
  PairResult ProposePair(std::string_view typed);

  // Proposes the first pair of adjacent stars, line after line: NoHiddenPair
  // when no two stars stand side by side. Costs nothing: see PlayJoker.
  PairResult JokerPair();

  // The credit has run out: the quotation is shown as written.
  void RevealQuotation();

  // The points still to win on this quotation.
  std::int32_t Credit() const { return credit_; }

  // A pair typed by the player. A pair that occurs nowhere costs 20 points
  // and reveals the quotation when the credit reaches exactly 0; the pair
  // that uncovers the last stars wins the credit left. The credit may go
  // below 0 after a revelation (wrong pairs still cost), but a completion
  // never wins less than 0 points. Messages: "Il faut donner 2 lettres",
  // "lettres déjà données", the proposal followed by " : lettres
  // incorrectes".
  CryptoOutcome PlayPair(std::string_view typed);

  // A joker: 500 points, whatever it uncovers (it never wins points, nor
  // shows a message); at 0 or below the credit becomes 0 and the quotation is
  // revealed.
  CryptoOutcome PlayJoker();

 private:
  NumberedDataSet& quotations_;
  RandomGenerator& random_;
  Quotation quotation_{};
  std::int32_t credit_ = kQuoteStartCredit;
  std::int32_t number_ = 0;
};

}  // namespace wl
