// The VizoziRire panel: a question and its three numbered answers as one
// text, three cards to answer, and the button for the next question.
#pragma once

#include <QLabel>
#include <array>
#include <vector>

#include "dict/random.h"
#include "games/qt/gamepanel.h"
#include "quiz/quiz.h"

namespace wl {

class PnlQuizz : public GamePanel {
 public:
  // The game's number: its menu tag, its line of the score board and the
  // index of its pending points.
  static constexpr int kGame = 4;
  // « Imprimer » (PanelHost::PrintGame) and « Ma liste »
  // (PanelHost::PlayWordList); LblMaListe tells which question of the list
  // is in play.
  QPushButton *BtnImprimer = nullptr, *BtnMaListe = nullptr;
  QLabel* LblMaListe = nullptr;

  // The panel keeps the references it is given for its whole life.
  PnlQuizz(PanelHost& host, QWidget* parent, NumberedDataSet& questions, RandomGenerator& random);

  void ShowSection(int section) override;
  // The keys 1, 2 and 3 choose the card of that number while the cards show.
  void FormKeyUp(int key) override;
  // The day's challenge: kDailyQuizQuestions questions drawn one after the
  // other from a generator seeded with seed, one game of the history.
  bool StartDaily(std::uint32_t seed) override;
  void RecordUnfinished() override { EndDaily(false); }

  // Asks the questions of items in order, one per new question, then
  // questions of the set again; the day's challenge or a new section leaves
  // the list, and the list ends a day's challenge under way.
  void PlayListQuestions(std::vector<QuizItem> items);
  // The questions of the list not yet asked.
  size_t ListQuestionsLeft() const {
    return listQuestions_.size() - std::min(listQuestions_.size(), nextListQuestion_);
  }

  // The game the panel shows.
  QuizGame& Game() { return game_; }

  // Draws a question and shows it with the cards: the next of the day's
  // questions during the day's challenge.
  void ImgQuizzNouvellePartieClick();
  // Shows the game's question in play (its right answer rightAnswer, -1
  // when none could be read) with the cards.
  void ShowQuestion(int rightAnswer);
  // A card's click: sender's Tag (1 to 3) is the answer chosen.
  void ImgCarteClick(PictureControl* sender);

  // The number of the right answer of the question shown, -1 when none.
  int RightAnswer = -1;

  PictureControl *ImgFondQuizz, *ImgQuizzRegle, *ImgQuizzNouvellePartie;
  std::array<PictureControl*, 3> ImgCarte{};  // ImgCarte1..3, Tag 1..3
  QLabel *LblQuizzQuestion, *LblQuizzMessage;

 private:
  QuizGame game_;
  // The day's challenge under way: its generator, the questions asked and
  // the game that goes to the history once the last is answered.
  bool dailyRun_ = false;
  RandomGenerator daily_;
  int dailyAsked_ = 0, dailyRight_ = 0;
  PlayedGame dailyPlayed_;
  std::vector<QuizItem> listQuestions_;
  size_t nextListQuestion_ = 0;
  // Puts the next question of the list in play, or one of the set once the
  // list is asked; returns its right answer, -1 when none could be read.
  int NextQuestion();
  void LeaveList();
  void ShowCards(bool shown);
  void ShowDailyQuestion();
  // Adds the answer to the day's game; the last one ends it.
  void AnswerDaily(bool right, const std::string& answer, std::int32_t points);
  // Hands the day's game to the history (left before its end when not
  // finished, once a question was answered) and ends the challenge.
  void EndDaily(bool finished);
};

}  // namespace wl
