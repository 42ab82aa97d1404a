#include "autorun/autorun.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/messages.h"
#include "platform/registry.h"
#include "tests/support/wholefile.h"
#include "tests/support/withoutblocking.h"

namespace wl::autorun {
namespace {

namespace fs = std::filesystem;

// A medium folder with a fake setup program that writes its arguments, and a
// private machine registry holding "Software\Wordlark".
class AutorunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("wl_autorun_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "medium" / "sous dossier");
    ::setenv("WORDLARK_HKLM", (dir_ / "hklm.reg").c_str(), 1);
    ASSERT_TRUE(reg::RegistryFile::LocalMachine()
                    .Update([](reg::Hive& hive) {
                      reg::Key* key = nullptr;
                      return hive.Open("Software\\Wordlark", key);
                    })
                    .ok());
    for (const char* name : {"Kelvora.exe", "sous dossier/setup"}) {
      const fs::path program = Medium() / name;
      std::ofstream(program) << "#!/bin/sh\necho \"$0\" > \"" << Out() << ".tmp\"\n"
                             << "for a in \"$@\"; do echo \"$a\"; done >> \"" << Out() << ".tmp\"\n"
                             << "mv \"" << Out() << ".tmp\" \"" << Out() << "\"\n";
      fs::permissions(program, fs::perms::owner_all);
    }
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Medium() const { return dir_ / "medium"; }
  std::string Out() const { return (dir_ / "ran").string(); }
  void WriteIni(const std::string& text) { std::ofstream(Medium() / "autorun.ini") << text; }

  // The program's path and arguments, one a line, once it ran; "" when
  // nothing ran within five seconds (or one second when none is expected).
  std::string Ran(bool expected = true) const {
    for (int i = 0; i < (expected ? 100 : 20) && !fs::exists(Out()); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::ifstream in(Out());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path dir_;
};

TEST_F(AutorunTest, InstalledProductRunsNothing) {
  WriteIni("[AutoRun]\nkey=software\\WORDLARK\nexec=Kelvora.exe\n");
  EXPECT_EQ(autorun::Run(Medium().string()), 0);
  EXPECT_EQ(Ran(false), "");
}

// The key is looked up in the user's registry or the machine's as its prefix
// says; the shipped settings name the key that the setup program writes.
TEST_F(AutorunTest, KeyIsLookedUpInTheRegistryItsPrefixNames) {
  ::setenv("WORDLARK_HKCU", (dir_ / "hkcu.reg").c_str(), 1);
  ASSERT_TRUE(reg::RegistryFile::CurrentUser()
                  .Update([](reg::Hive& hive) {
                    reg::Key* key = nullptr;
                    return hive.Open("Wordlark\\Chemin", key);
                  })
                  .ok());
  const std::pair<const char*, bool> cases[] = {
      {"HKEY_CURRENT_USER\\Wordlark\\Chemin", true},   {"hkey_current_user\\wordlark\\chemin", true},
      {"HKEY_LOCAL_MACHINE\\Software\\Wordlark", true}, {"HKEY_CURRENT_USER\\Software\\Wordlark", false},
      {"HKEY_LOCAL_MACHINE\\Wordlark\\Chemin", false},  {"Wordlark\\Chemin", false},
  };
  for (const auto& [key, installed] : cases) {
    fs::remove(Out());
    WriteIni(std::string("[AutoRun]\nkey=") + key + "\n");
    EXPECT_EQ(autorun::Run(Medium().string()), 0) << key;
    EXPECT_EQ(Ran(!installed), installed ? "" : (Medium() / "Kelvora.exe").string() + "\n") << key;
  }
  fs::copy_file(WORDLARK_SHIPPED_AUTORUN_INI, Medium() / "autorun.ini", fs::copy_options::overwrite_existing);
  fs::remove(Out());
  EXPECT_EQ(autorun::Run(Medium().string()), 0);
  EXPECT_EQ(Ran(false), "") << "the shipped settings see the folder recorded by the setup program";
  ::unsetenv("WORDLARK_HKCU");
}

TEST_F(AutorunTest, MissingOrEmptyKeyRunsTheCommandWithItsArguments) {
  for (const char* key : {"key=Software\\Absent\n", "key=\n", ""}) {
    fs::remove(Out());
    WriteIni(std::string("[AutoRun]\n") + key + "exec=\"sous dossier/setup\" install --folder \"a b\"\n");
    EXPECT_EQ(autorun::Run(Medium().string()), 0) << key;
    EXPECT_EQ(Ran(), (Medium() / "sous dossier/setup").string() + "\ninstall\n--folder\na b\n") << key;
  }
}

TEST_F(AutorunTest, WithoutSettingsTheDefaultProgramRuns) {
  EXPECT_EQ(autorun::Run(Medium().string()), 0);
  EXPECT_EQ(Ran(), (Medium() / "Kelvora.exe").string() + "\n");
}

TEST_F(AutorunTest, UnreadableMachineRegistryCountsAsNotInstalled) {
  std::ofstream(dir_ / "hklm.reg") << "garbage\n";
  WriteIni("[AutoRun]\nkey=Software\\Wordlark\n");
  EXPECT_EQ(autorun::Run(Medium().string()), 0);
  EXPECT_EQ(Ran(), (Medium() / "Kelvora.exe").string() + "\n");
}

TEST_F(AutorunTest, OverlongCommandIsRefused) {
  const std::string folder = Medium().string();
  // The folder, "/", "Kelvora.exe", a space and the padding: 259 characters run, 260 not.
  const size_t room = kMaxCommandChars - folder.size() - 1 - std::string("Kelvora.exe ").size();
  WriteIni("[AutoRun]\nexec=Kelvora.exe " + std::string(room, 'x') + "\n");
  EXPECT_EQ(autorun::Run(folder), 0);
  EXPECT_EQ(Ran(), (Medium() / "Kelvora.exe").string() + "\n" + std::string(room, 'x') + "\n");
  fs::remove(Out());
  WriteIni("[AutoRun]\nexec=Kelvora.exe " + std::string(room + 1, 'x') + "\n");
  EXPECT_EQ(autorun::Run(folder), 1);
  EXPECT_EQ(Ran(false), "");
}

// An autorun.ini that is there but cannot be read is refused at once with its
// name and exit 3, nothing run; a missing one means the defaults. Each run is
// made in a child, so that a starter blocking on a named pipe cannot hang the
// test run; the child writes its standard error into a file read back here.
TEST_F(AutorunTest, UnreadableSettingsAreRefusedWithExitThree) {
  const std::string ini = (Medium() / "autorun.ini").string(), errors = (dir_ / "stderr").string();
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string answer;
  };
  const Case cases[] = {
      {"named pipe", [&] { ASSERT_EQ(::mkfifo(ini.c_str(), 0600), 0); },
       "3 wordlark-autorun : Impossible de lire " + ini + " : ce n'est pas un fichier ordinaire.\n"},
      {"folder", [&] { fs::create_directory(ini); },
       "3 wordlark-autorun : Impossible de lire " + ini + " : ce n'est pas un fichier ordinaire.\n"},
      {"missing", [] {}, "0 "},
  };
  for (const Case& c : cases) {
    fs::remove_all(ini);
    fs::remove(Out());
    c.make();
    const std::string answer = test::AnswerWithoutBlocking([&] {
      if (!std::freopen(errors.c_str(), "w", stderr)) return std::string("(stderr)");
      const int code = autorun::Run(Medium().string());
      std::fflush(stderr);
      return std::to_string(code) + " " + test::WholeFile(errors);
    });
    EXPECT_EQ(answer, c.answer) << c.what;
    EXPECT_EQ(Ran(c.answer[0] == '0'), c.answer[0] == '0' ? (Medium() / "Kelvora.exe").string() + "\n" : "") << c.what;
  }
}

// Quietly: no message box and nothing on standard output; the reason, one
// line naming the program, on standard error for whoever reads the log.
TEST_F(AutorunTest, MissingProgramFailsQuietly) {
  WriteIni("[AutoRun]\nexec=absent.exe --langue fr\n");
  std::vector<MessageRequest> boxes;
  SetMessageHandler([&boxes](const MessageRequest& r) {
    boxes.push_back(r);
    return r.defaultAnswer;
  });
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int code = autorun::Run(Medium().string());
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  SetMessageHandler({});
  EXPECT_EQ(code, 1);
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "wordlark-autorun : Impossible de démarrer " + (Medium() / "absent.exe").string() +
                     " : fichier ou dossier introuvable.\n");
  EXPECT_EQ(Ran(false), "") << "nothing else was started";
}

TEST_F(AutorunTest, TheProgramReadsTheSettingsBesideItsOwnFile) {
  const char* bin = std::getenv("WORDLARK_BIN");
  ASSERT_NE(bin, nullptr);
  fs::copy_file(fs::path(bin) / "wordlark-autorun", Medium() / "wordlark-autorun");
  WriteIni("[AutoRun]\nexec=Kelvora.exe depuis-le-programme\n");
  EXPECT_EQ(std::system((Medium() / "wordlark-autorun").c_str()), 0);
  EXPECT_EQ(Ran(), (Medium() / "Kelvora.exe").string() + "\ndepuis-le-programme\n");
}

}  // namespace
}  // namespace wl::autorun
