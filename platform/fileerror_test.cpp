#include "platform/fileerror.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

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
    EXPECT_EQ(FileErrorReason(std::error_code(c.code, std::system_category())), c.reason) << c.code;
  }
  EXPECT_EQ(FileErrorReason(std::error_code(EIO, std::generic_category())), "erreur d'entrée-sortie");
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
  EXPECT_EQ(FileError("écrire", "/x", std::error_code(EROFS, std::generic_category())).message(),
            "Impossible d'écrire /x : système de fichiers en lecture seule.");
}

TEST(FileError, CreateFoldersReportsAFileInTheWay) {
  char pattern[] = "/tmp/wordlark-fileerror-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::string root = pattern;
  std::ofstream(root + "/file") << "x";
  EXPECT_TRUE(CreateFolders(root + "/a/b").ok());
  EXPECT_TRUE(CreateFolders(root + "/a/b").ok()) << "a folder already there is fine";
  EXPECT_TRUE(std::filesystem::is_directory(root + "/a/b"));
  const Status s = CreateFolders(root + "/file/sub");
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(s.message().rfind("Impossible de créer le dossier " + root + "/file/sub : ", 0), 0u) << s.message();
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace wl
