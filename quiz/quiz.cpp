#include "quiz/quiz.h"

#include <cstring>
#include <string_view>

#include "dict/datasets.h"
#include "dict/indexbinding.h"
#include "dict/settext.h"

namespace wl {
namespace {

constexpr char kPointerSign = 16;

struct QuizState {
  NumberedDataSet* set = nullptr;
  unsigned char entryNumber[kSetEntryNumberLength] = {};
  std::int32_t firstRecord = 0;
  std::int32_t position = 0;  // the next record NextQuizPart reads
};

QuizState& State() {
  static QuizState state;
  return state;
}

// Reads the record at the read position and moves past it; false when it
// cannot be read or belongs to another entry.
bool ReadNextRecord(unsigned char (&record)[QuizRecord::kLength]) {
  QuizState& s = State();
  if (s.set == nullptr || Idx().IdxReadRecord(&s.set->data, s.position++, record) != 1) return false;
  return std::memcmp(record, s.entryNumber, kSetEntryNumberLength) == 0;
}

}  // namespace

int LoadQuizQuestion(NumberedDataSet& set, std::int32_t recordNumber) {
  unsigned char record[QuizRecord::kLength];
  if (Idx().IdxReadRecord(&set.data, recordNumber, record) != 1) return -1;
  QuizState& s = State();
  s.set = &set;
  std::memcpy(s.entryNumber, record, kSetEntryNumberLength);
  s.firstRecord = s.position = recordNumber;
  return record[QuizRecord::kAnswerDigit] - '0';
}

int PickQuizQuestion(NumberedDataSet& set, RandomGenerator& random) {
  for (int draw = 0; draw < kQuizMaxDraws && set.count > 0; ++draw) {
    IdxKeyEntry key{};
    if (PickRandomEntry(set, random, key) != 1) return -1;
    const std::int32_t recordNumber = KeyRecordNumber(key);
    const int right = LoadQuizQuestion(set, recordNumber);
    if (right < 0 || (right >= 1 && right <= 3)) return right;
  }
  return -1;
}

void RewindQuizQuestion() { State().position = State().firstRecord; }

std::optional<std::string> NextQuizPart(bool& isAnswer) {
  isAnswer = false;
  std::string part;
  bool full = false;
  int records = 0;
  unsigned char record[QuizRecord::kLength];
  while (ReadNextRecord(record)) {
    char field[kSetTextLength + 1];
    DecodeSetText(record + QuizRecord::kText, field);
    const std::string_view text = TrimBlanks(field);
    const size_t separator = records++ > 0 ? 1 : 0;
    full = full || part.size() + separator + text.size() > kQuizPartBufferBytes - 1;
    if (!full) {
      if (text.size() > 1 && text[1] == '/') isAnswer = true;
      part.append(separator, ' ').append(text);
    }
    if (record[QuizRecord::kPartEnd] == 'R') return part;
  }
  if (records == 0 || part.empty()) return std::nullopt;
  return part;
}

std::string QuizQuestionText() {
  RewindQuizQuestion();
  bool isAnswer = false;
  std::optional<std::string> part = NextQuizPart(isAnswer);
  if (part && !part->empty() && (*part)[0] == kPointerSign) part = NextQuizPart(isAnswer);
  std::string text;
  for (; part; part = NextQuizPart(isAnswer)) {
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
    a.quizScore = 0;
    a.message = quizScore <= 0   ? "Désolé, ce n'est pas la bonne réponse"
                : quizScore == 1 ? "Désolé, vous avez perdu 1 point"
                                 : "Désolé, vous avez perdu " + std::to_string(quizScore) + " points";
  }
  return a;
}

}  // namespace wl
