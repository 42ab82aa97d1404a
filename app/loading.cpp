#include "app/loading.h"

#include <cstdlib>
#include <ctime>

#include "dict/datasets.h"
#include "dict/numberedsets_layout.h"
#include "dict/definitions.h"
#include "dict/indexbinding.h"
#include "dict/random.h"
#include "grid/gridmodel.h"
#include "platform/messages.h"
#include "search/rhymesearch.h"
#include "search/anagram.h"
#include "ruvizoru/draw.h"

namespace wl {
namespace {

// Shows the failure of a step and answers whether it succeeded.
bool Succeeded(const Status& status) {
  if (status.ok()) return true;
  AppMessageBox(status.message());
  return false;
}

bool OpenNumberedSets() {
  return Succeeded(OpenNumberedDataSet(QuizzSet(), kQuizLayout)) &&
         Succeeded(OpenNumberedDataSet(PenduSet(), kPenduLayout)) &&
         Succeeded(OpenNumberedDataSet(CryptoSet(), kCryptoLayout));
}

// The rhyme files report a file that cannot be opened under their own title.
bool OpenRhymes() {
  const Status status = OpenRhymeFiles();
  if (status.ok()) return true;
  ShowMessage({kRhymeFilesProblemTitle, status.message(), MsgButtons::Ok, MsgIcon::Information});
  return false;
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
  if (!Succeeded(OpenGrids())) return kLoadGridsFailed;
  if (!OpenNumberedSets() || !OpenRhymes()) return kLoadSetsFailed;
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
  CloseRhymeFiles();
}

}  // namespace wl
