/*
 * Checks command-line splitting with a table, and program starting with real child processes. The
 * fixture writes a shell script that records its arguments, and since StartProgram does not wait,
 * the test polls for the script's output file. The failure test compares whole messages, and the
 * last test relies on the name of the test executable itself.
 */
#include "platform/process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace wl {
namespace {

namespace fs = std::filesystem;

struct SplitCase {
  const char* line;
  std::vector<std::string> words;
};

TEST(SplitCommandLine, Table) {
  // Shell characters such as ; $ | and > stay in the words, and a backslash is kept, so Windows
  // paths come through whole.
  const SplitCase cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"setup", {"setup"}},
      {"setup install --folder x", {"setup", "install", "--folder", "x"}},
      {"  setup\t\tinstall  ", {"setup", "install"}},
      {"\"my setup\" \"a b\" c", {"my setup", "a b", "c"}},
      {"'my setup' it\"s x\"", {"my setup", "its x"}},
      {"a \"\" b", {"a", "", "b"}},
      {"x\"unclosed quote", {"xunclosed quote"}},
      {"C:\\setup.exe a\\b", {"C:\\setup.exe", "a\\b"}},
      {"a;rm -rf $HOME|x>y", {"a;rm", "-rf", "$HOME|x>y"}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

class StartProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("wl_process_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A program that writes its arguments, one a line, to "out".
  std::string WriteRecorder() {
    const std::string path = (dir_ / "record").string();
    // The script writes to out.tmp and renames it to out when done, so WaitForOutput, which looks
    // for out, cannot read a half-written list.
    std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" << (dir_ / "out.tmp").string()
                        << "\"\nmv \"" << (dir_ / "out.tmp").string() << "\" \"" << (dir_ / "out").string() << "\"\n";
    // The script is started by its path, so it needs the execute permission; the system then runs
    // it through its #! line.
    fs::permissions(path, fs::perms::owner_all);
    return path;
  }

  std::string WaitForOutput() {
    // Waits at most 100 times 50 ms, about 5 seconds. If the file never appears, the stream does
    // not open and the result is an empty string, which fails the comparison.
    for (int i = 0; i < 100 && !fs::exists(dir_ / "out"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(dir_ / "out");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path dir_;
};

TEST_F(StartProgramTest, PassesArgumentsWithoutAShell) {
  const std::string program = WriteRecorder();
  // A shell reading these words would split "a b", replace $HOME and end a command at the
  // semicolon; arriving unchanged, one a line, they show that none was in between.
  ASSERT_TRUE(StartProgram({program, "a b", "$HOME", "x;y"}).ok());
  EXPECT_EQ(WaitForOutput(), "a b\n$HOME\nx;y\n");
}

TEST_F(StartProgramTest, FailuresNameTheFileAndTheReason) {
  const std::string missing = (dir_ / "absent").string();
  Status s = StartProgram({missing});
  EXPECT_EQ(s.message(), "Impossible de démarrer " + missing + " : fichier ou dossier introuvable.");
  // A file made by ofstream has no execute permission, so it exists but starting it is refused,
  // unlike the absent path above.
  const std::string plain = (dir_ / "plain").string();
  std::ofstream(plain) << "data";
  s = StartProgram({plain});
  EXPECT_EQ(s.message(), "Impossible de démarrer " + plain + " : permission refusée.");
  EXPECT_EQ(StartProgram({}).message(), "Aucun programme à démarrer.");
}

TEST(OwnFolder, IsTheTestProgramsFolder) {
  // Holds only while the test executable is called process_test; renaming the build target means
  // changing it here too.
  EXPECT_TRUE(fs::exists(fs::path(OwnFolder()) / "process_test"));
  EXPECT_EQ(CompanionFolder("process_test"), OwnFolder());
  // No such file lies beside the test program, so the installed folder is returned; it need not
  // exist, as only its text is checked.
  const fs::path installed = CompanionFolder("absent-companion");
  EXPECT_EQ(installed.filename(), "wordlark") << "the private folder of the installed tree";
  EXPECT_EQ(installed, installed.lexically_normal());
}

}  // namespace
}  // namespace wl
