/*
 * Checks the French messages word for word, then the file operations against real files in fresh
 * folders under /tmp. The last test puts a different kind of object at one same path for each case
 * and reduces the outcome of both opening functions to a single text, so that one comparison
 * covers message, size, content and descriptor mode. Each folder is removed at the end of its
 * test.
 */
#include "platform/fileerror.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

#include "platform/openforreading.h"
#include "tests/support/withoutblocking.h"

namespace wl {
namespace {

TEST(FileError, CommonReasonsAreInFrench) {
  struct Case { int code; const char* reason; };
  const Case cases[] = {
      {ENOENT, "fichier ou dossier introuvable"},
      {EACCES, "permission refusée"},
      {ENOTDIR, "un élément du chemin n'est pas un dossier"},
      {EEXIST, "le fichier existe déjà"},
      {ENOSPC, "plus de place sur le disque"},
      {EROFS, "système de fichiers en lecture seule"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileErrorReason(std::error_code(c.code, std::generic_category())), c.reason) << c.code;
    // The same number must give the same reason under both categories, since errors of either kind
    // reach FileErrorReason.
    EXPECT_EQ(FileErrorReason(std::error_code(c.code, std::system_category())), c.reason) << c.code;
  }
  EXPECT_EQ(FileErrorReason(std::error_code(EIO, std::generic_category())), "erreur d'entrée-sortie");
  // EPROTO has no French wording of its own, so it exercises the default branch.
  const std::error_code rare(EPROTO, std::generic_category());
  EXPECT_EQ(FileErrorReason(rare), "erreur système " + std::to_string(EPROTO) + " (" + rare.message() + ")")
      << "a rare error keeps the system's text beside its number";
}

TEST(FileError, NamesTheActionAndThePath) {
  const Status s = FileError("copier", "/x/INDEX.so", std::error_code(ENOENT, std::generic_category()));
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(s.message(), "Impossible de copier /x/INDEX.so : fichier ou dossier introuvable.");
  EXPECT_EQ(FileError("ouvrir le dossier", "/x", std::error_code(ENOENT, std::generic_category())).message(),
            "Impossible d'ouvrir le dossier /x : fichier ou dossier introuvable.");
  // The first letter é is two bytes in UTF-8, which the search among the plain vowels cannot
  // match; this checks its separate test.
  EXPECT_EQ(FileError("écrire", "/x", std::error_code(EROFS, std::generic_category())).message(),
            "Impossible d'écrire /x : système de fichiers en lecture seule.");
}

TEST(FileError, CreateFoldersReportsAFileInTheWay) {
  // mkdtemp replaces the six X in place, so the pattern must be a writable array and holds the
  // folder's real name afterwards.
  char pattern[] = "/tmp/wordlark-fileerror-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string root = pattern;
  // The temporary stream is closed at the end of the statement, so the file exists before the next
  // call.
  std::ofstream(root + "/file") << "x";
  EXPECT_TRUE(CreateFolders(root + "/a/b").ok());
  EXPECT_TRUE(CreateFolders(root + "/a/b").ok()) << "a folder already there is fine";
  EXPECT_TRUE(std::filesystem::is_directory(root + "/a/b"));
  // A regular file stands where a parent folder is needed, so creation must fail.
  const Status s = CreateFolders(root + "/file/sub");
  EXPECT_FALSE(s.ok());
  // rfind from position 0 tests the beginning only; the reason after the colon is left free.
  EXPECT_EQ(s.message().rfind("Impossible de créer le dossier " + root + "/file/sub : ", 0), 0u) << s.message();
  std::filesystem::remove_all(root);
}

// Every data file is opened by OpenDataFile: what lies in place of the file
// decides the answer, which comes at once (a FIFO without a writer included).
TEST(FileError, DataFilesAreRegularFilesOnly) {
  char pattern[] = "/tmp/wordlark-fileerror-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string root = pattern, path = root + "/DATA";
  struct Case {
    const char* name;
    std::function<void()> make;
    std::string answer;
  };
  const Case cases[] = {
      {"regular", [&] { std::ofstream(path) << "abc"; }, "3 abc"},
      {"missing", [] {}, "Impossible de lire " + path + " : fichier ou dossier introuvable."},
      {"fifo", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
       "Impossible de lire " + path + " : ce n'est pas un fichier ordinaire."},
      {"folder", [&] { std::filesystem::create_directory(path); },
       "Impossible de lire " + path + " : ce n'est pas un fichier ordinaire."},
      {"device", [&] { std::filesystem::create_symlink("/dev/zero", path); },
       "Impossible de lire " + path + " : ce n'est pas un fichier ordinaire."},
  };
  for (const Case& c : cases) {
    // Clears what the previous case left at path. For the device case this removes the symbolic
    // link, not /dev/zero.
    std::filesystem::remove_all(path);
    c.make();
    const std::string answer = test::AnswerWithoutBlocking([&] {
      // A marker: still there after a refusal, it proves that ReadWholeFile left the caller's text
      // alone; after a success it must have been replaced.
      std::string bytes = "kept";
      const Status read = ReadWholeFile(path, 100, bytes);
      int fd = -1;
      std::uint64_t size = 0;
      const Status opened = OpenDataFile(path, fd, size);
      if (!opened.ok()) return opened.message() + " | " + read.message() + " | " + bytes;
      // The descriptor must come back in blocking mode. Otherwise "non-bloquant" enters the answer
      // and the regular case no longer equals "3 abc": size 3, a space, then the content.
      const bool blocking = (::fcntl(fd, F_GETFL) & O_NONBLOCK) == 0;
      ::close(fd);
      return std::to_string(size) + (blocking ? " " : " non-bloquant ") + bytes;
    });
    // A refusal is expected twice, once from each function, followed by the untouched marker; a
    // success is compared as written in the table.
    const std::string expected = c.answer.rfind("Impossible", 0) == 0 ? c.answer + " | " + c.answer + " | kept" : c.answer;
    EXPECT_EQ(answer, expected) << c.name;
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace wl
