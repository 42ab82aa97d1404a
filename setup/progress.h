// A progress bar per long step on the terminal (standard error); one line
// per step when standard error is not a terminal.
//
// A program that shows the install in a window asks for machine lines too
// (ReportSteps): each step then also writes to that stream, one line per
// change, flushed at once:
//   "étape <k> <n> <label>"   step k of the n steps of an install begins (k from 1)
//   "avance <p>"              the whole install is p per mille done (0 to 1000)
// The whole is weighed by each step's usual share of a full install's time
// (kSteps), so that p grows about evenly and the time left can be guessed
// from it. A step whose label is not in kSteps reports nothing.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace wl {

class Progress {
 public:
  explicit Progress(std::string label);
  ~Progress();
  void Update(size_t done, size_t total);

  // Sends the machine lines above to out (nullptr: none, the default). Set
  // once by the setup program's main before an install.
  static void ReportSteps(std::FILE* out);

 private:
  void Report(size_t done, size_t total);

  std::string label_;
  bool terminal_;
  int shown_ = -1;
  int reported_ = -1;
  int step_ = -1;  // index in kSteps, -1 when not there
  std::chrono::steady_clock::time_point start_;
};

}  // namespace wl
