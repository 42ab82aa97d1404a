// The pictures of an installed test folder, painted by the artwork: apart
// from the Qt-free fixture so that engine tests link no Qt.
#pragma once

#include <string>

#include <QImage>
#include <QSize>

#include "tests/support/installation.h"

namespace wl::test {

// Writes the "Fonds" pictures into the installation's folder; throws
// std::runtime_error when a file cannot be written.
void WritePictures(const Installation& installation);

// Saves a screenshot as <artifacts>/<name> (PNG) for a person to look at and
// checks it: "" when it has the expected size in logical pixels (its size over
// its devicePixelRatio), is not a plain area (at least minColours colours) and
// reads back from the file pixel for pixel; else what is wrong. A screenshot of
// a scaled screen is saved as <stem>-<percent>.png ("main-window-200.png").
std::string SaveAndCheckShot(const QImage& image, const QSize& size, const std::string& name, int minColours = 8);

}  // namespace wl::test
