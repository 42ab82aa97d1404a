/*
 * Gives command-line programs a last catch for exceptions, which become exit code 1, and output
 * helpers that pass text through PrintableText before writing it. It also looks up the program's
 * folder.
 */
#include "platform/commandline.h"

#include <cstdarg>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "platform/cp1252.h"
#include "platform/fileerror.h"
#include "platform/process.h"

namespace wl {

int RunCommandLine(const char* program, const std::function<int()>& run) {
  try {
    return run();
  } catch (const std::exception& e) {
    PrintText(stderr, "%s : erreur inattendue : %s\n", program, e.what());
  } catch (...) {
    PrintText(stderr, "%s : erreur inattendue d'origine inconnue\n", program);
  }
  return 1;
}

void WriteText(std::FILE* stream, std::string_view utf8) {
  const std::string shown = PrintableText(utf8);
  std::fwrite(shown.data(), 1, shown.size(), stream);
}

void PrintText(std::FILE* stream, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  // Measuring the length uses up args, so the second formatting pass needs its own copy.
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  // The extra byte is the terminator, written over the string's own: "%s\n" with "abc" gives
  // length 4 and a limit of 5.
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  WriteText(stream, text);
}

Status ProgramFolder(std::string& folder) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return FileError("trouver le programme", "/proc/self/exe", ec);
  folder = CompanionFolder("INDEX.so");
  return Status::Ok();
}

}  // namespace wl
