// The VixoMots panel in the main window, on a small installed folder.
#include "vixomots/qt/pnlvixomots.h"

#include <gtest/gtest.h>

#include "dict/datasets.h"
#include "platform/messages.h"
#include "shell/qt/formplaybench.h"
#include "tests/support/installation.h"
#include "tests/support/qt/playbench.h"
#include "vixomots/vixomots.h"

namespace wl {
namespace {

// Each test runs the whole form on its own installed folder. Every message the handler receives
// gets its default answer and its text goes to shown, so a test can prove that nothing was asked.
class PnlVixoMotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    install.WriteComplete();
    // Entries 1 to 3 start at records 1, 3 and 5.
    install.WriteNumberedSet(kPenduLayout,
                             {{test::SetRecord(1, "Q ", "maison", '\0'), test::SetRecord(1, "C ", "Une demeure", '\0')},
                              {test::SetRecord(2, "Q ", "porte-cl\xe9", '\0'),
                               test::SetRecord(2, "C ", "On y accroche ses cl\xe9s", '\0')},
                              {test::SetRecord(3, "Q ", "aujourd'hui", '\0'),
                               test::SetRecord(3, "C ", "Le jour o\xf9 nous sommes", '\0')}});
    // The handler is set before the form opens, so messages raised while opening are kept too. It
    // captures this, which is why TearDown must replace it.
    SetMessageHandler([this](const MessageRequest& r) {
      shown.push_back(r.text);
      return r.defaultAnswer;
    });
    form = test::OpenPlaybench(install, PnlVixoMots::kGame);
    panel = form->Panel<PnlVixoMots>();
    ASSERT_NE(panel, nullptr);
  }
  void TearDown() override {
    // The form goes first, while the handler can still take a message from its closing; then the
    // handler is dropped, because it points into a fixture about to be destroyed.
    form.reset();
    SetMessageHandler({});
  }

  // Puts the entry whose first record is record in play, as a new game would.
  void Use(std::int32_t record) {
    // LoadEntry changes neither the stake nor the buttons, so the click comes first to bring back
    // 400 points and 26 free letters; the word it draws is then replaced.
    panel->ImgVixoMotsNouvellePartieClick();
    int explanations = 0;
    ASSERT_GT(panel->Game().LoadEntry(record, explanations), 0);
    // The entry was changed in the game directly, which the panel cannot notice by itself.
    panel->ShowVixoMotsBoard();
  }
  void Keys(const char* letters) {
    // The letters must be capitals A to Z: 'C' gives Qt::Key_A + 2. The key goes to the form, so
    // its routing to the panel is tested as well.
    for (const char* c = letters; *c; ++c) form->FormKeyUp(Qt::Key_A + (*c - 'A'));
  }
  // The visible tiles: '.' hidden, '*' a star, a letter, '#' another picture.
  std::string Tiles() const {
    const ImageList& small = form->Images(ImageListId::ILstLettresMinuscules);
    std::string out;
    for (PictureControl* slot : panel->VixoMotsSlots) {
      // isVisibleTo asks whether the slot would show if the panel did, so the answer holds even
      // when the form is not on the screen.
      if (!slot->isVisibleTo(panel)) {
        out += '.';
        continue;
      }
      const QImage look = slot->pixmap().toImage();
      char c = '#';
      // A tile is recognised by comparing its picture with the small letter images: 0 to 25 are A
      // to Z and 26 is the star. A hyphen or an apostrophe matches none of them and stays '#'.
      for (int i = 0; i <= 26; ++i) {
        if (look == small.images[size_t(i)].toImage()) c = i == 26 ? '*' : char('A' + i);
      }
      out += c;
    }
    return out;
  }
  void Save(const char* name) const {
    form->grab().save(QString::fromStdString(test::ArtifactsFolder() + "/" + name));
  }

  test::Installation install;
  std::unique_ptr<TFormPlaybench> form;
  // Borrowed from form, so it must not be used after form.reset().
  PnlVixoMots* panel = nullptr;
  std::vector<std::string> shown;
};

TEST_F(PnlVixoMotsTest, NewGameShowsHiddenTilesAndTheExplanation) {
  Use(1);
  // Six letters on 17 tiles: (17 - 6) / 2 = 5 blank tiles before the word, 6 after.
  EXPECT_EQ(Tiles(), ".....******......");
  EXPECT_EQ(panel->ExplicationMot->text(), " Une demeure");
  EXPECT_EQ(form->components().LblScore->text(), QString::fromUtf8("Crédit : 400"));
  EXPECT_FALSE(panel->LblVixoMotsTrouve->isVisibleTo(panel));
  // Drawing a word is not yet playing it: the flag rises with the first letter.
  EXPECT_FALSE(form->session().gameInProgress());
  Save("panel-vixomots-new.png");
}

TEST_F(PnlVixoMotsTest, LettersByKeysToAWonWord) {
  Use(1);
  // A is in the word; Z is the first wrong letter and takes 100 from the 400.
  Keys("AZ");
  EXPECT_EQ(Tiles(), ".....*A****......");
  EXPECT_EQ(panel->LblVixoMotsErr->text(), "Z : Lettre incorrecte");
  EXPECT_EQ(form->components().LblScore->text(), QString::fromUtf8("Crédit : 300"));
  EXPECT_TRUE(form->session().gameInProgress());
  EXPECT_GE(panel->VixoMotsLetterButtons[25]->Tag, kSpentTileTag);
  // B was not played, so its tag is still its letter index.
  EXPECT_EQ(panel->VixoMotsLetterButtons[1]->Tag, 1);
  // The flag is lowered by hand so that the next Z, which the game ignores, can be seen to raise
  // it again.
  form->SetGameInProgress(false);
  Keys("Z");
  EXPECT_EQ(form->components().LblScore->text(), QString::fromUtf8("Crédit : 300")) << "a played letter costs nothing";
  EXPECT_TRUE(form->session().gameInProgress()) << "but marks the game as under way";
  // The right letters that follow Z must clear its error text.
  Keys("MIS");
  EXPECT_TRUE(panel->LblVixoMotsErr->text().isEmpty());
  Save("panel-vixomots-playing.png");
  Keys("ON");
  EXPECT_TRUE(panel->LblVixoMotsTrouve->isVisibleTo(panel));
  EXPECT_EQ(panel->LblVixoMotsTrouve->text(), "maison");
  // The label now carries the word, so the tiles are hidden instead of showing the letters.
  EXPECT_EQ(Tiles(), ".................");
  EXPECT_EQ(form->session().pendingPoints(3), 300);
  EXPECT_EQ(form->session().totalPoints(), 300u);
  // Winning retires the letters that were not played too, such as B.
  for (PictureControl* b : panel->VixoMotsLetterButtons) EXPECT_GE(b->Tag, kSpentTileTag);
  EXPECT_FALSE(form->session().gameInProgress()) << "a finished word is not abandoned";
  Save("panel-vixomots-won.png");
  form->ImgChoixClick(form->components().ImgQuizz);
  EXPECT_TRUE(shown.empty()) << "leaving after the word asks nothing";
}

TEST_F(PnlVixoMotsTest, TenthWrongLetterShowsTheWord) {
  Use(3);
  EXPECT_EQ(Tiles(), "....*****#***....");
  // None of these ten letters is in the word, and their penalties add up to 400, so the tenth
  // brings the credit to exactly 0.
  Keys("BDFGHJKMNQ");
  EXPECT_EQ(form->components().LblScore->text(), QString::fromUtf8("Crédit : 0"));
  EXPECT_EQ(panel->LblVixoMotsTrouve->text(), QString::fromUtf8("porte-clé"));
  EXPECT_EQ(form->session().pendingPoints(3), 0);
  EXPECT_EQ(form->session().totalPoints(), 0u);
  for (PictureControl* b : panel->VixoMotsLetterButtons) EXPECT_GE(b->Tag, kSpentTileTag);
  Save("panel-vixomots-lost.png");
  panel->ImgVixoMotsNouvellePartieClick();
  for (PictureControl* b : panel->VixoMotsLetterButtons) EXPECT_LT(b->Tag, kSpentTileTag) << "a new game frees them";
}

TEST_F(PnlVixoMotsTest, LetterTypedUnderThePointerKeepsItsPlayedLook) {
  Use(1);
  PictureControl* b = panel->VixoMotsLetterButtons[1];
  // With the pointer over it, B takes its roll-over picture.
  form->ImgLMouseMove(b, Qt::NoButton, QPoint(3, 3));
  EXPECT_EQ(b->pixmap().toImage(), form->Images(ImageListId::ILstLettresRoll).images[1].toImage());
  Keys("B");
  // Moving to C makes the form restore the button just left. B was played meanwhile, so it must
  // get the inactive picture, not the normal one.
  form->ImgLMouseMove(panel->VixoMotsLetterButtons[2], Qt::NoButton, QPoint(3, 3));
  EXPECT_EQ(b->pixmap().toImage(), form->Images(ImageListId::ILstLettresInactif).images[1].toImage());
}

TEST_F(PnlVixoMotsTest, ApostropheHasItsTile) {
  Use(5);
  // E is wrong and U stands three times. The 11 characters start after (17 - 11) / 2 = 3 blank
  // tiles, and '#' is the apostrophe.
  Keys("EU");
  EXPECT_EQ(Tiles(), "...*U**U**#*U*...");
  Save("panel-vixomots-apostrophe.png");
}

// A word list's words: played in order at each « Nouvelle partie », scored
// as the set's words, then the set's words come back; the day's word leaves
// the list.
TEST_F(PnlVixoMotsTest, WordListWordsArePlayedInOrder) {
  panel->PlayListWords({{"chapeau", "Il se porte sur la t\xeate"}, {"cl\xe9", "Elle ouvre la porte"}});
  EXPECT_EQ(panel->LblMaListe->text(), QStringLiteral("Ma liste : mot 1 sur 2"));
  EXPECT_EQ(Tiles(), ".....*******.....");
  EXPECT_EQ(panel->ExplicationMot->text(), QString::fromUtf8(" Il se porte sur la tête"));
  // The word in play no longer counts as left.
  EXPECT_EQ(panel->ListWordsLeft(), 1u);
  Keys("AZ");
  EXPECT_EQ(panel->LblVixoMotsErr->text(), "Z : Lettre incorrecte");
  Save("panel-vixomots-list.png");
  // With the A already played, these letters complete the word; Z was the one wrong letter, hence
  // 300 points.
  Keys("CHPEU");
  EXPECT_EQ(panel->LblVixoMotsTrouve->text(), "chapeau");
  EXPECT_EQ(form->session().pendingPoints(PnlVixoMots::kGame), 300) << "the points of the game";
  panel->ImgVixoMotsNouvellePartieClick();
  EXPECT_EQ(panel->LblMaListe->text(), QStringLiteral("Ma liste : mot 2 sur 2"));
  EXPECT_EQ(Tiles(), ".......***.......") << "centred: (17 - 3) / 2 = 7 blank tiles before";
  panel->ImgVixoMotsNouvellePartieClick();  // the list is played: a word of the set
  EXPECT_TRUE(panel->LblMaListe->text().isEmpty());
  // A list word keeps the entry number 0, so any other number proves that the word came from the
  // set.
  EXPECT_NE(panel->Game().Entry().number, 0);
  EXPECT_EQ(panel->ListWordsLeft(), 0u);

  panel->PlayListWords({{"chapeau", "Il se porte sur la t\xeate"}});
  EXPECT_TRUE(panel->StartDaily(20261218));
  EXPECT_TRUE(panel->LblMaListe->text().isEmpty());
  EXPECT_NE(panel->Game().Entry().number, 0) << "the day's word is a word of the set";
  EXPECT_EQ(panel->ListWordsLeft(), 0u);
}

}  // namespace
}  // namespace wl
