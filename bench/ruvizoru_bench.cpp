// On the complete installed folder (registry in $WORDLARK_HKCU, prepared by
// bench/ruvizoru_bench.sh): the RuviZoru joker from click to filled list and
// shown definition, over 1000 draws of one seeded run; and ShowDefinition of 1000 random
// entries. Qt's offscreen platform; the window is never shown.
#include <random>

#include "bench/panelbench.h"
#include "dict/qt/definitionview.h"
#include "dict/datafolder.h"
#include "dict/definitions.h"
#include "ruvizoru/qt/pnlruvizoru.h"
#include "writers/defstore.h"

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
  wl::PnlRuviZoru* panel = Panel();
  panel->ImgRuviZoruNouvellePartieClick();  // the next draw of the run's generator (seeded, bench/panelbench.h)
  for (auto _ : state) panel->ImgRuviZoruJokerClick();
  state.counters["mots"] = panel->LstViewRuviZoru->topLevelItemCount();
}
BENCHMARK(BM_JokerClickToList)->Iterations(1)->Repetitions(1000)->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", wl::bench::Largest)
    ->Unit(benchmark::kMillisecond);

void BM_ShowDefinition(benchmark::State& state) {
  static std::mt19937 rng(5);
  static wl::DataFolder folder;  // the registry's, as the window's
  static wl::DefinitionStore definitions;
  static const bool opened = definitions.Open(folder).ok();
  if (!opened) {
    state.SkipWithError("the definitions cannot be opened");
    return;
  }
  wl::PnlRuviZoru* panel = Panel();
  const std::string numot = wl::NumotOf(static_cast<int>(rng() % 65000 + 1));
  for (auto _ : state) wl::ShowDefinition(definitions, numot, panel->RichEdit1);
}
BENCHMARK(BM_ShowDefinition)->Iterations(1)->Repetitions(1000)->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", wl::bench::Largest)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return wl::bench::RunPanelBenchmarks(argc, argv); }
