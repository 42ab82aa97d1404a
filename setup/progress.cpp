#include "setup/progress.h"

#include <unistd.h>

#include <cstdio>

namespace wl {

Progress::Progress(std::string label)
    : label_(std::move(label)), terminal_(::isatty(STDERR_FILENO) == 1), start_(std::chrono::steady_clock::now()) {
  if (!terminal_) std::fprintf(stderr, "%s…\n", label_.c_str());
}

Progress::~Progress() {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  if (terminal_) std::fputc('\n', stderr);
  std::fprintf(stderr, "  %s : terminé en %.1f s\n", label_.c_str(), seconds);
}

void Progress::Update(size_t done, size_t total) {
  if (!terminal_ || total == 0) return;
  const int percent = static_cast<int>(done * 100 / total);
  if (percent == shown_) return;
  shown_ = percent;
  constexpr int kWidth = 30;
  std::string bar(static_cast<size_t>(percent * kWidth / 100), '#');
  bar.resize(kWidth, '.');
  std::fprintf(stderr, "\r%-34s [%s] %3d %%", label_.c_str(), bar.c_str(), percent);
  std::fflush(stderr);
}

}  // namespace wl
