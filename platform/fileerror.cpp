#include "platform/fileerror.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace wl {

std::string SystemErrorText(int error) {
  switch (error) {
    case ENOENT: return "fichier ou dossier introuvable";
    case EACCES: return "permission refusée";
    case EPERM: return "opération non permise";
    case ENOTDIR: return "un élément du chemin n'est pas un dossier";
    case EISDIR: return "c'est un dossier";
    case EEXIST: return "le fichier existe déjà";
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
    default: return "erreur système " + std::to_string(error) + " (" + std::strerror(error) + ")";
  }
}

std::string FileErrorReason(const std::error_code& error) {
  if (error.category() == std::generic_category() || error.category() == std::system_category()) {
    return SystemErrorText(error.value());
  }
  return error.message();
}

Status FileError(std::string_view action, const std::string& path, const std::error_code& error) {
  return Status::Error("Impossible de " + std::string(action) + " " + path + " : " + FileErrorReason(error) + ".");
}

Status CreateFolders(const std::string& folder) {
  if (folder.empty()) return Status::Ok();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return FileError("créer le dossier", folder, ec);
  return Status::Ok();
}

}  // namespace wl
