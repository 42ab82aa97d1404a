// Qt message boxes behind wl::ShowMessage and the default beep.
#pragma once

#include <QMessageBox>
#include <memory>

#include "platform/messages.h"

namespace wl {

// The box that shows request: its title, text, icon and French buttons ("OK",
// or "Oui" and "Non" with the default answer and Escape for "Non").
std::unique_ptr<QMessageBox> NewMessageBox(const MessageRequest& request);

// Routes ShowMessage to a QMessageBox, modal to the whole application, and
// Beep to QApplication::beep. Call once a QApplication exists.
void InstallQtMessageHandlers();

}  // namespace wl
