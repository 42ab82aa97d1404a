// Wordlark: the program's entry point. Of the command line it reads only
// --help; the rest is Qt's (-platform, -display, ...).
#include <cstdio>
#include <cstring>

#include <QApplication>

#include "app/panels.h"
#include "platform/instancechannel.h"
#include "platform/qt/messagebox.h"
#include "platform/qt/quitsignals.h"
#include "platform/messages.h"
#include "platform/status.h"
#include "shell/qt/formplaybench.h"
#include "shell/qt/formpreok.h"

namespace {

const char kUsage[] =
    "Usage : Wordlark [--help]\n"
    "\n"
    "Le jeu Wordlark, tel que le démarre le lanceur wordlark(6) : il lit le dossier\n"
    "installé inscrit dans le registre (Wordlark\\Chemin). Si Wordlark tourne déjà\n"
    "pour l'utilisateur, il le ramène et s'arrête.\n"
    "\n"
    "  --help    affiche cette aide\n"
    "\n"
    "Codes de sortie : 0 fin normale ; 1 données illisibles ou erreur montrée.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // One program per user: a second one hands the first the message that
  // brings it back, and ends before loading anything.
  if (!wl::instance::ClaimLock()) {
    wl::instance::Send(wl::instance::kRestoreMessage, 5000);
    return 0;
  }
  QApplication app(argc, argv);
  // No display name: the desktop would append it to every title ("Verbatoria —
  // Wordlark"), where the program titles its boxes "Verbatoria" alone.
  QApplication::setApplicationName(QStringLiteral("Wordlark"));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.wordlark.Wordlark"));
  QApplication::setQuitOnLastWindowClosed(true);
  wl::InstallQtMessageHandlers();
  try {
    const std::unique_ptr<wl::TFormPlaybench> window = wl::MakeProgramWindow();
    wl::TFormPlaybench& form = *window;
    // The failing step has shown its message.
    if (form.loadFailed()) return 1;
    {
      wl::TFormPreOk splash;
      splash.exec();
    }
    // A log-out (SIGTERM), Ctrl+C (SIGINT) or a closed terminal (SIGHUP) ends
    // the program as "Quitter" does: pending points saved, data sets closed.
    wl::QuitSignals quitSignals([&form] { form.close(); });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &form, [&form] { form.SavePendingPoints(); });
    form.show();
    QApplication::exec();
  } catch (const wl::PlatformError& error) {
    wl::ShowErrorBox(error.what());
    return 1;
  }
  return 0;
}
