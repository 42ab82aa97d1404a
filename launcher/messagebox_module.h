// The launcher's windows, in a module of their own ("wordlark-box.so") that
// links Qt Widgets; the launcher loads it with dlopen only when it has
// something to show: a failure, or the offer to build the installed folder.
#pragma once

namespace wl {

inline constexpr const char* kMessageBoxModule = "wordlark-box.so";
inline constexpr const char* kShowMessageEntry = "WordlarkShowMessage";
inline constexpr const char* kBuildFolderEntry = "WordlarkBuildFolder";

// Shows a modal box with title, text (UTF-8) and icon (a wl::MsgIcon value)
// and an OK button; returns once it is closed.
using ShowMessageEntry = void (*)(const char* title, const char* text, int icon);

// Offers to build the installed folder (folder, UTF-8: the registered one, a
// rebuild; empty: none yet), "Oui" being the default answer; then builds it
// with setupProgram in the progress window (launcher/qt/buildwindow.h) and
// shows why when that fails, with what to do. Returns 1 once the folder is
// built and recorded, 0 when declined, stopped or failed.
using BuildFolderEntry = int (*)(const char* setupProgram, const char* folder);

}  // namespace wl

extern "C" void WordlarkShowMessage(const char* title, const char* text, int icon);
extern "C" int WordlarkBuildFolder(const char* setupProgram, const char* folder);
