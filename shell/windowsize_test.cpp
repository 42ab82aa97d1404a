/*
 * Tests the remembered size on registry files in a temporary folder, and the fitting and stepping
 * with tables of plain numbers. The fixture gives each test its own folder and removes it
 * afterwards. Each call of Registry builds a new object on the same path, so saving and reading
 * share no object.
 */
#include "shell/windowsize.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace wl {
namespace {

class WindowSizeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An array and not a pointer to a literal, because mkdtemp writes the folder's name over the
    // X's.
    char pattern[] = "/tmp/wordlark-size-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  reg::RegistryFile Registry() const { return reg::RegistryFile(folder_ + "/hkcu.reg"); }
  void Write(const std::string& text) const { std::ofstream(folder_ + "/hkcu.reg") << text; }

 private:
  std::string folder_;
};

TEST_F(WindowSizeTest, RemembersOfferedSizesOnly) {
  EXPECT_EQ(ReadWindowSize(Registry()), 100);  // nothing remembered
  for (int size : kWindowSizes) {
    ASSERT_TRUE(SaveWindowSize(Registry(), size).ok()) << size;
    EXPECT_EQ(ReadWindowSize(Registry()), size);
  }
  const Status refused = SaveWindowSize(Registry(), 175);
  EXPECT_EQ(refused.message(), "Taille de fenêtre non valide : 175");
  // The loop ended on 200, so reading 200 here shows that the refused 175 replaced nothing.
  EXPECT_EQ(ReadWindowSize(Registry()), 200);
}

TEST_F(WindowSizeTest, ReadsOneHundredFromAnythingElse) {
  const char* const files[] = {
      "REGEDIT4\n\n[Wordlark\\Fenetre]\n\"Taille\"=dword:000000af\n",  // 175: not offered
      "REGEDIT4\n\n[Wordlark\\Fenetre]\n\"Taille\"=\"200\"\n",          // a string
      "REGEDIT4\n\n[Wordlark\\Fenetre\n",                                // corrupt
  };
  for (const char* file : files) {
    Write(file);
    EXPECT_EQ(ReadWindowSize(Registry()), 100) << file;
  }
  // Hexadecimal 96 is 150, an offered size other than the default of 100, so a failed lookup would
  // show.
  Write("REGEDIT4\n\n[wordlark\\fenetre]\n\"taille\"=dword:00000096\n");  // names without regard to case
  EXPECT_EQ(ReadWindowSize(Registry()), 150);
}

TEST(WindowSize, FitsTheScreenAndSteps) {
  struct Case { int screenWidth, screenHeight, largest; } cases[] = {
      {1920, 1080, 200}, {1280, 960, 200}, {1279, 960, 150}, {1024, 768, 150},
      {960, 720, 150},   {800, 600, 125},  {640, 480, 100},  {320, 240, 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LargestFittingSize(640, 480, c.screenWidth, c.screenHeight), c.largest) << c.screenWidth;
  }
  // From 200 with a limit of 125, a step down gives 150, still above the limit. 175 is not in the
  // list, so it goes to 100 even on a step up.
  struct Step { int current, step, largest, next; } steps[] = {
      {100, +1, 200, 125}, {150, +1, 200, 200}, {200, +1, 200, 200}, {125, +1, 125, 125},
      {200, -1, 200, 150}, {100, -1, 200, 100}, {200, -1, 125, 150}, {175, +1, 200, 100},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(StepWindowSize(s.current, s.step, s.largest), s.next) << s.current << " " << s.step;
  }
}

}  // namespace
}  // namespace wl
