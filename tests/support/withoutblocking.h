// Runs a reader in a child process and brings back its answer, so that a test
// of a reader given a named pipe cannot hang the test run when the reader
// blocks. The child is stopped by SIGALRM after kChildSeconds: a safety net
// only, the tests assert on the answer, never on a time.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace wl::test {

inline constexpr unsigned kChildSeconds = 30;

// The text that read() returns in a child process, or "(bloqué ou arrêté)"
// when the child did not end normally (it blocked, or was killed).
inline std::string AnswerWithoutBlocking(const std::function<std::string()>& read) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "(pipe impossible)";
  const pid_t child = ::fork();
  if (child < 0) return "(fork impossible)";
  if (child == 0) {
    ::close(pipeFds[0]);
    ::alarm(kChildSeconds);
    const std::string answer = read();
    size_t done = 0;
    while (done < answer.size()) {
      const ssize_t n = ::write(pipeFds[1], answer.data() + done, answer.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string answer;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) answer.append(buffer, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "(bloqué ou arrêté)";
  return answer;
}

}  // namespace wl::test
