#include "platform/process.h"

#include <spawn.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/fileerror.h"

extern char** environ;

#ifndef WORDLARK_COMPANIONS_FROM_BIN
#define WORDLARK_COMPANIONS_FROM_BIN "../lib/games/wordlark"
#endif

namespace wl {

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
      inWord = true;
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(std::move(word));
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
  const int error = posix_spawn(&pid, argv[0].c_str(), nullptr, &attributes, args.data(), environ);
  posix_spawnattr_destroy(&attributes);
  if (error == 0) return Status::Ok();
  return FileError("démarrer", argv[0], std::error_code(error, std::generic_category()));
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
  return (std::filesystem::path(own) / WORDLARK_COMPANIONS_FROM_BIN).lexically_normal().string();
}

}  // namespace wl
