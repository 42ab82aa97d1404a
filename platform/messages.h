// Every message box of the program goes through ShowMessage.
//
// The GUI installs a handler that shows a QMessageBox (platform/messagebox_qt.h);
// tests install one that records the request and answers it; without a handler
// the text is written to standard error and the default answer is returned, so
// that the engines and command-line tools can report through the same calls.
// Titles and texts are UTF-8, like every Status message: they are written for a
// person, not stored; data text (Windows-1252) is converted when quoted in one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace wl {

enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Information, Exclamation, Question, Stop };
enum class MsgAnswer { Ok, Yes, No };

struct MessageRequest {
  std::string title;   // UTF-8
  std::string text;    // UTF-8
  MsgButtons buttons = MsgButtons::Ok;
  MsgIcon icon = MsgIcon::None;
  MsgAnswer defaultAnswer = MsgAnswer::Ok;
};

using MessageHandler = std::function<MsgAnswer(const MessageRequest&)>;

// Installs handler (an empty one restores the standard-error fallback) and
// returns the one it replaces.
MessageHandler SetMessageHandler(MessageHandler handler);

// Shows the request through the installed handler; returns the answer.
MsgAnswer ShowMessage(const MessageRequest& request);

// The program's message box: title "Verbatoria", OK only, modal to the whole
// program. Returns MsgAnswer::Ok.
MsgAnswer AppMessageBox(std::string_view text);

// n and noun, the noun in the plural (an s) above 1 as French counts them:
// "0 erreur", "1 joker", "3 mots".
std::string CountOf(int n, std::string_view noun);

// The platform's standard error box for an error nobody handled: title
// "Wordlark", the text with a full stop added when it lacks one, a stop icon.
void ShowErrorBox(std::string_view text);

// The platform's default beep.
void Beep();
void SetBeepHandler(std::function<void()> handler);

}  // namespace wl
