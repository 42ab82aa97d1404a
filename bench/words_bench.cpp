// The RuviZoru joker's descent (lengths 10 down to 4, stopping at the first
// length that gives words, at most 500 distinct words) over 1000 seeded
// draws, on the dictionary of the installed folder $WORDLARK_BENCH_FOLDER.
// bench/anagram_vs_an.sh prepares that folder from the full French word list.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/anagramfolder.h"
#include "dict/datasets.h"
#include "dict/indexbinding.h"
#include "dict/random.h"
#include "ruvizoru/ruvizoru_game.h"

namespace {

void BM_JokerDescent(benchmark::State& state) {
  wl::AnagramIndex* dictionary = wl::bench::OpenAnagramFolder();
  if (!dictionary) {
    state.SkipWithError("WORDLARK_BENCH_FOLDER is not a usable installed folder");
    return;
  }
  static std::uint32_t seed = 0;
  wl::RandomGenerator random(++seed);
  wl::RuviZoruGame game(*dictionary, random);
  game.NewDraw();
  std::vector<std::string> listed;
  for (auto _ : state) {
    listed.clear();
    auto sink = [&](std::string_view word, std::string_view) {
      for (const std::string& w : listed) {
        if (w == word) return wl::SearchAnswer::Continue;
      }
      listed.emplace_back(word);
      return listed.size() >= 500 ? wl::SearchAnswer::Stop : wl::SearchAnswer::Continue;
    };
    for (int n = 10; n >= 4 && listed.empty(); --n) game.SearchWordsFromDraw(n, sink);
  }
  state.counters["words"] = static_cast<double>(listed.size());
}
BENCHMARK(BM_JokerDescent)->Iterations(1)->Repetitions(1000)->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
