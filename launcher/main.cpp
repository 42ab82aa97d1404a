// wordlark: the launcher. Brings a running Wordlark back or starts it from the
// installed folder; shows a box only when that fails. The command line is not
// read.
//
// Qt is not linked: the box is shown by the module "wordlark-box.so", loaded
// from the program's companions only when there is something to show, so that
// handing the message to a running program costs a few milliseconds.
#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "launcher/launcher.h"
#include "launcher/messagebox_module.h"
#include "platform/messages.h"
#include "platform/process.h"

namespace {

wl::MsgAnswer ShowThroughModule(const wl::MessageRequest& request) {
  const std::string module = wl::CompanionFolder(wl::kMessageBoxModule) + "/" + wl::kMessageBoxModule;
  if (void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (auto show = reinterpret_cast<wl::ShowMessageEntry>(dlsym(handle, wl::kShowMessageEntry))) {
      show(request.title.c_str(), request.text.c_str(), static_cast<int>(request.icon));
      return request.defaultAnswer;
    }
  }
  // No module: the text still reaches a terminal.
  std::fprintf(stderr, "%s : %s\n", request.title.c_str(), request.text.c_str());
  return request.defaultAnswer;
}

}  // namespace

int main() {
  wl::SetMessageHandler(ShowThroughModule);
  try {
    return wl::launcher::Run();
  } catch (const wl::PlatformError& error) {
    wl::ShowErrorBox(error.what());
    return 1;
  }
}
