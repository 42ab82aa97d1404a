/*
 * Checks the settings reader at three levels: FindValue on text in memory, ReadString on a path
 * with a fallback, and ReadSettingsFile with its status. Rules of the text format are rows of
 * kCases, run by one loop with the fallback "DEF"; the byte rules and file handling have tests of
 * their own. The two tests that touch the disk use the same folder, named after the process id,
 * and each removes it at its end.
 */
#include "platform/inifile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/support/withoutblocking.h"

namespace wl::ini {
namespace {

struct Case {
  const char* what;
  const char* text;
  const char* section;
  const char* key;
  const char* expected;  // with the fallback "DEF"
};

// An expected "DEF" means that nothing was found, while "" means that the key was found with
// nothing after its equals sign. In the row "a b" c "d" the value starts and ends with the same
// quote, but more of them lie between, so Unquote leaves it whole.
const Case kCases[] = {
    {"plain value", "[AutoRun]\nkey=Software\\Wordlark\nexec=setup\n", "AutoRun", "exec", "setup"},
    {"section and key without case", "[autorun]\nEXEC=setup\n", "AutoRun", "exec", "setup"},
    {"spaces around names and values", "  [ AutoRun ]  \n  exec  =  setup -x  \n", "AutoRun", "exec", "setup -x"},
    {"Windows line ends", "[AutoRun]\r\nexec=setup\r\n", "AutoRun", "exec", "setup"},
    {"byte order mark", "\xEF\xBB\xBF[AutoRun]\nexec=setup\n", "AutoRun", "exec", "setup"},
    {"quotes dropped", "[AutoRun]\nexec=\"my setup\"\n", "AutoRun", "exec", "my setup"},
    {"inner quotes kept", "[AutoRun]\nexec=\"my setup\" -x\n", "AutoRun", "exec", "\"my setup\" -x"},
    {"quoted first and last words kept", "[s]\nk=\"a b\" c \"d\"\n", "s", "k", "\"a b\" c \"d\""},
    {"empty value is not the fallback", "[AutoRun]\nkey=\n", "AutoRun", "key", ""},
    {"missing key", "[AutoRun]\nexec=setup\n", "AutoRun", "key", "DEF"},
    {"key of another section", "[Other]\nkey=x\n[AutoRun]\nexec=y\n", "AutoRun", "key", "DEF"},
    {"key after the section ends", "[AutoRun]\n[Other]\nkey=x\n", "AutoRun", "key", "DEF"},
    {"missing section", "key=x\n", "AutoRun", "key", "DEF"},
    {"first occurrence wins", "[AutoRun]\nkey=a\nkey=b\n", "AutoRun", "key", "a"},
    {"comments skipped", "[AutoRun]\n;key=a\n# key=b\nkey=c\n", "AutoRun", "key", "c"},
    {"equals inside the value", "[AutoRun]\nexec=setup --x=1\n", "AutoRun", "exec", "setup --x=1"},
    {"line without equals ignored", "[AutoRun]\nnonsense\nkey=k\n", "AutoRun", "key", "k"},
    {"no final line break", "[AutoRun]\nkey=k", "AutoRun", "key", "k"},
    {"empty text", "", "AutoRun", "key", "DEF"},
};

TEST(IniFile, FindValueTable) {
  for (const Case& c : kCases) {
    EXPECT_EQ(FindValue(c.text, c.section, c.key, "DEF"), c.expected) << c.what;
  }
}

// 0xC9 and 0xE9 are the capital and small e acute of Windows-1252. A hex escape takes in every hex
// digit that follows it, so these literals depend on the next character being G, g, an equals sign
// or the end; before a letter from a to f the literal would have to be split.
TEST(IniFile, AccentedCapitalsInWindows1252CompareWithoutCase) {
  EXPECT_EQ(FindValue("[R\xC9GLAGES]\nCL\xC9=v\n", "r\xE9glages", "cl\xE9", ""), "v");
}

// 300 bytes come back as 259, and exactly 259 come back whole. The last check has no text to
// search, so it shows that the fallback is cut as well.
TEST(IniFile, ValuesAndFallbacksAreCutAt259Bytes) {
  const std::string longValue(300, 'a');
  EXPECT_EQ(FindValue("[s]\nk=" + longValue + "\n", "s", "k", ""), std::string(259, 'a'));
  EXPECT_EQ(FindValue("[s]\nk=" + std::string(259, 'b') + "\n", "s", "k", ""), std::string(259, 'b'));
  EXPECT_EQ(FindValue("", "s", "k", longValue), std::string(259, 'a'));
}

TEST(IniFile, ReadsAFileAndFallsBackWhenItIsMissing) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("wl_ini_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "autorun.ini").string();
  EXPECT_EQ(ReadString(path, "AutoRun", "exec", "Kelvora.exe"), "Kelvora.exe");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before ReadString opens it.
  std::ofstream(path) << "[AutoRun]\nexec=wordlark-setup install\n";
  EXPECT_EQ(ReadString(path, "AutoRun", "exec", "Kelvora.exe"), "wordlark-setup install");
  EXPECT_EQ(ReadString(dir.string(), "AutoRun", "exec", "Kelvora.exe"), "Kelvora.exe") << "a folder is not a file";
  std::filesystem::remove_all(dir);
}

// A missing settings file is no settings; one that is there but cannot be read
// is an error naming it, at once for a named pipe (read in a child, so that a
// reader blocking on the pipe cannot hang the run).
TEST(IniFile, SettingsThatCannotBeReadAreAnError) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("wl_ini_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "autorun.ini").string();
  // The expected answer ends with the message: had ReadSettingsFile left anything in text, the
  // suffix "(texte laissé)" would follow and the comparison would fail.
  const std::string refused = "refusé Impossible de lire " + path + " : ce n'est pas un fichier ordinaire.";
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string answer;
  };
  const Case cases[] = {
      {"missing", [] {}, "lu "},
      {"file", [&] { std::ofstream(path) << "[AutoRun]\nexec=x\n"; }, "lu [AutoRun]\nexec=x\n"},
      {"named pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, refused},
      {"folder", [&] { std::filesystem::create_directory(path); }, refused},
  };
  for (const Case& c : cases) {
    // Each case starts with nothing at path, whether the one before left a file, a pipe or a
    // folder; "missing" relies on this, as its make does nothing.
    std::filesystem::remove_all(path);
    c.make();
    EXPECT_EQ(test::AnswerWithoutBlocking([&] {
                // Starts non-empty so that a missing file must clear it: the answer would
                // otherwise be "lu avant" instead of "lu ".
                std::string text = "avant";
                const Status s = ReadSettingsFile(path, text);
                return s.ok() ? "lu " + text : "refusé " + s.message() + (text.empty() ? "" : " (texte laissé)");
              }),
              c.answer)
        << c.what;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace wl::ini
