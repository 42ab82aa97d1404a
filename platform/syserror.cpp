/*
 * Maps an errno value to a French phrase without capital or full stop, ready to be embedded in a
 * longer message. The value is passed in rather than read from errno, so the caller must save it
 * before another call changes it.
 */
#include "platform/syserror.h"

#include <cerrno>
#include <cstring>

namespace wl {

std::string SystemErrorText(int error) {
  switch (error) {
    case ENOENT: return "fichier ou dossier introuvable";
    case EACCES: return "permission refusée";
    case EPERM: return "opération non permise";
    case ENOTDIR: return "un élément du chemin n'est pas un dossier";
    case EISDIR: return "c'est un dossier";
    case EEXIST: return "existe déjà";
    case ENOSPC: return "plus de place sur le disque";
    case EDQUOT: return "quota de disque dépassé";
    case EROFS: return "système de fichiers en lecture seule";
    case ENAMETOOLONG: return "nom trop long";
    case ELOOP: return "trop de liens symboliques";
    case EMFILE:
    case ENFILE: return "trop de fichiers ouverts";
    case ENOTEMPTY: return "dossier non vide";
    case EBUSY: return "ressource occupée";
    case EIO: return "erreur d'entrée-sortie";
    case ENOMEM: return "mémoire insuffisante";
    case EXDEV: return "déplacement entre deux systèmes de fichiers impossible";
    case EINVAL: return "argument invalide";
    // Keeps the number beside the C library's text, so an unlisted cause stays identifiable:
    // EPIPE, 32 on Linux, starts "erreur système 32 (".
    default: return "erreur système " + std::to_string(error) + " (" + std::strerror(error) + ")";
  }
}

}  // namespace wl
