// The one way to open a data file for reading. Plain POSIX, header-only: the
// indexed-file library (INDEX.so) is built alone and uses it as the rest of
// the program does.
//
// A named pipe, a device or a folder put in place of a data file must be
// refused at once: a blocking open of a FIFO waits for a writer forever. The
// file is therefore opened with O_NONBLOCK (which returns at once on a FIFO),
// checked to be a regular file with fstat, and only then switched back to
// blocking reads.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace wl {

// The error of OpenForReading when the path names something other than a
// regular file (a FIFO, a device, a folder). Not an errno value.
inline constexpr int kNotRegularFile = -1;

// The French reason for kNotRegularFile, as the messages print it.
inline constexpr char kNotRegularFileText[] = "ce n'est pas un fichier ordinaire";

// Opens the regular file at path for reading, never waiting on it. Returns the
// descriptor (close-on-exec, blocking reads) and sets size to the file's size
// in bytes; the caller closes it. On failure returns -1, leaves size alone and
// sets error to the errno of the call that failed, or to kNotRegularFile.
inline int OpenForReading(const char* path, std::uint64_t& size, int& error) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  struct stat st {};
  int failure = 0;
  if (::fstat(fd, &st) != 0) {
    failure = errno;
  } else if (!S_ISREG(st.st_mode)) {
    failure = kNotRegularFile;
  } else {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) failure = errno;
  }
  if (failure != 0) {
    ::close(fd);
    error = failure;
    return -1;
  }
  size = static_cast<std::uint64_t>(st.st_size);
  return fd;
}

}  // namespace wl
