/*
 * Provides the two C entry points that the launcher looks up by name, for a plain message and for
 * the offer to build. Each creates its own application object for the length of the call, since Qt
 * widgets need one to exist. The build entry asks first, then runs the progress window, and
 * reports a failure in a second box.
 */
#include "launcher/messagebox_module.h"

#include <QApplication>
#include <QIcon>

#include "launcher/qt/buildwindow.h"
#include "platform/messages.h"
#include "platform/qt/messagebox.h"

namespace {

// The application object of the module's windows, named as the program.
class ModuleApplication {
 public:
  ModuleApplication() : app_(argc_, argv_) {
    QApplication::setApplicationName(QStringLiteral("Wordlark"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.wordlark.Wordlark"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.wordlark.Wordlark")));
    wl::InstallQtMessageHandlers();
  }

 private:
  // QApplication keeps references to argc and argv, so these members must outlive app_. Being
  // declared before it, they are built first and destroyed last.
  int argc_ = 1;
  char name_[9] = "wordlark";
  char* argv_[2] = {name_, nullptr};
  QApplication app_;
};

const char kWhatToDo[] =
    "\n\nVérifiez que les paquets wfrench, hunspell-fr-comprehensive (ou hunspell-fr), mythes-fr, "
    "dict-freedict-fra-eng et kdeedu-kvtml-data sont installés et qu'il reste de la place sur le disque, puis "
    "relancez Wordlark. Dans un terminal, « wordlark-setup install » montre le détail de la construction.";

}  // namespace

// C linkage keeps the name unmangled for dlsym, and default visibility exports it even if the
// module is built with hidden symbols.
extern "C" __attribute__((visibility("default"))) void WordlarkShowMessage(const char* title, const char* text,
                                                                          int icon) {
  ModuleApplication app;
  wl::ShowMessage({title, text, wl::MsgButtons::Ok, static_cast<wl::MsgIcon>(icon), wl::MsgAnswer::Ok});
}

extern "C" __attribute__((visibility("default"))) int WordlarkBuildFolder(const char* setupProgram,
                                                                         const char* folder) {
  ModuleApplication app;
  const std::string asked =
      *folder ? "Les données de Wordlark, dans " + std::string(folder) +
                    ", sont absentes, abîmées ou d'un format ancien : il faut les reconstruire (vos scores sont "
                    "conservés).\n\n"
              : std::string("Les données de Wordlark ne sont pas encore construites pour votre compte.\n\n");
  const wl::MsgAnswer answer = wl::ShowMessage(
      {"Wordlark",
       asked + "Wordlark les construit à partir des dictionnaires français installés ; cela prend quelques minutes. "
               "Les construire maintenant ?",
       wl::MsgButtons::YesNo, wl::MsgIcon::Question, wl::MsgAnswer::Yes});
  // Any answer other than Yes counts as declining and returns before the setup program is started.
  if (answer != wl::MsgAnswer::Yes) return 0;
  wl::BuildWindow window(QString::fromUtf8(setupProgram), QString::fromUtf8(folder));
  if (window.exec() == QDialog::Accepted) return 1;
  // Failure() is empty after a stop the person asked for, so no error box follows an Annuler.
  if (!window.Failure().isEmpty()) {
    wl::ShowMessage({"Wordlark",
                     "La construction des données de Wordlark a échoué : " + window.Failure().toStdString() + kWhatToDo,
                     wl::MsgButtons::Ok, wl::MsgIcon::Exclamation, wl::MsgAnswer::Ok});
  }
  return 0;
}
