// The launcher's message box, in a module of its own ("wordlark-box.so") that
// links Qt Widgets; the launcher loads it with dlopen only to show a failure.
#pragma once

namespace wl {

inline constexpr const char* kMessageBoxModule = "wordlark-box.so";
inline constexpr const char* kShowMessageEntry = "WordlarkShowMessage";

// Shows a modal box with title, text (UTF-8) and icon (a wl::MsgIcon value)
// and an OK button; returns once it is closed.
using ShowMessageEntry = void (*)(const char* title, const char* text, int icon);

}  // namespace wl

extern "C" void WordlarkShowMessage(const char* title, const char* text, int icon);
