#include "dict/loading.h"

#include <cstdlib>
#include <ctime>

#include "dict/datasets.h"
#include "dict/definitions.h"
#include "dict/indexbinding.h"
#include "dict/random.h"
#include "words/anagram.h"
#include "words/draw.h"

namespace wl {
namespace {

int OpenNumberedSets() {
  if (OpenNumberedDataSet(QuizzSet(), "Quizz\\QUIZZ.DAT", "Quizz\\QUIZZ.IDX", 47, "Wordlark\\Quizz", 99999) != 0 ||
      OpenNumberedDataSet(PenduSet(), "PENDU\\PENDU.DAT", "PENDU\\PENDU.IDX", 46, "Wordlark\\Pendu", 32767) != 0 ||
      OpenNumberedDataSet(CryptoSet(), "Crypto2\\Crypto2.DAT", "Crypto2\\Crypto2.IDX", 46, "Wordlark\\Crypto",
                          32767) != 0) {
    return kLoadSetsFailed;
  }
  return kLoaded;
}

std::uint32_t RandomSeed() {
  if (const char* fixed = std::getenv("WORDLARK_SEED"); fixed && *fixed) {
    return static_cast<std::uint32_t>(std::strtoul(fixed, nullptr, 10));
  }
  return static_cast<std::uint32_t>(std::time(nullptr));
}

}  // namespace

int LoadDataSets() {
  if (BindIndexLibrary() != 0) return kLoadLibraryFailed;
  if (OpenAnagramIndex() != 0) return kLoadAnagramsFailed;
  if (OpenDefinitions() != 0) return kLoadDefinitionsFailed;
  if (int sets = OpenNumberedSets(); sets != kLoaded) return sets;
  SeedRandom(RandomSeed());
  BuildDrawTable();
  return kLoaded;
}

void CloseDataSets() {
  CloseDefinitions();
  CloseAnagramIndex();
  CloseNumberedDataSet(QuizzSet());
  CloseNumberedDataSet(PenduSet());
  CloseNumberedDataSet(CryptoSet());
}

}  // namespace wl
