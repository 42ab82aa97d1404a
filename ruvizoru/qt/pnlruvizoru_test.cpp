// The definition display and the RuviZoru game on the small installed folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <deque>

#include "app/loading.h"
#include "dict/datasets.h"
#include "dict/definitions.h"
#include "dict/qt/definitionview.h"
#include "platform/messages.h"
#include "platform/qt/qtext.h"
#include "shell/qt/formplaybench.h"
#include "ruvizoru/qt/pnlruvizoru.h"
#include "search/qt/resultlist.h"
#include "tests/support/installation.h"
#include "tests/support/qt/pictures.h"
#include "tests/support/qt/windowfixture.h"
#include "search/anagram.h"
#include "writers/defstore.h"

namespace wl {
namespace {

// ---- Definitions ----

class DefinitionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The letters cover the ways a paragraph can end. Small letters hold their text back until a
    // capital closes the paragraph, and the capital sets the colour: entry 1 begins with g but
    // closes with E and is blue, while g then G in entry 5 gives red.
    const std::vector<DefinitionEntry> entries = {
        {1, "un", {{'g', "premier"}, {'e', "second"}, {'E', "dernier"}}},
        {2, "deux", {{'E', "bleu"}, {'V', "arret"}, {'G', "rouge"}}},
        {3, "trois", {}},
        {4, "quatre", {{'R', "noir"}, {'e', "jamais ferme"}}},
        {5, "cinq", {{'F', "bleu aussi"}, {'S', "noir aussi"}, {'g', "rouge"}, {'G', "encore"}}},
        {123, "cent", {{'C', "cent vingt-trois"}}},
    };
    // The store has to be written before it is opened, and a failure here ends the test before it
    // reads anything.
    ASSERT_TRUE(WriteDefinitionStore(install.folder(), entries).ok());
    ASSERT_TRUE(definitions.Open(folder).ok());
  }

  // Flattens the paragraphs into pairs, which can be compared with the expected list in one step.
  std::vector<std::pair<DefinitionColour, std::string>> ShownFor(std::string_view numot) {
    std::vector<std::pair<DefinitionColour, std::string>> out;
    for (const DefinitionParagraph& p : definitions.Paragraphs(numot)) out.emplace_back(p.colour, p.text);
    return out;
  }

  test::Installation install;
  DataFolder folder{install.folder()};
  DefinitionStore definitions;
};

using Paragraphs = std::vector<std::pair<DefinitionColour, std::string>>;

TEST_F(DefinitionTest, ParagraphsFollowTheTypeLetters) {
  const auto B = DefinitionColour::Blue, R = DefinitionColour::Red, K = DefinitionColour::Black;
  // The number is text, padded with spaces before or after its digits; what follows the digits is
  // ignored.
  struct Case { const char* numot; Paragraphs expected; };
  const Case cases[] = {
      {"    1", {{B, "premier second dernier"}}},          // g, e, E: one blue paragraph
      {"    2", {{B, "bleu"}}},                            // E, V, G: the display stops at V
      {"    3", {}},                                       // only the first record
      {"    4", {{K, "noir"}}},                            // a pending line is left unshown
      {"    5", {{B, "bleu aussi"}, {K, "noir aussi"}, {R, "rouge encore"}}},
      {"123  ", {{K, "cent vingt-trois"}}},                // trailing spaces: the digits count
      {"123ab", {{K, "cent vingt-trois"}}},
      {"   99", {}},                                       // no such entry
  };
  for (const Case& c : cases) EXPECT_EQ(ShownFor(c.numot), c.expected) << c.numot;
}

TEST_F(DefinitionTest, ShowDefinitionWritesColouredParagraphs) {
  QTextEdit box;
  // Text put in beforehand, to show that a definition replaces the content of the box and is not
  // added to it.
  box.setPlainText("avant");
  ShowDefinition(definitions, "    5", &box);
  EXPECT_EQ(box.toPlainText(), "bleu aussi\nnoir aussi\nrouge encore");
  const QTextBlock first = box.document()->firstBlock();
  EXPECT_EQ(first.begin().fragment().charFormat().foreground().color(), ColourOf(DefinitionColour::Blue));
  // The third block, as the colour must change from one paragraph to the next.
  EXPECT_EQ(first.next().next().begin().fragment().charFormat().foreground().color(), ColourOf(DefinitionColour::Red));
  EXPECT_NE(first.begin().fragment().charFormat().fontWeight(), QFont::Bold);
  // Entry 3 has no paragraphs, so the box must end up empty and not keep the previous definition.
  ShowDefinition(definitions, "    3", &box);
  EXPECT_TRUE(box.toPlainText().isEmpty());
}

// ---- The game ----

class RuviZoruTest : public test::WindowFixture {
 protected:
  // The order follows a player's path: the base class prepares the window, a player is chosen,
  // then the game, and after that the panel can be fetched.
  void SetUp() override {
    WindowFixture::SetUp();
    form->ImgPseudoClick(ui().ImgPseudo2);  // anonymous
    form->ImgChoixClick(ui().ImgRuviZoru);
    panel = form->Panel<PnlRuviZoru>();
    ASSERT_NE(panel, nullptr);
  }
  // StartOn changes the game alone; without ShowDrawnTiles the tiles would keep the Tags of the
  // earlier random draw. The other controls are not reset, so a panel showing solutions goes on
  // showing them.
  void Draw(const char* letters) {
    ASSERT_TRUE(panel->Game().StartOn(letters).ok()) << letters;
    panel->ShowDrawnTiles();
  }
  // Sets the text directly, without clicks or keys, so no tile is spent on the way.
  void Propose(const std::string& utf8) {
    panel->Edit1->setText(QString::fromStdString(utf8));
    panel->ImgRuviZoruOKClick();
  }
  std::vector<std::string> Solutions() {
    std::vector<std::string> out;
    for (int i = 0; i < panel->LstViewRuviZoru->topLevelItemCount(); ++i) {
      out.push_back(CaptionOf(panel->LstViewRuviZoru->topLevelItem(i)));
    }
    return out;
  }
  std::vector<int> VisibleLengths() {
    std::vector<int> out;
    for (PictureControl* b : panel->LengthButtons) {
      // Asks whether the button is hidden within the panel, which does not depend on the window
      // being on screen.
      if (b->isVisibleTo(panel)) out.push_back(b->Tag);
    }
    return out;
  }

  PnlRuviZoru* panel = nullptr;
};

TEST_F(RuviZoruTest, TilesAndTyping) {
  Draw("ELANMAISON");
  PnlRuviZoru& p = *panel;
  // First tile, letter E: 100 * 1 + 4.
  EXPECT_EQ(p.ImgL[0]->Tag, 104);
  p.ImgLClick(p.ImgL[0]);
  p.ImgLClick(p.ImgL[0]);
  EXPECT_EQ(p.Edit1->text(), "E") << "a tile clicked twice gives its letter once";
  EXPECT_EQ(p.ImgL[0]->Tag, 2104);
  // The draw has an A at positions 2 and 5, counted from 0, and the key takes them in that order.
  p.Edit1KeyUp(Qt::Key_A);
  EXPECT_GE(p.ImgL[2]->Tag, 2000) << "the first free A";
  EXPECT_LT(p.ImgL[5]->Tag, 2000);
  p.Edit1KeyUp(Qt::Key_A);
  EXPECT_GE(p.ImgL[5]->Tag, 2000) << "then the second one";
  p.Edit1KeyUp(Qt::Key_Backspace);
  // The letters are not in the draw either, but the length is judged first.
  Propose("xq");
  EXPECT_EQ(p.MessageRuviZoru->text(), "Mot trop court");
  for (PictureControl* tile : p.ImgL) EXPECT_LT(tile->Tag, 2000) << "a refused word frees the tiles";
  EXPECT_TRUE(p.Edit1->text().isEmpty());
}

TEST_F(RuviZoruTest, VerdictsPointsAndDefinitions) {
  Draw("ELANMAISON");
  TFormPlaybench& f = *form;
  PnlRuviZoru& p = *panel;
  // The draw has no accents, yet the accented word is accepted and scores by its four letters.
  Propose("élan");
  EXPECT_TRUE(p.MessageRuviZoru->text().isEmpty());
  EXPECT_EQ(p.ListBox1->item(0)->text(), QString::fromUtf8("élan"));
  EXPECT_EQ(p.RichEdit1->toPlainText(), QString::fromUtf8("élan, mot d'essai\nNuméro 9"));
  EXPECT_EQ(ui().LblScore->text(), QString::fromUtf8(" élan : 4"));
  // Neither capitals nor accents make a different word.
  for (const char* again : {"ELAN", "Élan", "elan"}) {
    Propose(again);
    EXPECT_EQ(p.MessageRuviZoru->text(), QString::fromUtf8("Mot déjà donné")) << again;
  }
  Propose("mai");
  EXPECT_EQ(ui().LblScore->text(), " mai : 1");
  // The draw has no D.
  Propose("lande");
  EXPECT_EQ(p.MessageRuviZoru->text(), "Lettres incorrectes");
  // All four letters are in the draw, so this one is refused by the dictionary and not by the
  // tiles.
  Propose("mano");
  EXPECT_EQ(p.MessageRuviZoru->text(), "Mot incorrect");
  // The newest word, "mai", is on row 0, which puts "élan" on row 1.
  p.ListBox1->setCurrentRow(1);
  p.ListBox1Click();
  EXPECT_TRUE(p.RichEdit1->toPlainText().startsWith(QString::fromUtf8("élan")));
  // Pretends that the list is full. The next word could be made from the draw, so the full list is
  // what refuses it, and the pending points stay at 4 + 1.
  p.Game().TEST_SetGivenCount(kMaxGivenWords);
  Propose("amis");
  EXPECT_EQ(p.MessageRuviZoru->text(), QString::fromUtf8("Cent mots donnés : partie finie"));
  EXPECT_EQ(f.session().pendingPoints(0), 5) << "the 101st word scores nothing";
  p.Game().TEST_SetGivenCount(2);
  // A new draw through the game leaves the session's points alone, so the 96 are added to the 5
  // already pending.
  Draw("INVENTAIRE");
  Propose("inventaire");
  EXPECT_EQ(ui().LblScore->text(), " inventaire : 96");
  EXPECT_EQ(f.session().pendingPoints(0), 4 + 1 + 96);
  EXPECT_EQ(f.session().totalPoints(), 101u);
  EXPECT_EQ(ui().LblTTPoints->text(), "101");
}

TEST_F(RuviZoruTest, JokerListsTheLongestWordsAndTheLengthsBelow) {
  // Seven useful letters and three Z: the searches for 10, 9 and 8 letters find nothing before
  // "bateaux".
  Draw("BATEAUXZZZ");
  TFormPlaybench& f = *form;
  PnlRuviZoru& p = *panel;
  p.ImgRuviZoruJokerClick();
  EXPECT_EQ(Solutions(), std::vector<std::string>{"bateaux"});
  EXPECT_EQ(VisibleLengths(), (std::vector<int>{7, 6, 5, 4, 3}));
  // The bar under a length button tells which length the list shows.
  auto barUnder = [&](int index) { return p.LblLongueurListee->x() == p.LengthButtons[size_t(index)]->x() + 3; };
  EXPECT_TRUE(p.LblLongueurListee->isVisibleTo(&p));
  EXPECT_TRUE(barUnder(3)) << "seven letters";
  EXPECT_TRUE(p.LblRuviZoruTrouves->isVisibleTo(&p));
  EXPECT_FALSE(p.Edit1->isVisibleTo(&p));
  EXPECT_EQ(p.RichEdit1->toPlainText().left(7), "bateaux") << "the top word's definition";
  // The handler is called directly although the entry is hidden, so the refusal comes from the
  // game itself.
  Propose("bateau");
  EXPECT_EQ(f.session().pendingPoints(0), 0) << "no more words after the joker";
  p.ImgLenClick(p.LengthButtons[4]);  // six letters
  EXPECT_EQ(Solutions(), std::vector<std::string>{"bateau"});
  EXPECT_TRUE(barUnder(4));
  // The picture is saved to be looked at; no check depends on it.
  const QImage grabbed = f.grab().toImage();
  grabbed.save(QString::fromStdString(test::ArtifactsFolder() + "/panel-ruvizoru-solutions.png"));

  Draw("ZZZZZZZZZZ");
  p.ImgRuviZoruNouvellePartieClick();
  // The new game drew random letters, so the fixed ones are put back before the joker.
  Draw("ZZZZZZZZZZ");
  p.ImgRuviZoruJokerClick();
  EXPECT_TRUE(Solutions().empty());
  // With no words at all the search ends at 3, which leaves that one button visible.
  EXPECT_EQ(VisibleLengths(), std::vector<int>{3});
  EXPECT_FALSE(p.LblLongueurListee->isVisibleTo(&p)) << "no length is listed";
}

TEST_F(RuviZoruTest, AbandonQuestionOnlyOnceTheGameHasStarted) {
  form->ImgChoixClick(ui().ImgZeravezErav);
  EXPECT_TRUE(shown.empty()) << "right after a new game nothing is asked";
  // Coming back starts a fresh game; the tile click that follows is what marks it as in progress.
  form->ImgChoixClick(ui().ImgRuviZoru);
  panel->ImgLClick(panel->ImgL[0]);
  // The reply prepared for the question: No keeps the player on the current game, hence section 0
  // below.
  answers = {MsgAnswer::No};
  form->ImgChoixClick(ui().ImgQuizz);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(requests[0].text, "Voulez-vous abandonner cette partie ?");
  EXPECT_EQ(form->session().currentSection(), 0);
  form->grab().save(QString::fromStdString(test::ArtifactsFolder() + "/panel-ruvizoru.png"));
}

}  // namespace
}  // namespace wl
