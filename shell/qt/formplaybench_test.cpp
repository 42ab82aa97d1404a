/*
 * The tests build the real main window with MakeProgramWindow over a throwaway installation and
 * look at it without ever showing it. The window loads its files while it is being made, so a test
 * writes or damages the installation first and only then makes the window. Loading can fail in two
 * ways: with no installation at all the window comes back with loadFailed() set and one message,
 * while a bad picture throws PlatformError out of MakeProgramWindow. The fixture turns message
 * boxes into a list of texts, which the tests read afterwards.
 */
#include "shell/qt/formplaybench.h"
#include "shell/qt/pnlpalmares.h"
#include "search/qt/pnlanagrammes.h"
#include "search/qt/resultlist.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/panels.h"
#include "platform/messages.h"
#include "platform/status.h"
#include "shell/qt/formpreok.h"
#include "tests/support/installation.h"
#include "tests/support/qt/pictures.h"

namespace wl {
namespace {

class FormPlaybenchTest : public ::testing::Test {
 protected:
  // Answers each message with OK at once, so no box waits for a user.
  void SetUp() override {
    SetMessageHandler([this](const MessageRequest& r) {
      messages.push_back(r.text);
      return MsgAnswer::Ok;
    });
  }
  // The handler holds a pointer to this fixture, so it has to go before the fixture is destroyed.
  void TearDown() override { SetMessageHandler({}); }

  test::Installation install;
  std::vector<std::string> messages;
};

TEST_F(FormPlaybenchTest, ComponentsStandAtTheirPlaces) {
  install.WriteComplete();
  test::WritePictures(install);
  const auto window = MakeProgramWindow();
  TFormPlaybench& form = *window;
  // Stops here on a failed load, because the lines below use the components without checking them.
  ASSERT_FALSE(form.loadFailed());
  EXPECT_EQ(form.size(), QSize(640, 480));
  EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
  // The desktop shows the program by this name (task bar, window switcher).
  EXPECT_EQ(form.windowTitle(), "Wordlark");

  // The rectangle is x, y, width, height inside the window; shown is the state on the welcome
  // screen, before any choice. For example, ImgReduire spans x 612 to 622 and ImgFermer begins at
  // 625.
  struct Place { const char* name; QRect rect; bool shown; };
  const Place places[] = {
      {"ImgFond", {0, 0, 640, 480}, true},          {"ImgRuviZoru", {8, 85, 122, 24}, false},
      {"ImgZeravezErav", {8, 115, 122, 24}, false}, {"ImgCrypto", {8, 141, 122, 24}, false},
      {"ImgVixoMots", {10, 167, 122, 24}, false},   {"ImgQuizz", {10, 195, 122, 24}, false},
      {"ImgAnagrammes", {8, 247, 122, 24}, false},  {"ImgMotsCroises", {9, 274, 122, 24}, false},
      {"ImgRimes", {9, 300, 122, 24}, false},       {"ImgPalmares", {8, 353, 122, 24}, false},
      {"ImgAide", {8, 379, 122, 24}, false},        {"ImgQuitter", {8, 407, 122, 24}, false},
      {"ImgReduire", {612, 4, 10, 10}, true},       {"ImgFermer", {625, 4, 10, 10}, true},
      {"LblPseudo", {13, 19, 113, 20}, true},       {"LblTTPoints", {13, 40, 113, 20}, true},
      {"ImgPseudo1", {248, 225, 262, 25}, true},    {"ImgPseudo2", {248, 259, 262, 25}, true},
      {"EdtPseudo", {286, 242, 169, 21}, false},    {"ImgPseudoOk", {478, 240, 26, 25}, false},
      {"LblNewPseudo", {216, 216, 337, 41}, false}, {"ImgPseudoOui", {252, 259, 86, 25}, false},
      {"ImgPseudoNon", {388, 259, 86, 25}, false},  {"LblBonjourPseudo", {216, 104, 345, 33}, false},
      {"LblLicence", {8, 448, 89, 25}, true},       {"ImgTitres", {150, 20, 481, 43}, true},
      {"LblScore", {456, 35, 145, 21}, true},
  };
  for (const Place& p : places) {
    // Looks among direct children only, so the geometry is in window coordinates and a widget of
    // the same name inside a panel cannot match.
    auto* widget = form.findChild<QWidget*>(p.name, Qt::FindDirectChildrenOnly);
    ASSERT_NE(widget, nullptr) << p.name;
    EXPECT_EQ(widget->geometry(), p.rect) << p.name;
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false for all of
    // them, since the window is not shown.
    EXPECT_EQ(!widget->isHidden(), p.shown) << p.name;
  }
  for (const char* panel : {"PnlRuviZoru", "PnlZeravezErav", "PnlCrypto", "PnlVixoMots", "PnlQuizz",
                            "PnlAnagrammes", "PnlPalmares"}) {
    auto* widget = form.findChild<QWidget*>(panel);
    ASSERT_NE(widget, nullptr) << panel;
    EXPECT_EQ(widget->geometry(), QRect(147, 86, 481, 348)) << panel;
    EXPECT_TRUE(widget->isHidden()) << panel;
    // The first child lies at the bottom of the stack, so the background must be created before
    // the panel's other widgets. value(0) gives null for a panel without children, which the
    // assertion then reports.
    auto* background = qobject_cast<QWidget*>(widget->children().value(0));
    ASSERT_NE(background, nullptr) << panel;
    EXPECT_EQ(background->geometry(), QRect(0, 0, 481, 348)) << panel;
  }
  // A menu item's Tag is its index in MenuItems, from 0 to 10; inserting an item shifts the tags
  // after it.
  for (int tag = 0; tag < 11; ++tag) EXPECT_EQ(form.components().MenuItems[static_cast<size_t>(tag)]->Tag, tag);
  EXPECT_EQ(form.components().MenuItems[8], form.components().ImgPalmares);
  EXPECT_EQ(form.components().LblTTPoints->palette().color(QPalette::WindowText), QColor(180, 78, 0));
  EXPECT_EQ(form.components().LblTTPoints->font().pixelSize(), 16);
  // Picture 0 is for an anonymous player, picture 1 for a named one. The list is emptied once the
  // menu opens, so it can be counted only before that.
  EXPECT_EQ(form.welcomeBackgrounds().count(), 2);
  EXPECT_EQ(form.sectionBanners().count(), 9);
  EXPECT_EQ(form.sectionBanners().images[8].size(), QSize(481, 44));
  EXPECT_EQ(form.panels().size(), 7u);
  // A panel may serve more than one section, so the sections are checked one by one and not
  // against the number of panels.
  for (int section = 0; section < kSectionCount; ++section) EXPECT_NE(form.PanelOf(section), nullptr);

  EXPECT_EQ(test::SaveAndCheckShot(form.grab().toImage(), QSize(640, 480), "main-window.png"), "");
  // The splash is never run here: its timer needs an event loop to tick, so it cannot close before
  // the picture is taken.
  TFormPreOk splash;
  EXPECT_EQ(splash.size(), QSize(400, 300));
  EXPECT_EQ(splash.windowTitle(), "MediaWordlark");
  EXPECT_EQ(test::SaveAndCheckShot(splash.grab().toImage(), QSize(400, 300), "splash.png"), "");
  EXPECT_TRUE(messages.empty());
}

// Nothing is written to the installation, so the window is made but unusable. The caller must
// check loadFailed(), as no exception is thrown.
TEST_F(FormPlaybenchTest, FailedLoadingLeavesNoWindowToShow) {
  const auto window = MakeProgramWindow();
  TFormPlaybench& form = *window;
  EXPECT_TRUE(form.loadFailed());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("Wordlark\\Chemin"), std::string::npos);
}

TEST_F(FormPlaybenchTest, MissingPictureIsAnError) {
  install.WriteComplete();
  test::WritePictures(install);
  const std::string picture = install.Path("Fonds/palmarès.bmp");
  std::filesystem::remove(picture);
  // The try block lets the test compare the text as well as the type; the message must end with
  // the full path of the missing file.
  try {
    const auto window = MakeProgramWindow();
    FAIL() << "no error";
  } catch (const PlatformError& e) {
    EXPECT_EQ(std::string(e.what()), "Impossible d'ouvrir le fichier " + picture);
  }
}

// A picture of Fonds/ that is there but is no bitmap: the name is that of a
// bitmap, so its content must decode as one (a PNG under that name does not).
TEST_F(FormPlaybenchTest, APictureThatDoesNotDecodeIsAnError) {
  install.WriteComplete();
  test::WritePictures(install);
  const std::string picture = install.Path("Fonds/palmarès.bmp");
  QImage png(640, 480, QImage::Format_RGB32);
  png.fill(Qt::darkGreen);
  // Each damage rewrites the whole file, so no case depends on the one before it.
  struct Case { const char* what; std::function<void()> damage; };
  const Case cases[] = {
      {"empty", [&] { std::ofstream(picture, std::ios::trunc); }},
      {"garbage", [&] { std::ofstream(picture, std::ios::binary | std::ios::trunc) << std::string(4000, '\x5a'); }},
      {"header only", [&] {
         // The length 6 is needed because the last byte is zero: built from the pointer alone, the
         // string would stop after 5 bytes.
         std::ofstream(picture, std::ios::binary | std::ios::trunc) << std::string("BM\x36\x10\x0e\x00", 6);
       }},
      {"a PNG", [&] { ASSERT_TRUE(png.save(QString::fromStdString(picture), "PNG")); }},
  };
  for (const Case& c : cases) {
    c.damage();
    try {
      const auto window = MakeProgramWindow();
      // ADD_FAILURE records the failure and goes on, so the remaining cases still run; FAIL would
      // leave the test.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const PlatformError& e) {
      EXPECT_EQ(std::string(e.what()), "Image bitmap non valide : " + picture) << c.what;
    }
  }
}

// A remembered place serves once. Minimising at (40, 50) stores it and the first restore goes back
// there; the second, sent from (100, 120), finds nothing stored and moves nothing.
TEST_F(FormPlaybenchTest, RestoreMessageMovesToTheRememberedPlace) {
  install.WriteComplete();
  test::WritePictures(install);
  const auto window = MakeProgramWindow();
  TFormPlaybench& form = *window;
  form.move(300, 200);
  form.HandleMessage(TFormPlaybench::kRestoreMessage);
  EXPECT_EQ(form.pos(), QPoint(300, 200)) << "never minimised: the window stays where it is";
  form.move(40, 50);
  form.ImgReduireClick(form.components().ImgReduire);  // remembers (40, 50)
  form.move(0, 0);
  form.HandleMessage(999);
  EXPECT_EQ(form.pos(), QPoint(0, 0)) << "other messages are ignored";
  form.HandleMessage(TFormPlaybench::kRestoreMessage);
  EXPECT_EQ(form.pos(), QPoint(40, 50));
  form.move(100, 120);
  form.HandleMessage(TFormPlaybench::kRestoreMessage);
  EXPECT_EQ(form.pos(), QPoint(100, 120)) << "back already: the window stays where the player put it";
}

}  // namespace
}  // namespace wl
