// The longest-word search, as the search panel, wordlark-dico and the
// RuviZoru joker run it: lengths from the number of letters (25 at most) down
// to the first that gives words, at most 500 distinct words. On the dictionary
// of the installed folder $WORDLARK_BENCH_FOLDER (bench/processes.sh and
// bench/anagram_vs_an.sh prepare one from the complete word lists).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/anagramfolder.h"
#include "dict/datasets.h"
#include "dict/indexbinding.h"
#include "search/anagram.h"

namespace {

void BM_LongestWords(benchmark::State& state, const char* letters) {
  wl::AnagramIndex* dictionary = wl::bench::OpenAnagramFolder();
  if (!dictionary) {
    state.SkipWithError("WORDLARK_BENCH_FOLDER is not a usable installed folder");
    return;
  }
  const int count = static_cast<int>(std::string_view(letters).size());
  std::vector<std::string> listed;
  int length = 0;
  for (auto _ : state) {
    listed.clear();
    auto sink = [&](std::string_view word, std::string_view) {
      if (std::find(listed.begin(), listed.end(), word) == listed.end()) listed.emplace_back(word);
      return listed.size() >= 500 ? wl::SearchAnswer::Stop : wl::SearchAnswer::Continue;
    };
    for (length = std::min(count, 25); length >= 1 && listed.empty(); --length) {
      dictionary->SearchWordsFromLetters(letters, length, sink);
    }
  }
  state.counters["length"] = length + 1;
  state.counters["words"] = static_cast<double>(listed.size());
}

// 20 and 24 distinct letters drawn at random once (seed 18), then fixed.
BENCHMARK_CAPTURE(BM_LongestWords, alphabet_26, "abcdefghijklmnopqrstuvwxyz")
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_LongestWords, random_24, "slykcqoxnjgmarpztvhueifw")
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_LongestWords, random_20, "voetcubkwmzhqrsygdpf")
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_LongestWords, ruvizoru_draw, "ESARTINULO")
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
