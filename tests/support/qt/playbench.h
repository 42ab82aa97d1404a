// The main window on a small installed folder, for the panels' widget tests.
#pragma once

#include <memory>

#include "shell/qt/formplaybench.h"
#include "tests/support/installation.h"

namespace wl::test {

// Writes the pictures into installation's folder (whose data the caller has
// written), builds the window with the loading sequence, plays anonymously
// and chooses the menu item of section. Throws std::runtime_error when the
// loading fails.
std::unique_ptr<TFormPlaybench> OpenPlaybench(const Installation& installation, int section);

}  // namespace wl::test
