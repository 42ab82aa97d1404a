// The VizoziRire quiz: a question drawn from "Quizz\QUIZZ.DAT" with its three
// answers; the player picks one card, a right answer wins 30 points and a
// wrong one costs 15.
//
// The question is read from the Quizz set (layout in
// dict/numberedsets_layout.h): a run of records carrying its entry number,
// forming parts that each end with an 'R' record: the question, then the
// answers, whose text opens with their number and a slash ("1/ ...").
//
// A QuizGame holds one question in play; the scoring is a rule of its own
// (JudgeQuizAnswer). Texts of the data are Windows-1252; messages for the
// player are UTF-8.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dict/numberedsets_layout.h"

namespace wl {

struct NumberedDataSet;
class RandomGenerator;

// A part is gathered in a buffer of this many bytes, its terminator included.
constexpr size_t kQuizPartBufferBytes = 1000;
// Draws tried before QuizGame::PickQuestion gives up on a set whose entries carry no
// valid answer number.
constexpr int kQuizMaxDraws = 200;

// The day's challenge asks this many questions, one game of the history.
constexpr int kDailyQuizQuestions = 5;

constexpr std::int32_t kQuizRightPoints = 30;
constexpr std::int32_t kQuizWrongPoints = 15;

// A question that comes from elsewhere than the set (a player's word list).
struct QuizItem {
  std::string clue;                    // the question, Windows-1252
  std::array<std::string, 3> answers;  // Windows-1252
  int right = 1;                       // the right answer, 1 to 3
};

// One quiz: the question in play and the read position within it. The game
// reads the Quizz set and draws from the generator it is given; both must
// outlive it. Several games may share one set and one generator: each keeps
// its own question and position.
class QuizGame {
 public:
  QuizGame(NumberedDataSet& questions, RandomGenerator& random);

  // Draws an entry of the set and returns its right answer number (1 to 3);
  // the read position is not moved (Rewind). Entries whose number is not 1 to
  // 3 are drawn again, kQuizMaxDraws times at most. -1 when the set is not
  // open, the first record of the entry cannot be read, or no entry has a
  // valid number.
  int PickQuestion();
  // The same, drawing from random rather than from the game's generator: the
  // day's questions are drawn one after the other from DailyGenerator(day,
  // "VizoziRire") (dict/random.h), so that every player gets the same ones.
  int PickQuestion(RandomGenerator& random);

  // The number of the question in play as its records carry it (1 to the
  // set's count), 0 when none was loaded.
  std::int32_t Number() const;

  // Takes the entry whose first record is recordNumber in the set as the
  // question in play; returns its right answer number as stored (byte 5 minus
  // '0'), or -1 when the record cannot be read (the question in play is then
  // left as it was).
  int LoadQuestion(std::int32_t recordNumber);

  // Takes item as the question in play, read as a question of the set would
  // be: its clue as the first part, then each answer as a part opening with
  // its number and a slash ("1/ chat"); Number() is then 0. Returns the right
  // answer number, or -1 when it is not 1 to 3 (the question in play is then
  // left as it was).
  int StartQuestion(const QuizItem& item);

  // Sets the read position to the first record of the question in play.
  void Rewind();

  // The text of the next part: the texts of its records, each without leading
  // and trailing blanks, joined by one space. isAnswer tells whether one of
  // its records opens with a character and a slash. std::nullopt when the
  // entry has no further text, or no question was loaded. An entry whose last
  // record lacks the 'R' still gives its last part. A part never exceeds
  // kQuizPartBufferBytes - 1 bytes: a record whose text would not fit is left
  // out, with the rest of its part, and the next call starts at the next part.
  std::optional<std::string> NextPart(bool& isAnswer);

  // The question as the panel shows it, read from the first record (the read
  // position is rewound first): a first part opening with byte 16 (the
  // pointer sign of the DOS code page) is left out; each part is preceded by
  // one space, each answer by a blank line.
  std::string QuestionText();

 private:
  // Reads the record at the read position and moves past it; false when no
  // question is loaded, or the record cannot be read or belongs to another
  // entry.
  bool ReadNextRecord(unsigned char (&record)[QuizRecord::kLength]);

  NumberedDataSet& questions_;
  RandomGenerator& random_;
  bool loaded_ = false;
  unsigned char entryNumber_[kSetEntryNumberLength] = {};
  std::int32_t firstRecord_ = 0;
  std::int32_t position_ = 0;  // the next record NextPart reads
  // The parts of a question taken from a QuizItem, empty for one of the set;
  // position_ is then the next part's index.
  std::vector<std::string> itemParts_;
};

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

// How the day's questions went, for the result line a player shares (UTF-8),
// telling no answer: "3 réponses justes sur 5".
std::string QuizShareDetail(int rightAnswers, int questions);

}  // namespace wl
