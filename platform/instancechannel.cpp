#include "platform/instancechannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace wl::instance {
namespace {

std::string RuntimeFolder() {
  for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
    const char* value = std::getenv(name);
    if (value && value[0] == '/') return value;
  }
  return "/tmp";
}

// The descriptor holding this process's lock, -1 when none. Process-wide on
// purpose: the lock is the process's claim to be the user's one program, held
// until it ends.
int& HeldLock() {
  static int fd = -1;
  return fd;
}

int OpenLockFile() { return ::open(LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); }

// Writes all of text, or fails.
bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Reads up to the first line break, waiting at most until deadline; the line
// without its break, or false.
bool ReadLine(int fd, std::chrono::steady_clock::time_point deadline, std::string& line) {
  line.clear();
  while (line.size() < 32) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    char c = 0;
    const ssize_t n = ::recv(fd, &c, 1, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    if (c == '\n') return true;
    line += c;
  }
  return false;
}

}  // namespace

std::string SocketPath() { return RuntimeFolder() + "/TFormPlaybench-" + std::to_string(::getuid()); }

std::string LockPath() { return SocketPath() + ".lock"; }

bool ClaimLock() {
  if (HeldLock() >= 0) return true;
  const int fd = OpenLockFile();
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  HeldLock() = fd;
  return true;
}

bool HeldElsewhere() {
  if (HeldLock() >= 0) return false;
  const int fd = OpenLockFile();
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);  // drops the lock if it was taken here
  return held;
}

bool Send(int message, int timeoutMs) {
  const std::string path = SocketPath();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string answer;
  const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                        WriteAll(fd, std::to_string(message) + "\n") && ReadLine(fd, deadline, answer);
  ::close(fd);
  return answered && answer == "0";
}

}  // namespace wl::instance
