// The crossword and rhyme search alone (no result list: a receiver that only
// counts, every match delivered), on the rhyme files of the installed folder
// $WORDLARK_BENCH_FOLDER. bench/rhymes_vs_grep.sh prepares that folder from
// the full French word list and runs this benchmark after the side-by-side.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "dict/datasets.h"
#include "search/rhymesearch.h"

namespace {

struct Request {
  const char* pattern;
  int mode;
};
const Request kRequests[] = {
    {"??ur?e", wl::kCrosswordRequest},   {"m?is?n", wl::kCrosswordRequest},  {"c?e??r", wl::kCrosswordRequest},
    {"?a?a?e", wl::kCrosswordRequest},   {"a?", wl::kCrosswordRequest},      {"*tion", wl::kRhymeRequest},
    {"re*ment", wl::kRhymeRequest},      {"pr*e*e", wl::kRhymeRequest},      {"*eau", wl::kRhymeRequest},
};

bool OpenFolder() {
  static const bool opened = [] {
    const char* folder = std::getenv("WORDLARK_BENCH_FOLDER");
    if (!folder) return false;
    wl::UseInstalledFolder(folder);
    return wl::OpenRhymeFiles().ok();
  }();
  return opened;
}

void BM_PatternSearch(benchmark::State& state) {
  const Request& r = kRequests[state.range(0)];
  state.SetLabel(r.pattern);
  if (!OpenFolder()) {
    state.SkipWithError("WORDLARK_BENCH_FOLDER is not a usable installed folder");
    return;
  }
  long delivered = 0;
  for (auto _ : state) {
    delivered = 0;
    wl::SearchPattern(r.pattern, r.mode, [&](std::string_view, std::string_view) {
      ++delivered;
      return wl::SearchAnswer::Continue;
    });
  }
  state.counters["words"] = static_cast<double>(delivered);
}
BENCHMARK(BM_PatternSearch)->DenseRange(0, std::size(kRequests) - 1)->Repetitions(15)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
