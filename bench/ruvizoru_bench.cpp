// On the complete installed folder (registry in $WORDLARK_HKCU, prepared by
// bench/ruvizoru_bench.sh): the RuviZoru joker from click to filled list and
// shown definition, over 1000 seeded draws; and ShowDefinition of 1000 random
// entries. Qt's offscreen platform; the window is never shown.
#include <random>

#include "bench/panelbench.h"
#include "dict/qt/definitionview.h"
#include "dict/random.h"
#include "setup/defstore.h"
#include "ruvizoru/qt/pnlruvizoru.h"

namespace {

wl::TFormPlaybench* Form() {
  static wl::TFormPlaybench* form = [] {
    wl::TFormPlaybench* f = wl::bench::Form();
    f->ImgChoixClick(f->components().ImgRuviZoru);
    return f;
  }();
  return form;
}

wl::PnlRuviZoru* Panel() { return Form()->Panel<wl::PnlRuviZoru>(); }

void BM_JokerClickToList(benchmark::State& state) {
  static std::uint32_t seed = 0;
  wl::PnlRuviZoru* panel = Panel();
  wl::SeedRandom(++seed);
  panel->ImgRuviZoruNouvellePartieClick();
  for (auto _ : state) panel->ImgRuviZoruJokerClick();
  state.counters["mots"] = panel->LstViewRuviZoru->topLevelItemCount();
}
BENCHMARK(BM_JokerClickToList)->Iterations(1)->Repetitions(1000)->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", wl::bench::Largest)
    ->Unit(benchmark::kMillisecond);

void BM_ShowDefinition(benchmark::State& state) {
  static std::mt19937 rng(5);
  wl::PnlRuviZoru* panel = Panel();
  const std::string numot = wl::NumotOf(static_cast<int>(rng() % 65000 + 1));
  for (auto _ : state) wl::ShowDefinition(numot, panel->RichEdit1);
}
BENCHMARK(BM_ShowDefinition)->Iterations(1)->Repetitions(1000)->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", wl::bench::Largest)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return wl::bench::RunPanelBenchmarks(argc, argv); }
