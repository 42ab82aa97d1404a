/*
 * Starts programs directly through posix_spawn, splits command lines into the argument lists it
 * takes, and finds the folder of companion files. StartProgram returns once the child is launched,
 * while RunProgram stays until it ends and reports how. Both take argv[0] as a path and pass on
 * the caller's environment. CompanionFolder builds on OwnFolder, so its answer follows the running
 * executable and not the current directory.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/fileerror.h"

extern char** environ;

#ifndef WORDLARK_COMPANIONS_FROM_BIN
#define WORDLARK_COMPANIONS_FROM_BIN "../lib/games/wordlark"
#endif

namespace wl {

// A small state machine over the characters: quote holds the open quote character, or 0 outside
// quotes. Quotes do not end a word, so it"s x" gives the one word its x, and inside double quotes
// a single quote is plain text. A quote left open runs to the end of the line.
std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (char c : line) {
    if (quote) {
      if (c == quote) {
        quote = 0;
      } else {
        word += c;
      }
    } else if (c == '"' || c == '\'') {
      quote = c;
      // Set at the opening quote, before any character is added, so that "" still counts as a
      // word.
      inWord = true;
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(std::move(word));
      // A moved-from string has an unspecified value; clearing it makes it a fresh word.
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

Status StartProgram(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return Status::Error("Aucun programme à démarrer.");
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  // posix_spawn returns the error number itself and does not report through errno, so the result
  // is what goes into the message.
  const int error = posix_spawn(&pid, argv[0].c_str(), nullptr, &attributes, args.data(), environ);
  posix_spawnattr_destroy(&attributes);
  if (error == 0) return Status::Ok();
  return FileError("démarrer", argv[0], std::error_code(error, std::generic_category()));
}

// exitCode is written only on success; after an error it keeps the caller's value.
Status RunProgram(const std::vector<std::string>& argv, bool quiet, int& exitCode) {
  if (argv.empty() || argv[0].empty()) return Status::Error("Aucun programme à démarrer.");
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = 0;
  const int error = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return FileError("démarrer", argv[0], std::error_code(error, std::generic_category()));
  int status = 0;
  // A signal caught by the caller can interrupt the wait, which is then taken up again.
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return FileError("attendre", argv[0], std::error_code(errno, std::generic_category()));
  }
  // Without WUNTRACED, waitpid reports only children that have ended, so one that did not exit was
  // killed by a signal: signal 9 gives 137.
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return Status::Ok();
}

std::string OwnFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : self.parent_path().string();
}

std::string CompanionFolder(std::string_view name) {
  const std::string own = OwnFolder();
  std::error_code ec;
  if (std::filesystem::exists(own + "/" + std::string(name), ec)) return own;
  // The path is simplified as text, without looking at the disk: with the default, /usr/games
  // gives /usr/lib/games/wordlark, whether or not that folder exists.
  return (std::filesystem::path(own) / WORDLARK_COMPANIONS_FROM_BIN).lexically_normal().string();
}

}  // namespace wl
