#include "launcher/launcher.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/instancechannel.h"
#include "platform/messages.h"
#include "platform/registry.h"

namespace wl::launcher {
namespace {

namespace fs = std::filesystem;

// Separators at the end are all dropped, repeated or mixed, so "/" is left empty and gives the
// same path as no folder at all.
TEST(ProgramPath, Table) {
  const std::pair<const char*, const char*> cases[] = {
      {"/opt/wl", "/opt/wl/Wordlark"},      {"/opt/wl/", "/opt/wl/Wordlark"},
      {"/opt/wl\\", "/opt/wl/Wordlark"},    {"/opt/wl//\\", "/opt/wl/Wordlark"},
      {"", "/Wordlark"},                    {"/", "/Wordlark"},
      {"/a b/dossier é", "/a b/dossier é/Wordlark"},
  };
  for (const auto& [folder, path] : cases) EXPECT_EQ(ProgramPath(folder), path) << folder;
}

// A private registry and runtime folder, a fake program that leaves a mark
// when it starts, and the messages shown.
class LauncherTest : public ::testing::Test {
 protected:
  // The process number keeps parallel runs apart. The folder is still removed first, since a run
  // that was killed may have left one under the same number.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("wl_launcher_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "run");
    fs::create_directories(dir_ / "installed");
    ::setenv("WORDLARK_HKCU", (dir_ / "hkcu.reg").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (dir_ / "run").c_str(), 1);
    MakeProgram((dir_ / "installed").string());
    previous_ = SetMessageHandler([this](const MessageRequest& r) {
      shown_.push_back(r);
      return r.defaultAnswer;
    });
  }
  void TearDown() override {
    // The handler holds a pointer to this fixture, so it has to be replaced before the fixture is
    // destroyed.
    SetMessageHandler(previous_);
    fs::remove_all(dir_);
  }

  fs::path Mark() const { return dir_ / "started"; }

  // The script's one effect is to create the mark. Its stream is closed at the end of the
  // statement, before anything can run it, and owner_all gives the execute permission the start
  // needs.
  void MakeProgram(const std::string& folder) {
    fs::create_directories(folder);
    const std::string program = folder + "/Wordlark";
    std::ofstream(program) << "#!/bin/sh\ntouch \"" << Mark().string() << "\"\n";
    fs::permissions(program, fs::perms::owner_all);
  }

  void SetFolder(const std::string& folder) {
    ASSERT_TRUE(reg::RegistryFile::CurrentUser()
                    .Update([&](reg::Hive& hive) {
                      reg::Key* key = nullptr;
                      Status s = hive.Open("Wordlark\\Chemin", key);
                      if (s.ok()) key->SetString("", folder);
                      return s;
                    })
                    .ok());
  }

  // True once the fake program has started (waits up to five seconds).
  bool Started() const {
    // The script is a process of its own and may leave its mark after Run has returned, hence the
    // polling. A test that expects no start waits the full time here.
    for (int i = 0; i < 100 && !fs::exists(Mark()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return fs::exists(Mark());
  }

  fs::path dir_;
  std::vector<MessageRequest> shown_;
  MessageHandler previous_;
};

TEST_F(LauncherTest, StartsTheProgramFromTheFolderWithOrWithoutATrailingSeparator) {
  for (const std::string ending : {"", "/", "\\"}) {
    fs::remove(Mark());
    SetFolder((dir_ / "installed").string() + ending);
    EXPECT_EQ(launcher::Run(), 0) << ending;
    EXPECT_TRUE(Started()) << "folder ending with '" << ending << "'";
    EXPECT_TRUE(shown_.empty());
  }
}

TEST_F(LauncherTest, MissingKeyShowsTheSystemsTextForTheMissingFile) {
  EXPECT_EQ(launcher::Run(), 1);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].title, "Wordlark");
  EXPECT_EQ(shown_[0].icon, MsgIcon::Information);
  EXPECT_EQ(shown_[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(shown_[0].text, "Impossible de démarrer /Wordlark : fichier ou dossier introuvable.");
  reg::Hive hive;
  ASSERT_TRUE(reg::RegistryFile::CurrentUser().Load(hive).ok());
  EXPECT_EQ(hive.Find("Wordlark\\Chemin"), nullptr) << "the launcher only reads the registry";
}

TEST_F(LauncherTest, FolderWithoutTheProgramNamesTheFile) {
  SetFolder((dir_ / "empty").string());
  EXPECT_EQ(launcher::Run(), 1);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text, "Impossible de démarrer " + (dir_ / "empty" / "Wordlark").string() +
                                " : fichier ou dossier introuvable.");
}

TEST_F(LauncherTest, OverlongFolderIsRefused) {
  // 246 characters are accepted (accented letters count once), 247 refused.
  const std::string base = dir_.string();
  // The path is made exactly 246 long: the base, one slash, and 246 - base - 1 letters. A program
  // is put there so that a real start proves the length was accepted.
  const std::string longest = base + "/" + std::string(kMaxFolderChars - base.size() - 1, 'l');
  MakeProgram(longest);
  SetFolder(longest);
  EXPECT_EQ(launcher::Run(), 0);
  EXPECT_TRUE(Started());
  // In UTF-8 é takes two bytes, so the loop stops at 491 bytes: one slash and 245 letters, 246
  // characters. A limit counted in bytes would refuse this folder; here only the start fails, as
  // the folder does not exist.
  std::string accented = "/";
  while (accented.size() < 2 * kMaxFolderChars - 2) accented += "é";  // 246 characters
  SetFolder(accented);
  launcher::Run();
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text.find("dépasse"), std::string::npos) << "accepted, then not started: " << shown_[0].text;
  SetFolder(std::string(kMaxFolderChars + 1, 'a'));
  EXPECT_EQ(launcher::Run(), 1);
  ASSERT_EQ(shown_.size(), 2u);
  EXPECT_EQ(shown_[1].text,
            "Le dossier d'installation inscrit dans le registre (HKEY_CURRENT_USER\\Wordlark\\Chemin) dépasse 246 "
            "caractères : Wordlark ne peut pas être démarré.");
}

TEST_F(LauncherTest, FolderHoldingANulIsRefused) {
  // The program is placed in the part before the zero byte: if the value were cut there, as a C
  // string is, it would start and leave its mark.
  MakeProgram(dir_.string());
  SetFolder(dir_.string() + std::string("\0/ailleurs", 10));
  EXPECT_EQ(launcher::Run(), 1);
  EXPECT_FALSE(Started());
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text, "Le dossier d'installation inscrit dans le registre (HKEY_CURRENT_USER\\Wordlark\\Chemin) "
                            "contient un caractère nul : ce n'est pas un chemin valide.");
}

TEST_F(LauncherTest, FolderValueOfTheWrongTypeIsThePlatformsError) {
  ASSERT_TRUE(reg::RegistryFile::CurrentUser()
                  .Update([](reg::Hive& hive) {
                    reg::Key* key = nullptr;
                    Status s = hive.Open("Wordlark\\Chemin", key);
                    if (s.ok()) key->SetInteger("", 7);
                    return s;
                  })
                  .ok());
  try {
    launcher::Run();
    ADD_FAILURE() << "no error raised";
  } catch (const PlatformError& e) {
    EXPECT_STREQ(e.what(), "Type de données incorrect pour '' (valeur par défaut de la clé Wordlark\\Chemin)");
  }
}

TEST_F(LauncherTest, UnreadableRegistryIsShown) {
  std::ofstream(dir_ / "hkcu.reg") << "not a registry\n";
  EXPECT_EQ(launcher::Run(), 1);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_NE(shown_[0].text.find("hkcu.reg"), std::string::npos) << shown_[0].text;
  EXPECT_FALSE(fs::exists(Mark()));
}

// With a builder: an unusable folder (or none) is offered to be built, with
// the registered folder; once built the program starts; declined, nothing
// starts, nothing is shown and the registry is not written.
TEST_F(LauncherTest, UnusableFolderIsOfferedToBeBuiltFirst) {
  struct Case {
    const char* registered;  // nullptr: no key
    bool usable, builds;
    int code;
    // An empty text expects an offer without a folder; any other text expects the full registered
    // path, not this short name.
    const char* offered;  // folder given to build, nullptr: not offered
  };
  const std::string installed = (dir_ / "installed").string();
  const Case cases[] = {
      {"installed", true, false, 0, nullptr},
      {nullptr, false, true, 0, ""},
      {nullptr, false, false, 1, ""},
      {"installed", false, true, 0, "installed"},
      {"installed", false, false, 1, "installed"},
  };
  for (const Case& c : cases) {
    fs::remove(Mark());
    // Each case starts without a registry, or the folder recorded by the case before would count
    // as registered.
    fs::remove(dir_ / "hkcu.reg");
    const std::string registered = c.registered ? (dir_ / c.registered).string() : "";
    if (c.registered) SetFolder(registered);
    std::vector<std::string> offered;
    const FolderBuilder builder{[&](const std::string&) { return c.usable; },
                                [&](const std::string& folder) {
                                  offered.push_back(folder);
                                  // A successful build records its folder. Run reads the registry
                                  // again afterwards, and in the second case, where nothing was
                                  // registered, that second reading is what finds the program.
                                  if (c.builds) SetFolder(installed);
                                  return c.builds;
                                }};
    SCOPED_TRACE(registered + (c.usable ? " usable" : " unusable") + (c.builds ? " builds" : " declines"));
    EXPECT_EQ(launcher::Run(&builder), c.code);
    EXPECT_EQ(offered, c.offered ? std::vector<std::string>{c.offered[0] ? registered : ""} : std::vector<std::string>{});
    if (c.code == 0) EXPECT_TRUE(Started());
    else EXPECT_FALSE(fs::exists(Mark())) << "declined: the launcher ended before starting anything";
    EXPECT_TRUE(shown_.empty());
    reg::Hive hive;
    ASSERT_TRUE(reg::RegistryFile::CurrentUser().Load(hive).ok());
    EXPECT_EQ(hive.Find("Wordlark\\Chemin") != nullptr, c.registered != nullptr || c.builds);
  }
}

// A running program: listens on the channel, answers each message after
// recording it.
class FakeProgram {
 public:
  // The socket is listening before the constructor returns, so a launcher that connects at once is
  // queued even if the thread has not yet reached accept.
  FakeProgram() {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, instance::SocketPath().c_str());
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    EXPECT_EQ(::listen(fd_, 4), 0);
    thread_ = std::thread([this] {
      const int client = ::accept(fd_, nullptr, nullptr);
      char c = 0;
      while (::read(client, &c, 1) == 1 && c != '\n') received_ += c;
      EXPECT_EQ(::write(client, "0\n", 2), 2);
      ::close(client);
    });
  }
  // The thread ends only after a client has connected, so each test that creates a FakeProgram
  // must send it one message.
  ~FakeProgram() {
    if (thread_.joinable()) thread_.join();
    ::close(fd_);
    ::unlink(instance::SocketPath().c_str());
  }
  std::string Received() {
    // Joining first makes the text complete before it is read. Call this once, as a joined thread
    // cannot be joined again.
    thread_.join();
    return received_;
  }

 private:
  int fd_ = -1;
  std::thread thread_;
  std::string received_;
};

TEST_F(LauncherTest, RunningProgramGetsTheMessageAndNothingStarts) {
  SetFolder((dir_ / "installed").string());
  FakeProgram program;
  EXPECT_EQ(launcher::Run(), 0);
  EXPECT_EQ(program.Received(), "1224");
  EXPECT_TRUE(shown_.empty());
  // A start that must not happen cannot be waited for, so this leaves a wrongly started script 300
  // ms to show itself.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(fs::exists(Mark()));
}

TEST_F(LauncherTest, StartingProgramThatHoldsTheLockIsNotStartedAgain) {
  SetFolder((dir_ / "installed").string());
  // Another open file description holds the lock, as another process would.
  const int fd = ::open(instance::LockPath().c_str(), O_RDWR | O_CREAT, 0600);
  // flock ties the lock to the open file description, so it shuts out the launcher's own open even
  // within one process. With nobody listening on the socket, Run gets past Send and stops at
  // HeldElsewhere.
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(launcher::Run(), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(fs::exists(Mark()));
  ::close(fd);
  EXPECT_EQ(launcher::Run(), 0);
  EXPECT_TRUE(Started()) << "the lock released, the program is started";
}

TEST_F(LauncherTest, StaleSocketFileIsNotAProgram) {
  SetFolder((dir_ / "installed").string());
  {
    FakeProgram gone;
    // This uses up the fake program's single connection, so its destructor can join the thread and
    // then remove the socket file, which frees the path for the bind below.
    EXPECT_TRUE(instance::Send(0, 1000));
  }
  // A socket file nobody listens on.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, instance::SocketPath().c_str());
  // Bound but never listening: closing the socket leaves its file in place, and a connection to it
  // is refused. Run must take that as no program running and start one.
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
  EXPECT_EQ(launcher::Run(), 0);
  EXPECT_TRUE(Started());
  ::unlink(instance::SocketPath().c_str());
}

}  // namespace
}  // namespace wl::launcher
