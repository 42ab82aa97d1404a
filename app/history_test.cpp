// The games the panels end go to the history of games played, the day's
// challenge draws apart from the run, and the statistics window lists them.
#include <QApplication>
#include <QClipboard>

#include "crypto/qt/pnlcrypto.h"
#include "history/daily.h"
#include "history/historystore.h"
#include "quiz/qt/pnlquizz.h"
#include "ruvizoru/qt/pnlruvizoru.h"
#include "shell/qt/statsview.h"
#include "vixomots/qt/pnlvixomots.h"
#include "tests/support/qt/windowfixture.h"

namespace wl {
namespace {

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
  std::vector<GameRecord> Recorded() {
    HistoryStore store;
    EXPECT_TRUE(store.Open(HistoryStore::DefaultPath()).ok());
    std::vector<GameRecord> records;
    EXPECT_TRUE(store.Query({}, 0, records).ok());
    return records;
  }

  PnlRuviZoru* panel = nullptr;
};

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

  StatisticsView view(form.get(), "RuviZoru", records, Today(), "");
  ASSERT_EQ(view.LstParties->count(), 3);
  EXPECT_TRUE(view.LstParties->item(1)->text().endsWith(QString::fromUtf8("96 points · abandonnée · INVENTAIRE : inventaire")));
  EXPECT_TRUE(view.LstParties->item(2)->text().endsWith(QString::fromUtf8("5 points · ELANMAISON : élan, mai")));
  EXPECT_EQ(view.Chart->statistics().played, 3);
  EXPECT_FALSE(view.BtnCopier->isVisibleTo(&view));
}

TEST_F(HistoryWindowTest, TheDailyChallengeDrawsTheDaysLettersAndGivesAResultLine) {
  form->StartDailyChallenge(0);
  const std::string today = Today();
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

TEST_F(HistoryWindowTest, EachQuizAnswerIsRecorded) {
  form->ImgChoixClick(ui().ImgQuizz);
  PnlQuizz* quiz = form->Panel<PnlQuizz>();
  ASSERT_NE(quiz, nullptr);
  ASSERT_GE(quiz->RightAnswer, 0);
  quiz->ImgCarteClick(quiz->ImgCarte[static_cast<size_t>(quiz->RightAnswer - 1)]);
  const std::vector<GameRecord> records = Recorded();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].game, "VizoziRire");
  EXPECT_EQ(records[0].points, 30);
  EXPECT_FALSE(records[0].played.empty());
}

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

}  // namespace
}  // namespace wl
