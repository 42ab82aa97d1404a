/*
 * Reads, saves and steps the window's size in percent, with kWindowSizes as the one list of
 * accepted values. Reading and saving both check it through Offered, so a size outside it is
 * neither returned nor stored. LargestFittingSize yields a limit of the kind StepWindowSize takes
 * as largest.
 */
#include "shell/windowsize.h"

#include <algorithm>
#include <string>

namespace wl {

namespace {

constexpr const char* kKey = "Wordlark\\Fenetre";
constexpr const char* kValue = "Taille";

bool Offered(int size) { return std::find(kWindowSizes.begin(), kWindowSizes.end(), size) != kWindowSizes.end(); }

}  // namespace

int ReadWindowSize(const reg::RegistryFile& registry) {
  reg::Hive hive;
  std::int32_t size = 0;
  if (!registry.Load(hive).ok()) return 100;
  const reg::Key* key = hive.Find(kKey);
  if (!key || !key->ReadInteger(kValue, size).ok() || !Offered(size)) return 100;
  return size;
}

Status SaveWindowSize(const reg::RegistryFile& registry, int size) {
  if (!Offered(size)) return Status::Error("Taille de fenêtre non valide : " + std::to_string(size));
  return registry.Update([size](reg::Hive& hive) {
    reg::Key* key = nullptr;
    if (Status opened = hive.Open(kKey, key); !opened.ok()) return opened;
    key->SetInteger(kValue, static_cast<std::uint32_t>(size));
    return Status::Ok();
  });
}

int LargestFittingSize(int width, int height, int screenWidth, int screenHeight) {
  int largest = kWindowSizes.front();
  for (int size : kWindowSizes) {
    // Multiplying the screen by 100 avoids a rounding division: at 200, a width of 640 needs
    // 128000, more than the 127900 of a 1279 screen. Sizes ascend, so the last that fits is the
    // largest.
    if (width * size <= screenWidth * 100 && height * size <= screenHeight * 100) largest = size;
  }
  return largest;
}

int StepWindowSize(int current, int step, int largest) {
  const auto at = std::find(kWindowSizes.begin(), kWindowSizes.end(), current);
  if (at == kWindowSizes.end()) return kWindowSizes.front();
  const auto index = (at - kWindowSizes.begin()) + step;
  if (index < 0 || index >= static_cast<long>(kWindowSizes.size())) return current;
  const int next = kWindowSizes[static_cast<size_t>(index)];
  // The limit stops only steps upwards; a window already above it can still come down one size at
  // a time.
  return next > largest && step > 0 ? current : next;
}

}  // namespace wl
