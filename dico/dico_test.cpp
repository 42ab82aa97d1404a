// Runs wordlark-dico as a process on the small installed folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "tests/support/installation.h"

namespace wl {
namespace {

struct DicoRun {
  int status;
  std::string out;
  std::string err;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs wordlark-dico with args (quoted for the shell), after the shell
// assignments of prefix.
DicoRun Dico(const std::string& args, const std::string& prefix = "") {
  const std::string err = std::filesystem::temp_directory_path() / ("dico-err-" + std::to_string(::getpid()));
  const std::string command =
      prefix + " " + std::string(std::getenv("WORDLARK_BIN")) + "/wordlark-dico " + args + " 2>" + err;
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  DicoRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, ReadAll(err)};
  std::remove(err.c_str());
  return run;
}

TEST(Dico, CommandsAndTheirAnswers) {
  test::Installation install;
  install.WriteComplete();
  const std::string folder = "--folder '" + install.folder() + "' ";
  struct Case { std::string args; int status; std::string out; };
  const Case cases[] = {
      {"anagram NOSIAM", 0, "aimons\t2\nmaison\t1\n"},
      {"anagram maisonelan --length 4", 0,
       "aime\t29\naimé\t28\namis\t16\nanna\t54\nélan\t9\nlies\t41\nmais\t15\n"
       "noël\t94\nsala\t45\nsale\t44\nsima\t19\n"},
      {"anagram ECRANEZ", 0,
       "ancre\t75\nancré\t80\ncaner\t78\ncarne\t76\ncrane\t72\ncrâne\t73\nécran\t74\n"
       "nacre\t71\nnacré\t79\nrance\t77\n"},
      {"anagram niche", 0, "chien\t3\nchine\t6\nniche\t4\n"},
      {"anagram été --length 3", 0, "été\t7\n"},
      {"anagram zzz", 1, ""},
      {"check ÉCRAN", 0, "74\n"},
      {"check maisons", 1, ""},
      {"define niche", 0, "[bleu] niche, mot d'essai\n[noir] Numéro 4\n\n[bleu] niche, mot d'essai\n[noir] Numéro 5\n"},
      {"define ELAN", 0, "[bleu] élan, mot d'essai\n[noir] Numéro 9\n"},
      {"define maisons", 1, ""},
      {"anagram ''", 2, ""},
      {"anagram abc1", 2, ""},
      {"anagram abcdefghijklmnopqrstuvwxyza", 2, ""},
      {"anagram abc --length 0", 2, ""},
      {"frobnicate", 2, ""},
  };
  for (const Case& c : cases) {
    DicoRun run = Dico(folder + c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    if (c.status != 2) {
      EXPECT_EQ(run.out, c.out) << c.args;
    }
  }
  EXPECT_NE(Dico("--help").out.find("anagram LETTRES"), std::string::npos);
  DicoRun draw = Dico("draw --seed 5");
  EXPECT_EQ(draw.status, 0);
  EXPECT_EQ(draw.out.size(), 11u);
  EXPECT_EQ(draw.out, Dico("draw --seed 5").out);
  EXPECT_EQ(Dico("--folder /nonexistent anagram abc").status, 3);
}

// Each fault gives one French message on standard error, naming what is
// wrong, and its documented exit code; nothing else is printed.
TEST(Dico, EachFaultHasOneClearMessage) {
  test::Installation install;
  install.WriteComplete();
  const std::string folder = install.folder();
  const std::string usage = "\n\nUsage : wordlark-dico";
  struct Case {
    std::string prefix, args;
    int status;
    std::string err;  // the whole of standard error, or its start when it ends with the usage
  };
  const Case cases[] = {
      {"WORDLARK_HKCU=/nonexistent/hkcu.reg", "check chien", 3,
       "wordlark-dico : Exécution Impossible ! Clé HKEY_CURRENT_USER\\Wordlark\\Chemin Introuvable.\n"},
      {"", "--folder /nonexistent anagram abc", 3,
       "wordlark-dico : Impossible d'ouvrir le dossier /nonexistent : fichier ou dossier introuvable.\n"},
      {"", "--folder '' check chien", 2, "wordlark-dico : --folder demande un dossier (chemin non vide)" + usage},
      {"", "draw --seed 99999999999999999999", 2,
       "wordlark-dico : --seed demande un nombre entier de 0 à 4294967295 : 99999999999999999999 est hors de ces "
       "bornes" + usage},
      {"", "draw --seed -3", 2,
       "wordlark-dico : --seed demande un nombre entier de 0 à 4294967295 : « -3 » n'en est pas un" + usage},
      {"", "anagram abc --length 26", 2,
       "wordlark-dico : --length demande un nombre entier de 1 à 25 : 26 est hors de ces bornes" + usage},
      {"", "--folder '" + folder + "' check \"$(printf '\\033[31mchien')\"", 1,
       "wordlark-dico : « ?[31mchien » n'est pas dans le dictionnaire\n"},
      {"", "\"--$(printf '\\033]0;titre\\007')\"", 2, "wordlark-dico : option inconnue : --?]0;titre?" + usage},
  };
  for (const Case& c : cases) {
    const DicoRun run = Dico(c.args, c.prefix);
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.err;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << c.args;
    if (c.err.back() == '\n') {
      EXPECT_EQ(run.err, c.err) << c.args;
    }
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << "no escape sequence reaches the terminal: " << c.args;
  }
}

TEST(Dico, TheFolderValueMustNameAFolder) {
  test::Installation install;
  install.WriteComplete();
  const std::string noFolder =
      "wordlark-dico : aucun dossier installé : la clé HKEY_CURRENT_USER\\Wordlark\\Chemin ne donne aucun dossier.\n";
  install.SetFolderValue("");
  EXPECT_EQ(Dico("check chien").err, noFolder);
  install.SetInteger("Wordlark\\Chemin", "", 7);
  const DicoRun wrongType = Dico("check chien");
  EXPECT_EQ(wrongType.status, 3);
  EXPECT_EQ(wrongType.err,
            "wordlark-dico : Type de données incorrect pour '' (valeur par défaut de HKEY_CURRENT_USER\\Wordlark\\Chemin)\n");
}

// The tool runs its own INDEX.so: a damaged or foreign one in the folder it
// reads is never loaded.
TEST(Dico, TheLibraryOfTheFolderReadIsNeverLoaded) {
  test::Installation install;
  install.WriteComplete();
  const std::string folder = "--folder '" + install.folder() + "' ";
  std::filesystem::resize_file(install.Path("INDEX.so"), 4096);
  EXPECT_EQ(Dico(folder + "check chien").out, "3\n");
  std::ofstream(install.Path("INDEX.so"), std::ios::trunc) << "ceci n'est pas une bibliothèque";
  const DicoRun run = Dico("check chien");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "3\n");
}

TEST(Dico, ADefinitionsIndexSwappedForAnotherFileIsReported) {
  test::Installation install;
  install.WriteComplete();
  std::filesystem::copy_file(install.Path("Quizz/QUIZZ.IDX"), install.Path("DEF/DEF_AFFI.IDX"),
                             std::filesystem::copy_options::overwrite_existing);
  const DicoRun run = Dico("define chien");
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "wordlark-dico : la définition n° 3 de « chien » est absente du fichier des définitions "
                     "DEF/DEF_AFFI (endommagé ou remplacé)\n");
}

TEST(Dico, ADamagedBlockIsReportedNeverAnsweredAsAbsent) {
  test::Installation install;
  install.WriteComplete();
  const std::string path = install.Path("VUVERURE/VUVERURE.IND");
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(40 + 2);  // the body's first entry, block 0
  file.put('\x7f');
  file.close();
  for (const char* command : {"check maison", "check maisons", "anagram NOSIAM", "define maison"}) {
    DicoRun run = Dico("--folder '" + install.folder() + "' " + command);
    EXPECT_EQ(run.status, 3) << command;
    EXPECT_NE(run.err.find(path + " : bloc 0 corrompu"), std::string::npos) << command << ": " << run.err;
  }
}

}  // namespace
}  // namespace wl
