/*
 * Checks the registry by its effects on real files: a test writes through Update or plants raw
 * bytes, reads back with Load, and compares the resulting hive, the error message or the bytes on
 * disk. The fixture supplies a fresh temporary directory and the path shared by its helpers, so
 * tests don't see one another's files. Failure tests also attempt an update afterwards, because
 * refusing to load matters only if the file isn't then replaced.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace wl::reg {
namespace {

namespace fs = std::filesystem;

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array rather than a
    // pointer to a literal.
    char pattern[] = "/tmp/wordlark-reg-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    // The sub directory is deliberately not created here: a test that starts with Set therefore
    // also requires Update to create the missing parent directory.
    path_ = root_ + "/sub/hkcu.reg";
  }
  void TearDown() override { fs::remove_all(root_); }

  // Performs one complete load, change and rewrite per call. Returning the status of Open makes a
  // refused key abort the update before anything is written, and k is dereferenced only on
  // success.
  Status Set(const std::string& key, const std::string& name, std::uint32_t value) {
    return RegistryFile(path_).Update([&](Hive& hive) {
      Key* k = nullptr;
      Status s = hive.Open(key, k);
      if (s.ok()) k->SetInteger(name, value);
      return s;
    });
  }

  // Uses EXPECT rather than ASSERT because gtest's fatal assertions need a function returning
  // void. After a failed load the caller gets an empty hive, since Load leaves its output
  // untouched.
  Hive LoadOrFail() {
    Hive hive;
    Status s = RegistryFile(path_).Load(hive);
    EXPECT_TRUE(s.ok()) << s.message();
    return hive;
  }

  // Bypasses Update so that malformed content can be planted; the parent directory must be made
  // first because ofstream doesn't create directories.
  void WriteRaw(const std::string& text) {
    fs::create_directories(fs::path(path_).parent_path());
    std::ofstream(path_, std::ios::binary) << text;
  }

  std::string ReadRaw() {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::string root_, path_;
};

TEST_F(RegistryTest, AnyNameAndStringRoundTripsExactly) {
  // These strings serve both as names and as data, so they stress both sides of the equals sign.
  // The one containing [Injected] would close its string and open a second key if quotes and line
  // breaks were written raw. The NUL sample passes its length, 8, because construction from a
  // plain literal would stop after "nul".
  const std::vector<std::string> samples = {
      "plain", "a\"b", "back\\slash", "a/b", "[Evil]", "x=y", "line\nbreak", "cr\rlf",
      "\"]\n[Injected]\n\"v\"=dword:00000001", std::string("nul\0byte", 8), "\xe9l\xe8ve \x80", "@", ";comment"};
  ASSERT_TRUE(RegistryFile(path_).Update([&](Hive& hive) {
    Key* k = nullptr;
    Status s = hive.Open("Wordlark\\Palmares\\RuviZoru", k);
    for (size_t i = 0; i < samples.size(); ++i) {
      k->SetString(samples[i], samples[i]);
      // The prefix gives the integer a name distinct from the string's, so sample i fills
      // positions 2i and 2i+1: sample 3, "a/b", lands at 6 as text and at 7 as the integer 3.
      k->SetInteger("n" + samples[i], static_cast<std::uint32_t>(i));
    }
    return s;
  }).ok());

  Hive hive = LoadOrFail();
  ASSERT_EQ(hive.keys().size(), 1u) << "a value must never create a key";
  const Key& key = hive.keys()[0];
  ASSERT_EQ(key.values.size(), samples.size() * 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    EXPECT_EQ(key.values[2 * i].name, samples[i]);
    EXPECT_EQ(key.values[2 * i].text, samples[i]);
    EXPECT_EQ(key.values[2 * i + 1].integer, i);
  }
}

TEST_F(RegistryTest, NamesIgnoreCaseAndKeepTheirFirstForm) {
  ASSERT_TRUE(Set("Wordlark\\Palmares\\RuviZoru", "ana", 5).ok());
  ASSERT_TRUE(Set("WORDLARK\\palmares\\ruvizoru", "ANA", 7).ok());
  ASSERT_TRUE(Set("Wordlark\\Palmares\\RuviZoru", "\xc9lodie", 1).ok());  // Élodie

  Hive hive = LoadOrFail();
  ASSERT_EQ(hive.keys().size(), 1u);
  EXPECT_EQ(hive.keys()[0].path, "Wordlark\\Palmares\\RuviZoru");
  const Key* key = hive.Find("wordlark\\PALMARES\\RuviZoru");
  ASSERT_NE(key, nullptr);
  ASSERT_EQ(key->values.size(), 2u);
  EXPECT_EQ(key->values[0].name, "ana");
  EXPECT_EQ(key->values[0].integer, 7u);
  // In Windows-1252, É is byte C9 and é is E9, so this lookup matches only if case folding reaches
  // beyond ASCII.
  EXPECT_NE(key->Find("\xe9LODIE"), nullptr) << "accented capitals compare equal to small letters";
}

TEST_F(RegistryTest, EnumerationKeepsTheOrderOfFirstWriting) {
  for (const char* name : {"zoe", "Ana", "marc", "Bea"}) ASSERT_TRUE(Set("K", name, 1).ok());
  // Matches "Ana" without regard to case, so it must update that entry in place instead of
  // appending a fifth name or moving it to the end.
  ASSERT_TRUE(Set("K", "ana", 2).ok());
  std::vector<std::string> names;
  const Hive hive = LoadOrFail();
  for (const Value& v : hive.Find("K")->values) names.push_back(v.name);
  EXPECT_EQ(names, (std::vector<std::string>{"zoe", "Ana", "marc", "Bea"}));
}

TEST_F(RegistryTest, DefaultValueAndTypedReads) {
  ASSERT_TRUE(RegistryFile(path_).Update([](Hive& hive) {
    Key* k = nullptr;
    Status s = hive.Open("Wordlark\\Chemin", k);
    k->SetString("", "/opt/wordlark");
    // Stored unsigned but read through a signed 32-bit output, so all bits set comes back as -1
    // below.
    k->SetInteger("Nombres", 0xFFFFFFFFu);
    return s;
  }).ok());
  EXPECT_NE(ReadRaw().find("@=\"/opt/wordlark\""), std::string::npos);

  const Hive hive = LoadOrFail();
  const Key* key = hive.Find("Wordlark\\Chemin");
  ASSERT_NE(key, nullptr);
  std::string text;
  std::int32_t number = 0;
  EXPECT_TRUE(key->ReadString("", text).ok());
  EXPECT_EQ(text, "/opt/wordlark");
  EXPECT_TRUE(key->ReadInteger("nombres", number).ok());
  EXPECT_EQ(number, -1);

  // The message names the value and the key that holds it.
  struct Case { const char* name; bool asInteger; const char* message; };
  const Case cases[] = {
      {"", true, "Type de données incorrect pour '' (valeur par défaut de la clé Wordlark\\Chemin)"},
      {"Nombres", false, "Type de données incorrect pour 'Nombres' (clé Wordlark\\Chemin)"},
      {"Absent", true, "Type de données incorrect pour 'Absent' (clé Wordlark\\Chemin)"},
  };
  for (const Case& c : cases) {
    Status s = c.asInteger ? key->ReadInteger(c.name, number) : key->ReadString(c.name, text);
    EXPECT_EQ(s.message(), c.message);
  }
}

// Neither the file nor its directory exists at this point, which must count as an empty registry
// and not as an error.
TEST_F(RegistryTest, MissingFileIsEmptyAndUnstorableKeyIsRefused) {
  Hive hive = LoadOrFail();
  EXPECT_TRUE(hive.keys().empty());
  Key* key = nullptr;
  for (const char* bad : {"", "a]b", "a[b", "a\nb"}) {
    EXPECT_FALSE(hive.Open(bad, key).ok()) << bad;
  }
}

TEST_F(RegistryTest, CorruptFileIsReportedAndNeverOverwritten) {
  // The second member is a fragment expected in the message. An existing file of zero bytes is
  // corrupt, unlike a missing one; a dword of three digits is refused; and "V" after "v" is a
  // duplicate because names ignore case.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "fichier vide"},
      {"REGEDIT5\n", "ligne 1"},
      {"REGEDIT4\n\"v\"=dword:00000001\n", "valeur hors de toute clé"},
      {"REGEDIT4\n[K\n", "crochet fermant absent"},
      {"REGEDIT4\n[K]\n\"v\"=dword:123\n", "donnée invalide"},
      {"REGEDIT4\n[K]\n\"v=dword:00000001\n", "ligne 3"},
      {"REGEDIT4\n[K]\n\"v\"=\"unterminated\n", "chaîne invalide"},
      {"REGEDIT4\n[K]\n\"v\"=\"bad \\q escape\"\n", "chaîne invalide"},
      {"REGEDIT4\n[K]\n\"v\"=dword:00000001\n\"V\"=dword:00000002\n", "valeur en double"},
      {"REGEDIT4\n[K]\ngarbage\n", "nom de valeur invalide"},
  };
  for (const auto& [text, expected] : cases) {
    WriteRaw(text);
    Hive hive;
    Status loaded = RegistryFile(path_).Load(hive);
    ASSERT_FALSE(loaded.ok()) << text;
    EXPECT_NE(loaded.message().find(expected), std::string::npos) << loaded.message();
    EXPECT_FALSE(Set("K", "x", 1).ok());
    EXPECT_EQ(ReadRaw(), text) << "a corrupt registry must not be reset";
  }
}

TEST_F(RegistryTest, CrAndCommentsAreAccepted) {
  // The carriage return before each line feed must not end up in the data: the value has to read
  // as "x" alone.
  WriteRaw("REGEDIT4\r\n\r\n; note\r\n[K]\r\n\"v\"=\"x\"\r\n");
  std::string text;
  const Hive hive = LoadOrFail();
  EXPECT_TRUE(hive.Find("K")->ReadString("v", text).ok());
  EXPECT_EQ(text, "x");
}

TEST_F(RegistryTest, ConcurrentProgramsLoseNoUpdate) {
  constexpr int kProcesses = 4, kAdds = 150;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (int i = 0; i < kAdds; ++i) {
        Status s = RegistryFile(path_).Update([](Hive& hive) {
          Key* k = nullptr;
          Status opened = hive.Open("Wordlark\\Palmares\\RuviZoru", k);
          Value* v = k->Find("ana");
          // The first increment finds no value and counts from 0. The read and the write happen
          // inside the same locked update; reading beforehand would let two processes store the
          // same sum.
          k->SetInteger("ana", (v ? v->integer : 0) + 1);
          return opened;
        });
        // _exit leaves the child at once; returning from the test body instead would run TearDown
        // there and delete the directory its siblings are using.
        if (!s.ok()) ::_exit(1);
      }
      ::_exit(0);
    }
    children.push_back(pid);
  }
  // All children must have finished before the total is read: 4 processes times 150 additions
  // should give 600.
  for (pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const Hive hive = LoadOrFail();
  EXPECT_EQ(hive.Find("Wordlark\\Palmares\\RuviZoru")->Find("ANA")->integer,
            static_cast<std::uint32_t>(kProcesses * kAdds));
}

TEST_F(RegistryTest, EnvironmentChoosesTheFiles) {
  ::setenv("WORDLARK_HKCU", "/x/user.reg", 1);
  ::setenv("WORDLARK_HKLM", "/x/machine.reg", 1);
  EXPECT_EQ(RegistryFile::CurrentUser().path(), "/x/user.reg");
  EXPECT_EQ(RegistryFile::LocalMachine().path(), "/x/machine.reg");
  ::unsetenv("WORDLARK_HKCU");
  ::unsetenv("WORDLARK_HKLM");
  ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
  EXPECT_EQ(RegistryFile::CurrentUser().path(), "/cfg/Wordlark/hkcu.reg");
  // XDG_CONFIG_HOME is still set here, which shows that it moves only the user's file and not the
  // machine's.
  EXPECT_EQ(RegistryFile::LocalMachine().path(), "/etc/xdg/Wordlark/hklm.reg");
}

TEST_F(RegistryTest, OnlyRegularFilesOfASaneSizeAreRead) {
  fs::create_directories(root_ + "/sub");
  struct Case { const char* what; std::function<void()> make; const char* message; };
  // The device is reached through a symbolic link, so the file type must be judged on the link's
  // target. The huge file has a valid header and is then extended to 104,857,600 bytes, so size
  // alone must cause its refusal.
  const Case cases[] = {
      {"directory", [&] { fs::create_directory(path_); }, "n'est pas un fichier ordinaire"},
      {"fifo", [&] { ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0); }, "n'est pas un fichier ordinaire"},
      {"device", [&] { fs::create_symlink("/dev/zero", path_); }, "n'est pas un fichier ordinaire"},
      {"huge", [&] { std::ofstream(path_) << "REGEDIT4\n"; fs::resize_file(path_, 100u << 20); }, "dépasse 16 Mo"},
  };
  for (const Case& c : cases) {
    c.make();
    Hive hive;
    const Status s = RegistryFile(path_).Load(hive);  // returns at once: a FIFO does not block
    EXPECT_NE(s.message().find(c.message), std::string::npos) << c.what << ": " << s.message();
    EXPECT_FALSE(Set("K", "v", 1).ok()) << c.what << ": never replaced";
    // Frees the path for the next case; for the device this removes the link itself, not
    // /dev/zero.
    fs::remove_all(path_);
  }
}

TEST_F(RegistryTest, ManyValuesReadInOnePass) {
  fs::create_directories(root_ + "/sub");
  std::string text = "REGEDIT4\n\n[Wordlark\\Palmares\\RuviZoru]\n";
  for (int i = 0; i < 30000; ++i) text += "\"joueur" + std::to_string(i) + "\"=dword:00000001\n";
  text += "\"JOUEUR7\"=dword:00000002\n";
  std::ofstream(path_) << text;
  Hive hive;
  const Status s = RegistryFile(path_).Load(hive);
  EXPECT_EQ(s.message(), "Registre illisible (" + path_ + ", ligne 30004) : valeur en double")
      << "names still compare without case";
  // Cuts off exactly the duplicate line, leaving a valid file whose last value is joueur29999.
  fs::resize_file(path_, text.size() - std::string("\"JOUEUR7\"=dword:00000002\n").size());
  const Hive read = LoadOrFail();
  ASSERT_EQ(read.keys().size(), 1u);
  EXPECT_EQ(read.keys()[0].values.size(), 30000u);
  EXPECT_EQ(read.keys()[0].values.back().name, "joueur29999");
}

TEST_F(RegistryTest, ASymbolicLinkStaysALinkAndStaleTemporariesGo) {
  fs::create_directories(root_ + "/real");
  fs::create_directories(root_ + "/sub");
  const std::string target = root_ + "/real/hkcu.reg";
  // The link dangles at first, so the update must create the file at the target; renaming over
  // path_ would replace the link with a regular file.
  fs::create_symlink(target, path_);
  // A rewrite killed half-way by a program that no longer runs.
  const std::string stale = target + ".tmp.999999999";
  // The leftover sits beside the target, not beside the link, and its suffix exceeds Linux's
  // highest process id, 4194304, so it can't belong to a running process.
  std::ofstream(stale) << "moitié";
  ASSERT_TRUE(Set("K", "v", 5).ok());
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(LoadOrFail().Find("K")->Find("v")->integer, 5u);
  EXPECT_TRUE(fs::is_regular_file(target));
  EXPECT_FALSE(fs::exists(stale));
}

}  // namespace
}  // namespace wl::reg
