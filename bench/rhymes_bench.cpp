// The crossword and rhyme search alone (no result list: a receiver that only
// counts, every match delivered), on the rhyme files of the installed folder
// $WORDLARK_BENCH_FOLDER. bench/rhymes_vs_grep.sh installs that folder (the
// complete one) and runs this benchmark after the side-by-side.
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

// The folder's rhyme files, opened once; null when the variable is unset or
// opening failed.
const wl::RhymeFiles* OpenFolder() {
  static const wl::RhymeFiles* const opened = []() -> const wl::RhymeFiles* {
    const char* folder = std::getenv("WORDLARK_BENCH_FOLDER");
    if (!folder) return nullptr;
    wl::DataFolder dataFolder(folder);
    static wl::RhymeFiles rhymes;
    return rhymes.Open(dataFolder).ok() ? &rhymes : nullptr;
  }();
  return opened;
}

void BM_PatternSearch(benchmark::State& state) {
  const Request& r = kRequests[state.range(0)];
  state.SetLabel(r.pattern);
  const wl::RhymeFiles* rhymes = OpenFolder();
  if (!rhymes) {
    state.SkipWithError("WORDLARK_BENCH_FOLDER is not a usable installed folder");
    return;
  }
  long delivered = 0;
  for (auto _ : state) {
    delivered = 0;
    rhymes->SearchPattern(r.pattern, r.mode, [&](std::string_view, std::string_view) {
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
