/*
 * Runs the quiz as a cycle of two states: the cards shown with RightAnswer from 1 to 3, or the
 * next-question button in their place with RightAnswer negative. That button takes a question from
 * the day's challenge, else from the player's list, else from the set, and ShowQuestion displays
 * it. A card click judges the answer, moves the points through the host, then records either a
 * single game or one step of the challenge. Starting the challenge drops the list, and starting a
 * list ends the challenge.
 */
#include "quiz/qt/pnlquizz.h"

#include "artwork/artwork.h"
#include "platform/qt/qtext.h"

namespace wl {
namespace {

constexpr int kRulesTopic = 5;

}  // namespace

PnlQuizz::PnlQuizz(PanelHost& host, QWidget* parent, NumberedDataSet& questions, RandomGenerator& random)
    : GamePanel(host, parent, "PnlQuizz"), game_(questions, random) {
  ImgFondQuizz = AddBackground("ImgFondQuizz", [](double ratio) { return art::PanelBackground(kGame, ratio); });
  ImgQuizzRegle = Picture("ImgQuizzRegle", 319, 5, 150, 26);
  host.WireButton(ImgQuizzRegle, ImageListId::ILstRegle, ButtonFamily::Rules);
  ImgQuizzRegle->onClick = [this](PictureControl*) { Host().ShowRules(kRulesTopic); };
  BtnImprimer = GameButton("BtnImprimer", "Imprimer", QRect(10, 311, 86, 24));
  BtnImprimer->setToolTip(QStringLiteral("Imprimer ce jeu ou d'autres, avec leurs solutions"));
  connect(BtnImprimer, &QPushButton::clicked, this, [this] { Host().PrintGame(kGame); });
  BtnMaListe = GameButton("BtnMaListe", "Ma liste", QRect(227, 6, 86, 24));
  BtnMaListe->setToolTip(QStringLiteral("Jouer sur des questions faites de votre liste de mots"));
  connect(BtnMaListe, &QPushButton::clicked, this, [this] { Host().PlayWordList(kGame); });
  LblMaListe = Label("LblMaListe", QRect(10, 5, 212, 26), 12, true);
  LblMaListe->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  art::SetScoreColour(LblMaListe);

  LblQuizzQuestion = Label("LblQuizzQuestion", QRect(16, 48, 452, 193), 13, true);
  LblQuizzQuestion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LblQuizzQuestion->setWordWrap(true);
  art::SetScoreColour(LblQuizzQuestion);

  static constexpr int kCardLeft[3] = {160, 224, 287};
  for (int k = 0; k < 3; ++k) {
    const std::string name = "ImgCarte" + std::to_string(k + 1);
    PictureControl* card = Picture(name.c_str(), kCardLeft[k], 288, 47, 27);
    // Tag is the answer number that JudgeQuizAnswer compares with RightAnswer, so it runs from 1
    // while the array runs from 0.
    card->Tag = k + 1;
    card->setCursor(Qt::PointingHandCursor);
    host.WireButton(card, ImageListId::ILstCarte, ButtonFamily::Card);
    card->onClick = [this](PictureControl* s) { ImgCarteClick(s); };
    ImgCarte[size_t(k)] = card;
  }
  LblQuizzMessage = Label("LblQuizzMessage", QRect(88, 312, 305, 25), 13, true);
  art::SetScoreColour(LblQuizzMessage);
  // Lies over the place of the cards; ShowCards keeps one or the other visible.
  ImgQuizzNouvellePartie = Picture("ImgQuizzNouvellePartie", 172, 288, 152, 27);
  host.WireButton(ImgQuizzNouvellePartie, ImageListId::ILstNouvelleQuestion, ButtonFamily::NewQuestion);
  ImgQuizzNouvellePartie->onClick = [this](PictureControl*) { ImgQuizzNouvellePartieClick(); };
  ImgQuizzNouvellePartie->hide();
}

void PnlQuizz::ShowSection(int) {
  // Both are left first, or the new-question step below would go on with the challenge or the list
  // instead of drawing from the set.
  EndDaily(false);
  LeaveList();
  ImgQuizzNouvellePartieClick();
  if (ImgCarte[0]->isVisibleTo(this)) ImgCarte[0]->setFocus();  // Enter answers with the first card
}

void PnlQuizz::FormKeyUp(int key) {
  // Key_1 gives 0 and Key_3 gives 2; other keys fall outside the array.
  const int card = key - Qt::Key_1;
  if (card >= 0 && card < int(ImgCarte.size()) && ImgCarte[size_t(card)]->isVisible()) {
    ImgCarteClick(ImgCarte[size_t(card)]);
  }
}

void PnlQuizz::ShowCards(bool shown) {
  for (PictureControl* card : ImgCarte) card->setVisible(shown);
  ImgQuizzNouvellePartie->setVisible(!shown);
}

void PnlQuizz::ImgQuizzNouvellePartieClick() {
  if (dailyRun_) {
    ShowDailyQuestion();
    return;
  }
  Host().SetGameInProgress(false);
  ShowQuestion(NextQuestion());
}

void PnlQuizz::PlayListQuestions(std::vector<QuizItem> items) {
  // While dailyRun_ is set, the new-question step below would show a question of the day and leave
  // the list waiting.
  EndDaily(false);
  listQuestions_ = std::move(items);
  nextListQuestion_ = 0;
  ImgQuizzNouvellePartieClick();
}

void PnlQuizz::LeaveList() {
  listQuestions_.clear();
  nextListQuestion_ = 0;
  LblMaListe->clear();
}

int PnlQuizz::NextQuestion() {
  // Also true for an empty list, which gives a question of the set at once.
  if (nextListQuestion_ >= listQuestions_.size()) {
    LeaveList();
    return game_.PickQuestion();
  }
  LblMaListe->setText(
      QStringLiteral("Ma liste : question %1 sur %2").arg(nextListQuestion_ + 1).arg(listQuestions_.size()));
  // The index moves after the label is built: at index 0 of 2 the label reads question 1 sur 2.
  return game_.StartQuestion(listQuestions_[nextListQuestion_++]);
}

bool PnlQuizz::StartDaily(std::uint32_t seed) {
  EndDaily(false);
  LeaveList();  // the day's questions are the same for everyone
  // Set before the first question is shown, because a failed read there calls EndDaily, which does
  // nothing unless a challenge is running.
  dailyRun_ = true;
  daily_.Seed(seed);
  dailyAsked_ = dailyRight_ = 0;
  dailyPlayed_ = PlayedGame{};
  ShowDailyQuestion();
  if (ImgCarte[0]->isVisibleTo(this)) ImgCarte[0]->setFocus();
  return true;
}

void PnlQuizz::ShowDailyQuestion() {
  ++dailyAsked_;
  // The first question makes a game in progress once it is answered, not when it is merely shown.
  Host().SetGameInProgress(dailyAsked_ > 1);
  const int right = game_.PickQuestion(daily_);
  ShowQuestion(right);
  if (right < 0) {
    EndDaily(false);
    return;
  }
  dailyPlayed_.played += std::string(dailyPlayed_.played.empty() ? "questions n\xb0 " : ", ") +
                         std::to_string(game_.Number());
  // Replaces the invitation that ShowQuestion has just written, so it must come after that call.
  LblQuizzMessage->setText(QStringLiteral("Défi du jour : question %1 sur %2").arg(dailyAsked_).arg(kDailyQuizQuestions));
}

void PnlQuizz::AnswerDaily(bool right, const std::string& answer, std::int32_t points) {
  // Counts the change of the total: a wrong answer with 10 points left empties the quiz score but
  // adds 0 here.
  dailyPlayed_.points += points;
  dailyRight_ += right ? 1 : 0;
  dailyPlayed_.words.push_back(answer);
  // The question was counted when shown, so answers 1 to 4 go on and the fifth ends the challenge.
  if (dailyAsked_ < kDailyQuizQuestions) {
    Host().SetGameInProgress(true);
    return;
  }
  EndDaily(true);
  // The label already holds the verdict on this answer, written by ImgCarteClick before it called
  // here.
  LblQuizzMessage->setText(LblQuizzMessage->text() + QStringLiteral(" · défi terminé"));
}

void PnlQuizz::EndDaily(bool finished) {
  if (!dailyRun_) return;
  // Cleared first, so a further call cannot record the same challenge again. A challenge left
  // before any answer makes no entry in the history.
  dailyRun_ = false;
  if (dailyPlayed_.words.empty()) return;
  dailyPlayed_.finished = finished;
  // The total is the number of answers given, not of questions shown: leaving on the fourth
  // question after two right answers gives 2 out of 3.
  dailyPlayed_.detail = QuizShareDetail(dailyRight_, static_cast<int>(dailyPlayed_.words.size()));
  Host().SetGameInProgress(false);
  Host().RecordGame(kGame, dailyPlayed_);
}

void PnlQuizz::ShowQuestion(int rightAnswer) {
  RightAnswer = rightAnswer;
  if (RightAnswer < 0) {
    LblQuizzQuestion->clear();
    LblQuizzMessage->setText(QStringLiteral("Aucune question n'a pu être lue."));
    ShowCards(false);
  } else {
    LblQuizzQuestion->setText(FromText1252(game_.QuestionText()));
    ShowCards(true);
    LblQuizzMessage->setText(QStringLiteral("Cliquer sur la réponse choisie"));
  }
  Host().ShowScore(Host().PendingPointsOf(kGame), nullptr);
}

void PnlQuizz::ImgCarteClick(PictureControl* sender) {
  Host().SetGameInProgress(false);
  if (RightAnswer < 0) return;  // the question is already answered
  ShowCards(false);
  const QuizAnswer answer = JudgeQuizAnswer(sender->Tag, RightAnswer, Host().PendingPointsOf(kGame));
  // A change of 0 on a wrong answer means the score was below 15: the pending points are wiped and
  // the total stays.
  if (answer.totalChange != 0) {
    Host().AddPoints(kGame, answer.totalChange);
  } else if (!answer.right) {
    Host().ClearPendingPoints(kGame);
  }
  LblQuizzMessage->setText(FromUtf8(answer.message));
  const std::string given = ToText1252(
      QStringLiteral("réponse %1 (%2)").arg(sender->Tag).arg(answer.right ? QStringLiteral("juste") : QStringLiteral("fausse")));
  // Marks the question as answered, which the test at the top relies on to ignore a second click.
  RightAnswer = -1;
  if (dailyRun_) {
    AnswerDaily(answer.right, given, answer.totalChange);
  } else {
    PlayedGame played;
    played.points = answer.totalChange;
    const std::string which = game_.Number() > 0 ? "question n\xb0 " + std::to_string(game_.Number()) : "question de ma liste";
    // No space after the colon, because QuestionText opens the question with one.
    played.played = which + " :" + ToText1252(LblQuizzQuestion->text());
    played.words = {given};
    played.detail = QuizShareDetail(answer.right ? 1 : 0, 1);
    Host().RecordGame(kGame, played);
  }
  Host().ShowScore(Host().PendingPointsOf(kGame), nullptr);
}

}  // namespace wl
