// The window's behaviour, topic by topic: button looks, menu, identity, score
// board. Message boxes are answered by a script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <deque>
#include <fstream>

#include "app/loading.h"
#include "platform/qt/helpwindow.h"
#include "platform/messages.h"
#include "platform/registry.h"
#include "shell/qt/formplaybench.h"
#include "shell/qt/pnlpalmares.h"
#include "search/qt/pnlanagrammes.h"
#include "search/qt/resultlist.h"
#include "shell/scoreboard.h"
#include "tests/support/installation.h"
#include "tests/support/qt/pictures.h"
#include "tests/support/qt/playbench.h"
#include "tests/support/qt/windowfixture.h"

namespace wl {
namespace {

// Helpers shared by the tests. Each message box leaves its caption and text in shown as "caption:
// text", and takes its reply from answers, which a test sets before the step that asks.
class ShellTest : public test::WindowFixture {
 protected:
  QImage Look(PictureControl* p) { return p->pixmap().toImage(); }
  QImage ListImage(const ImageList& list, int i) { return list.images[size_t(i)].toImage(); }

  // Goes through the real entry steps. A name with no saved score brings up the creation question,
  // answered yes here; a known name opens the menu at once, hence the test on the button.
  void SignIn(const QString& name, MsgAnswer = MsgAnswer::Yes) {
    form->ImgPseudoClick(ui().ImgPseudo1);
    ui().EdtPseudo->setText(name);
    form->ImgPseudoOkClick(ui().ImgPseudoOk);
    if (ui().ImgPseudoOui->isVisibleTo(form.get())) form->ImgPseudoOuiClick(ui().ImgPseudoOui);
  }

  // The three handlers run in this order because ImgChoixUp looks at the current section, which
  // the click may just have changed: a chosen item stays highlighted, a refused one goes back to
  // normal.
  void Click(PictureControl* item) {
    form->ImgChoixDown(item, Qt::LeftButton, {});
    form->ImgChoixClick(item);
    form->ImgChoixUp(item, Qt::LeftButton, {});
  }

  // Reads the registry file afresh, so it sees what the window really wrote. -999 stands for a
  // missing key or value, which keeps "nothing written" apart from a score of 0.
  std::int32_t Saved(const char* game, const char* name) {
    reg::Hive hive;
    EXPECT_TRUE(reg::RegistryFile(install.registryPath()).Load(hive).ok());
    const reg::Key* key = hive.Find(std::string("Wordlark\\Palmares\\") + game);
    const reg::Value* value = key ? key->Find(name) : nullptr;
    return value ? static_cast<std::int32_t>(value->integer) : -999;
  }

};

// ---- Button looks and chrome ----

TEST_F(ShellTest, HoverMovesFromButtonToButtonAndPressReleaseEndsNormal) {
  // The pictures of a tagged button go in threes: normal, pressed, hover. The first button uses 0
  // to 2 and the second 3 to 5, so 5 is the second one's hover look and 4 its pressed look.
  TFormPlaybench& f = *form;
  f.ButtonMouseMove(ui().ImgPseudo1, ButtonFamily::Tagged);
  EXPECT_EQ(Look(ui().ImgPseudo1), ListImage(f.Images(ImageListId::ILstPseudo), 2));
  f.ButtonMouseMove(ui().ImgPseudo2, ButtonFamily::Tagged);
  EXPECT_EQ(Look(ui().ImgPseudo1), ListImage(f.Images(ImageListId::ILstPseudo), 0)) << "the first goes back to normal";
  EXPECT_EQ(Look(ui().ImgPseudo2), ListImage(f.Images(ImageListId::ILstPseudo), 5));
  f.ButtonMouseDown(ui().ImgPseudo2, ButtonFamily::Tagged);
  EXPECT_EQ(Look(ui().ImgPseudo2), ListImage(f.Images(ImageListId::ILstPseudo), 4));
  // The release ends on the normal look although the pointer is still over the button; the hover
  // look waits for the next move.
  f.ButtonMouseUp(ui().ImgPseudo2, ButtonFamily::Tagged);
  EXPECT_EQ(Look(ui().ImgPseudo2), ListImage(f.Images(ImageListId::ILstPseudo), 3));
  f.ButtonMouseMove(ui().ImgPseudo2, ButtonFamily::Tagged);
  EXPECT_EQ(Look(ui().ImgPseudo2), ListImage(f.Images(ImageListId::ILstPseudo), 5)) << "the next move highlights it again";
  f.ImgFondMouseMove(ui().ImgFond, Qt::NoButton, {});
  EXPECT_EQ(Look(ui().ImgPseudo2), ListImage(f.Images(ImageListId::ILstPseudo), 3)) << "a move over the background cancels";
}

// A panel whose animation runs while `running` is set.
class AnimatedPanel : public GamePanel {
 public:
  AnimatedPanel(PanelHost& host, QWidget* parent) : GamePanel(host, parent, "AnimatedPanel") {}
  // The window learns through this override that a panel is animating, so the test can freeze and
  // release the buttons at will.
  bool Animating() const override { return running; }
  bool running = false;
};

TEST_F(ShellTest, AnimationFreezesTheGameButtonsAndDisabledButtonsKeepTheirLook) {
  TFormPlaybench& f = *form;
  auto* animated = new AnimatedPanel(f, &f);  // the window owns it
  f.AddPanel(animated, {});
  animated->running = true;
  // Taken while the animation is already running. The press and the move that follow must leave
  // exactly this picture.
  const QImage before = Look(ui().ImgPseudoOk);
  f.ButtonMouseDown(ui().ImgPseudoOk, ButtonFamily::OK);
  f.ButtonMouseMove(ui().ImgPseudoOk, ButtonFamily::OK);
  EXPECT_EQ(Look(ui().ImgPseudoOk), before);
  f.ButtonMouseMove(ui().ImgReduire, ButtonFamily::Chrome);
  EXPECT_EQ(Look(ui().ImgReduire), ListImage(f.Images(ImageListId::ILstMin), 2)) << "the chrome is never frozen";
  // Ended before the second half, so that what follows cannot pass merely because the buttons are
  // frozen.
  animated->running = false;

  // With Tag 10 the button counts as disabled: move, press and release must all leave the picture
  // set on the next line.
  f.Panel<PnlAnagrammes>()->ImgAnagrammesPlus->Tag = 10;
  ShowImageFromList(f.Panel<PnlAnagrammes>()->ImgAnagrammesPlus, f.Images(ImageListId::ILstPlusMoins), 1);
  f.ButtonMouseMove(f.Panel<PnlAnagrammes>()->ImgAnagrammesPlus, ButtonFamily::PlusMinus);
  f.ButtonMouseDown(f.Panel<PnlAnagrammes>()->ImgAnagrammesPlus, ButtonFamily::PlusMinus);
  f.ButtonMouseUp(f.Panel<PnlAnagrammes>()->ImgAnagrammesPlus, ButtonFamily::PlusMinus);
  EXPECT_EQ(Look(f.Panel<PnlAnagrammes>()->ImgAnagrammesPlus), ListImage(f.Images(ImageListId::ILstPlusMoins), 1));
}

TEST_F(ShellTest, LetterTilesHoverAndSpentTilesStayStill) {
  TFormPlaybench& f = *form;
  // Children of the window, but local to the test: they are destroyed first and take themselves
  // off the window's list of children.
  PictureControl a(&f), b(&f), spent(&f);
  // The last two digits of the Tag give the letter, counted from A = 0, and the hundreds give the
  // tile: 104 is tile 1 with letter 4, E. The letter is also the picture's index in the lists.
  a.Tag = 104;  // tile 1, letter E
  b.Tag = 204;  // tile 2, letter E too
  spent.Tag = 2305;
  ShowImageFromList(&spent, f.Images(ImageListId::ILstLettresInactif), 5);
  f.ImgLMouseMove(&a, Qt::NoButton, {});
  EXPECT_EQ(Look(&a), ListImage(f.Images(ImageListId::ILstLettresRoll), 4));
  // Both tiles use picture 4. Leaving the first must clear what was remembered about it, or the
  // second would be taken for a tile already lit.
  f.ImgFondMouseMove(ui().ImgFond, Qt::NoButton, {});
  f.ImgLMouseMove(&b, Qt::NoButton, {});
  EXPECT_EQ(Look(&b), ListImage(f.Images(ImageListId::ILstLettresRoll), 4)) << "the same letter on a neighbour lights up";
  EXPECT_EQ(Look(&a), ListImage(f.Images(ImageListId::ILstLettres), 4));
  // The spent tile gets every mouse handler in turn, and none may replace its inactive picture.
  for (auto handler : {&TFormPlaybench::ImgLMouseDown, &TFormPlaybench::ImgLMouseMove, &TFormPlaybench::ImgLMouseUp}) {
    (f.*handler)(&spent, Qt::LeftButton, {});
  }
  EXPECT_EQ(Look(&spent), ListImage(f.Images(ImageListId::ILstLettresInactif), 5));
}

TEST_F(ShellTest, AnyMouseButtonDragsTheWindow) {
  TFormPlaybench& f = *form;
  f.move(100, 100);
  // The press is on a panel's background, not on the window's own, and with the right button: both
  // must start a drag.
  f.ImgFondMouseDown(f.Panel<PnlPalmares>()->ImgFondIdent, Qt::RightButton, QPoint(10, 10));
  // The move carries no button, as mouse moves do in Qt, so the drag has to be remembered from the
  // press. The pointer went from (10, 10) to (30, 15), which shifts the window by (20, 5), from
  // (100, 100) to (120, 105).
  f.ImgFondMouseMove(f.Panel<PnlPalmares>()->ImgFondIdent, Qt::NoButton, QPoint(30, 15));
  EXPECT_EQ(f.pos(), QPoint(120, 105));
  f.ImgFondMouseUp(f.Panel<PnlPalmares>()->ImgFondIdent, Qt::RightButton, QPoint(10, 10));
  f.ImgFondMouseMove(f.Panel<PnlPalmares>()->ImgFondIdent, Qt::NoButton, QPoint(50, 50));
  EXPECT_EQ(f.pos(), QPoint(120, 105)) << "no drag after the release";
}

// ---- Menu and mode switching ----

TEST_F(ShellTest, MenuRefusesClicksBeforeTheIdentityStep) {
  Click(ui().ImgRuviZoru);
  QKeyEvent f1(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
  // F1 takes the same path as a click on the help item, so the same refusal applies.
  form->FormKeyUp(Qt::Key_F1);
  EXPECT_EQ(form->session().currentSection(), -1);
  EXPECT_EQ(HelpWindow(), nullptr);
  // No message either: the help request was turned down before the program looked for the file,
  // which this installation lacks.
  EXPECT_TRUE(shown.empty());
}

TEST_F(ShellTest, ScoreBoardNeedsAPseudonymAndAGame) {
  form->ImgPseudoClick(ui().ImgPseudo2);  // anonymous
  Click(ui().ImgRuviZoru);
  Click(ui().ImgPalmares);
  // Section 0 is the game just chosen; the click on the score board did not replace it.
  EXPECT_EQ(form->session().currentSection(), 0) << "no board for an anonymous player";
  // The press must not highlight the item either: ImgChoixDown returns before drawing when the
  // board is not available.
  EXPECT_EQ(Look(ui().ImgPalmares), ListImage(form->Images(ImageListId::ImgLstPalmares), 0));
}

TEST_F(ShellTest, ScoreBoardIsRefusedAfterATool) {
  SignIn("ana");
  // The player has a name here but has not chosen a game, so this covers the other half of the
  // condition.
  Click(ui().ImgPalmares);
  EXPECT_EQ(form->session().currentSection(), -1) << "no game chosen yet";
  Click(ui().ImgVixoMots);
  // A game and then a tool: choosing the tool forgets the last game, so the board is refused
  // although a game was opened before.
  Click(ui().ImgAnagrammes);
  EXPECT_EQ(form->session().lastGame(), -1);
  EXPECT_EQ(form->Panel<PnlAnagrammes>()->Results.SearchMode, kSearchAnagrams);
  EXPECT_TRUE(form->Panel<PnlAnagrammes>()->CbBoxAnagrammes->isVisibleTo(form.get()));
  EXPECT_FALSE(form->Panel<PnlAnagrammes>()->CbBoxRimes->isVisibleTo(form.get()));
  EXPECT_EQ(Look(ui().ImgPalmares), ListImage(form->Images(ImageListId::ImgLstPalmares), 0));
  Click(ui().ImgPalmares);
  EXPECT_EQ(form->session().currentSection(), 5);
  // Anagrams and rhymes share one panel. Switching has to change the search mode and swap the
  // controls, since the panel itself stays in place.
  Click(ui().ImgRimes);
  EXPECT_EQ(form->Panel<PnlAnagrammes>()->Results.SearchMode, kSearchRhymes);
  EXPECT_FALSE(form->Panel<PnlAnagrammes>()->ImgAnagrammesPlus->isVisibleTo(form.get()));
}

TEST_F(ShellTest, NoToTheAbandonQuestionChangesNothing) {
  SignIn("ana");
  Click(ui().ImgZeravezErav);
  // Setting the flag is enough to make the question appear; no real game has to be played.
  form->SetGameInProgress(true);
  ui().LblScore->setText(" 12");
  answers = {MsgAnswer::No};
  Click(ui().ImgQuizz);
  EXPECT_EQ(shown.back(), "Playbench: Voulez-vous abandonner cette partie ?");
  EXPECT_EQ(form->session().currentSection(), 1);
  EXPECT_TRUE(form->session().gameInProgress());
  // The text set by hand proves that the refusal returned before anything touched the score label.
  EXPECT_EQ(ui().LblScore->text(), " 12");
  // The refused item shows its normal look, the current one stays highlighted.
  EXPECT_EQ(Look(ui().ImgQuizz), ListImage(form->Images(ImageListId::ILstMotsChoix), 12));
  // Quizz is section 4 and its normal picture 3 * 4 = 12; the current game is section 1 and its
  // selected picture 3 * 1 + 1 = 4.
  EXPECT_EQ(Look(ui().ImgZeravezErav), ListImage(form->Images(ImageListId::ILstMotsChoix), 4));
  answers = {MsgAnswer::No};
  // Quitting goes through the same handler, and after a No it returns before reaching close.
  Click(ui().ImgQuitter);
  EXPECT_TRUE(form->session().gameInProgress()) << "quitting asks too; No keeps the program running";
  answers = {MsgAnswer::Yes};
  Click(ui().ImgQuizz);
  EXPECT_EQ(form->session().currentSection(), 4);
  EXPECT_FALSE(form->session().gameInProgress());
  EXPECT_EQ(Look(ui().ImgQuizz), ListImage(form->Images(ImageListId::ILstMotsChoix), 13)) << "the chosen item stays selected";
}

TEST_F(ShellTest, HelpAsksNothingAndOpensTheHelpWindow) {
  SignIn("ana");
  Click(ui().ImgZeravezErav);
  form->SetGameInProgress(true);
  Click(ui().ImgAide);
  // Exactly one message is expected, the one about the missing file. An abandon question would
  // have added a second, as a game is in progress.
  EXPECT_TRUE(shown.size() == 1 && shown[0].find("fichier d'aide") != std::string::npos)
      << "no question; the help file of this small installation is missing";
  EXPECT_EQ(form->session().currentSection(), 1);
}

TEST_F(ShellTest, HelpWindowOpensCentredOnTheProgramAndEscapeClosesIt) {
  // The file goes where the window looks for its help, with an anchor for topic 1, which is opened
  // below.
  std::ofstream(install.Path("Verbatoria.html")) << "<html><body><h2><a name=\"sujet1\"></a>RuviZoru</h2>"
                                                    "<p>Règle</p></body></html>";
  form->move(200, 150);
  form->ShowRules(1);
  QWidget* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  // The centre of a rectangle is rounded to whole pixels, so a distance of up to 2 is accepted.
  EXPECT_LE((help->geometry().center() - form->geometry().center()).manhattanLength(), 2);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // sendEvent delivers the key before it returns, so the result can be tested on the next line.
  // The pointer is used again there: Escape must hide the window and not delete it at once.
  QApplication::sendEvent(help, &escape);
  EXPECT_FALSE(help->isVisible());
}

TEST_F(ShellTest, ScoresAndBanners) {
  // 4000000000 is more than a signed 32-bit number can hold (2147483647), so the label must show
  // the total as unsigned.
  test::SetPoints(*form, 0, 0, 4000000000u);
  // The byte E9 is é in Windows-1252. The escape ends there because l is not a hexadecimal digit.
  const std::string word = "\xe9lan";
  form->ShowScore(7, &word);
  EXPECT_EQ(ui().LblScore->text(), QString::fromUtf8(" élan : 7"));
  EXPECT_EQ(ui().LblTTPoints->text(), "4000000000");
  form->ShowScore(-2, nullptr);
  EXPECT_EQ(ui().LblScore->text(), " -2");
  form->ShowCredit(35);
  EXPECT_EQ(ui().LblScore->text(), QString::fromUtf8("Crédit : 35"));
  form->ShowSectionBanner(8);
  const QImage board = Look(ui().ImgTitres);
  // 8 is the last section with a banner. 9 is out of range and must leave the banner already
  // shown.
  form->ShowSectionBanner(9);
  EXPECT_EQ(Look(ui().ImgTitres), board);
}

TEST_F(ShellTest, PointsOfTwoGamesAreSavedAtTheClose) {
  SignIn("ana");
  form->AddPoints(0, 12);
  form->AddPoints(3, -3);
  // Destroying the window is what closes it here: the points are in the registry once this
  // returns. The negative score must be written as it is, not raised to 0.
  form.reset();
  EXPECT_EQ(Saved("RuviZoru", "ana"), 12);
  EXPECT_EQ(Saved("VixoMots", "ana"), -3);
  EXPECT_EQ(Saved("ZeravezErav", "ana"), -999) << "a game at 0 writes nothing";
}

// One game's board holds the player's line as a string: that game's save
// throws, is shown, and the other games' points are still saved.
TEST_F(ShellTest, ASaveThatThrowsDoesNotStopTheOthers) {
  SignIn("ana");
  // Text where a number is expected: adding the 12 points to this line has to fail.
  install.SetString("Wordlark\\Palmares\\RuviZoru", "ana", "douze");
  form->AddPoints(0, 12);
  // Games 1 and 3 come after the failing game 0, so their scores are saved only if the loop goes
  // on.
  form->AddPoints(1, 7);
  form->AddPoints(3, -3);
  form.reset();
  // The whole list is compared, so a second message would fail the test as well.
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "Wordlark: Type de données incorrect pour 'ana' (clé Wordlark\\Palmares\\RuviZoru)."}));
  EXPECT_EQ(Saved("ZeravezErav", "ana"), 7);
  EXPECT_EQ(Saved("VixoMots", "ana"), -3);
  reg::Hive hive;
  ASSERT_TRUE(reg::RegistryFile(install.registryPath()).Load(hive).ok());
  // Read directly because Saved returns only the integer, and the point here is that the text is
  // unchanged.
  const reg::Value* kept = hive.Find("Wordlark\\Palmares\\RuviZoru")->Find("ana");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->text, "douze") << "the line that could not be added to is left as it was";
}

// ---- Identity ----

TEST_F(ShellTest, PseudonymRules) {
  form->ImgPseudoClick(ui().ImgPseudo1);
  // An empty name and "0" are refused with a beep alone, one for each.
  for (const char* refused : {"", "0"}) {
    ui().EdtPseudo->setText(refused);
    form->ImgPseudoOkClick(ui().ImgPseudoOk);
  }
  EXPECT_EQ(beeps, 2);
  // Eleven letters, one over the limit of ten. This refusal shows a message and empties the field.
  ui().EdtPseudo->setText("onzelettres");
  form->ImgPseudoOkClick(ui().ImgPseudoOk);
  EXPECT_EQ(shown.back(), "Verbatoria: La longueur du Pseudo est limitée à 10 caractères");
  EXPECT_TRUE(ui().EdtPseudo->text().isEmpty());
  // Ł is a Latin letter, but Windows-1252 has no byte for it: the message says so.
  for (const char* outside : {"日本", "Łukasz"}) {
    ui().EdtPseudo->setText(QString::fromUtf8(outside));
    form->ImgPseudoOkClick(ui().ImgPseudoOk);
    EXPECT_FALSE(form->session().menuOpen());
  }
  // The message quotes the character that was refused, here the one from the last name tried.
  EXPECT_EQ(shown.back(), "Verbatoria: Le pseudo ne peut contenir que des caractères du jeu Windows-1252 (lettres "
                          "latines d'Europe de l'Ouest, chiffres et signes) : « Ł » n'en fait pas partie.");
  // With several foreign characters, the first one is quoted.
  EXPECT_NE(NotLatinText("ana日本").find("« 日 »"), std::string::npos);
  // Exactly ten letters, so the limit itself is accepted. The Return key must act like the OK
  // button.
  ui().EdtPseudo->setText("dixlettres");
  form->EdtPseudoKeyUp(Qt::Key_Return);
  EXPECT_TRUE(ui().LblNewPseudo->isVisibleTo(form.get()));
  EXPECT_EQ(ui().LblNewPseudo->text(), QString::fromUtf8("Le pseudo dixlettres n'existe pas, voules-vous le créer ?"));
  // No leads back to the entry field and keeps the menu closed, so another name can be typed.
  form->ImgPseudoOuiClick(ui().ImgPseudoNon);
  EXPECT_TRUE(ui().EdtPseudo->isVisibleTo(form.get()));
  EXPECT_FALSE(form->session().menuOpen());
  ui().EdtPseudo->setText("dixlettres");
  form->ImgPseudoOkClick(ui().ImgPseudoOk);
  form->ImgPseudoOuiClick(ui().ImgPseudoOui);
  EXPECT_TRUE(form->session().menuOpen());
  EXPECT_EQ(ui().LblBonjourPseudo->text(), "Bonjour dixlettres");
  EXPECT_EQ(ui().LblPseudo->text(), "dixlettres");
  EXPECT_EQ(ui().LblTTPoints->text(), "0");
}

TEST_F(ShellTest, AKnownNameIsGreetedWithItsTotalWhateverItsCase) {
  // The same player spelled in two ways on two boards: both count, and 40 + 2 gives the total of
  // 42.
  install.SetInteger("Wordlark\\Palmares\\RuviZoru", "marie", 40);
  install.SetInteger("Wordlark\\Palmares\\VixoMots", "Marie", 2);
  form->ImgPseudoClick(ui().ImgPseudo1);
  ui().EdtPseudo->setText("MARIE");
  form->ImgPseudoOkClick(ui().ImgPseudoOk);
  EXPECT_TRUE(form->session().menuOpen());
  EXPECT_EQ(ui().LblBonjourPseudo->text(), "Bonjour MARIE");
  EXPECT_EQ(ui().LblTTPoints->text(), "42");
  form->AddPoints(0, 5);
  form.reset();
  // The five new points go to the line already there, under its old spelling: 40 + 5 = 45. A
  // second line for MARIE would leave this one at 40.
  EXPECT_EQ(Saved("RuviZoru", "marie"), 45);
}

// ---- Score board ----

TEST_F(ShellTest, BoardShowsTheRankingWithTheCurrentRun) {
  install.SetInteger("Wordlark\\Palmares\\ZeravezErav", "luc", 10);
  install.SetInteger("Wordlark\\Palmares\\ZeravezErav", "eve", 30);
  SignIn("ana");
  Click(ui().ImgZeravezErav);
  // These 10 points are only pending, so the board has to combine saved scores with the current
  // run.
  form->AddPoints(1, 10);
  Click(ui().ImgPalmares);
  EXPECT_EQ(form->Panel<PnlPalmares>()->LblPalmares->text(), "ZeravezErav");
  // luc and ana both have 10 points; the saved line comes before the current player's. The six
  // names come first, then the six scores, in the order of BoardLabels.
  const QStringList expected = {"1/ eve", "2/ luc", "3/ ana", "", "", "", "30 points", "10 points", "10 points",
                                "", "", ""};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(form->Panel<PnlPalmares>()->BoardLabels[size_t(i)]->text(), expected[i]) << i;

  answers = {MsgAnswer::No};
  form->Panel<PnlPalmares>()->ImgPalmaresRetourClick(form->Panel<PnlPalmares>()->ImgPalmaresRAZ);
  EXPECT_EQ(shown.back(), "Palmarès: Confirmez la remise à zéro du palmarès ");
  EXPECT_EQ(form->Panel<PnlPalmares>()->BoardLabels[0]->text(), "1/ eve");
  answers = {MsgAnswer::Yes};
  form->Panel<PnlPalmares>()->ImgPalmaresRetourClick(form->Panel<PnlPalmares>()->ImgPalmaresRAZ);
  // The saved scores are gone, but the pending 10 points never were in the registry, so the player
  // now leads an otherwise empty board.
  EXPECT_EQ(form->Panel<PnlPalmares>()->BoardLabels[0]->text(), "1/ ana");
  EXPECT_EQ(form->Panel<PnlPalmares>()->BoardLabels[6]->text(), "10 points");
  EXPECT_EQ(form->Panel<PnlPalmares>()->BoardLabels[1]->text(), "");
  EXPECT_EQ(Saved("ZeravezErav", "eve"), -999);

  form->Panel<PnlPalmares>()->ImgPalmaresRetourClick(form->Panel<PnlPalmares>()->ImgPalmaresRetour);
  EXPECT_EQ(form->session().currentSection(), 1) << "back to a new game of the last game";
  EXPECT_EQ(Look(ui().ImgZeravezErav), ListImage(form->Images(ImageListId::ILstMotsChoix), 4))
      << "the game is highlighted again";
  // The board is section 8, so its normal picture is 3 * 8 = 24: the item is available but no
  // longer selected.
  EXPECT_EQ(Look(ui().ImgPalmares), ListImage(form->Images(ImageListId::ILstMotsChoix), 24));
  EXPECT_EQ(form->session().pendingPoints(1), 10) << "the run's points are kept";

  const QImage before = form->grab().toImage();
  Click(ui().ImgPalmares);
  const QImage board = form->grab().toImage();
  EXPECT_EQ(test::SaveAndCheckShot(board, QSize(640, 480), "panel-palmares.png"), "");
  Click(ui().ImgAnagrammes);
  const QImage anagrams = form->grab().toImage();
  EXPECT_EQ(test::SaveAndCheckShot(anagrams, QSize(640, 480), "panel-anagrammes.png"), "");
  // Each panel shows in the window's panel area (from 147,86, 481 x 348).
  const QRect panel(147, 86, 481, 348);
  // Only the panel area is compared. The menu highlight changes as well, and would make
  // whole-window pictures differ even if the panel did not.
  EXPECT_NE(board.copy(panel), before.copy(panel)) << "the board panel was shown";
  EXPECT_NE(anagrams.copy(panel), board.copy(panel)) << "the anagram panel replaced the board";
}

TEST_F(ShellTest, PendingAndTotalPointsSaturate) {
  TFormPlaybench& f = *form;
  test::SetPoints(f, 0, 0x7ffffff0, 0xfffffff0u);
  // 0x7ffffff0 + 96 passes the largest signed value by 81 and stops at 0x7fffffff. The unsigned
  // total would wrap round to 80 and must stop at its maximum too.
  f.AddPoints(0, 96);
  EXPECT_EQ(f.session().pendingPoints(0), 0x7fffffff);
  EXPECT_EQ(f.session().totalPoints(), 0xffffffffu);
  test::SetPoints(f, 3, -0x7ffffff0, 10);
  f.AddPoints(3, -96);
  // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit in an int.
  // The total, 10 - 96, stops at 0.
  EXPECT_EQ(f.session().pendingPoints(3), -0x7fffffff - 1);
  EXPECT_EQ(f.session().totalPoints(), 0u) << "a total never wraps below zero";
}

TEST_F(ShellTest, PseudonymEntryHasACaptionAWayBackAndNoBlankNames) {
  TFormPlaybench& f = *form;
  f.ImgPseudoClick(ui().ImgPseudo1);
  EXPECT_TRUE(ui().LblPseudoSaisie->isVisibleTo(&f));
  EXPECT_TRUE(ui().ImgPseudo2->isVisibleTo(&f)) << "Jouer en anonyme stays offered";
  EXPECT_FALSE(ui().ImgPseudo2->geometry().intersects(ui().EdtPseudo->geometry()));
  ui().EdtPseudo->setText("   ");
  f.ImgPseudoOkClick(ui().ImgPseudoOk);
  EXPECT_EQ(beeps, 1) << "spaces alone are no pseudonym";
  EXPECT_FALSE(ui().LblNewPseudo->isVisibleTo(&f));
  // Choosing to play anonymously in the middle of the entry must put the entry fields away and
  // open the menu.
  f.ImgPseudoClick(ui().ImgPseudo2);
  EXPECT_FALSE(ui().EdtPseudo->isVisibleTo(&f));
  EXPECT_FALSE(ui().LblPseudoSaisie->isVisibleTo(&f));
  EXPECT_TRUE(f.session().menuOpen());
  // An empty pseudonym is how the session marks an anonymous player; the menu tests the same thing
  // before it offers the board.
  EXPECT_TRUE(f.session().pseudo().empty());
}

TEST_F(ShellTest, AWidePseudonymFitsItsBox) {
  // W is among the widest letters, and ten of them reach the length limit. With its three spaces
  // the text has 13 characters, so the spaces must go before the length is checked.
  SignIn("  WWWWWWWWWW ");
  EXPECT_EQ(form->session().pseudo(), "WWWWWWWWWW") << "spaces round the name are dropped";
  // Measured with the label's own font, so the test holds whether the text fits by a wide box or
  // by a smaller font.
  EXPECT_LE(QFontMetrics(ui().LblPseudo->font()).horizontalAdvance(ui().LblPseudo->text()),
            ui().LblPseudo->width());
  // Kept for looking at only; the picture is not compared with anything.
  form->grab().save(QString::fromStdString(test::ArtifactsFolder() + "/identity-wide-pseudo.png"));
}

}  // namespace
}  // namespace wl
