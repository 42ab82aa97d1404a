// French messages for failures of the file system, for the Status of any
// operation on files. The C library's own texts are English here (no French
// locale is installed), so the common reasons are phrased by the project.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/status.h"

namespace wl {

// French text of errno value error: the common causes in our own words, any
// other as "erreur système <n>" followed by the C library's text.
std::string SystemErrorText(int error);

// The reason in French for the common errors (no such file, permission
// denied, not a folder, already exists, no space left, read-only file
// system), else the system's own text.
std::string FileErrorReason(const std::error_code& error);

// "Impossible de <action> <path> : <reason>.", "d'" before a vowel. For
// example FileError("créer le dossier", "/x/y", ec), FileError("ouvrir", ...)
// gives "Impossible d'ouvrir ...".
Status FileError(std::string_view action, const std::string& path, const std::error_code& error);

// The reason of an OpenForReading failure (platform/openforreading.h): the
// French text of the errno value, or "ce n'est pas un fichier ordinaire".
std::string OpenErrorReason(int error);

// Opens the data file at path for reading through OpenForReading: never blocks,
// refuses anything but a regular file. On success fd is the descriptor (the
// caller closes it) and size the file's size in bytes; on failure fd is -1 and
// the message reads "Impossible de lire <path> : <reason>.".
[[nodiscard]] Status OpenDataFile(const std::string& path, int& fd, std::uint64_t& size);

// Reads the whole regular file at path into bytes. Anything else (a folder, a
// FIFO, a device) and files over maxBytes are refused with a message naming
// path; bytes is left as it was on failure.
[[nodiscard]] Status ReadWholeFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes);

// Fails when path holds a NUL byte, which would cut it short at every system
// call (a registry value can hold one): "<what> contient un caractère nul :
// ce n'est pas un chemin valide." with code 1.
[[nodiscard]] Status CheckNoNul(std::string_view path, std::string_view what);

// Creates folder and its missing parents; a folder already there is fine.
[[nodiscard]] Status CreateFolders(const std::string& folder);

}  // namespace wl
