// The launcher: brings a running Wordlark back, or starts it from the
// installed folder, at most once.
//
// A running program is reached over the single-instance channel
// (platform/instancechannel.h) with the message 1224, and the launcher waits
// for its answer. Otherwise the installed folder is read from the unnamed
// value of "Wordlark\Chemin" in the current user's registry, and the program
// file "<folder>/Wordlark" is started directly (no shell, no arguments).
// When that folder cannot start the program, the launcher can offer to build
// it (FolderBuilder). Failures are shown through ShowMessage in a box titled
// "Wordlark"; success shows nothing.
//
// Plain C++: the launcher loads no Qt unless it has a message to show.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace wl::launcher {

// The longest folder value: the command path is held in 260 characters, and
// "\Wordlark.EXE" takes 13 of them after the folder.
inline constexpr std::size_t kMaxFolderChars = 246;

// How long a running program has to answer the message.
inline constexpr int kAnswerTimeoutMs = 10000;

// The program's file in folder. Separators ending the folder ('/', or '\' as
// a value written on Windows ends) are dropped first, so "x/", "x\" and "x"
// give "x/Wordlark"; an empty folder gives "/Wordlark".
std::string ProgramPath(std::string_view folder);

// What the launcher does when the registered folder cannot start the program
// (none is registered, it is missing, or it does not verify): offer to build it.
struct FolderBuilder {
  // Whether folder (the registered one; empty when none) is an installed
  // folder that the program can start from.
  std::function<bool(const std::string& folder)> usable;
  // Offers to build folder (empty: the default one; an existing one is rebuilt,
  // the scores in the registry stay), builds it while showing its progress,
  // and says why when it fails. True once it is built and recorded in the
  // registry; false when the person declined or cancelled (nothing is left),
  // or after the failure was shown.
  std::function<bool(const std::string& folder)> build;
};

// Does the launcher's work once. Returns the exit code: 0 when the program was
// reached or started (or is starting), 1 after a failure was shown or when no
// folder was built. With a builder, an unusable folder is offered to be built
// first; without one, the start is attempted and its failure shown. The
// registry is only read. A registry value of the wrong type throws
// PlatformError, as the platform would.
int Run(const FolderBuilder* builder = nullptr);

}  // namespace wl::launcher
