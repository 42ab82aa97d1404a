// The program's table of panels: which panel serves each section of the menu
// and what each is given of the program's data. A new game is one line here.
#pragma once

#include <memory>

#include "app/loading.h"
#include "shell/qt/formplaybench.h"

namespace wl {

// The panels of the window, built on data, which must outlive them.
PanelTable ProgramPanels(ProgramData& data);

// The program's window: its own ProgramData, the loading and close sequences
// on it, and the panels of ProgramPanels. The loading runs in the
// construction (TFormPlaybench::loadFailed). Bounds Qt's pixmap cache of the
// process to 2.5 MiB, so that a long session does not keep growing into it.
std::unique_ptr<TFormPlaybench> MakeProgramWindow();

}  // namespace wl
