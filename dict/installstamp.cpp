/*
 * Reads an installed folder's stamp and checks a library file against it. CheckStampedLibrary
 * drives the rest: it parses the stamp, then sums the library's bytes, then compares size and
 * checksum, returning at the first step that fails. Failures travel up as a Status, and
 * CheckStampedLibrary replaces the inner codes with its own 3 or 4 while keeping the inner
 * message. Nothing is kept between calls.
 */
#include "dict/installstamp.h"

#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/fileerror.h"
#include "platform/openforreading.h"

namespace wl {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// An open file descriptor, closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  // Not copyable: two owners would close the same descriptor twice.
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Opens path for reading when it is a regular file (platform/openforreading.h).
Status OpenRegular(const std::string& path, int& fd, std::uint64_t& size) {
  int error = 0;
  fd = OpenForReading(path.c_str(), size, error);
  if (fd >= 0) return Status::Ok();
  if (error == kNotRegularFile) return Status::Error("Impossible de lire " + path + " : " + kNotRegularFileText + ".");
  return FileError("ouvrir", path, std::error_code(error, std::generic_category()));
}

Status ParseStamp(const std::string& path, const std::string& text, InstallStamp& stamp) {
  size_t at = 0;
  int number = 0;
  auto bad = [&](const std::string& why) {
    return Status::Error("Marque d'installation illisible : " + path + ", ligne " + std::to_string(number) + " (" +
                         why + ").", kStampUnreadable);
  };
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    // A last line without "\n" is refused, so a stamp cut off in mid-line is not taken for a
    // complete one.
    if (end == std::string::npos) return bad("ligne non terminée");
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    ++number;
    if (number == 1) {
      if (line != kStampHeading + std::to_string(kStampFormat)) return bad("format inconnu");
    } else if (line.rfind("INDEX.so ", 0) == 0 && number == 2) {
      char hex[9] = {};
      unsigned long long size = 0;
      int consumed = 0;
      // %n gives the number of characters consumed; comparing it with the line's length refuses
      // trailing text. For "INDEX.so 1200 00ab12cd" both are 22. The checksum must have exactly 8
      // digits, so the value stoul returns below fits 32 bits.
      if (std::sscanf(line.c_str(), "INDEX.so %llu %8[0-9a-f]%n", &size, hex, &consumed) != 2 ||
          static_cast<size_t>(consumed) != line.size() || std::char_traits<char>::length(hex) != 8) {
        return bad("taille ou somme de contrôle incorrecte");
      }
      stamp.hasLibrary = true;
      stamp.librarySize = size;
      stamp.libraryCrc = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
    } else if (line.size() > 2 && line.rfind("+ ", 0) == 0) {
      stamp.entries.push_back(line.substr(2));
    } else {
      return bad("ligne inattendue");
    }
  }
  if (number == 0) return bad("fichier vide");
  return Status::Ok();
}

}  // namespace

Status ReadInstallStamp(const std::string& folder, InstallStamp& stamp) {
  const std::string path = folder + "/" + kStampName;
  struct stat st {};
  // lstat looks at the name itself, so a dangling link does not count as an absent stamp. Other
  // lstat errors fall through to the read below.
  if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) {
    return Status::Error("Marque d'installation absente : " + path + ".", kStampAbsent);
  }
  std::string text;
  if (Status s = ReadWholeFile(path, kMaxStampBytes, text); !s.ok()) return Status::Error(s.message(), kStampUnreadable);
  // Parsed into a local first: on failure the caller's stamp keeps its old contents.
  InstallStamp read;
  if (Status parsed = ParseStamp(path, text, read); !parsed.ok()) return parsed;
  stamp = std::move(read);
  return Status::Ok();
}

Status FileChecksum(const std::string& path, std::uint64_t& size, std::uint32_t& crc) {
  int raw = -1;
  Status opened = OpenRegular(path, raw, size);
  Fd fd(raw);
  if (!opened.ok()) return opened;
  uLong sum = ::crc32(0L, Z_NULL, 0);
  std::uint64_t total = 0;
  unsigned char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FileError("lire", path, LastError());
    if (n == 0) break;
    sum = ::crc32(sum, buffer, static_cast<uInt>(n));
    total += static_cast<std::uint64_t>(n);
  }
  // Replaces the size reported at opening with the count of bytes summed, so that size and
  // checksum describe the same bytes.
  size = total;
  crc = static_cast<std::uint32_t>(sum);
  return Status::Ok();
}

Status CheckStampedLibrary(const std::string& folder, const std::string& libraryPath) {
  InstallStamp stamp;
  if (Status read = ReadInstallStamp(folder, stamp); !read.ok()) {
    return Status::Error("La bibliothèque " + libraryPath + " ne peut pas être vérifiée avant son chargement. " +
                         read.message() + " Réinstallez Wordlark avec wordlark-setup install.", 3);
  }
  std::uint64_t size = 0;
  std::uint32_t crc = 0;
  if (Status summed = FileChecksum(libraryPath, size, crc); !summed.ok()) return Status::Error(summed.message(), 3);
  if (!stamp.hasLibrary || size != stamp.librarySize || crc != stamp.libraryCrc) {
    return Status::Error("La bibliothèque " + libraryPath +
                         " est endommagée : sa taille ou sa somme de contrôle n'est pas celle qu'a notée "
                         "l'installation. Réinstallez Wordlark avec wordlark-setup install.", 4);
  }
  return Status::Ok();
}

}  // namespace wl
