// The pictures of an installed test folder, painted by the artwork: apart
// from the Qt-free fixture so that engine tests link no Qt.
#pragma once

#include "tests/support/installation.h"

namespace wl::test {

// Writes the "Fonds" pictures into the installation's folder; throws
// std::runtime_error when a file cannot be written.
void WritePictures(const Installation& installation);

}  // namespace wl::test
