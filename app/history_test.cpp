// The games the panels end go to the history of games played, the day's
// challenge draws apart from the run, and the statistics window lists them.
#include <QApplication>
#include <QClipboard>
#include <algorithm>

#include "crypto/qt/pnlcrypto.h"
#include "grid/gridscore.h"
#include "grid/qt/pnlzeravezerav.h"
#include "history/daily.h"
#include "history/historystore.h"
#include "quiz/qt/pnlquizz.h"
#include "ruvizoru/qt/pnlruvizoru.h"
#include "shell/qt/statsview.h"
#include "vixomots/qt/pnlvixomots.h"
#include "tests/support/qt/windowfixture.h"

namespace wl {
namespace {

// Starts each test as an anonymous player with the RuviZoru panel open. The tests play by calling
// the panels' click handlers directly, then read the history back from the store, so they check
// what was written and not what a panel still holds in memory.
class HistoryWindowTest : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    form->ImgPseudoClick(ui().ImgPseudo2);  // anonymous
    form->ImgChoixClick(ui().ImgRuviZoru);
    panel = form->Panel<PnlRuviZoru>();
    ASSERT_NE(panel, nullptr);
  }
  void Propose(const char* utf8) {
    panel->Edit1->setText(QString::fromUtf8(utf8));
    panel->ImgRuviZoruOKClick();
  }
  // Opens its own store at the default path on each call, so it sees what the window has really
  // written. Records come newest first: index 0 is the last game ended. A failed open or query
  // fails the test but still returns, possibly with an empty list, so check the size before
  // indexing.
  std::vector<GameRecord> Recorded() {
    HistoryStore store;
    EXPECT_TRUE(store.Open(HistoryStore::DefaultPath()).ok());
    std::vector<GameRecord> records;
    EXPECT_TRUE(store.Query({}, 0, records).ok());
    return records;
  }

  PnlRuviZoru* panel = nullptr;
};

// Three ways into the history: the joker ends a game (finished), a new game replaces it, or the
// window closes on it (both left, so not finished). The new game asked for after the joker must
// not record the ended one again.
TEST_F(HistoryWindowTest, EndedAndLeftGamesAreRecordedWithWhatWasPlayed) {
  ASSERT_TRUE(panel->Game().StartOn("ELANMAISON").ok());
  Propose("élan");
  Propose("mai");
  panel->ImgRuviZoruJokerClick();  // ends the game
  panel->ImgRuviZoruNouvellePartieClick();
  panel->ImgRuviZoruNouvellePartieClick();  // nothing given: nothing to record
  ASSERT_TRUE(panel->Game().StartOn("INVENTAIRE").ok());
  Propose("inventaire");
  panel->ImgRuviZoruNouvellePartieClick();  // left under way
  ASSERT_TRUE(panel->Game().StartOn("ELANMAISON").ok());
  Propose("maison");
  form->close();  // the program closes with a game under way
  const std::vector<GameRecord> records = Recorded();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].words, std::vector<std::string>{"maison"});
  EXPECT_FALSE(records[0].finished);
  EXPECT_EQ(records[2].game, "RuviZoru");
  EXPECT_EQ(records[2].pseudo, "");
  EXPECT_EQ(records[2].played, "ELANMAISON");
  EXPECT_EQ(records[2].words, (std::vector<std::string>{"élan", "mai"}));
  EXPECT_EQ(records[2].points, 5);
  EXPECT_TRUE(records[2].finished);
  EXPECT_EQ(records[1].words, std::vector<std::string>{"inventaire"});
  EXPECT_EQ(records[1].points, 96);
  EXPECT_FALSE(records[1].finished);
  EXPECT_TRUE(form->LastShareLine().empty()) << "free games give no result line";

  // Rows follow the order of the records, with "abandonnée" shown for a game left and omitted for
  // a finished one. The last argument is the result line; it is empty here, so there is nothing to
  // copy and the button stays hidden.
  StatisticsView view(form.get(), "RuviZoru", records, Today(), "");
  ASSERT_EQ(view.LstParties->count(), 3);
  EXPECT_TRUE(view.LstParties->item(1)->text().endsWith(QString::fromUtf8("96 points · abandonnée · INVENTAIRE : inventaire")));
  EXPECT_TRUE(view.LstParties->item(2)->text().endsWith(QString::fromUtf8("5 points · ELANMAISON : élan, mai")));
  EXPECT_EQ(view.Chart->statistics().played, 3);
  EXPECT_FALSE(view.BtnCopier->isVisibleTo(&view));
}

TEST_F(HistoryWindowTest, TheDailyChallengeDrawsTheDaysLettersAndGivesAResultLine) {
  // The argument picks the game, not a day: 0 is RuviZoru, 1 ZeravezErav, 2 ZivediDedared, 3
  // VixoMots and 4 VizoziRire. DailyResultOf takes the same numbers.
  form->StartDailyChallenge(0);
  const std::string today = Today();
  // A generator made from the same date and game name repeats the same sequence. It has to be a
  // new one: a generator already drawn from would be further along and give other letters.
  RandomGenerator daily = DailyGenerator(today, "RuviZoru");
  EXPECT_EQ(panel->Game().DrawnLetters(), DrawLetters(daily));
  ASSERT_TRUE(panel->Game().StartOn("ELANMAISON").ok());  // a known draw, still the day's challenge
  Propose("maison");
  panel->ImgRuviZoruJokerClick();
  const std::vector<GameRecord> records = Recorded();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].daily, today);
  EXPECT_TRUE(records[0].counted);
  EXPECT_EQ(form->LastShareLine(), ShareLine("RuviZoru", today, 16, "mot de 6 lettres"));
  StatisticsView view(form.get(), "RuviZoru", records, today, form->LastShareLine());
  view.BtnCopier->click();
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), form->LastShareLine());
}

// A free question is a whole game to the history: one answer writes one record at once, without
// leaving the panel.
TEST_F(HistoryWindowTest, EachQuizAnswerIsRecorded) {
  form->ImgChoixClick(ui().ImgQuizz);
  PnlQuizz* quiz = form->Panel<PnlQuizz>();
  ASSERT_NE(quiz, nullptr);
  ASSERT_GE(quiz->RightAnswer, 0);
  // RightAnswer counts from 1 and ImgCarte from 0, so right answer 2 is the card at index 1.
  quiz->ImgCarteClick(quiz->ImgCarte[static_cast<size_t>(quiz->RightAnswer - 1)]);
  const std::vector<GameRecord> records = Recorded();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].game, "VizoziRire");
  EXPECT_EQ(records[0].points, 30);
  EXPECT_FALSE(records[0].played.empty());
}

// The fifth joker and the new game both come after the quotation has been revealed, and neither
// may write a second record. A quotation given up to jokers still counts as finished, with 0
// points and no words.
TEST_F(HistoryWindowTest, AQuotationRevealedByJokersIsRecordedOnce) {
  form->ImgChoixClick(ui().ImgCrypto);
  PnlCrypto* crypto = form->Panel<PnlCrypto>();
  ASSERT_NE(crypto, nullptr);
  for (int joker = 0; joker < 5; ++joker) crypto->ImgCryptoJokerClick();  // the fourth reveals it
  crypto->ImgCryptoNouvellePartieClick();
  const std::vector<GameRecord> records = Recorded();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].game, "ZivediDedared");
  EXPECT_TRUE(records[0].finished);
  EXPECT_EQ(records[0].points, 0);
  EXPECT_TRUE(records[0].words.empty());
  EXPECT_FALSE(records[0].played.empty());
}

// Typing the whole alphabet ends the game whatever word was drawn, so the test needs no fixed
// seed. The keys left over after the end must be ignored, or a second record would appear.
TEST_F(HistoryWindowTest, AVixoMotsWordIsRecordedWithItsWrongLetters) {
  form->ImgChoixClick(ui().ImgVixoMots);
  PnlVixoMots* vixo = form->Panel<PnlVixoMots>();
  ASSERT_NE(vixo, nullptr);
  for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) vixo->FormKeyUp(key);  // won or lost by Z
  const std::vector<GameRecord> records = Recorded();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].game, "VixoMots");
  EXPECT_TRUE(records[0].finished);
  EXPECT_FALSE(records[0].played.empty());
  for (const std::string& letter : records[0].words) {  // the wrong letters, one each
    EXPECT_TRUE(letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z') << letter;
  }
}

// The day's grid: drawn from the day's generator, recorded with its number,
// counted once; its result line and rank go to the game's statistics, and a
// replay changes neither.
TEST_F(HistoryWindowTest, TheDailyGridIsTheDaysGridCountedOnce) {
  form->ImgChoixClick(ui().ImgZeravezErav);
  PnlZeravezErav* grid = form->Panel<PnlZeravezErav>();
  ASSERT_NE(grid, nullptr);
  const std::string today = Today();
  int number = -1;
  // Round 0 is the challenge that counts, round 1 the replay. The second round overwrites number,
  // which is later compared with both records: that proves the two rounds drew the same grid.
  for (int round = 0; round < 2; ++round) {
    form->StartDailyChallenge(1);
    number = grid->Game().GridNumber();
    ASSERT_GE(number, 0);
    // Jokers alone play the grid to its end. The test runs no event loop, so a timer started by a
    // joker is advanced by hand until it stops, before the next joker is asked for.
    while (grid->Game().State() == GridPlaying) {
      grid->ImgZeravezEravJokerClick();
      while (grid->Timer3->isActive()) grid->Timer3Timer();
    }
    // Checked before the replay, because Recorded()[0] is the newest game: after round 1 it would
    // be the replay, not the game the result line describes.
    if (round == 0) {
      EXPECT_EQ(form->DailyResultOf(1).shareLine, ShareLine("ZeravezErav", today, Recorded()[0].points,
                                                            GridShareDetail(0, grid->ListBox2->count(), grid->ListBox2->count())));
      EXPECT_EQ(form->DailyResultOf(1).rankLine, RankLine(1, 1));
    }
  }
  const std::vector<GameRecord> records = Recorded();
  ASSERT_EQ(records.size(), 2u);
  for (const GameRecord& record : records) {
    EXPECT_EQ(record.game, "ZeravezErav");
    EXPECT_EQ(record.daily, today);
    EXPECT_EQ(record.played, "grille n° " + std::to_string(number));
    EXPECT_FALSE(record.words.empty());
  }
  EXPECT_FALSE(records[0].counted) << "played again the same day";
  const std::vector<std::string> texts = ShownTexts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Vous avez déjà joué le défi du jour : cette partie ne comptera pas."), 1);
  EXPECT_TRUE(records[1].counted);
  EXPECT_EQ(form->DailyResultOf(1).rankLine, RankLine(1, 1)) << "a replay leaves the day's result";
  EXPECT_TRUE(form->DailyResultOf(0).shareLine.empty()) << "each game has its own result";
  // Done last, because StartRandomGrid replaces the panel's game.
  RandomGenerator daily = DailyGenerator(today, "ZeravezErav");
  ASSERT_EQ(grid->Game().StartRandomGrid(daily), 0);
  EXPECT_EQ(grid->Game().GridNumber(), number);
}

// The day's questions: kDailyQuizQuestions of them from the day's generator,
// one game of the history once the last is answered.
TEST_F(HistoryWindowTest, TheDailyQuizAsksTheDaysQuestionsAsOneGame) {
  form->ImgChoixClick(ui().ImgQuizz);
  PnlQuizz* quiz = form->Panel<PnlQuizz>();
  ASSERT_NE(quiz, nullptr);
  form->StartDailyChallenge(4);
  const std::string today = Today();
  RandomGenerator daily = DailyGenerator(today, "VizoziRire");
  QuizGame expected = quiz->Game();  // the same set, its own position
  std::string numbers;
  for (int k = 0; k < kDailyQuizQuestions; ++k) {
    ASSERT_GE(quiz->RightAnswer, 1) << k;
    ASSERT_GE(expected.PickQuestion(daily), 1);
    EXPECT_EQ(quiz->Game().Number(), expected.Number()) << k;
    numbers += (k ? ", " : "") + std::to_string(expected.Number());
    EXPECT_TRUE(Recorded().empty()) << "nothing recorded before the last answer";
    // Even turns answer right and odd turns wrong, so five questions give 3 right (k = 0, 2, 4)
    // and 2 wrong. For a wrong answer, RightAnswer % 3 is the index of the card after the right
    // one, wrapping round: 1 gives index 1, 2 gives 2, 3 gives 0.
    quiz->ImgCarteClick(quiz->ImgCarte[static_cast<size_t>(k % 2 == 0 ? quiz->RightAnswer - 1 : quiz->RightAnswer % 3)]);
    // After the last answer this click would go on to free questions, so it is held back until the
    // record has been checked.
    if (k + 1 < kDailyQuizQuestions) quiz->ImgQuizzNouvellePartieClick();
  }
  const std::vector<GameRecord> records = Recorded();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].game, "VizoziRire");
  EXPECT_EQ(records[0].daily, today);
  EXPECT_EQ(records[0].played, "questions n° " + numbers);
  EXPECT_EQ(records[0].words.size(), static_cast<size_t>(kDailyQuizQuestions));
  EXPECT_EQ(records[0].points, 3 * kQuizRightPoints - 2 * kQuizWrongPoints);
  EXPECT_EQ(form->DailyResultOf(4).shareLine, ShareLine("VizoziRire", today, records[0].points, QuizShareDetail(3, 5)));
  quiz->ImgQuizzNouvellePartieClick();  // free questions again
  quiz->ImgCarteClick(quiz->ImgCarte[static_cast<size_t>(quiz->RightAnswer - 1)]);
  EXPECT_TRUE(Recorded()[0].daily.empty());
}

// The day's questions left under way (here, the program closes) go to the
// history as a game left, with the answers given.
TEST_F(HistoryWindowTest, TheDailyQuizLeftUnderWayIsRecordedAsLeft) {
  form->ImgChoixClick(ui().ImgQuizz);
  PnlQuizz* quiz = form->Panel<PnlQuizz>();
  ASSERT_NE(quiz, nullptr);
  form->StartDailyChallenge(4);
  for (int k = 0; k < 2; ++k) {
    ASSERT_GE(quiz->RightAnswer, 1);
    quiz->ImgCarteClick(quiz->ImgCarte[static_cast<size_t>(quiz->RightAnswer - 1)]);
    quiz->ImgQuizzNouvellePartieClick();
  }
  // Answers to a challenge are held back until it is finished or left; a record at this point
  // would split one game in two.
  EXPECT_TRUE(Recorded().empty());
  form->close();
  const std::vector<GameRecord> records = Recorded();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_FALSE(records[0].finished);
  EXPECT_EQ(records[0].daily, Today());
  EXPECT_EQ(records[0].words.size(), 2u) << "the third question was shown, not answered";
  EXPECT_EQ(records[0].points, 2 * kQuizRightPoints);
}

// The day's word and quotation come from the day's generator of their game.
TEST_F(HistoryWindowTest, TheDailyWordAndQuotationAreTheDays) {
  const std::string today = Today();
  form->ImgChoixClick(ui().ImgVixoMots);
  PnlVixoMots* vixo = form->Panel<PnlVixoMots>();
  ASSERT_NE(vixo, nullptr);
  form->StartDailyChallenge(3);
  // Kept aside because NewGame below replaces the entry in this same game object.
  const std::int32_t word = vixo->Game().Entry().number;
  RandomGenerator dailyWord = DailyGenerator(today, "VixoMots");
  ASSERT_GT(vixo->Game().NewGame(dailyWord), 0);
  EXPECT_EQ(vixo->Game().Entry().number, word);
  form->ImgChoixClick(ui().ImgCrypto);
  PnlCrypto* crypto = form->Panel<PnlCrypto>();
  ASSERT_NE(crypto, nullptr);
  form->StartDailyChallenge(2);
  const std::int32_t quotation = crypto->Game().Number();
  // The fourth joker reveals the quotation and ends the game; the fifth changes nothing, which is
  // why the record says 4 jokers.
  for (int joker = 0; joker < 5; ++joker) crypto->ImgCryptoJokerClick();
  const std::vector<GameRecord> records = Recorded();
  // One record, not two: the word game left for this panel had no letter given.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].daily, today);
  // Searching backwards from position 0 can match at the start of the text alone, so this tests
  // the prefix and leaves the text after the colon unchecked.
  EXPECT_EQ(records[0].played.rfind("citation n° " + std::to_string(quotation) + ", 4 jokers, crédit 0 :", 0), 0u)
      << records[0].played;
  EXPECT_EQ(form->DailyResultOf(2).shareLine, ShareLine("ZivediDedared", today, 0, QuotationShareDetail(false, 0, 4)));
  RandomGenerator dailyQuotation = DailyGenerator(today, "ZivediDedared");
  ASSERT_GT(crypto->Game().NewQuotation(dailyQuotation), 0);
  EXPECT_EQ(crypto->Game().Number(), quotation);
}

// An anonymous player reaches the day's challenge and the statistics from
// under the game's panel, and sees the anonymous games.
TEST_F(HistoryWindowTest, AnAnonymousPlayerOpensTheStatisticsUnderTheGame) {
  EXPECT_TRUE(ui().ImgStatistiques->isVisibleTo(form.get()));
  EXPECT_TRUE(ui().ImgDefiDuJour->isVisibleTo(form.get()));
  ASSERT_TRUE(panel->Game().StartOn("ELANMAISON").ok());
  Propose("maison");
  panel->ImgRuviZoruJokerClick();
  // Calls the handler as a click would, with the control itself as sender. It returns with the
  // view still open as a child of the window, where findChild then gets it.
  ui().ImgStatistiques->onClick(ui().ImgStatistiques);
  auto* view = form->findChild<StatisticsView*>();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->LstParties->count(), 1);
  EXPECT_TRUE(view->LstParties->item(0)->text().endsWith(QString::fromUtf8("ELANMAISON : maison")));
  view->close();
  ui().ImgDefiDuJour->onClick(ui().ImgDefiDuJour);
  RandomGenerator daily = DailyGenerator(Today(), "RuviZoru");
  EXPECT_EQ(panel->Game().DrawnLetters(), DrawLetters(daily));
  form->ImgChoixClick(ui().ImgAnagrammes);
  EXPECT_FALSE(ui().ImgStatistiques->isVisibleTo(form.get())) << "only under a game";
}

// The statistics of a month of games, gains and losses, drawn for a person
// to look at: the chart keeps every bar inside the window.
TEST_F(HistoryWindowTest, TheStatisticsViewOfAMonth) {
  std::int64_t today = 0;
  ASSERT_TRUE(ParseDay(Today(), today));
  std::vector<GameRecord> records;
  const std::int32_t points[] = {96, -30, 48, 0, 16, 120, -5, 72, 32, 250, 8, 64};
  // Game k was played 2k days ago, so the twelve games reach back 22 days and stay within the
  // chart's thirty. Losses, a zero and a peak of 250 stretch the scale both ways.
  for (std::size_t k = 0; k < std::size(points); ++k) {
    GameRecord r;
    r.playedAt = DayText(today - static_cast<std::int64_t>(k) * 2) + " 10:00:00";
    r.game = "RuviZoru";
    r.points = points[k];
    r.seconds = 60 + static_cast<std::int32_t>(k);
    r.daily = k % 3 == 0 ? DayText(today - static_cast<std::int64_t>(k) * 2) : "";
    r.played = "ELANMAISON";
    r.words = {"maison"};
    records.push_back(r);
  }
  StatisticsView view(form.get(), "RuviZoru", records, Today(), ShareLine("RuviZoru", Today(), 96, "mot de 6 lettres"),
                      RankLine(2, 12));
  view.resize(520, 560);
  // The days end with today at index 29, so a game played d days ago sits at 29 - d: the second
  // game, two days ago, is at 27.
  EXPECT_EQ(view.Chart->statistics().lastDays[29], 96);
  EXPECT_EQ(view.Chart->statistics().lastDays[27], -30);
  EXPECT_EQ(test::SaveAndCheckShot(view.grab().toImage(), QSize(520, 560), "statistics-view.png"), "");
}

}  // namespace
}  // namespace wl
