// The main window on a small installed folder, for the panels' widget tests.
#pragma once

#include <cstdint>
#include <memory>

#include "shell/qt/formplaybench.h"
#include "tests/support/installation.h"

namespace wl::test {

// Writes the pictures into installation's folder (whose data the caller has
// written), builds the window with the loading sequence, plays anonymously
// and chooses the menu item of section. Throws std::runtime_error when the
// loading fails.
std::unique_ptr<TFormPlaybench> OpenPlaybench(const Installation& installation, int section);

// Brings game's pending points to pending and the player's total to total
// (total - pending from 0 to the total's top), through the window's own score
// operations: another game's points make up the rest of the total and are
// cleared, so that other game's pending points end at 0.
void SetPoints(TFormPlaybench& form, int game, std::int32_t pending, std::uint32_t total);

}  // namespace wl::test
