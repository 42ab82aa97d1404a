// Shared by the benchmarks of the game panels: the main window on the
// installed folder of $WORDLARK_HKCU, built once, past the identity screen
// (anonymous), on Qt's offscreen platform, its message boxes answered with
// their default.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/panels.h"
#include "platform/messages.h"
#include "shell/qt/formplaybench.h"

namespace wl::bench {

// The window; RunPanelBenchmarks closes it before the application ends.
inline std::unique_ptr<TFormPlaybench>& FormSlot() {
  static std::unique_ptr<TFormPlaybench> form;
  return form;
}

inline TFormPlaybench* Form() {
  std::unique_ptr<TFormPlaybench>& form = FormSlot();
  if (!form) {
    form = MakeProgramWindow();
    if (form->loadFailed()) std::abort();
    form->ImgPseudoClick(form->components().ImgPseudo2);
  }
  return form.get();
}

// The benchmarks' main: the application, then every benchmark asked for.
inline int RunPanelBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The same draws on every run.
  if (qEnvironmentVariableIsEmpty("WORDLARK_SEED")) qputenv("WORDLARK_SEED", "1");
  QApplication app(argc, argv);
  SetMessageHandler([](const MessageRequest& r) { return r.defaultAnswer; });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  FormSlot().reset();
  return 0;
}

// The largest repetition, as a statistic of the report.
inline double Largest(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

}  // namespace wl::bench
