// The program's help viewer: the HTML help file "Verbatoria.html" of the
// installed folder in a window of its own. Topics 1 to 5 are the anchors
// "sujet1" to "sujet5" of the file.
#pragma once

#include <QWidget>
#include <string>

namespace wl {

enum HelpCommand : int { HELP_CONTEXT = 1, HELP_QUIT = 2, HELP_FORCEFILE = 9 };

// HELP_FORCEFILE shows the file from its top; HELP_CONTEXT shows topic data;
// HELP_QUIT closes the window. file is a full path (UTF-8). A file that cannot
// be read is reported with AppMessageBox.
void WinHelp(QWidget* owner, const std::string& file, int command, int data);

// The help window while it is open (for tests), else nullptr.
QWidget* HelpWindow();

}  // namespace wl
