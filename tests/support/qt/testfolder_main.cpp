// wordlark-testfolder ROOT [--words FILE | --meaning]: builds a small installed folder in
// ROOT/install and its registry in ROOT/hkcu.reg (run the program with
// WORDLARK_HKCU set to the path it prints). With --words, the dictionary is
// the word list FILE (UTF-8, one word a line; the Numot of a word is its line
// number, wrapped to 5 digits) instead of the test words: the benchmarks use
// it on the full French word list. With --meaning, the dictionary is the one
// of the searches by meaning (Installation::WriteMeaningDictionary). Needs WORDLARK_BIN (the folder holding
// INDEX.so) and WORDLARK_SOURCE (the source tree).
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>

#include "platform/cp1252.h"
#include "tests/support/installation.h"
#include "tests/support/qt/pictures.h"
#include "writers/defstore.h"

namespace {

std::vector<wl::DictionaryWord> ReadWordList(const char* path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(std::string("lecture impossible : ") + path);
  std::vector<wl::DictionaryWord> words;
  std::string line;
  for (long n = 0; std::getline(in, line); ++n) {
    words.push_back({wl::Utf8ToCp1252(line), wl::NumotOf(static_cast<int>(n % 99999 + 1))});
  }
  return words;
}

}  // namespace

int main(int argc, char** argv) {
  const bool meaning = argc == 3 && std::strcmp(argv[2], "--meaning") == 0;
  if (argc != 2 && !meaning && !(argc == 4 && std::strcmp(argv[2], "--words") == 0)) {
    std::fprintf(stderr, "usage : wordlark-testfolder DOSSIER [--words LISTE | --meaning]\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  try {
    wl::test::Installation installation(argv[1]);
    installation.WriteComplete();
    wl::test::WritePictures(installation);
    if (argc == 4) installation.WriteDictionary(ReadWordList(argv[3]));
    if (meaning) installation.WriteMeaningDictionary();
    std::printf("%s\n", installation.registryPath().c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wordlark-testfolder : %s\n", e.what());
    return 1;
  }
  return 0;
}
