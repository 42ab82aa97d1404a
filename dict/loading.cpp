/*
 * Runs the loading sequence and its counterpart for closing. LoadDataSets binds the index library
 * first, since Idx() holds null pointers until then, and stops at the first failure with that
 * step's code, leaving what was already opened open. CloseDataSets does not unbind the library.
 */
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
  if (OpenNumberedDataSet(QuizzSet(), kQuizLayout) != 0 || OpenNumberedDataSet(PenduSet(), kPenduLayout) != 0 ||
      OpenNumberedDataSet(CryptoSet(), kCryptoLayout) != 0) {
    return kLoadSetsFailed;
  }
  return kLoaded;
}

std::uint32_t RandomSeed() {
  // An empty value counts as unset. Text that does not start with a number gives seed 0.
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
