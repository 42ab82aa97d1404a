#include "setup/progress.h"

#include <unistd.h>

#include <algorithm>
#include <array>

#include "platform/commandline.h"

namespace wl {
namespace {

struct Step {
  const char* label;
  int share;  // per mille of a full install's time
};

// The steps of an install in their order, with their share of its time as
// measured on a full build from Debian's sources (4 threads, 76 s): from the
// start of a step to the start of the next, so that reading the thesaurus and
// the translations counts with the analysis.
constexpr std::array<Step, 7> kSteps = {{{"Analyse morphologique", 456},
                                         {"Définitions", 343},
                                         {"Index des anagrammes", 13},
                                         {"Fichiers de rimes", 36},
                                         {"Grilles", 23},
                                         {"Questions, mots et citations", 88},
                                         {"Vérification", 41}}};

std::FILE* reportTo = nullptr;  // the stream of the machine lines, set by ReportSteps

int StepOf(const std::string& label) {
  for (size_t i = 0; i < kSteps.size(); ++i) {
    if (label == kSteps[i].label) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void Progress::ReportSteps(std::FILE* out) { reportTo = out; }

Progress::Progress(std::string label)
    : label_(std::move(label)),
      terminal_(::isatty(STDERR_FILENO) == 1),
      step_(StepOf(label_)),
      start_(std::chrono::steady_clock::now()) {
  if (!terminal_) PrintText(stderr, "%s…\n", label_.c_str());
  if (reportTo && step_ >= 0) {
    PrintText(reportTo, "étape %d %zu %s\n", step_ + 1, kSteps.size(), label_.c_str());
    Report(0, 1);
  }
}

Progress::~Progress() {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  if (terminal_) std::fputc('\n', stderr);
  PrintText(stderr, "  %s : terminé en %.1f s\n", label_.c_str(), seconds);
  Report(1, 1);
}

void Progress::Update(size_t done, size_t total) {
  Report(done, total);
  if (!terminal_ || total == 0) return;
  const int percent = static_cast<int>(done * 100 / total);
  if (percent == shown_) return;
  shown_ = percent;
  constexpr int kWidth = 30;
  std::string bar(static_cast<size_t>(percent * kWidth / 100), '#');
  bar.resize(kWidth, '.');
  std::fputc('\r', stderr);  // the bar is drawn again over itself
  PrintText(stderr, "%-34s [%s] %3d %%", label_.c_str(), bar.c_str(), percent);
  std::fflush(stderr);
}

void Progress::Report(size_t done, size_t total) {
  if (!reportTo || step_ < 0 || total == 0) return;
  int before = 0;
  for (int i = 0; i < step_; ++i) before += kSteps[size_t(i)].share;
  const int whole = before + static_cast<int>(kSteps[size_t(step_)].share * std::min(done, total) / total);
  if (whole == reported_) return;
  reported_ = whole;
  std::fprintf(reportTo, "avance %d\n", whole);
  std::fflush(reportTo);
}

}  // namespace wl
