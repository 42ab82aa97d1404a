// The autorun starter: runs the product's setup program from the medium it
// lies on when the product is not installed yet.
//
// Its settings are "autorun.ini" beside it, section "AutoRun":
//   key   a key path whose presence means that the product is installed
//         (default empty: no check); a path that starts with
//         "HKEY_CURRENT_USER\" is looked up in the user's registry, any other
//         in the machine registry ("HKEY_LOCAL_MACHINE\" may start it). The
//         shipped settings name "HKEY_CURRENT_USER\Wordlark\Chemin", the key
//         that the setup program writes when it has built the folder.
//   exec  the command to run, relative to the starter's folder, arguments
//         after the program (default "Kelvora.exe")
// The command is split into the program and its arguments and started without
// a shell (platform/process.h). Nothing is shown.
//
// Plain C++: no Qt.
#pragma once

#include <cstddef>
#include <string>

namespace wl::autorun {

// The longest command line, the starter's folder and "/" included: the room of
// a 260-character buffer.
inline constexpr std::size_t kMaxCommandChars = 259;

// The exit code when autorun.ini is there but cannot be read (a folder, a
// named pipe, a device, a refused permission): nothing is run.
inline constexpr int kSettingsUnreadable = 3;

// Does the starter's work once for a starter whose file lies in folder.
// Returns the exit code: 0 when the product is installed or the command was
// started, 1 when the command was refused or could not be started,
// kSettingsUnreadable when autorun.ini cannot be read (a missing autorun.ini
// means the defaults). Every failure's reason is written on standard error.
// Never waits on a named pipe put in place of autorun.ini.
int Run(const std::string& folder);

}  // namespace wl::autorun
