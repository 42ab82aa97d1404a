/*
 * Keeps one question in play and reads it part by part, from records of the set or from the
 * strings of a QuizItem. Loading or starting a question switches between these two sources;
 * NextPart hides the difference, and QuestionText rewinds and joins the parts for display. Both
 * sources share position_, a record number for the first and an index for the second. Scoring and
 * the share line are plain functions that use no question state.
 */
#include "quiz/quiz.h"

#include <cstring>
#include <string_view>

#include "dict/datasets.h"
#include "dict/indexbinding.h"
#include "dict/settext.h"
#include "platform/messages.h"

namespace wl {
namespace {

constexpr char kPointerSign = 16;

}  // namespace

QuizGame::QuizGame(NumberedDataSet& questions, RandomGenerator& random) : questions_(questions), random_(random) {}

bool QuizGame::ReadNextRecord(unsigned char (&record)[QuizRecord::kLength]) {
  // The position moves on even when the read fails; Rewind brings it back to the first record.
  return loaded_ && ReadEntryRecord(questions_.data, position_++, entryNumber_, record);
}

int QuizGame::LoadQuestion(std::int32_t recordNumber) {
  unsigned char record[QuizRecord::kLength];
  // Read into a local buffer before any member changes, so a failure leaves the question in play
  // intact.
  if (Idx().IdxReadRecord(&questions_.data, recordNumber, record) != 1) return -1;
  loaded_ = true;
  // NextPart reads records only while this is empty.
  itemParts_.clear();
  std::memcpy(entryNumber_, record, kSetEntryNumberLength);
  firstRecord_ = position_ = recordNumber;
  return record[QuizRecord::kAnswerDigit] - '0';
}

int QuizGame::PickQuestion() { return PickQuestion(random_); }

int QuizGame::PickQuestion(RandomGenerator& random) {
  for (int draw = 0; draw < kQuizMaxDraws && questions_.count > 0; ++draw) {
    IdxKeyEntry key{};
    if (PickRandomEntry(questions_, random, key) != 1) return -1;
    const int right = LoadQuestion(KeyRecordNumber(key));
    // An entry marked 0 or 7 is drawn again; a record that cannot be read ends the search at once.
    if (right < 0 || (right >= 1 && right <= 3)) return right;
  }
  return -1;
}

int QuizGame::StartQuestion(const QuizItem& item) {
  if (item.right < 1 || item.right > 3) return -1;
  // Makes Number() return 0 and keeps ReadNextRecord from touching the set.
  loaded_ = false;
  itemParts_ = {item.clue};
  for (size_t i = 0; i < item.answers.size(); ++i) itemParts_.push_back(std::to_string(i + 1) + "/ " + item.answers[i]);
  firstRecord_ = position_ = 0;
  return item.right;
}

std::int32_t QuizGame::Number() const { return loaded_ ? ReadEntryKey(entryNumber_, kSetEntryNumberLength) : 0; }

void QuizGame::Rewind() { position_ = firstRecord_; }

std::optional<std::string> QuizGame::NextPart(bool& isAnswer) {
  isAnswer = false;
  if (!itemParts_.empty()) {
    if (position_ >= static_cast<std::int32_t>(itemParts_.size())) return std::nullopt;
    isAnswer = position_ > 0;
    return itemParts_[static_cast<size_t>(position_++)];
  }
  std::string part;
  bool full = false;
  int records = 0;
  unsigned char record[QuizRecord::kLength];
  while (ReadNextRecord(record)) {
    char field[kSetTextLength + 1];
    DecodeSetText(record + QuizRecord::kText, field);
    const std::string_view text = TrimBlanks(field);
    const size_t separator = records++ > 0 ? 1 : 0;
    // The limit is 999 bytes: with 990 gathered and one space, a text of 8 fits and one of 9 does
    // not. Once set, full stays set, so a shorter later record cannot slip in after a gap.
    full = full || part.size() + separator + text.size() > kQuizPartBufferBytes - 1;
    if (!full) {
      if (text.size() > 1 && text[1] == '/') isAnswer = true;
      part.append(separator, ' ').append(text);
    }
    // Reached even when the part is full, so the remaining records are consumed up to the end
    // mark.
    if (record[QuizRecord::kPartEnd] == 'R') return part;
  }
  if (records == 0 || part.empty()) return std::nullopt;
  return part;
}

std::string QuizGame::QuestionText() {
  Rewind();
  bool isAnswer = false;
  std::optional<std::string> part = NextPart(isAnswer);
  if (part && !part->empty() && (*part)[0] == kPointerSign) part = NextPart(isAnswer);
  std::string text;
  for (; part; part = NextPart(isAnswer)) {
    // With the space added below, an answer starts as two line feeds and " 1/ Lyon".
    if (isAnswer) text += "\n\n";
    text.append(" ").append(TrimBlanks(*part));
  }
  return text;
}

QuizAnswer JudgeQuizAnswer(int chosen, int rightAnswer, std::int32_t quizScore) {
  QuizAnswer a;
  a.right = chosen == rightAnswer;
  if (a.right) {
    a.quizScore = quizScore + kQuizRightPoints;
    a.totalChange = kQuizRightPoints;
    a.message = "Bravo, vous avez gagné 30 points";
  } else if (quizScore >= kQuizWrongPoints) {
    a.quizScore = quizScore - kQuizWrongPoints;
    a.totalChange = -kQuizWrongPoints;
    a.message = "Désolé, vous avez perdu 15 points";
  } else {
    // totalChange keeps its 0 here; the panel takes that as the sign to clear the pending points.
    a.quizScore = 0;
    a.message = quizScore <= 0   ? "Désolé, ce n'est pas la bonne réponse"
                : quizScore == 1 ? "Désolé, vous avez perdu 1 point"
                                 : "Désolé, vous avez perdu " + std::to_string(quizScore) + " points";
  }
  return a;
}

std::string QuizShareDetail(int rightAnswers, int questions) {
  // The plural starts at 2, so 0 and 1 both take the singular.
  return CountOf(rightAnswers, "réponse") + (rightAnswers > 1 ? " justes" : " juste") + " sur " +
         std::to_string(questions);
}

}  // namespace wl
