// wordlark-autorun: the autorun starter of the medium. Runs the setup program
// beside it when the product is not installed; shows nothing. Of the command
// line it reads only --help.
#include <cstdio>
#include <cstring>

#include "autorun/autorun.h"
#include "platform/process.h"

namespace {

const char kUsage[] =
    "Usage : wordlark-autorun [--help]\n"
    "\n"
    "Démarreur automatique : lit autorun.ini dans son propre dossier ; si la clé\n"
    "du registre qu'il nomme (key) existe, Wordlark est installé et rien n'est\n"
    "lancé ; sinon lance la commande exec, relative à ce dossier.\n"
    "\n"
    "  --help    affiche cette aide\n"
    "\n"
    "Codes de sortie : 0 installé ou commande lancée ; 1 commande refusée ou\n"
    "impossible à lancer ; 3 autorun.ini illisible (rien n'est lancé).\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  return wl::autorun::Run(wl::OwnFolder());
}
