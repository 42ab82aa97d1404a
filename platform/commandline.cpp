#include "platform/commandline.h"

#include <cstdio>
#include <exception>
#include <filesystem>

#include "platform/fileerror.h"
#include "platform/process.h"

namespace wl {

int RunCommandLine(const char* program, const std::function<int()>& run) {
  try {
    return run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s : erreur inattendue : %s\n", program, e.what());
  } catch (...) {
    std::fprintf(stderr, "%s : erreur inattendue d'origine inconnue\n", program);
  }
  return 1;
}

Status ProgramFolder(std::string& folder) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return FileError("trouver le programme", "/proc/self/exe", ec);
  folder = CompanionFolder("INDEX.so");
  return Status::Ok();
}

}  // namespace wl
