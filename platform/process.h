// Starting programs without a shell, and finding a program's companions.
//
// Plain C++ (POSIX): the launcher and the autorun starter use it without Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"

namespace wl {

// Splits a command line into the program and its arguments, as a shell would
// split words but without running one: words are separated by spaces or tabs;
// double or single quotes group a text holding spaces (the quotes are
// dropped, "" gives an empty word); nothing else is special: no variables, no
// wildcards, no redirections, and a backslash is an ordinary character.
std::vector<std::string> SplitCommandLine(std::string_view line);

// Starts argv[0] with the arguments argv[1...] and does not wait for it. The
// program is started directly (no shell, no search of PATH: argv[0] is a path),
// in a session of its own so that it outlives the starter and its terminal.
// Fails with "Impossible de démarrer <file> : <reason>." (platform/fileerror.h).
Status StartProgram(const std::vector<std::string>& argv);

// Runs argv[0] with the arguments argv[1...] (a path, no shell) and waits for
// it to end; exitCode is its exit code, or 128 + n when signal n ended it. With
// quiet, its standard output and error go to /dev/null; otherwise they are the
// caller's. Fails as StartProgram does when it cannot be started.
Status RunProgram(const std::vector<std::string>& argv, bool quiet, int& exitCode);

// The folder of the running program's own file (resolved through links).
std::string OwnFolder();

// The folder holding the programs and libraries that come with the running
// one (Wordlark, INDEX.so, the launcher's message box): the program's own
// folder when name lies there (the build tree, a folder copied as one), else
// the private folder of the installed tree, found from the program's folder
// through the relative path fixed at build time (games/ -> lib/games/wordlark/), so
// that an extracted or moved tree works as installed.
std::string CompanionFolder(std::string_view name);

}  // namespace wl
