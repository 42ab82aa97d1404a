/*
 * Formats an install stamp as text and puts it in place in a fixed order: write a temporary file,
 * flush, close, rename. A failure at any step returns before the rename takes effect, so an
 * earlier stamp stays as it was.
 */
#include "writers/stampwriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <system_error>

#include "platform/fileerror.h"

namespace wl {
namespace {

// Must be read straight after the failing call, before another call can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// The stamp's text, in the format of dict/installstamp.h.
std::string StampText(const InstallStamp& stamp) {
  std::string text = kStampHeading + std::to_string(kStampFormat) + "\n";
  if (stamp.hasLibrary) {
    // The longest line takes 40 characters (20 digits for the size, 8 for the checksum) plus the
    // terminator.
    char line[64];
    std::snprintf(line, sizeof line, "INDEX.so %" PRIu64 " %08" PRIx32 "\n", stamp.librarySize, stamp.libraryCrc);
    text += line;
  }
  for (const std::string& entry : stamp.entries) text += "+ " + entry + "\n";
  return text;
}

// Writes the whole of text into the open file fd (at path), then flushes it
// to disk.
Status WriteAndSync(int fd, const std::string& text, const std::string& path) {
  for (size_t done = 0; done < text.size();) {
    // A write may take only part of the text; the next pass resumes at done.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return FileError("écrire", path, LastError());
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) return FileError("écrire", path, LastError());
  return Status::Ok();
}

}  // namespace

Status WriteInstallStamp(const std::string& folder, const InstallStamp& stamp) {
  const std::string path = folder + "/" + kStampName, temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return FileError("créer", temp, LastError());
  // The result is held so that the descriptor is closed on failure too.
  const Status written = WriteAndSync(fd, StampText(stamp), temp);
  ::close(fd);
  if (!written.ok()) return written;
  if (::rename(temp.c_str(), path.c_str()) != 0) return FileError("renommer", temp, LastError());
  return Status::Ok();
}

}  // namespace wl
