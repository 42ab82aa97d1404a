/*
 * Checks how a quiz question is read from a numbered set, how an answer is scored and how the
 * day's questions are chosen. The fixture writes a small set, opens it and gives an entry's first
 * record to LoadQuestion, or lets PickQuestion choose an entry. The question is then read part by
 * part through NextPart or taken whole from QuestionText. The number returned on loading is the
 * right card, which JudgeQuizAnswer compares with the chosen one to work out points and message.
 * The scoring and share-line tests need no set.
 */
#include "quiz/quiz.h"

#include <gtest/gtest.h>

#include "dict/datasets.h"
#include "dict/random.h"
#include "tests/support/installation.h"

namespace wl {
namespace {

// One record of an entry: its text (Windows-1252) and whether it ends a part.
struct Rec {
  std::string text;
  // True by default, so a part held in a single record needs no more than its text.
  bool ends = true;
};

// The digit is written at the head of each of the entry's records and comes back from LoadQuestion
// as the number of the right card.
struct QuizEntry {
  char digit;
  std::vector<Rec> records;
};

class QuizTest : public ::testing::Test {
 protected:
  void TearDown() override { CloseNumberedDataSet(set_); }

  // Writes the Quizz set from entries and opens it; returns the record number
  // of each entry's first record.
  std::vector<std::int32_t> WriteSet(const std::vector<QuizEntry>& entries) {
    std::vector<test::Entry> records;
    for (size_t n = 0; n < entries.size(); ++n) {
      test::Entry& entry = records.emplace_back();
      for (const Rec& r : entries[n].records) {
        // 'R' closes a part and 'S' joins the record to the next one: digit '2' with ends false
        // gives "2SQ".
        const std::string head{entries[n].digit, r.ends ? 'R' : 'S', 'Q'};
        // Entries are numbered from 1 in the order given, and the records of one entry share its
        // number; that is how the end of an entry can be told without an end mark.
        entry.push_back(test::SetRecord(static_cast<int>(n + 1), head, r.text, ' '));
      }
    }
    return install.WriteAndOpenSet(set_, kQuizLayout, records);
  }

  // The parts of game's question in play, answers marked with a leading '>'.
  static std::vector<std::string> Parts(QuizGame& game) {
    // Rewinding first gives the whole question however far the game had read; afterwards the game
    // stands at the end of its parts.
    game.Rewind();
    std::vector<std::string> parts;
    bool isAnswer = false;
    while (std::optional<std::string> part = game.NextPart(isAnswer)) parts.push_back((isAnswer ? ">" : "") + *part);
    return parts;
  }
  std::vector<std::string> Parts() { return Parts(game_); }

  test::Installation install;
  NumberedDataSet set_;
  RandomGenerator random_;
  // Declared after set_ and random_ because it is built from both of them.
  QuizGame game_{set_, random_};
};

// Three parts of one record each, so a one-part question followed by these makes four parts.
const std::vector<Rec> kAnswers = {{"1/ Lyon"}, {"2/ Paris"}, {"3/ Nice"}};

std::vector<Rec> With(std::vector<Rec> first, const std::vector<Rec>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

TEST_F(QuizTest, TwoRecordQuestionWithThreeAnswers) {
  // The first record is left open and the second has blanks on both sides; the part must come out
  // with a single space at the join and none at the end.
  const auto first = WriteSet({{'2', With({{"Quelle est la capitale", false}, {"  de la France ?  "}}, kAnswers)}});
  EXPECT_EQ(game_.LoadQuestion(first[0]), 2);
  EXPECT_EQ(Parts(), (std::vector<std::string>{"Quelle est la capitale de la France ?", ">1/ Lyon", ">2/ Paris",
                                               ">3/ Nice"}));
  // The whole text puts a space before each part and an empty line between parts.
  EXPECT_EQ(game_.QuestionText(), " Quelle est la capitale de la France ?\n\n 1/ Lyon\n\n 2/ Paris\n\n 3/ Nice");
}

// A question of a list reads and scores as the same question of the set:
// the same parts and text, the same verdicts for each card; a set question
// loaded afterwards is read from the set again.
TEST_F(QuizTest, AListQuestionPlaysAsTheSameQuestionOfTheSet) {
  const auto first = WriteSet({{'2', With({{"Quelle est la capitale de la France ?"}}, kAnswers)}});
  QuizGame fromList(set_, random_);
  // The answers come without their "1/ " prefixes; StartQuestion has to add them for the parts to
  // match those of the set.
  const QuizItem item{"Quelle est la capitale de la France ?", {"Lyon", "Paris", "Nice"}, 2};
  ASSERT_EQ(fromList.StartQuestion(item), game_.LoadQuestion(first[0]));
  EXPECT_EQ(Parts(fromList), Parts());
  EXPECT_EQ(fromList.QuestionText(), game_.QuestionText());
  EXPECT_EQ(fromList.Number(), 0);
  for (int card = 1; card <= 3; ++card) {
    // For a wrong card these scores cover nothing to lose, fewer than 15 points to lose, and more
    // than 15.
    for (std::int32_t score : {0, 10, 45}) {
      const QuizAnswer listed = JudgeQuizAnswer(card, fromList.StartQuestion(item), score);
      const QuizAnswer fromSet = JudgeQuizAnswer(card, game_.LoadQuestion(first[0]), score);
      EXPECT_EQ(listed.right, fromSet.right) << card;
      EXPECT_EQ(listed.totalChange, fromSet.totalChange) << card << " " << score;
      EXPECT_EQ(listed.message, fromSet.message) << card << " " << score;
    }
  }
  QuizItem wrong = item;
  // There are three answers, so card 4 cannot be right and the item is refused with -1.
  wrong.right = 4;
  EXPECT_EQ(fromList.StartQuestion(wrong), -1);
  EXPECT_EQ(fromList.Number(), 0) << "the list question stays in play";
  EXPECT_EQ(fromList.LoadQuestion(first[0]), 2);
  EXPECT_EQ(Parts(fromList), Parts());
  EXPECT_EQ(fromList.Number(), 1);
}

TEST_F(QuizTest, FirstPartOpeningWithThePointerSignIsLeftOut) {
  // The space after \x10 also ends the hex escape, which would otherwise take in a following hex
  // digit.
  const auto first = WriteSet({{'1', With({{"\x10 Voir l'image"}, {"Quelle ville ?"}}, kAnswers)}});
  EXPECT_EQ(game_.LoadQuestion(first[0]), 1);
  EXPECT_EQ(game_.QuestionText(), " Quelle ville ?\n\n 1/ Lyon\n\n 2/ Paris\n\n 3/ Nice");
}

TEST_F(QuizTest, EntryWithoutAFinalEndMarkStillShowsItsLastPart) {
  const auto first = WriteSet({
      {'3', {{"Quelle ville ?"}, {"1/ Lyon"}, {"2/ Paris"}, {"3/ Nice", false}}},
      {'1', With({{"Une autre question ?"}}, kAnswers)},
      {'2', {{"La derni\xe8re ?"}, {"1/ Oui"}, {"2/ Non"}, {"3/ Peut-\xeatre", false}}},
  });
  // The two unclosed entries stop for different reasons: the first is followed by another entry,
  // the third by the end of the set.
  for (std::int32_t record : {first[0], first[2]}) {
    ASSERT_GT(game_.LoadQuestion(record), 0);
    const std::vector<std::string> parts = Parts();
    ASSERT_EQ(parts.size(), 4u) << "the next entry is not read";
    EXPECT_EQ(parts[3].substr(0, 3), ">3/");
  }
}

TEST_F(QuizTest, PartNeverExceedsItsBuffer) {
  // 30 records of 39 characters: 25 of them joined by spaces make 999 bytes.
  std::vector<Rec> question(30, Rec{std::string(39, 'x'), false});
  question.back().ends = true;
  const auto first = WriteSet({{'1', With(question, kAnswers)}});
  ASSERT_EQ(game_.LoadQuestion(first[0]), 1);
  const std::vector<std::string> parts = Parts();
  // All 30 records would take 30 * 39 + 29 = 1199 bytes. The five that do not fit are skipped up
  // to the part's end mark, not turned into a part of their own.
  ASSERT_EQ(parts.size(), 4u) << "the next part starts at its own first record";
  EXPECT_EQ(parts[0].size(), kQuizPartBufferBytes - 1);
  EXPECT_EQ(parts[0].back(), 'x');
  EXPECT_EQ(parts[1], ">1/ Lyon");
}

// The text "ZZZ" is not taken as an end marker: the question still has its own part and three
// answers.
TEST_F(QuizTest, PartReadingZZZIsText) {
  const auto first = WriteSet({{'1', With({{"ZZZ"}}, kAnswers)}});
  ASSERT_EQ(game_.LoadQuestion(first[0]), 1);
  EXPECT_EQ(Parts().size(), 4u);
}

TEST_F(QuizTest, PickRefusesEntriesWithoutAValidAnswerNumber) {
  WriteSet({{'0', With({{"Sans r\xe9ponse ?"}}, kAnswers)},
            {'7', With({{"Trop loin ?"}}, kAnswers)},
            {'3', With({{"Jouable ?"}}, kAnswers)}});
  // Several seeds, so that the draw has many chances to fall on the entries with digits 0 and 7,
  // which must be passed over.
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    random_.Seed(seed);
    // The 3 is the digit stored with the entry; here it is also the entry's number.
    ASSERT_EQ(game_.PickQuestion(), 3);
    EXPECT_EQ(game_.QuestionText().substr(0, 10), " Jouable ?");
  }
}

TEST_F(QuizTest, TwoGamesOnOneSetKeepTheirOwnQuestion) {
  const auto first =
      WriteSet({{'2', With({{"Quelle capitale ?"}}, kAnswers)}, {'3', With({{"Quel fleuve ?"}}, kAnswers)}});
  QuizGame other(set_, random_);
  ASSERT_EQ(game_.LoadQuestion(first[0]), 2);
  bool isAnswer = false;
  // Reading one part leaves this game in the middle of its question while the other game reads the
  // same set.
  EXPECT_EQ(game_.NextPart(isAnswer), "Quelle capitale ?");
  ASSERT_EQ(other.LoadQuestion(first[1]), 3);
  EXPECT_EQ(Parts(other), (std::vector<std::string>{"Quel fleuve ?", ">1/ Lyon", ">2/ Paris", ">3/ Nice"}));
  EXPECT_EQ(game_.NextPart(isAnswer), "1/ Lyon") << "the other game's reads leave this one's position";
  EXPECT_EQ(game_.QuestionText(), " Quelle capitale ?\n\n 1/ Lyon\n\n 2/ Paris\n\n 3/ Nice");
  EXPECT_FALSE(QuizGame(set_, random_).NextPart(isAnswer)) << "a new game holds no question";
}

// The set is not opened here, so TearDown also closes a set that was never open.
TEST_F(QuizTest, ClosedSetGivesNoQuestion) { EXPECT_EQ(game_.PickQuestion(), -1); }

TEST(QuizScoring, WinningCardIsTheStoredDigit) {
  // The answers' own texts do not matter: only the digit stored with the entry.
  for (int right = 1; right <= 3; ++right) {
    for (int chosen = 1; chosen <= 3; ++chosen) EXPECT_EQ(JudgeQuizAnswer(chosen, right, 0).right, chosen == right);
  }
}

TEST(QuizScoring, PointsAndMessages) {
  struct Case { int chosen; std::int32_t score; std::int32_t after; std::int32_t total; const char* message; };
  // The right card is 2. A wrong card takes up to 15 points from the quiz score, 20 becoming 5 and
  // 10 becoming 0, but the total drops only when the full 15 are lost: -15 from a score of 15, 0
  // from a score of 10. A score of 1 checks the singular "point".
  const Case cases[] = {
      {2, 0, 30, 30, "Bravo, vous avez gagné 30 points"},
      {1, 20, 5, -15, "Désolé, vous avez perdu 15 points"},
      {1, 15, 0, -15, "Désolé, vous avez perdu 15 points"},
      {3, 10, 0, 0, "Désolé, vous avez perdu 10 points"},
      {3, 1, 0, 0, "Désolé, vous avez perdu 1 point"},
      {3, 0, 0, 0, "Désolé, ce n'est pas la bonne réponse"},
  };
  for (const Case& c : cases) {
    const QuizAnswer a = JudgeQuizAnswer(c.chosen, 2, c.score);
    EXPECT_EQ(a.quizScore, c.after) << c.score;
    EXPECT_EQ(a.totalChange, c.total) << c.score;
    EXPECT_EQ(a.message, c.message) << c.score;
  }
}

// The day's questions come from the date alone (recorded values for a fixed
// date, others the next day) and leave the run's generator as it was.
TEST_F(QuizTest, TheDaysQuestionsDependOnTheDateOnly) {
  std::vector<QuizEntry> entries;
  // Every entry has the same digit, so the entry number alone tells which question was picked.
  for (int n = 1; n <= 50; ++n) entries.push_back({'2', With({{"Question " + std::to_string(n) + " ?"}}, kAnswers)});
  WriteSet(entries);
  // A copy taken before the picks; the two generators give the same next number only if random_
  // was not used in between.
  RandomGenerator untouched = random_;
  auto dayQuestions = [this](const char* day) {
    // The generator is built anew on each call, so asking twice for one day starts the same
    // sequence again.
    RandomGenerator daily = DailyGenerator(day, "VizoziRire");
    std::vector<std::int32_t> numbers;
    for (int k = 0; k < kDailyQuizQuestions; ++k) {
      EXPECT_EQ(game_.PickQuestion(daily), 2) << day;
      numbers.push_back(game_.Number());
    }
    return numbers;
  };
  // The numbers are in the order picked, so the last, 8, is the question still loaded for the next
  // check.
  EXPECT_EQ(dayQuestions("2026-12-18"), (std::vector<std::int32_t>{23, 17, 10, 42, 8}));
  EXPECT_EQ(game_.QuestionText().substr(0, 13), " Question 8 ?") << "the number is the question's";
  // The two calls may run in either order, which is harmless because they share no generator.
  EXPECT_NE(dayQuestions("2026-12-19"), dayQuestions("2026-12-18"));
  EXPECT_EQ(random_.Next(), untouched.Next()) << "the run's generator draws nothing for the day's questions";
  EXPECT_EQ(QuizGame(set_, random_).Number(), 0) << "no question yet";
}

// The plural follows the number of right answers, not the total: 0 and 1 take the singular, 3 the
// plural.
TEST(QuizShare, TheResultLineTellsHowButNotWhat) {
  EXPECT_EQ(QuizShareDetail(0, 5), "0 réponse juste sur 5");
  EXPECT_EQ(QuizShareDetail(1, 1), "1 réponse juste sur 1");
  EXPECT_EQ(QuizShareDetail(3, 5), "3 réponses justes sur 5");
}

}  // namespace
}  // namespace wl
