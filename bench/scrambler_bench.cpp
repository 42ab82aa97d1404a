// Descramble of a 25-byte field (a dictionary word) and of a 256-byte block
// (a grid record block).
#include <benchmark/benchmark.h>

#include "dict/scrambler.h"

namespace {

void BM_Descramble(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  std::string field(static_cast<size_t>(length), 'a');
  for (auto _ : state) {
    wl::Descramble(field.data(), length);
    benchmark::DoNotOptimize(field.data());
  }
  state.SetBytesProcessed(state.iterations() * length);
}
BENCHMARK(BM_Descramble)->Arg(25)->Arg(256);

}  // namespace

BENCHMARK_MAIN();
