#include "platform/messages.h"

#include <cstdio>

#include "platform/commandline.h"

namespace wl {
namespace {

// Process-wide on purpose: every message box of the process goes through the
// one handler a test (or the Qt side) installs, as every box goes to the one
// screen.
MessageHandler& CurrentHandler() {
  static MessageHandler handler;
  return handler;
}

// The same for the beep: one speaker.
std::function<void()>& CurrentBeep() {
  static std::function<void()> beep;
  return beep;
}

}  // namespace

MessageHandler SetMessageHandler(MessageHandler handler) {
  MessageHandler previous = std::move(CurrentHandler());
  CurrentHandler() = std::move(handler);
  return previous;
}

MsgAnswer ShowMessage(const MessageRequest& request) {
  if (CurrentHandler()) return CurrentHandler()(request);
  PrintText(stderr, "%s : %s\n", request.title.c_str(), request.text.c_str());
  return request.defaultAnswer;
}

MsgAnswer AppMessageBox(std::string_view text) {
  ShowMessage({"Verbatoria", std::string(text), MsgButtons::Ok, MsgIcon::None, MsgAnswer::Ok});
  return MsgAnswer::Ok;
}

void ShowErrorBox(std::string_view text) {
  std::string shown(text);
  if (shown.empty() || shown.back() != '.') shown += '.';
  ShowMessage({"Wordlark", shown, MsgButtons::Ok, MsgIcon::Stop, MsgAnswer::Ok});
}

void Beep() {
  if (CurrentBeep()) {
    CurrentBeep()();
  } else {
    std::fputc('\a', stderr);
  }
}

void SetBeepHandler(std::function<void()> handler) { CurrentBeep() = std::move(handler); }

std::string CountOf(int n, std::string_view noun) {
  return std::to_string(n) + " " + std::string(noun) + (n > 1 ? "s" : "");
}

}  // namespace wl
