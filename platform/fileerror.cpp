#include "platform/fileerror.h"

#include <cerrno>
#include <filesystem>

namespace wl {

std::string FileErrorReason(const std::error_code& error) {
  if (error.category() == std::generic_category() || error.category() == std::system_category()) {
    switch (error.value()) {
      case ENOENT: return "fichier ou dossier introuvable";
      case EACCES: return "permission refusée";
      case ENOTDIR: return "un élément du chemin n'est pas un dossier";
      case EEXIST: return "le fichier existe déjà";
      case ENOSPC: return "plus de place sur le disque";
      case EROFS: return "système de fichiers en lecture seule";
      default: break;
    }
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
