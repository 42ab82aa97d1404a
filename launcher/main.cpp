// wordlark: the launcher. Brings a running Wordlark back or starts it from the
// installed folder; when there is no usable folder yet, offers to build it
// first (wordlark-setup install, with a progress window or on the terminal);
// shows a box only when that fails. Only --help is read from the command line.
//
// Qt is not linked: the windows are in the module "wordlark-box.so", loaded
// from the program's companions only when there is something to show, so that
// handing the message to a running program costs a few milliseconds.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "launcher/launcher.h"
#include "launcher/messagebox_module.h"
#include "platform/commandline.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/process.h"

namespace {

const char kUsage[] =
    "Usage : wordlark [--help]\n"
    "\n"
    "Ramène la fenêtre de Wordlark si le jeu tourne déjà, sinon le démarre depuis\n"
    "le dossier installé inscrit dans le registre (Wordlark\\Chemin). S'il n'y en a\n"
    "pas encore, ou s'il ne peut pas servir, propose de le construire\n"
    "(wordlark-setup install) en montrant l'avancement, puis démarre le jeu.\n"
    "\n"
    "  --help    affiche cette aide\n"
    "\n"
    "Codes de sortie : 0 le jeu est ramené ou démarré ; 1 il ne l'est pas (échec\n"
    "montré, ou construction refusée ou annulée) ; 2 demande incorrecte.\n";

// The module's entry named entry, or nullptr when it cannot be loaded.
void* ModuleEntry(const char* entry) {
  const std::string module = wl::CompanionFolder(wl::kMessageBoxModule) + "/" + wl::kMessageBoxModule;
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  return handle ? dlsym(handle, entry) : nullptr;
}

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (const char* value = std::getenv(name); value && *value) return true;
  }
  return false;
}

wl::MsgAnswer ShowThroughModule(const wl::MessageRequest& request) {
  if (HasDisplay()) {
    if (auto show = reinterpret_cast<wl::ShowMessageEntry>(ModuleEntry(wl::kShowMessageEntry))) {
      show(request.title.c_str(), request.text.c_str(), static_cast<int>(request.icon));
      return request.defaultAnswer;
    }
  }
  // No display or no module: the text still reaches a terminal.
  wl::PrintText(stderr, "%s : %s\n", request.title.c_str(), request.text.c_str());
  return request.defaultAnswer;
}

std::string SetupProgram() { return wl::OwnFolder() + "/wordlark-setup"; }

// The registered folder can start the program when the setup program says so.
bool Usable(const std::string& folder) {
  int code = 1;
  return !folder.empty() && wl::RunProgram({SetupProgram(), "where"}, true, code).ok() && code == 0;
}

// Without a display: asks on the terminal, and builds there with the setup
// program's own progress bars.
bool BuildOnTerminal(const std::string& folder) {
  if (::isatty(STDIN_FILENO) != 1) {
    wl::PrintText(stderr, "wordlark : aucun dossier installé utilisable ; lancez wordlark-setup install.\n");
    return false;
  }
  wl::PrintText(stderr, "Les données de Wordlark sont à construire (quelques minutes). Les construire maintenant ? [O/n] ");
  std::string answer;
  std::getline(std::cin, answer);
  if (!answer.empty() && answer[0] != 'o' && answer[0] != 'O' && answer[0] != 'y' && answer[0] != 'Y') return false;
  std::vector<std::string> argv = {SetupProgram(), "install"};
  if (!folder.empty()) argv.insert(argv.end(), {"--folder", folder});
  int code = 1;
  if (wl::Status s = wl::RunProgram(argv, false, code); !s.ok()) {
    wl::PrintText(stderr, "wordlark : %s\n", wl::PrintableText(s.message(), wl::TextLayout::kOneLine).c_str());
    return false;
  }
  return code == 0;
}

bool Build(const std::string& folder) {
  if (HasDisplay()) {
    if (auto build = reinterpret_cast<wl::BuildFolderEntry>(ModuleEntry(wl::kBuildFolderEntry))) {
      return build(SetupProgram().c_str(), folder.c_str()) == 1;
    }
  }
  return BuildOnTerminal(folder);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const bool help = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0;
    if (help && argc == 2) {
      wl::WriteText(stdout, kUsage);
      return 0;
    }
    wl::PrintText(stderr, "wordlark : argument inconnu : %s\n\n%s", wl::PrintableText(argv[1], wl::TextLayout::kOneLine).c_str(), kUsage);
    return 2;
  }
  wl::SetMessageHandler(ShowThroughModule);
  const wl::launcher::FolderBuilder builder{Usable, Build};
  try {
    return wl::launcher::Run(&builder);
  } catch (const wl::PlatformError& error) {
    wl::ShowErrorBox(error.what());
    return 1;
  }
}
