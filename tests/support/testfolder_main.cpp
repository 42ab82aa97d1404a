// wordlark-testfolder ROOT: builds a small installed folder in ROOT/install
// and its registry in ROOT/hkcu.reg (run the program with WORDLARK_HKCU set
// to it). Needs WORDLARK_BIN, the folder holding INDEX.so.
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "tests/support/installation.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage : wordlark-testfolder DOSSIER\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  try {
    wl::test::Installation installation(argv[1]);
    installation.WriteComplete(true);
    std::printf("%s\n", installation.registryPath().c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wordlark-testfolder : %s\n", e.what());
    return 1;
  }
  return 0;
}
