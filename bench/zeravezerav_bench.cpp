// The responsiveness of the ZeravezErav melting animation, on the complete
// installed folder (registry in $WORDLARK_HKCU, prepared by
// bench/zeravezerav_bench.sh): one repetition is one frame of the animation,
// what a tick of Timer3 keeps the event loop busy with: the tick's handler
// (at the fourth tick the melting and possibly the end of the grid) and the
// repaint of the whole grid it asks for, done at once. Words are revealed by
// the joker, grid after grid. Goal: no frame above 5 ms (the "max" row).
// Qt's offscreen platform; the window is shown on it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <memory>

#include "app/loading.h"
#include "grid/gridmodel.h"
#include "grid/qt/pnlzeravezerav.h"
#include "platform/messages.h"
#include "shell/qt/formplaybench.h"

namespace {

wl::TFormPlaybench* Form() {
  static std::unique_ptr<wl::TFormPlaybench> form = [] {
    auto f = std::make_unique<wl::TFormPlaybench>(wl::DataSetSequence{wl::LoadDataSets, wl::CloseDataSets});
    if (f->loadFailed()) std::abort();
    f->ImgPseudoClick(f->ImgPseudo2);
    f->ImgChoixClick(f->ImgZeravezErav);
    f->show();
    return f;
  }();
  return form.get();
}

// Starts the next animation when none runs: a joker, on a new grid once the
// grid in play is over.
void EnsureAnimation(wl::PnlZeravezErav* panel) {
  if (panel->Timer3->isActive()) return;
  if (wl::GetGridState() != wl::GridPlaying) panel->ImgZeravezEravNouvellePartieClick();
  panel->ImgZeravezEravJokerClick();
  QApplication::processEvents();
}

void BM_MeltFrame(benchmark::State& state) {
  wl::PnlZeravezErav* panel = Form()->Panel<wl::PnlZeravezErav>();
  EnsureAnimation(panel);
  for (auto _ : state) {
    panel->Timer3Timer();
    panel->Grille->repaint();
  }
}
BENCHMARK(BM_MeltFrame)->Iterations(1)->Repetitions(2000)->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  wl::SetMessageHandler([](const wl::MessageRequest& r) { return r.defaultAnswer; });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
