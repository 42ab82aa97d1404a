// Runs wordlark-dico as a process on the small installed folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tests/support/installation.h"

namespace wl {
namespace {

struct DicoRun {
  int status;
  std::string out;
};

// Runs wordlark-dico with args; its output, and its messages when withMessages.
DicoRun Dico(const std::string& args, bool withMessages = false) {
  const std::string command =
      std::string(std::getenv("WORDLARK_BIN")) + "/wordlark-dico " + args + (withMessages ? " 2>&1" : " 2>/dev/null");
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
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
       "noël\t94\noeil\t132\nsala\t45\nsale\t44\nsima\t19\n"},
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

TEST(Dico, ADamagedBlockIsReportedNeverAnsweredAsAbsent) {
  test::Installation install;
  install.WriteComplete();
  const std::string path = install.Path("VUVERURE/VUVERURE.IND");
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(40 + 2);  // the body's first entry, block 0
  file.put('\x7f');
  file.close();
  for (const char* command : {"check maison", "check maisons", "anagram NOSIAM", "define maison"}) {
    DicoRun run = Dico("--folder '" + install.folder() + "' " + command, true);
    EXPECT_EQ(run.status, 3) << command;
    EXPECT_NE(run.out.find(path + " : bloc 0 corrompu"), std::string::npos) << command << ": " << run.out;
  }
}

}  // namespace
}  // namespace wl
