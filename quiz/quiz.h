// The VizoziRire quiz: a question drawn from "Quizz\QUIZZ.DAT" with its three
// answers; the player picks one card, a right answer wins 30 points and a
// wrong one costs 15.
//
// The question is read from the Quizz set (layout in
// dict/numberedsets_layout.h): a run of records carrying its entry number,
// forming parts that each end with an 'R' record: the question, then the
// answers, whose text opens with their number and a slash ("1/ ...").
//
// The state is one process-wide question. Texts of the data are Windows-1252;
// messages for the player are UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace wl {

struct NumberedDataSet;
class RandomGenerator;

// A part is gathered in a buffer of this many bytes, its terminator included.
constexpr size_t kQuizPartBufferBytes = 1000;
// Draws tried before PickQuizQuestion gives up on a set whose entries carry no
// valid answer number.
constexpr int kQuizMaxDraws = 200;

constexpr std::int32_t kQuizRightPoints = 30;
constexpr std::int32_t kQuizWrongPoints = 15;

// Draws an entry of set (the Quizz set) from random and returns its right answer number (1 to
// 3); the read position is not moved (RewindQuizQuestion). Entries whose
// number is not 1 to 3 are drawn again, kQuizMaxDraws times at most. -1 when
// the set is not open, the first record of the entry cannot be read, or no
// entry has a valid number.
int PickQuizQuestion(NumberedDataSet& set, RandomGenerator& random);

// Takes the entry whose first record is recordNumber in set as the question in
// play; returns its right answer number as stored (byte 5 minus '0'), or -1
// when the record cannot be read.
int LoadQuizQuestion(NumberedDataSet& set, std::int32_t recordNumber);

// Sets the read position to the first record of the question in play.
void RewindQuizQuestion();

// The text of the next part: the texts of its records, each without leading
// and trailing blanks, joined by one space. isAnswer tells whether one of its
// records opens with a character and a slash. std::nullopt when the entry has
// no further text. An entry whose last record lacks the 'R' still gives its
// last part. A part never exceeds kQuizPartBufferBytes - 1 bytes: a record
// whose text would not fit is left out, with the rest of its part, and the
// next call starts at the next part.
std::optional<std::string> NextQuizPart(bool& isAnswer);

// The question as the panel shows it, read from the first record: a first
// part opening with byte 16 (the pointer sign of the DOS code page) is left
// out; each part is preceded by one space, each answer by a blank line.
std::string QuizQuestionText();

// The scoring of a chosen card. quizScore is the quiz's own score before the
// answer; the grand total changes by totalChange.
struct QuizAnswer {
  bool right = false;
  std::int32_t quizScore = 0;    // the quiz's score after the answer
  std::int32_t totalChange = 0;  // +30, -15, or 0 when the score was below 15
  std::string message;           // UTF-8, for LblQuizzMessage
};

// Right answer: +30 to both. Wrong with a score of 15 or more: -15 from both.
// Wrong with a lower score: the score becomes 0 and the total keeps its value;
// the message says how many points were lost, or that the answer is wrong when
// there were none to lose.
QuizAnswer JudgeQuizAnswer(int chosen, int rightAnswer, std::int32_t quizScore);

}  // namespace wl
