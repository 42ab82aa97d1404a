// The ZeravezErav panel on the small installed folder, whose one grid is the
// fixture grid (tests/support/installation.h):
//   MAISON.....   row 0   MAISON right, MATIN down, from the top left cell
//   AECRAN.LUNE   row 1   ECRAN, LUNE right
//   T.CHIEN.T..   row 2   CHIEN right; TABLE down-left from (2, 8)
//   I....E.A..L   rows 3 to 7: LANDE down the last column
//   N...G.B...A   ORANGE up-right from (8, 0)
//   ...N.L....N   POMME right along row 7
//   ..A.E.....D
//   .R...POMMEE
//   O.....EHCIN   row 8   NICHE leftwards from (8, 10)
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <cerrno>
#include <deque>
#include <filesystem>

#include "app/loading.h"
#include "grid/gridmodel.h"
#include "grid/qt/pnlzeravezerav.h"
#include "platform/fileerror.h"
#include "platform/messages.h"
#include "shell/qt/formplaybench.h"
#include "tests/support/installation.h"
#include "tests/support/qt/pictures.h"
#include "tests/support/qt/playbench.h"
#include "tests/support/qt/windowfixture.h"
#include "writers/gridwriter.h"

namespace wl {
namespace {

constexpr int kGame = PnlZeravezErav::kGame;

class ZeravezEravTest : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    form->ImgPseudoClick(ui().ImgPseudo2);  // anonymous
    form->ImgChoixClick(ui().ImgZeravezErav);
    panel = form->Panel<PnlZeravezErav>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Game().State(), GridPlaying);
  }

  // Types a word (UTF-8) and releases Enter in Edit3.
  void Type(const char* utf8) {
    panel->Edit3->setText(QString::fromUtf8(utf8));
    panel->KeyUp(panel->Edit3, Qt::Key_Return);
  }
  // The four ticks of the melting animation.
  void Melt() {
    if (!panel->Timer3->isActive()) return;
    for (int tick = 0; tick < 4; ++tick) panel->Timer3Timer();
  }
  std::string Row(int r) { return std::string(panel->Game().RowText(r).value_or("?")); }
  QStringList Listed() {
    QStringList out;
    for (int i = 0; i < panel->ListBox2->count(); ++i) out << panel->ListBox2->item(i)->text();
    return out;
  }
  // A mouse event at the centre of cell (c, r) of the grid, or at (x, y).
  void Mouse(QEvent::Type type, QPoint at) {
    QMouseEvent event(type, QPointF(at), panel->Grille->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel->Grille, &event);
  }
  static QPoint Cell(int c, int r) { return GrilleControl::CellRect(c, r).center(); }
  QImage GrabGrid() { return panel->Grille->grab().toImage(); }
  void Save(const char* name) {
    form->grab().save(QString::fromStdString(test::ArtifactsFolder() + "/" + name));
  }
  // Plays every remaining word with the joker, each melted.
  void JokerToTheEnd() {
    while (panel->Game().State() == GridPlaying) {
      panel->ImgZeravezEravJokerClick();
      Melt();
    }
  }

  PnlZeravezErav* panel = nullptr;
};

TEST_F(ZeravezEravTest, NewGameShowsTheGrid) {
  PnlZeravezErav& p = *panel;
  EXPECT_TRUE(p.Grille->isVisibleTo(&p));
  EXPECT_FALSE(p.LblGrilleTerminee->isVisibleTo(&p));
  EXPECT_EQ(Row(0), "MAISON     ") << "the small letters of the file were blanked by the first reading";
  EXPECT_EQ(Row(8), "O     EHCIN");
  EXPECT_EQ(ui().LblScore->text(), " 0");
  EXPECT_FALSE(form->session().gameInProgress());
  EXPECT_TRUE(requests.empty());
  const QImage grid = GrabGrid();
  EXPECT_EQ(grid.pixelColor(GrilleControl::CellRect(7, 0).topLeft()), QColor(255, 255, 255)) << "a blank cell";
  Save("panel-zeravezerav.png");
}

TEST_F(ZeravezEravTest, AWordTypedFlashesThenMelts) {
  PnlZeravezErav& p = *panel;
  TFormPlaybench& f = *form;
  Type("maison");
  EXPECT_TRUE(p.LblZeravezEravErr->text().isEmpty());
  EXPECT_TRUE(f.session().gameInProgress());
  EXPECT_EQ(Listed(), QStringList{"maison"});
  EXPECT_EQ(p.ListBox2->currentRow(), 0);
  EXPECT_TRUE(p.RichEdit2->toPlainText().startsWith("maison, mot d'essai")) << p.RichEdit2->toPlainText().toStdString();
  EXPECT_EQ(ui().LblScore->text(), " maison : 24");
  EXPECT_EQ(f.session().pendingPoints(kGame), 24);
  EXPECT_EQ(f.session().totalPoints(), 24u);
  EXPECT_EQ(p.GridPoints, 24);
  EXPECT_EQ(p.Edit3->selectedText(), "maison") << "the next key replaces the word";
  ASSERT_TRUE(p.Timer3->isActive());
  EXPECT_EQ(p.Timer3->interval(), 400);
  EXPECT_TRUE(p.Animating());

  // Tag 0 (a repaint for another reason): blue letters on red.
  EXPECT_EQ(GrabGrid().pixelColor(GrilleControl::CellRect(1, 0).topLeft()), QColor(255, 0, 0));
  // While the word flashes, new game, OK and joker do nothing.
  p.Edit3->setText("lune");
  p.ImgZeravezEravOKClick();
  p.ImgZeravezEravJokerClick();
  p.ImgZeravezEravNouvellePartieClick();
  EXPECT_EQ(Listed(), QStringList{"maison"});
  EXPECT_EQ(p.GridPoints, 24);
  EXPECT_EQ(p.Edit3->text(), "lune");

  const QColor backgrounds[] = {QColor(0, 0, 255), QColor(255, 255, 0), QColor(0, 128, 0)};
  for (int tick = 1; tick <= 3; ++tick) {
    p.Timer3Timer();
    EXPECT_EQ(p.Timer3Tag, tick);
    EXPECT_EQ(GrabGrid().pixelColor(GrilleControl::CellRect(1, 0).topLeft()), backgrounds[tick - 1]) << tick;
    if (tick == 1) Save("panel-zeravezerav-melting.png");
  }
  EXPECT_EQ(Row(0), "MAISON     ") << "nothing melts before the fourth tick";
  p.Timer3Timer();
  EXPECT_FALSE(p.Timer3->isActive());
  EXPECT_FALSE(p.Animating());
  EXPECT_EQ(Row(0), "M          ") << "M stays: MATIN still runs through it";
  EXPECT_EQ(GrabGrid().pixelColor(GrilleControl::CellRect(1, 0).topLeft()), QColor(255, 255, 255));
  Save("panel-zeravezerav-melted.png");
}

// A screen reader reads the grid as text, a row a line, a letter a word.
TEST_F(ZeravezEravTest, AssistiveTechnologiesReadTheRows) {
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(panel->Grille);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->role(), QAccessible::StaticText);
  EXPECT_EQ(grid->text(QAccessible::Name), "Grille");
  QAccessibleTextInterface* text = grid->textInterface();
  ASSERT_NE(text, nullptr);
  const auto rows = [&] { return text->text(0, text->characterCount()).split(u'\n'); };
  ASSERT_EQ(rows().size(), 9);
  EXPECT_EQ(rows()[0], QString::fromUtf8("M A I S O N · · · · ·"));
  EXPECT_EQ(rows()[1], QString::fromUtf8("A E C R A N · L U N E"));
  EXPECT_EQ(rows()[8], QString::fromUtf8("O · · · · · E H C I N"));
  EXPECT_EQ(grid->text(QAccessible::Value), text->text(0, text->characterCount()));
  // Offsets and cells: the C of CHIEN (column 2, row 2) both ways.
  const int chien = static_cast<int>(text->text(0, text->characterCount()).indexOf(QStringLiteral("C H I E N")));
  const QRect cell = GrilleControl::CellRect(2, 2);
  EXPECT_EQ(text->characterRect(chien), QRect(panel->Grille->mapToGlobal(cell.topLeft()), cell.size()));
  EXPECT_EQ(text->offsetAtPoint(panel->Grille->mapToGlobal(cell.center())), chien);

  Type("maison");
  Melt();
  EXPECT_EQ(rows()[0], QString::fromUtf8("M · · · · · · · · · ·")) << "the melted word leaves the text";
  JokerToTheEnd();
  EXPECT_EQ(text->characterCount(), 0) << "the grid gave way to its result";
}

TEST_F(ZeravezEravTest, VerdictsAndTypedCharactersCount) {
  PnlZeravezErav& p = *panel;
  struct Case {
    const char* typed;
    const char* message;
  };
  const Case cases[] = {{"mai", "Mot trop petit"}, {"", "Mot trop petit"}, {"chat", "Mot incorrect"},
                        {"maisons", "Mot incorrect"}, {"ÉCRAN", ""}, {"écran", "Mot déjà donné"}};
  for (const Case& c : cases) {
    Type(c.typed);
    EXPECT_EQ(p.LblZeravezEravErr->text(), QString::fromUtf8(c.message)) << c.typed;
    Melt();
  }
  EXPECT_EQ(form->session().pendingPoints(kGame), 20) << "ÉCRAN: five characters";
  EXPECT_TRUE(form->session().gameInProgress()) << "a refused word marks the game as started";
  p.Edit3->setText(QString(60, QChar('A')));
  p.ImgZeravezEravOKClick();
  EXPECT_EQ(p.LblZeravezEravErr->text(), "Mot incorrect");
}

TEST_F(ZeravezEravTest, JokerCostsFollowTheRunPoints) {
  PnlZeravezErav& p = *panel;
  TFormPlaybench& f = *form;
  struct Case {
    std::int32_t runPoints, cost;
  };
  for (const Case& c : {Case{0, 0}, Case{30, 30}, Case{100, 50}}) {
    Melt();
    p.ImgZeravezEravNouvellePartieClick();
    test::SetPoints(f, kGame, c.runPoints, 1000);
    p.ImgZeravezEravJokerClick();
    EXPECT_EQ(Listed(), QStringList{"MAISON"}) << "the first word of the grid";
    EXPECT_TRUE(p.RichEdit2->toPlainText().startsWith("maison")) << "with its definition";
    EXPECT_EQ(f.session().pendingPoints(kGame), c.runPoints - c.cost) << c.runPoints;
    EXPECT_EQ(p.GridPoints, -c.cost) << c.runPoints;
    EXPECT_EQ(f.session().totalPoints(), 1000u - std::uint32_t(c.cost)) << c.runPoints;
    EXPECT_EQ(ui().LblScore->text(), QString(" %1").arg(-c.cost)) << c.runPoints;
    EXPECT_TRUE(f.session().gameInProgress());
  }
}

TEST_F(ZeravezEravTest, EndOfTheGrid) {
  PnlZeravezErav& p = *panel;
  TFormPlaybench& f = *form;
  struct Case {
    std::int32_t runPoints;
    const char* typed;
    const char* text;
  };
  const Case cases[] = {
      {0, "", "Grille terminée"},                                 // every joker free
      {1000, "", "Désolé, vous avez perdu 500 points"},           // ten jokers at 50
      {0, "maison", "Bravo, vous avez gagné 24 points"},          // the first word, then free jokers
  };
  for (const Case& c : cases) {
    p.ImgZeravezEravNouvellePartieClick();
    f.ClearPendingPoints(kGame);
    f.AddPoints(kGame, c.runPoints);
    if (*c.typed) {
      Type(c.typed);
      Melt();
      f.ClearPendingPoints(kGame);
    }
    JokerToTheEnd();
    EXPECT_FALSE(p.Grille->isVisibleTo(&p)) << c.text;
    ASSERT_TRUE(p.LblGrilleTerminee->isVisibleTo(&p)) << c.text;
    EXPECT_EQ(p.LblGrilleTerminee->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(p.ListBox2->count(), 10);
  }
  Save("panel-zeravezerav-end.png");
  Type("lune");
  EXPECT_EQ(p.LblZeravezEravErr->text(), QString::fromUtf8("Grille terminée"));
  requests.clear();
  p.ImgZeravezEravJokerClick();
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Plus de Joker"});
  EXPECT_TRUE(p.LblGrilleTerminee->isVisibleTo(&p));
  p.ImgZeravezEravNouvellePartieClick();
  EXPECT_TRUE(p.Grille->isVisibleTo(&p));
  EXPECT_FALSE(p.LblGrilleTerminee->isVisibleTo(&p));
  EXPECT_EQ(p.ListBox2->count(), 0);
}

TEST_F(ZeravezEravTest, MouseSweeps) {
  PnlZeravezErav& p = *panel;
  // Along the top row, then the drag ends.
  Mouse(QEvent::MouseButtonPress, Cell(0, 0));
  EXPECT_EQ(p.Edit3->text(), "M");
  for (int c = 1; c <= 5; ++c) Mouse(QEvent::MouseMove, Cell(c, 0));
  Mouse(QEvent::MouseMove, Cell(5, 0));  // a cell passed over again adds nothing
  Mouse(QEvent::MouseButtonRelease, Cell(5, 0));
  EXPECT_EQ(p.Edit3->text(), "MAISON");
  EXPECT_TRUE(p.MouseSelection[0][5]);
  EXPECT_EQ(GrabGrid().pixelColor(GrilleControl::CellRect(3, 0).topLeft()), QColor(255, 0, 255));
  Save("panel-zeravezerav-sweep.png");
  Mouse(QEvent::MouseMove, Cell(6, 0));
  EXPECT_EQ(p.Edit3->text(), "MAISON") << "after the release a move adds nothing";
  p.ImgZeravezEravOKClick();
  EXPECT_EQ(Listed(), QStringList{"MAISON"});
  EXPECT_FALSE(p.MouseSelection[0][5]) << "OK clears the sweep";
  Melt();

  // Leftwards along the bottom row.
  Mouse(QEvent::MouseButtonPress, Cell(10, 8));
  for (int c = 9; c >= 6; --c) Mouse(QEvent::MouseMove, Cell(c, 8));
  EXPECT_EQ(p.Edit3->text(), "NICHE");
  Mouse(QEvent::MouseButtonRelease, Cell(6, 8));

  // Down the first column, across a melted cell: a space.
  Mouse(QEvent::MouseButtonPress, Cell(1, 0));
  Mouse(QEvent::MouseMove, Cell(1, 1));
  EXPECT_EQ(p.Edit3->text(), " E");
  // Leaving both the start row and column cancels the sweep.
  Mouse(QEvent::MouseMove, Cell(2, 2));
  EXPECT_TRUE(p.Edit3->text().isEmpty());
  EXPECT_FALSE(p.DragActive);
  EXPECT_FALSE(p.MouseSelection[0][1]);
  Mouse(QEvent::MouseMove, Cell(1, 2));
  EXPECT_TRUE(p.Edit3->text().isEmpty());

  // The strip right of the last column and the one below the last row.
  p.Edit3->setText("avant");
  for (QPoint outside : {QPoint(199, 10), QPoint(10, 181)}) {
    Mouse(QEvent::MouseButtonPress, outside);
    EXPECT_FALSE(p.DragActive);
    EXPECT_EQ(p.Edit3->text(), "avant");
  }
}

TEST_F(ZeravezEravTest, DefinitionsOfTheWordsFound) {
  PnlZeravezErav& p = *panel;
  Type("lune");
  Melt();
  Type("chien");
  Melt();
  EXPECT_EQ(Listed(), (QStringList{"chien", "lune"}));
  EXPECT_TRUE(p.RichEdit2->toPlainText().startsWith("chien"));
  p.ListBox2->setCurrentRow(1);
  p.ListBox2Click();
  EXPECT_TRUE(p.RichEdit2->toPlainText().startsWith("lune")) << p.RichEdit2->toPlainText().toStdString();
}

TEST_F(ZeravezEravTest, AGridThatFailsToLoad) {
  PnlZeravezErav& p = *panel;
  std::filesystem::remove(install.Path("GRILLE/GRILLES.DATA"));
  p.ImgZeravezEravNouvellePartieClick();
  // The message names the file and the system's reason.
  const std::string data = install.Path("GRILLE/GRILLES.DATA");
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Jeu impossible : Pb ouverture de " + data + " : " +
                                                   OpenErrorReason(ENOENT)});
  EXPECT_EQ(p.Game().State(), NoGrid);
  EXPECT_EQ(GrabGrid().pixelColor(GrilleControl::CellRect(0, 0).center()), QColor(255, 255, 255)) << "no letters";
  Mouse(QEvent::MouseButtonPress, Cell(0, 0));
  EXPECT_TRUE(p.Edit3->text().isEmpty()) << "a cell without a letter adds nothing";
  Type("maison");
  EXPECT_EQ(p.LblZeravezEravErr->text(), QString::fromUtf8("Grille terminée"));
  requests.clear();
  p.ImgZeravezEravJokerClick();
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Plus de Joker"});
  EXPECT_EQ(form->session().pendingPoints(kGame), 0);
}

}  // namespace
}  // namespace wl

namespace wl {
namespace {

// A word list's grids: played in order at each « Nouvelle partie », each as
// the game loads it, then the random grids come back.
TEST_F(ZeravezEravTest, WordListGridsArePlayedInOrder) {
  GridRecord one = test::FixtureGrid();
  GridRecord two = one;
  two.cells[0] = "MAISONxxxxx";  // another grid: its first row differs
  panel->PlayListGrids({GridRecordText(one), GridRecordText(two)});
  EXPECT_EQ(panel->Game().Record(), one);
  EXPECT_EQ(panel->LblMaListe->text(), QStringLiteral("Ma liste : grille 1 sur 2"));
  EXPECT_EQ(panel->ListGridsLeft(), 1u);
  panel->ImgZeravezEravNouvellePartieClick();
  EXPECT_EQ(panel->Game().Record(), two);
  EXPECT_EQ(panel->LblMaListe->text(), QStringLiteral("Ma liste : grille 2 sur 2"));
  Type("maison");
  EXPECT_EQ(Listed(), QStringList{QStringLiteral("maison")});
  Melt();
  panel->ImgZeravezEravNouvellePartieClick();  // the list is played: a random grid, the fixture's one
  EXPECT_EQ(panel->Game().Record(), one);
  EXPECT_TRUE(panel->LblMaListe->text().isEmpty());
  EXPECT_EQ(panel->ListGridsLeft(), 0u);
}

}  // namespace
}  // namespace wl
