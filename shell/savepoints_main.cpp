// wordlark-savepoints PSEUDO GAME POINTS TIMES: adds POINTS to PSEUDO's line
// of GAME on the score board, TIMES times, each time as a program closing
// would. For the tests of concurrent saves.
//
// Exit codes: 0 every save made; 1 a save failed, the registry unreadable or a
// board value of the wrong type (the reason in French on standard error,
// nothing more saved); 2 a wrong command line.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/cp1252.h"
#include "platform/commandline.h"
#include "platform/status.h"
#include "shell/scoreboard.h"

namespace {

// SavePoints, its PlatformError (a value of the wrong type) turned into a
// Status that names the game and the value.
wl::Status SaveOnce(const std::string& pseudo, const char* game, int points) {
  try {
    return wl::SavePoints(pseudo, game, points);
  } catch (const wl::PlatformError& e) {
    return wl::Status::Error(std::string("Sauvegarde des points de ") + game + " impossible : " + e.what() + ".");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    wl::PrintText(stderr, "usage : wordlark-savepoints PSEUDO JEU POINTS FOIS\n");
    return 2;
  }
  const std::string pseudo = wl::Utf8ToCp1252(argv[1]);
  const int points = std::atoi(argv[3]);
  const int times = std::atoi(argv[4]);
  for (int i = 0; i < times; ++i) {
    if (wl::Status saved = SaveOnce(pseudo, argv[2], points); !saved.ok()) {
      wl::PrintText(stderr, "wordlark-savepoints : %s\n", wl::PrintableText(saved.message(), wl::TextLayout::kOneLine).c_str());
      return 1;
    }
  }
  return 0;
}
