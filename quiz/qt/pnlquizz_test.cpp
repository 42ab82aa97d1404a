// The VizoziRire panel in the main window, on a small installed folder whose
// questions have the right answers 2, 3 and 1.
#include "quiz/qt/pnlquizz.h"

#include <gtest/gtest.h>

#include "platform/messages.h"
#include "quiz/quiz.h"
#include "shell/qt/formplaybench.h"
#include "tests/support/installation.h"
#include "tests/support/qt/playbench.h"

namespace wl {
namespace {

// Opens a real main window on a freshly written installation for each test and reaches the panel
// through it, so that points, labels and pictures are checked as the player would get them.
class PnlQuizzTest : public ::testing::Test {
 protected:
  void SetUp() override {
    install.WriteComplete();
    // Answers each message with its own default, so that a test does not stop at a dialog.
    SetMessageHandler([](const MessageRequest& r) { return r.defaultAnswer; });
    form = test::OpenPlaybench(install, PnlQuizz::kGame);
    panel = form->Panel<PnlQuizz>();
    ASSERT_NE(panel, nullptr);
  }
  void TearDown() override {
    // The window goes first, while the handler is still there for a message raised as it closes.
    form.reset();
    SetMessageHandler({});
  }

  // Shows the first question (right answer 2) with the given quiz score.
  void AskFirst(std::int32_t score) {
    // The total starts equal to the quiz score, which lets a test see whether a loss touched one
    // or both.
    test::SetPoints(*form, PnlQuizz::kGame, score, static_cast<std::uint32_t>(score));
    // Loads record 1 directly instead of drawing, so the right answer is known to be 2.
    panel->ShowQuestion(panel->Game().LoadQuestion(1));
  }
  // True when the three cards show and the next-question button does not. Visibility is asked
  // relative to the panel, so it does not depend on the window being on screen.
  bool CardsShown() const {
    for (PictureControl* card : panel->ImgCarte) {
      if (!card->isVisibleTo(panel)) return false;
    }
    return !panel->ImgQuizzNouvellePartie->isVisibleTo(panel);
  }
  void Save(const char* name) const {
    form->grab().save(QString::fromStdString(test::ArtifactsFolder() + "/" + name));
  }

  test::Installation install;
  std::unique_ptr<TFormPlaybench> form;
  PnlQuizz* panel = nullptr;
};

TEST_F(PnlQuizzTest, MenuAsksAQuestionWithItsCards) {
  // The question was drawn at random, so its answer can only be checked by range.
  EXPECT_GE(panel->RightAnswer, 1);
  EXPECT_LE(panel->RightAnswer, 3);
  EXPECT_TRUE(CardsShown());
  EXPECT_EQ(panel->LblQuizzMessage->text(), QString::fromUtf8("Cliquer sur la réponse choisie"));
  EXPECT_EQ(form->components().LblScore->text(), " 0");
  const ImageList& cards = form->Images(ImageListId::ILstCarte);
  for (int k = 0; k < 3; ++k) {
    // The list holds three pictures in a row for each card, so the cards at rest show pictures 0,
    // 3 and 6.
    EXPECT_EQ(panel->ImgCarte[size_t(k)]->pixmap().toImage(), cards.images[size_t(3 * k)].toImage())
        << "card " << k + 1 << " shows its own number";
  }
}

TEST_F(PnlQuizzTest, RightCardWinsThirtyPoints) {
  AskFirst(0);
  EXPECT_EQ(panel->LblQuizzQuestion->text(),
            QString::fromUtf8(" Quelle est la capitale de la France ?\n\n 1/ Lyon\n\n 2/ Paris\n\n 3/ Marseille"));
  Save("panel-quizz-question.png");
  // Index 1 is the card with Tag 2, the right answer.
  panel->ImgCarteClick(panel->ImgCarte[1]);
  EXPECT_EQ(panel->LblQuizzMessage->text(), QString::fromUtf8("Bravo, vous avez gagné 30 points"));
  EXPECT_EQ(form->session().pendingPoints(4), 30);
  EXPECT_EQ(form->session().totalPoints(), 30u);
  EXPECT_EQ(form->components().LblScore->text(), " 30");
  EXPECT_FALSE(CardsShown());
  EXPECT_TRUE(panel->ImgQuizzNouvellePartie->isVisibleTo(panel));
  EXPECT_FALSE(form->session().gameInProgress());
  Save("panel-quizz-right.png");
  // Calls the handler directly, since the card is hidden by now: RightAnswer is -1 and the call
  // returns before scoring.
  panel->ImgCarteClick(panel->ImgCarte[1]);
  EXPECT_EQ(form->session().pendingPoints(4), 30) << "an answered question scores once";
}

TEST_F(PnlQuizzTest, WrongCardLosesFifteenOrWhatIsLeft) {
  struct Case { std::int32_t score, after; std::uint32_t total; const char* message; };
  // From 20, 15 points leave both the score and the total at 5. From 10, less than the cost, the
  // score drops to 0 while the total stays at 10.
  const Case cases[] = {
      {20, 5, 5, "Désolé, vous avez perdu 15 points"},
      {10, 0, 10, "Désolé, vous avez perdu 10 points"},
  };
  for (const Case& c : cases) {
    // Sets score and question anew, since the previous turn left the question answered.
    AskFirst(c.score);
    panel->ImgCarteClick(panel->ImgCarte[0]);
    EXPECT_EQ(form->session().pendingPoints(4), c.after) << c.score;
    EXPECT_EQ(form->session().totalPoints(), c.total) << c.score;
    EXPECT_EQ(panel->LblQuizzMessage->text(), QString::fromUtf8(c.message));
  }
  Save("panel-quizz-wrong.png");
  panel->ImgQuizzNouvellePartieClick();
  EXPECT_TRUE(CardsShown());
}

// A word list's questions: asked in order at each new question, scored as
// the set's, then the set's questions come back; the day's challenge leaves
// the list.
TEST_F(PnlQuizzTest, WordListQuestionsAreAskedInOrder) {
  // The bytes are Windows-1252, where E9 is é; the escape ends at the l, which is not a
  // hexadecimal digit.
  panel->PlayListQuestions({{"Petit f\xe9lin", {"chien", "chat", "loup"}, 2},
                            {"Vit en meute", {"loup", "chat", "chien"}, 1}});
  EXPECT_EQ(panel->LblMaListe->text(), QStringLiteral("Ma liste : question 1 sur 2"));
  EXPECT_EQ(panel->LblQuizzQuestion->text(),
            QString::fromUtf8(" Petit félin\n\n 1/ chien\n\n 2/ chat\n\n 3/ loup"));
  // A question leaves the count as soon as it is shown, not when it is answered: 2 - 1 = 1.
  EXPECT_EQ(panel->ListQuestionsLeft(), 1u);
  EXPECT_TRUE(CardsShown());
  Save("panel-quizz-list.png");
  panel->ImgCarteClick(panel->ImgCarte[1]);
  EXPECT_EQ(panel->LblQuizzMessage->text(), QString::fromUtf8("Bravo, vous avez gagné 30 points"));
  EXPECT_EQ(form->session().pendingPoints(PnlQuizz::kGame), 30);
  panel->ImgQuizzNouvellePartieClick();
  EXPECT_EQ(panel->LblMaListe->text(), QStringLiteral("Ma liste : question 2 sur 2"));
  // Card 3 against the right answer 1: the 30 points won above fall to 15.
  panel->ImgCarteClick(panel->ImgCarte[2]);
  EXPECT_EQ(panel->LblQuizzMessage->text(), QString::fromUtf8("Désolé, vous avez perdu 15 points"));
  EXPECT_EQ(form->session().pendingPoints(PnlQuizz::kGame), 15);
  panel->ImgQuizzNouvellePartieClick();  // the list is asked: a question of the set
  EXPECT_TRUE(panel->LblMaListe->text().isEmpty());
  // A question of a list has number 0, so any other number shows that the set was read.
  EXPECT_NE(panel->Game().Number(), 0);
  EXPECT_EQ(panel->ListQuestionsLeft(), 0u);

  // A new list is put in play first, so that the label has a text for the challenge to clear.
  panel->PlayListQuestions({{"Petit f\xe9lin", {"chien", "chat", "loup"}, 2}});
  EXPECT_TRUE(panel->StartDaily(20261218));
  EXPECT_TRUE(panel->LblMaListe->text().isEmpty());
  EXPECT_NE(panel->Game().Number(), 0) << "the day's question is a question of the set";
  EXPECT_EQ(panel->ListQuestionsLeft(), 0u);
}

}  // namespace
}  // namespace wl
