// The last resort of the command-line programs (wordlark-setup,
// wordlark-dico): an exception that escapes a command is reported in French
// on stderr and ends the program with code 1, never with an abort. And the
// one way they write text: through PrintableText, so that no control
// character, typed by the user or read from a file, reaches the terminal raw.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace wl {

// Returns run()'s exit code; when it throws, prints
// "<program> : erreur inattendue : <what>" on stderr and returns 1.
int RunCommandLine(const char* program, const std::function<int()>& run);

// Writes utf8 to stream, filtered by PrintableText (line feeds and tabs kept).
void WriteText(std::FILE* stream, std::string_view utf8);

// printf into a text, then WriteText. A value that must stay on one line (a
// word or a path given by the user) is passed through PrintableText with
// TextLayout::kOneLine first.
void PrintText(std::FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The folder of the running program's companions INDEX.so and Wordlark: its
// own folder in the build tree, the private folder of an installed tree
// (platform/process.h, CompanionFolder), found from /proc/self/exe.
Status ProgramFolder(std::string& folder);

}  // namespace wl
