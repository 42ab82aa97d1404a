// Runs the command-line tool wordlark-dico (from $WORDLARK_BIN) as a process,
// for the tests that check what it prints.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/wholefile.h"

namespace wl::test {

struct DicoRun {
  int status;  // the exit code, -1 when the tool did not exit
  std::string out;
  std::string err;
};

// Runs wordlark-dico with args (quoted for the shell), after the shell
// assignments of prefix.
inline DicoRun Dico(const std::string& args, const std::string& prefix = "") {
  const std::string err = std::filesystem::temp_directory_path() / ("dico-err-" + std::to_string(::getpid()));
  const std::string command =
      prefix + " " + std::string(std::getenv("WORDLARK_BIN")) + "/wordlark-dico " + args + " 2>" + err;
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  DicoRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, WholeFile(err)};
  std::remove(err.c_str());
  return run;
}

}  // namespace wl::test
