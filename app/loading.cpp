/*
 * Opens the program's data sets one after another into a single ProgramData and turns the first
 * failure into one message box and a result code. Each step answers with a Status; the helpers
 * show its message and reduce it to a bool, so the sequence can stop there. What was opened before
 * a failure stays open until CloseDataSets, called directly or by the destructor, releases it.
 */
#include "app/loading.h"

#include <cstdlib>
#include <ctime>

#include "dict/datasets.h"
#include "dict/numberedsets_layout.h"
#include "dict/definitions.h"
#include "dict/indexbinding.h"
#include "dict/random.h"
#include "grid/gridfiles.h"
#include "platform/messages.h"
#include "search/rhymesearch.h"
#include "search/anagram.h"

namespace wl {
namespace {

// Shows the failure of a step and answers whether it succeeded.
bool Succeeded(const Status& status) {
  if (status.ok()) return true;
  AppMessageBox(status.message());
  return false;
}

bool OpenNumberedSets(ProgramData& data) {
  return Succeeded(OpenNumberedDataSet(data.quizz, kQuizLayout, data.folder)) &&
         Succeeded(OpenNumberedDataSet(data.pendu, kPenduLayout, data.folder)) &&
         Succeeded(OpenNumberedDataSet(data.crypto, kCryptoLayout, data.folder));
}

// The rhyme files report a file that cannot be opened under their own title.
bool OpenRhymes(ProgramData& data) {
  const Status status = data.rhymes.Open(data.folder);
  if (status.ok()) return true;
  ShowMessage({kRhymeFilesProblemTitle, status.message(), MsgButtons::Ok, MsgIcon::Information});
  return false;
}

// An empty WORDLARK_SEED counts as not set. Text that does not start with a number gives seed 0,
// since strtoul then returns 0.
std::uint32_t RandomSeed() {
  if (const char* fixed = std::getenv("WORDLARK_SEED"); fixed && *fixed) {
    return static_cast<std::uint32_t>(std::strtoul(fixed, nullptr, 10));
  }
  return static_cast<std::uint32_t>(std::time(nullptr));
}

}  // namespace

int LoadDataSets(ProgramData& data) {
  if (!Succeeded(BindIndexLibrary(data.folder))) return kLoadLibraryFailed;
  if (!Succeeded(data.anagrams.Open(data.folder))) return kLoadAnagramsFailed;
  if (!Succeeded(data.definitions.Open(data.folder))) return kLoadDefinitionsFailed;
  if (!Succeeded(data.grids.Open(data.folder))) return kLoadGridsFailed;
  if (!OpenNumberedSets(data) || !OpenRhymes(data)) return kLoadSetsFailed;
  data.random.Seed(RandomSeed());
  return kLoaded;
}

// Also runs after an explicit CloseDataSets, so closing has to accept sets that are already
// closed.
ProgramData::~ProgramData() { CloseDataSets(*this); }

void CloseDataSets(ProgramData& data) {
  data.definitions.Close();
  data.anagrams.Close();
  CloseNumberedDataSet(data.quizz);
  CloseNumberedDataSet(data.pendu);
  CloseNumberedDataSet(data.crypto);
  data.rhymes.Close();
}

}  // namespace wl
