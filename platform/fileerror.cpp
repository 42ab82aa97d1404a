/*
 * Turns failures of file operations into French Status messages, and opens, reads and creates
 * files with those messages. An errno value becomes a reason in SystemErrorText, which
 * FileErrorReason and OpenErrorReason reach from their own kinds of error, and FileError wraps a
 * reason in a sentence with the action and the path. ReadWholeFile opens through OpenDataFile,
 * then owns the descriptor until it closes it.
 */
#include "platform/fileerror.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/openforreading.h"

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
    case ENOEXEC: return "ce fichier n'est pas un programme";
    default: return "erreur système " + std::to_string(error) + " (" + std::strerror(error) + ")";
  }
}

std::string FileErrorReason(const std::error_code& error) {
  // Both categories carry errno numbers on Linux, so either can be looked up by value; another
  // category numbers its errors its own way and keeps its own text.
  if (error.category() == std::generic_category() || error.category() == std::system_category()) {
    return SystemErrorText(error.value());
  }
  return error.message();
}

Status CheckNoNul(std::string_view path, std::string_view what) {
  if (path.find('\0') == std::string_view::npos) return Status::Ok();
  return Status::Error(std::string(what) + " contient un caractère nul : ce n'est pas un chemin valide.");
}

Status FileError(std::string_view action, const std::string& path, const std::error_code& error) {
  // "de" elides before a vowel: "Impossible d'ouvrir", "Impossible d'écrire".
  const bool vowel = !action.empty() && (std::string_view("aeiouAEIOU").find(action[0]) != std::string_view::npos ||
                                         action.rfind("\xC3\xA9", 0) == 0);
  return Status::Error(std::string(vowel ? "Impossible d'" : "Impossible de ") + std::string(action) + " " + path +
                       " : " + FileErrorReason(error) + ".");
}

std::string OpenErrorReason(int error) {
  // kNotRegularFile is no errno value, so it must be caught before SystemErrorText would treat it
  // as one.
  return error == kNotRegularFile ? std::string(kNotRegularFileText) : SystemErrorText(error);
}

Status OpenDataFile(const std::string& path, int& fd, std::uint64_t& size) {
  int error = 0;
  fd = OpenForReading(path.c_str(), size, error);
  if (fd < 0) return Status::Error("Impossible de lire " + path + " : " + OpenErrorReason(error) + ".");
  return Status::Ok();
}

Status ReadWholeFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes) {
  int fd = -1;
  std::uint64_t size = 0;
  if (Status s = OpenDataFile(path, fd, size); !s.ok()) return s;
  Status result;
  std::string read;
  // Checked before the buffer is sized, so an oversized file costs no memory. A file of exactly
  // maxBytes is accepted.
  if (size > maxBytes) {
    result = Status::Error("Impossible de lire " + path + " : fichier de plus de " + std::to_string(maxBytes) + " octets.");
  } else {
    read.resize(static_cast<size_t>(size));
    size_t done = 0;
    while (done < read.size()) {
      // One read may return fewer bytes than asked, so the loop resumes at done. Bytes added to
      // the file after it was opened are not read, since the buffer keeps the size found then.
      const ssize_t n = ::read(fd, read.data() + done, read.size() - done);
      // A signal interrupted the call before any byte was read; the same read is tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result = FileError("lire", path, std::error_code(errno, std::generic_category()));
        break;
      }
      if (n == 0) break;  // the file shrank meanwhile
      done += static_cast<size_t>(n);
    }
    // Drops the zero bytes that resize put after the last byte really read.
    read.resize(done);
  }
  ::close(fd);
  // Reading into a local text and moving it only here keeps the caller's bytes intact when a read
  // fails halfway.
  if (result.ok()) bytes = std::move(read);
  return result;
}

Status CreateFolders(const std::string& folder) {
  if (folder.empty()) return Status::Ok();
  std::error_code ec;
  // With ec passed, a failure of the file system is returned in it instead of thrown.
  std::filesystem::create_directories(folder, ec);
  if (ec) return FileError("créer le dossier", folder, ec);
  return Status::Ok();
}

}  // namespace wl
