// The responsiveness of the ZeravezErav melting animation, on the complete
// installed folder (registry in $WORDLARK_HKCU, prepared by
// bench/full_folder_bench.sh): one repetition is one frame of the animation,
// what a tick of Timer3 keeps the event loop busy with: the tick's handler
// (at the fourth tick the melting and possibly the end of the grid) and the
// repaint of the whole grid it asks for, done at once. Words are revealed by
// the joker, grid after grid. Goal: no frame above 5 ms (the "max" row).
// Qt's offscreen platform; the window is shown on it.
#include "bench/panelbench.h"
#include "grid/gridmodel.h"
#include "grid/qt/pnlzeravezerav.h"

namespace {

wl::PnlZeravezErav* Panel() {
  static wl::PnlZeravezErav* panel = [] {
    wl::TFormPlaybench* f = wl::bench::Form();
    f->ImgChoixClick(f->components().ImgZeravezErav);
    f->show();
    return f->Panel<wl::PnlZeravezErav>();
  }();
  return panel;
}

// Starts the next animation when none runs: a joker, on a new grid once the
// grid in play is over.
void EnsureAnimation(wl::PnlZeravezErav* panel) {
  if (panel->Timer3->isActive()) return;
  if (panel->Game().State() != wl::GridPlaying) panel->ImgZeravezEravNouvellePartieClick();
  panel->ImgZeravezEravJokerClick();
  QApplication::processEvents();
}

void BM_MeltFrame(benchmark::State& state) {
  wl::PnlZeravezErav* panel = Panel();
  EnsureAnimation(panel);
  for (auto _ : state) {
    panel->Timer3Timer();
    panel->Grille->repaint();
  }
}
BENCHMARK(BM_MeltFrame)->Iterations(1)->Repetitions(2000)->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", wl::bench::Largest)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return wl::bench::RunPanelBenchmarks(argc, argv); }
