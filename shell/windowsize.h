// The size of the main window that the player chooses, in percent of its
// logical size (640 x 480 at the desktop's own scale), remembered per user in
// the registry: value "Taille" (dword, percent) of key "Wordlark\Fenetre".
//
// Qt's high-DPI scaling applies it: the program multiplies the desktop's scale
// by the chosen size before the application starts, so that every window
// (the main window, the help window, message boxes, the licence dialog) is
// scaled alike and the layout stays in logical pixels.
#pragma once

#include <array>
#include <cstdint>

#include "platform/registry.h"
#include "platform/status.h"

namespace wl {

// The sizes offered, in percent, smallest first.
inline constexpr std::array<int, 4> kWindowSizes = {100, 125, 150, 200};

// The remembered size; 100 when none is remembered, the file is unreadable or
// the value is not one of kWindowSizes.
int ReadWindowSize(const reg::RegistryFile& registry);
// Remembers size (one of kWindowSizes; anything else fails, writing nothing).
Status SaveWindowSize(const reg::RegistryFile& registry, int size);

// The largest of kWindowSizes at which a window of logical width x height fits
// in a screen area of screenWidth x screenHeight (the same unit); 100 when
// none does.
int LargestFittingSize(int width, int height, int screenWidth, int screenHeight);
// The size step places after current in kWindowSizes (+1 larger, -1 smaller),
// kept between 100 and largest; current itself when it is at that end.
int StepWindowSize(int current, int step, int largest);

}  // namespace wl
