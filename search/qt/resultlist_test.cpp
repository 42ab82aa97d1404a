#include "search/qt/resultlist.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "platform/qt/picturecontrol.h"

namespace wl {
namespace {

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

  std::vector<std::string> Captions(QTreeWidget* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) out.push_back(CaptionOf(list->topLevelItem(i)));
    return out;
  }

  QWidget game, panel;
  ResultTargets targets;
};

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

TEST_F(ResultListTest, TheFiveHundredthLineStops) {
  for (int i = 1; i <= 499; ++i) {
    ASSERT_EQ(AddResultWord(targets, "mot" + std::to_string(i), "00001"), SearchAnswer::Continue) << i;
  }
  EXPECT_EQ(AddResultWord(targets, "mot499", "00001"), SearchAnswer::Continue) << "a duplicate adds nothing";
  EXPECT_EQ(AddResultWord(targets, "mot500", "00001"), SearchAnswer::Stop);
  EXPECT_EQ(targets.LstViewAnagrammes->topLevelItemCount(), 500);
}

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
  {
    SearchInputGuard guard(&panel);
    EXPECT_EQ(AddResultWord(targets, "un", "00001"), SearchAnswer::Continue);
    // A right click elsewhere does not stop the search; a left click on the panel does.
    const QPointF at(20, 20);
    QCoreApplication::postEvent(&elsewhere, new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::RightButton,
                                                            Qt::RightButton, Qt::NoModifier));
    EXPECT_EQ(AddResultWord(targets, "deux", "00002"), SearchAnswer::Continue);
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, at, at, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
    EXPECT_EQ(AddResultWord(targets, "trois", "00003"), SearchAnswer::Stop);
    EXPECT_EQ(presses, 0) << "the click waits until the search has returned";
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(targets.LstViewAnagrammes->topLevelItemCount(), 3) << "the words found stay listed";
}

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
