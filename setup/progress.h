// A progress bar per long step on the terminal (standard error); one line
// per step when standard error is not a terminal.
#pragma once

#include <chrono>
#include <string>

namespace wl {

class Progress {
 public:
  explicit Progress(std::string label);
  ~Progress();
  void Update(size_t done, size_t total);

 private:
  std::string label_;
  bool terminal_;
  int shown_ = -1;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace wl
