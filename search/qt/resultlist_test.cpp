/*
 * Checks the filling of the result lists through AddResultWord, first without a SearchInputGuard,
 * when each new word is listed at once, then under one, when words wait in a batch. Input is
 * posted rather than sent, so it stays in the queue until the guard looks at the events. Tests
 * with a guard give it a scope of its own: its end lists the words still waiting and posts the
 * held input again, and the next processEvents delivers that input.
 */
#include "search/qt/resultlist.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <functional>

#include "platform/qt/picturecontrol.h"

namespace wl {
namespace {

// Gives each test two fresh, empty lists under separate parents, with the anagram screen selected.
// The panel is not shown here, so AddResultWord skips its repaint unless the test shows the panel
// itself.
class ResultListTest : public ::testing::Test {
 protected:
  ResultListTest() {
    panel.resize(481, 348);
    targets.LstViewRuviZoru = MakeResultListView(&game, "LstViewRuviZoru");
    targets.LstViewAnagrammes = MakeResultListView(&panel, "LstViewAnagrammes");
    targets.LblAnagrammesMotsTrouves = new QLabel(&panel);
    targets.PnlAnagrammes = &panel;
    targets.SearchMode = kSearchAnagrams;
  }

  // Reads the lines from top to bottom, so a comparison with the result checks the sorting as well
  // as the contents. The captions are Windows-1252 bytes, hence the \xe9 escapes in the expected
  // values.
  std::vector<std::string> Captions(QTreeWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) out.push_back(CaptionOf(list->topLevelItem(i)));
    return out;
  }

  // These own the lists and the label as child widgets; targets holds plain pointers to them.
  // Being declared last, targets goes first, so its pointers do not outlive the widgets.
  QWidget game, panel;
  ResultTargets targets;
};

// Four calls leave three lines: the second has the bytes of the first and is dropped, while the
// capital \xc9 is another byte and makes a line of its own. A dropped duplicate still answers
// Continue, so the answer does not tell whether a word was added.
TEST_F(ResultListTest, DuplicatesKeepTheirFirstNumotAndLinesAreSorted) {
  EXPECT_EQ(AddResultWord(targets, "\xe9lan", "00001"), SearchAnswer::Continue);
  EXPECT_EQ(AddResultWord(targets, "\xe9lan", "00002"), SearchAnswer::Continue);
  EXPECT_EQ(AddResultWord(targets, "\xc9lan", "00003"), SearchAnswer::Continue);
  EXPECT_EQ(AddResultWord(targets, "abri", "00004"), SearchAnswer::Continue);
  QTreeWidget* list = targets.LstViewAnagrammes;
  EXPECT_EQ(Captions(list), (std::vector<std::string>{"abri", "\xe9lan", "\xc9lan"}));
  EXPECT_EQ(NumotOf(list->topLevelItem(1)), "00001");
  EXPECT_EQ(list->topLevelItem(1)->text(0), QString::fromUtf8("élan"));
  EXPECT_TRUE(list->isHeaderHidden());
  EXPECT_TRUE(list->isColumnHidden(1));
  EXPECT_EQ(targets.LblAnagrammesMotsTrouves->text(), "(3)");
}

// The limit counts lines, not calls: the 501st call is the one that stops, because the repeated
// mot499 returns before the count is compared with kMaxResultLines. The word that reaches the
// limit is itself listed.
TEST_F(ResultListTest, TheFiveHundredthLineStops) {
  for (int i = 1; i <= 499; ++i) {
    ASSERT_EQ(AddResultWord(targets, "mot" + std::to_string(i), "00001"), SearchAnswer::Continue) << i;
  }
  EXPECT_EQ(AddResultWord(targets, "mot499", "00001"), SearchAnswer::Continue) << "a duplicate adds nothing";
  EXPECT_EQ(AddResultWord(targets, "mot500", "00001"), SearchAnswer::Stop);
  EXPECT_EQ(targets.LstViewAnagrammes->topLevelItemCount(), 500);
}

// SearchMode chooses both the list and whether a count is shown. With -1 the batch gets no label,
// so the text set here beforehand must survive the flush.
TEST_F(ResultListTest, RuviZoruListLeavesTheSearchCountAlone) {
  targets.SearchMode = kSearchRuviZoru;
  targets.LblAnagrammesMotsTrouves->setText("(7)");
  AddResultWord(targets, "amis", "00016");
  EXPECT_EQ(targets.LstViewRuviZoru->topLevelItemCount(), 1);
  EXPECT_EQ(targets.LstViewAnagrammes->topLevelItemCount(), 0);
  EXPECT_EQ(targets.LblAnagrammesMotsTrouves->text(), "(7)");
}

TEST_F(ResultListTest, AClickOnThePanelStopsTheSearchThenTakesEffect) {
  auto* button = new PictureControl(&panel, "ImgAnagrammesChercher");
  button->setGeometry(10, 10, 87, 25);
  int presses = 0, clicks = 0;
  button->onMouseDown = [&](PictureControl*, Qt::MouseButton, QPoint) { ++presses; };
  button->onClick = [&](PictureControl*) { ++clicks; };
  panel.show();
  QWidget elsewhere;
  elsewhere.show();
  int found = 0;
  {
    SearchInputGuard guard(&panel);
    // The first word uses up the guard's immediate look, made because no look has happened yet.
    // Events posted after this line wait for a frame to pass or for kWordsBetweenLooks more words.
    EXPECT_EQ(AddResultWord(targets, "mot" + std::to_string(++found), "00001"), SearchAnswer::Continue);
    // A right click elsewhere does not stop the search: it is seen, at the
    // latest, kWordsBetweenLooks words later.
    const QPointF at(20, 20);
    QCoreApplication::postEvent(&elsewhere, new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::RightButton,
                                                            Qt::RightButton, Qt::NoModifier));
    // Exactly kWordsBetweenLooks words force a look even on a machine quick enough to file them
    // all within one frame, so the right click has surely been met when the loop ends.
    for (int i = 0; i < kWordsBetweenLooks; ++i) {
      ASSERT_EQ(AddResultWord(targets, "mot" + std::to_string(++found), "00002"), SearchAnswer::Continue) << found;
    }
    // A left click on the panel stops it at the word where it is seen; no
    // word is filed after that one.
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, at, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
    const int clicked = found;
    SearchAnswer answer = SearchAnswer::Continue;
    // The bound lets one word more than the permitted number through, so a stop that never comes
    // ends the loop and fails the checks below instead of running on.
    while (answer == SearchAnswer::Continue && found - clicked <= kWordsBetweenLooks) {
      ASSERT_FALSE(guard.stopAsked()) << "the stop is answered at the word where the click is seen";
      answer = AddResultWord(targets, "mot" + std::to_string(++found), "00003");
    }
    EXPECT_EQ(answer, SearchAnswer::Stop);
    EXPECT_LE(found - clicked, kWordsBetweenLooks);
    // The word that meets the click counts too: it joins the batch before the look, and
    // ProcessEvents flushes the batches before it delivers the events.
    EXPECT_EQ(targets.LstViewAnagrammes->topLevelItemCount(), found) << "the words found before it are listed";
    EXPECT_EQ(AddResultWord(targets, "encore", "00004"), SearchAnswer::Stop);
    EXPECT_EQ(presses, 0) << "the click waits until the search has returned";
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(targets.LstViewAnagrammes->topLevelItemCount(), found) << "the words found stay listed";
}

// Which input stops a search: a left press anywhere in the watched panel's
// window (the menu beside the panel too) and Escape; nothing else.
TEST_F(ResultListTest, ALeftPressInThePanelsWindowOrEscapeStops) {
  QWidget window;
  auto* watched = new QWidget(&window);
  auto* menu = new QWidget(&window);
  window.show();
  QWidget elsewhere;
  elsewhere.show();
  const QPointF at(1, 1);
  struct Case {
    const char* what;
    QWidget* receiver;
    // Makes the event only when it is posted, since postEvent takes ownership of a heap object.
    std::function<QEvent*()> event;
    bool stops;
  } cases[] = {
      {"left press on the menu", menu,
       [&] { return new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier); },
       true},
      {"Escape", menu, [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier); }, true},
      {"right press on the menu", menu,
       [&] { return new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier); },
       false},
      {"left press on another window", &elsewhere,
       [&] { return new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier); },
       false},
      {"a letter", menu, [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"); }, false},
  };
  for (const Case& c : cases) {
    // Needed from the second case on: the words of the case before would be duplicates, and
    // AddResultWord returns on a duplicate before WordFound, so the guard would never look at the
    // events and no stop could be seen.
    targets.LstViewAnagrammes->clear();
    SearchAnswer answer = SearchAnswer::Continue;
    {
      SearchInputGuard guard(watched);
      AddResultWord(targets, "premier", "00001");
      QCoreApplication::postEvent(c.receiver, c.event());
      for (int i = 0; i < kWordsBetweenLooks && answer == SearchAnswer::Continue; ++i) {
        answer = AddResultWord(targets, "mot" + std::to_string(i), "00002");
      }
    }
    EXPECT_EQ(answer == SearchAnswer::Stop, c.stops) << c.what;
    // This must come before the next case builds its guard; otherwise that guard would catch the
    // replayed press or key at its first look, and could stop a search that should go on.
    QCoreApplication::processEvents();  // the input held back is replayed
  }
}

// Under a guard the words wait and are listed in batches: duplicates are
// known among the words waiting, the list is whole and sorted once the guard
// ends, and clearing the list drops the words still waiting.
TEST_F(ResultListTest, UnderAGuardWordsComeInBatches) {
  QTreeWidget* list = targets.LstViewAnagrammes;
  std::vector<std::string> expected;
  // Starting at 1000 keeps four digits in each word, from mot1000 to mot1191, so that text order
  // and number order agree. The 192 words stay well under the 500 lines that would answer Stop.
  for (int i = 0; i < 3 * kWordsBetweenLooks; ++i) expected.push_back("mot" + std::to_string(1000 + i));
  {
    SearchInputGuard guard(&panel);
    for (int round = 0; round < 2; ++round) {
      // Filing from the last word to the first makes the sorted result depend on the list's
      // sorting, not on the order of arrival. The second round repeats each word and must add
      // nothing.
      for (auto word = expected.rbegin(); word != expected.rend(); ++word) {
        ASSERT_EQ(AddResultWord(targets, *word, "00001"), SearchAnswer::Continue) << *word;
      }
    }
    FlushResultWords(targets);
    EXPECT_EQ(list->topLevelItemCount(), int(expected.size())) << "flushed while the guard lives";
    AddResultWord(targets, "zzz", "00002");
  }
  expected.push_back("zzz");
  EXPECT_EQ(Captions(list), expected);
  EXPECT_EQ(targets.LblAnagrammesMotsTrouves->text(), QStringLiteral("(%1)").arg(expected.size()));
  {
    SearchInputGuard guard(&panel);
    AddResultWord(targets, "premier", "00003");  // listed at the guard's first look
    AddResultWord(targets, "attente", "00003");
    list->clear();
    // This caption was listed before the clearing. It is accepted again, with its new Numot,
    // because the model's reset marks the batch as out of date and the next Add learns the
    // captions afresh from the empty list.
    AddResultWord(targets, "zzz", "00004");
  }
  EXPECT_EQ(Captions(list), (std::vector<std::string>{"zzz"}));
  EXPECT_EQ(NumotOf(list->topLevelItem(0)), "00004");
}

// The window is not the watched panel's, which shows that closing is held back for other windows
// too. The first word triggers the look that meets the request; the guard's end queues a real
// close, which runs at the processEvents below.
TEST_F(ResultListTest, ACloseRequestWaitsForTheSearch) {
  QWidget window;
  window.show();
  {
    SearchInputGuard guard(&panel);
    QCoreApplication::postEvent(&window, new QCloseEvent);
    AddResultWord(targets, "un", "00001");
    EXPECT_TRUE(window.isVisible());
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace wl
