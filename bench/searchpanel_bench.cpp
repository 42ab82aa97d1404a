// On the complete installed folder (registry in $WORDLARK_HKCU; run through
// bench/full_folder_bench.sh searchpanel_bench): the search panel, shown on
// Qt's offscreen platform, from the click on its search button to the filled
// list, for requests that stop at the list's 500 lines (*tion) or list fewer
// words; and how long a left click on the panel waits before the search it
// stops has returned.
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>

#include "bench/panelbench.h"
#include "search/qt/pnlanagrammes.h"

namespace {

wl::PnlAnagrammes* Panel() {
  static wl::PnlAnagrammes* panel = [] {
    wl::TFormPlaybench* form = wl::bench::Form();
    form->show();
    form->ImgChoixClick(form->components().ImgRimes);
    QCoreApplication::processEvents();
    return form->Panel<wl::PnlAnagrammes>();
  }();
  return panel;
}

void Search(wl::PnlAnagrammes* panel, const char* request) {
  panel->CbBoxRimes->setEditText(QString::fromUtf8(request));
  panel->ImgAnagrammesChercherClick();
}

// Click to filled list; the pending paints of the list are part of it.
void BM_RhymeSearchToList(benchmark::State& state, const char* request) {
  wl::PnlAnagrammes* panel = Panel();
  for (auto _ : state) {
    Search(panel, request);
    QCoreApplication::processEvents();
  }
  state.counters["mots"] = panel->LstViewAnagrammes->topLevelItemCount();
}
BENCHMARK_CAPTURE(BM_RhymeSearchToList, tion, "*tion")->Iterations(1)->Repetitions(20)->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", wl::bench::Largest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RhymeSearchToList, eau, "*eau")->Iterations(1)->Repetitions(20)->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", wl::bench::Largest)->Unit(benchmark::kMillisecond);

// A left click on the search button 1 ms after the search began (a timer:
// it is delivered at the search's first look at the events after that
// moment): the time from that moment to the search's return. "arretees"
// counts the searches that the click stopped (fewer than 500 lines when the
// search returns); a search that ends before the click is due waits for
// nothing and counts 0 ms.
void BM_ClickStopsSearch(benchmark::State& state) {
  constexpr int kClickAfterMilliseconds = 1;
  wl::PnlAnagrammes* panel = Panel();
  wl::PictureControl* button = panel->ImgAnagrammesChercher;
  int stopped = 0, listed = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(kClickAfterMilliseconds, button, [button] {
      const QPointF at(5, 5);
      QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton,
                                                          Qt::LeftButton, Qt::NoModifier));
    });
    Search(panel, "*e");
    const double waited = static_cast<double>(clock.nsecsElapsed()) / 1e9 - kClickAfterMilliseconds / 1e3;
    state.SetIterationTime(waited > 0 ? waited : 0);
    listed = panel->LstViewAnagrammes->topLevelItemCount();
    if (listed < wl::kMaxResultLines) ++stopped;
    // The click then takes effect: it searches again, to the end; not timed.
    QCoreApplication::processEvents();
  }
  state.counters["mots"] = listed;
  state.counters["arretees"] = stopped;
}
BENCHMARK(BM_ClickStopsSearch)->UseManualTime()->Iterations(1)->Repetitions(20)->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", wl::bench::Largest)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return wl::bench::RunPanelBenchmarks(argc, argv); }
