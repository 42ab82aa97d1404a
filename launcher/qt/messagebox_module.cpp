#include "launcher/messagebox_module.h"

#include <QApplication>

#include "platform/qt/messagebox.h"
#include "platform/messages.h"

extern "C" __attribute__((visibility("default"))) void WordlarkShowMessage(const char* title, const char* text,
                                                                          int icon) {
  static int argc = 1;
  static char name[] = "wordlark";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Wordlark"));
  wl::InstallQtMessageHandlers();
  wl::ShowMessage({title, text, wl::MsgButtons::Ok, static_cast<wl::MsgIcon>(icon), wl::MsgAnswer::Ok});
}
