#include "app/loading.h"

#include <cstdlib>
#include <ctime>

#include "dict/datasets.h"
#include "dict/definitions.h"
#include "dict/indexbinding.h"
#include "dict/random.h"
#include "platform/messages.h"
#include "words/anagram.h"
#include "words/draw.h"

namespace wl {
namespace {

// Shows the failure of a step and answers whether it succeeded.
bool Succeeded(const Status& status) {
  if (status.ok()) return true;
  AppMessageBox(status.message());
  return false;
}

bool OpenNumberedSets() {
  return Succeeded(OpenNumberedDataSet(QuizzSet(), "Quizz\\QUIZZ.DAT", "Quizz\\QUIZZ.IDX", 47, "Wordlark\\Quizz", 99999)) &&
         Succeeded(OpenNumberedDataSet(PenduSet(), "PENDU\\PENDU.DAT", "PENDU\\PENDU.IDX", 46, "Wordlark\\Pendu", 32767)) &&
         Succeeded(OpenNumberedDataSet(CryptoSet(), "Crypto2\\Crypto2.DAT", "Crypto2\\Crypto2.IDX", 46,
                                       "Wordlark\\Crypto", 32767));
}

std::uint32_t RandomSeed() {
  if (const char* fixed = std::getenv("WORDLARK_SEED"); fixed && *fixed) {
    return static_cast<std::uint32_t>(std::strtoul(fixed, nullptr, 10));
  }
  return static_cast<std::uint32_t>(std::time(nullptr));
}

}  // namespace

int LoadDataSets() {
  if (!Succeeded(BindIndexLibrary())) return kLoadLibraryFailed;
  if (!Succeeded(OpenAnagramIndex())) return kLoadAnagramsFailed;
  if (!Succeeded(OpenDefinitions())) return kLoadDefinitionsFailed;
  if (!OpenNumberedSets()) return kLoadSetsFailed;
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
