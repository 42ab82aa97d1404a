// wordlark-savepoints PSEUDO GAME POINTS TIMES: adds POINTS to PSEUDO's line
// of GAME on the score board, TIMES times, each time as a program closing
// would. For the tests of concurrent saves.
#include <cstdio>
#include <cstdlib>

#include "platform/cp1252.h"
#include "shell/scoreboard.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage : wordlark-savepoints PSEUDO JEU POINTS FOIS\n");
    return 2;
  }
  const std::string pseudo = wl::Utf8ToCp1252(argv[1]);
  const int points = std::atoi(argv[3]);
  const int times = std::atoi(argv[4]);
  for (int i = 0; i < times; ++i) {
    if (wl::Status saved = wl::SavePoints(pseudo, argv[2], points); !saved.ok()) {
      std::fprintf(stderr, "wordlark-savepoints : %s\n", saved.message().c_str());
      return 1;
    }
  }
  return 0;
}
