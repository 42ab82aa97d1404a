// The ZivediDedared panel in the main window, on the small installed folder
// whose one quotation is kFixtureQuotation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <cstring>

#include "crypto/qt/pnlcrypto.h"
#include "tests/support/qt/windowfixture.h"
#include "writers/numberedsets.h"

namespace wl {
namespace {

// The one-letter words A and L stay readable, the apostrophe ending the word L; the 26 other
// letters are stars.
const QString kMasked = QStringLiteral("***** A *****, L'****** **** *** ***.");
const QString kWritten = QString::fromUtf8("Petit à petit, l'oiseau fait son nid.");
// The pairs that uncover the whole quotation, the last one completing it.
const char* const kSolution[] = {"PE", "TI", "IT", "OI", "SE", "AU", "FA", "SO", "ON", "NI", "ID"};

// Opens the panel the way a player does, through the window's menu, so each test begins on a
// freshly drawn quotation with the full credit.
class CryptoPanelTest : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    form->show();  // key events reach the panel through the focus widget
    // QApplication::focusWidget() names a widget only while one of the application's windows is
    // active, and Propose checks it.
    QApplication::setActiveWindow(form.get());
    form->ImgPseudoClick(ui().ImgPseudo2);  // anonymous
    form->ImgChoixClick(ui().ImgCrypto);
    panel = form->Panel<PnlCrypto>();
    ASSERT_NE(panel, nullptr);
  }

  // Types text into Edit2 and releases Enter on it, through the window's key
  // handling.
  void Propose(const QString& text) {
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(QApplication::focusWidget(), panel->Edit2);
    panel->Edit2->setText(text);
    // Only the release is sent, since that is what the panel reacts to. sendEvent returns after
    // the handling, so the verdict can be read at once.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(panel->Edit2, &release);
  }
  // The position is that of a label, not of a quotation line: with a one-line quotation, position
  // 2 already holds the author.
  QString Line(int position) const { return panel->CryptoLabels[size_t(position)]->text(); }
  void Save(const char* name) const {
    form->grab().save(QString::fromStdString(test::ArtifactsFolder() + "/" + name));
  }

  PnlCrypto* panel = nullptr;
};

TEST_F(CryptoPanelTest, TheMenuStartsAMaskedQuotation) {
  EXPECT_EQ(Line(0), kMasked);
  EXPECT_EQ(Line(1), "") << "one blank line before the author";
  EXPECT_EQ(Line(2), "Proverbe");
  for (int i = 3; i < kCryptoLabelCount; ++i) EXPECT_EQ(Line(i), "") << i;
  EXPECT_EQ(ui().LblScore->text(), QString::fromUtf8("Crédit : 2000"));
  // Drawing a quotation does not count as a game in progress; the first pair or joker does.
  EXPECT_FALSE(form->session().gameInProgress());
  EXPECT_EQ(QApplication::focusWidget(), panel->Edit2);
  const char* names[] = {"LblCrypto1", "LblCrypto2", "LblCrypto3", "LblCrypto4", "LblCrypto5",
                         "LblCrypto6", "LblCrypto7", "LblCryptoAuteur1", "LblCryptoAuteur2"};
  for (int i = 0; i < kCryptoLabelCount; ++i) EXPECT_EQ(panel->CryptoLabels[size_t(i)]->objectName(), names[i]);
  // Position 7 is the first label reserved for the author, which checks that the table of labels
  // and the array agree.
  EXPECT_EQ(panel->CryptoLabels[7]->geometry(), QRect(19, 296, 449, 18));
  Save("panel-crypto-1-start.png");
}

TEST_F(CryptoPanelTest, EnterInEdit2ProposesThePair) {
  Propose("oi");
  EXPECT_EQ(Line(0), "***** A *****, L'OI**** **** *** ***.");
  EXPECT_EQ(panel->LblCryptoErr->text(), "");
  EXPECT_TRUE(form->session().gameInProgress());
  EXPECT_EQ(panel->Edit2->selectedText(), "oi") << "the next two keys replace the pair";
  struct Case {
    const char* typed;
    const char* message;
    const char* credit;
  };
  // The cases share one game, so their order matters and the credit carries over: a repeated pair
  // is free, each wrong pair costs 20 (2000, 1980, 1960), and an entry of 1 or 3 letters costs
  // nothing.
  const Case cases[] = {
      {"OI", "lettres déjà données", "Crédit : 2000"},
      {"zz", "zz : lettres incorrectes", "Crédit : 1980"},
      {"Éi", "Éi : lettres incorrectes", "Crédit : 1960"},
      {"o", "Il faut donner 2 lettres", "Crédit : 1960"},
      {"sea", "Il faut donner 2 lettres", "Crédit : 1960"},
  };
  for (const Case& c : cases) {
    Propose(QString::fromUtf8(c.typed));
    EXPECT_EQ(panel->LblCryptoErr->text(), QString::fromUtf8(c.message)) << c.typed;
    EXPECT_EQ(ui().LblScore->text(), QString::fromUtf8(c.credit)) << c.typed;
  }
  // An accented capital and its small letter are treated differently: "Ét" is refused, while "ét"
  // just below matches ET in both words PETIT.
  Propose(QString::fromUtf8("Ét"));
  EXPECT_EQ(panel->LblCryptoErr->text(), QString::fromUtf8("Ét : lettres incorrectes"));
  Propose(QString::fromUtf8("ét"));
  EXPECT_EQ(panel->LblCryptoErr->text(), "");
  EXPECT_EQ(Line(0), "*ET** A *ET**, L'OI**** **** *** ***.") << "é is folded to E";
  Save("panel-crypto-2-verdict.png");
}

// One wrong pair first, so that the points won (2000 - 20 = 1980) can be told from the starting
// credit.
TEST_F(CryptoPanelTest, TheLastPairWinsTheCredit) {
  Propose("zz");
  for (const char* pair : kSolution) Propose(pair);
  EXPECT_EQ(Line(0), kWritten) << "shown as written once solved";
  EXPECT_EQ(form->session().pendingPoints(PnlCrypto::kGame), 1980);
  EXPECT_EQ(form->session().totalPoints(), 1980u);
  // No letter is hidden any more, so the repeated last pair counts as already shown rather than as
  // a second completion.
  Propose("ID");
  EXPECT_EQ(panel->LblCryptoErr->text(), QString::fromUtf8("lettres déjà données"));
  EXPECT_EQ(form->session().pendingPoints(PnlCrypto::kGame), 1980) << "won once";
  Save("panel-crypto-3-solved.png");
  panel->ImgCryptoNouvellePartieClick();
  // The folder holds a single quotation, so the new draw brings the same one back, masked again.
  EXPECT_EQ(Line(0), kMasked);
  EXPECT_EQ(ui().LblScore->text(), QString::fromUtf8("Crédit : 2000"));
  EXPECT_EQ(panel->LblCryptoErr->text(), "");
  EXPECT_FALSE(form->session().gameInProgress());
}

// Each joker costs 500, so the fourth brings 2000 to 0 and reveals the text. The first one takes
// the leftmost hidden pair, PE, and uncovers it in both words PETIT.
TEST_F(CryptoPanelTest, FourJokersShowTheQuotationAndWinNothing) {
  panel->ImgCryptoJokerClick();
  EXPECT_EQ(Line(0), "PE*** A PE***, L'****** **** *** ***.");
  EXPECT_EQ(ui().LblScore->text(), QString::fromUtf8("Crédit : 1500"));
  EXPECT_TRUE(form->session().gameInProgress());
  for (int i = 0; i < 3; ++i) panel->ImgCryptoJokerClick();
  EXPECT_EQ(ui().LblScore->text(), QString::fromUtf8("Crédit : 0"));
  EXPECT_EQ(Line(0), kWritten);
  EXPECT_EQ(panel->LblCryptoErr->text(), "");
  // The reveal leaves the masked letters in place underneath, so the pairs can still complete the
  // quotation, for a credit of 0.
  for (const char* pair : kSolution) Propose(pair);
  EXPECT_EQ(form->session().pendingPoints(PnlCrypto::kGame), 0) << "nothing is won once the credit ran out";
  EXPECT_EQ(form->session().totalPoints(), 0u);
  Save("panel-crypto-4-revealed.png");
}

// After the four jokers the credit is 0, and two wrong pairs take it to -40. Wrong pairs are still
// charged after the reveal, and completing the quotation then hands over that negative credit.
TEST_F(CryptoPanelTest, SolvingAfterTheRevelationWinsTheCreditBelowZero) {
  for (int i = 0; i < 4; ++i) panel->ImgCryptoJokerClick();
  Propose("zz");
  Propose("zz");
  EXPECT_EQ(ui().LblScore->text(), QString::fromUtf8("Crédit : -40"));
  for (const char* pair : kSolution) Propose(pair);
  EXPECT_EQ(form->session().pendingPoints(PnlCrypto::kGame), -40) << "the credit as it stands, below 0";
}

// Records of a quotation as the setup program writes them.
std::vector<std::string> QuotationRecords(const std::vector<std::string>& lines, const std::vector<std::string>& authors) {
  std::vector<std::string> records;
  // The entry number is right-aligned in front of the type letter, Q for a quotation line and C
  // for an author line. All Q records must come first, because LoadQuotation reads the authors
  // after them.
  for (const std::string& line : lines) records.push_back(std::string("    1Q ") + TextField(line, '\0'));
  for (const std::string& author : authors) records.push_back(std::string("    1C ") + TextField(author, '\0'));
  return records;
}

// Loads the quotation of records (numbered from 1) into game as if it had been
// drawn.
void LoadRecords(QuotationGame& game, const std::vector<std::string>& records) {
  game.LoadQuotation(1, [&](std::int32_t n, unsigned char* record) {
    // Any answer other than 1 ends the reading, so running past the last record simply closes the
    // quotation.
    if (n < 1 || n > std::int32_t(records.size())) return -2;
    // Copies a full record length, so each string must hold at least that many bytes.
    std::memcpy(record, records[size_t(n - 1)].data(), LinesRecord::kLength);
    return 1;
  });
}

TEST_F(CryptoPanelTest, SevenAndSixLinesPutTheAuthorInTheLastTwoLabels) {
  // The literals are cut after \xe9 where the next letter is c or e: these are hexadecimal digits
  // and would be taken into the escape.
  const std::vector<std::string> seven = {
      "Mignonne, allons voir si la rose", "Qui ce matin avait d\xe9" "close",  "Sa robe de pourpre au soleil,",
      "A point perdu cette vespr\xe9" "e",  "Les plis de sa robe pourpr\xe9" "e,", "Et son teint au v\xf4tre pareil.",
      "Comme \xe0 cette fleur, la vieillesse fera"};
  for (int lines : {7, 6}) {
    // Seven lines fill all the quotation labels and leave no blank line; six leave position 6
    // blank. Both put the first author line at position 7.
    LoadRecords(panel->Game(),
                QuotationRecords({seven.begin(), seven.begin() + lines}, {"Pierre de Ronsard", "Odes, I, 17"}));
    // The records went straight into the game, behind the panel's back, so the labels must be
    // refreshed by hand.
    panel->RefreshQuotation();
    EXPECT_EQ(Line(6), lines == 7 ? "***** A ***** *****, ** ********** ****" : "") << lines;
    EXPECT_EQ(panel->CryptoLabels[7]->text(), "Pierre de Ronsard") << lines;
    EXPECT_EQ(panel->CryptoLabels[8]->text(), "Odes, I, 17") << lines;
    Save(lines == 7 ? "panel-crypto-5-seven-lines.png" : "panel-crypto-6-six-lines.png");
  }
  // The game still holds the six-line quotation of the last pass.
  panel->Game().RevealQuotation();
  panel->RefreshQuotation();
  EXPECT_EQ(Line(1), QString::fromUtf8("Qui ce matin avait déclose"));
  Save("panel-crypto-7-six-lines-written.png");
  // The widest texts: uncovered capitals (jokers until only lone stars are left).
  LoadRecords(panel->Game(), QuotationRecords(seven, {"Pierre de Ronsard"}));
  // Asks the game itself for jokers, which costs no credit. The loop ends because each call
  // uncovers at least two stars, until no two stand side by side.
  while (panel->Game().JokerPair() != NoHiddenPair) {
  }
  panel->RefreshQuotation();
  // The labels wrap, so a text wider than its label would need a second line in a box made for
  // one.
  for (QLabel* label : panel->CryptoLabels) {
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
  }
  Save("panel-crypto-8-capitals.png");
}

}  // namespace
}  // namespace wl
