// The last resort of the command-line programs (wordlark-setup,
// wordlark-dico): an exception that escapes a command is reported in French
// on stderr and ends the program with code 1, never with an abort.
#pragma once

#include <functional>
#include <string>

#include "platform/status.h"

namespace wl {

// Returns run()'s exit code; when it throws, prints
// "<program> : erreur inattendue : <what>" on stderr and returns 1.
int RunCommandLine(const char* program, const std::function<int()>& run);

// The folder of the running program's companions INDEX.so and Wordlark: its
// own folder in the build tree, the private folder of an installed tree
// (platform/process.h, CompanionFolder), found from /proc/self/exe.
Status ProgramFolder(std::string& folder);

}  // namespace wl
