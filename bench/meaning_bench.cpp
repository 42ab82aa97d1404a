// The searches by meaning, from English and in several words, on the complete
// installed folder of the registry (bench/full_folder_bench.sh builds it):
// a reverse-dictionary search of two words, one restricted by a pattern, an
// English word, anagrams of 12 letters in two words and of 14 in three, and
// a filtered anagram search. Each search is timed alone, 200 times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dict/datafolder.h"
#include "dict/definitions.h"
#include "dict/indexbinding.h"
#include "search/meaning.h"
#include "search/multianagram.h"
#include "search/wordfilter.h"

namespace {

// The stores that the searches read, kept together so that a benchmark body needs a single
// reference to reach them.
struct Folder {
  wl::DataFolder folder;
  wl::AnagramIndex anagrams;
  wl::DefinitionStore definitions;
  wl::MeaningIndex meanings;
  // Built from the three stores above, so it must stay declared after them: members are
  // initialized in declaration order.
  wl::MeaningSources sources{anagrams, definitions, meanings};
  bool open = false;
};

// The folder, opened once; null when it cannot be.
Folder* OpenFolder() {
  // The static pointer keeps the outcome of the first call, failure included: a folder that could
  // not be opened is not tried again by the later benchmarks.
  static Folder* const opened = []() -> Folder* {
    static Folder f;
    // The chain stops at the first step that fails, and the index library is bound before any
    // store is opened.
    f.open = wl::BindIndexLibrary(f.folder).ok() && f.anagrams.Open(f.folder).ok() &&
             f.definitions.Open(f.folder).ok() && f.meanings.Open(f.folder).ok();
    return f.open ? &f : nullptr;
  }();
  return opened;
}

// Times one search, passed as a callable that takes the Folder and returns its number of results.
// The folder is opened before the loop, so that cost stays out of the measured time.
template <typename Search>
void Run(benchmark::State& state, Search search) {
  Folder* f = OpenFolder();
  if (!f) {
    state.SkipWithError("no complete installed folder with its meaning index (bench/full_folder_bench.sh)");
    return;
  }
  size_t found = 0;
  for (auto _ : state) found = search(*f);
  state.counters["found"] = static_cast<double>(found);
  // A search without results would give a time that means nothing, so zero is reported as an
  // error.
  if (found == 0) state.SkipWithError("the search found nothing");
}

size_t Meaning(Folder& f, std::vector<std::string> clues, std::string pattern = "") {
  wl::MeaningRequest request;
  request.clues = std::move(clues);
  request.pattern = std::move(pattern);
  wl::Status failure;
  return wl::SearchByMeaning(f.sources, request, failure).size();
}

size_t SeveralWords(Folder& f, const char* letters, int words, int minLength) {
  return wl::SearchMultiWordAnagrams(f.anagrams, {letters, words, minLength, 10000}).combinations.size();
}

void BM_MeaningPetitCheval(benchmark::State& state) {
  Run(state, [](Folder& f) { return Meaning(f, {"petit", "cheval"}); });
}

void BM_MeaningMaisonPattern(benchmark::State& state) {
  Run(state, [](Folder& f) { return Meaning(f, {"maison"}, "?????"); });
}

void BM_EnglishHorse(benchmark::State& state) {
  Run(state, [](Folder& f) {
    wl::Status failure;
    return wl::SearchEnglish(f.sources, "horse", {}, failure).size();
  });
}

void BM_TwoWords12Letters(benchmark::State& state) {
  Run(state, [](Folder& f) { return SeveralWords(f, "chienmaisons", 2, 1); });
}

void BM_ThreeWords14LettersMin3(benchmark::State& state) {
  // The 14 letters can split as chien, maison and sel (5 + 6 + 3), the last one just at the
  // minimum length of 3.
  Run(state, [](Folder& f) { return SeveralWords(f, "chienmaisonsel", 3, 3); });
}

void BM_AnagramNounsOnly(benchmark::State& state) {
  Run(state, [](Folder& f) {
    wl::WordFactsReader facts(f.definitions);
    size_t found = 0;
    // Words of 7 letters out of the 8 given, so one letter is left over. The filter stands between
    // the search and the counting lambda, which answers Continue so that the search runs to its
    // end.
    f.anagrams.SearchWordsFromLetters("ecrasnit", 7, facts.Filtered({wl::kCategoryNom, 0, true},
                                                                    [&](std::string_view, std::string_view) {
                                                                      ++found;
                                                                      return wl::SearchAnswer::Continue;
                                                                    }));
    return found;
  });
}

// Needs at least one value, as it dereferences the iterator found.
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// One iteration per repetition makes each measured time that of a single search, so the maximum is
// the slowest search and not the highest of several averages.
#define WL_SEARCH_BENCHMARK(name)                                                                        \
  BENCHMARK(name)->Iterations(1)->Repetitions(200)->ReportAggregatesOnly(true)->ComputeStatistics("max", \
                                                                                                  Max)   \
      ->Unit(benchmark::kMillisecond)

WL_SEARCH_BENCHMARK(BM_MeaningPetitCheval);
WL_SEARCH_BENCHMARK(BM_MeaningMaisonPattern);
WL_SEARCH_BENCHMARK(BM_EnglishHorse);
WL_SEARCH_BENCHMARK(BM_TwoWords12Letters);
WL_SEARCH_BENCHMARK(BM_ThreeWords14LettersMin3);
WL_SEARCH_BENCHMARK(BM_AnagramNounsOnly);

}  // namespace

BENCHMARK_MAIN();
