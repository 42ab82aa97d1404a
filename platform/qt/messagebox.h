// Qt message boxes behind wl::ShowMessage and the default beep.
#pragma once

namespace wl {

// Routes ShowMessage to a QMessageBox, modal to the whole application, and
// Beep to QApplication::beep. Call once a QApplication exists.
void InstallQtMessageHandlers();

}  // namespace wl
