// The per-user channel between a running Wordlark and the programs that want
// it back (the launcher, a second Wordlark).
//
// The running program holds an exclusive lock on "<runtime>/TFormPlaybench-<uid>.lock"
// for its whole life, from its first instant (before it loads its data), and
// listens on the local socket "<runtime>/TFormPlaybench-<uid>" once its window
// exists. <runtime> is $XDG_RUNTIME_DIR (private to the user) when it is an
// absolute path, else $TMPDIR, else /tmp. The lock tells for certain whether
// a program runs (the system drops it when the process ends, even by a
// crash), so that a socket file left behind is known to be stale and two
// programs started at once cannot both run.
//
// Protocol: the client writes a message number as a decimal line ("1224\n");
// the program handles it, then answers the line "0". The client waits for that
// answer, so the message has been handled when the send returns.
//
// Plain C++ (POSIX): the launcher reaches the program in a few milliseconds,
// without loading Qt; the program's side is platform/singleinstance.h.
#pragma once

#include <string>

namespace wl::instance {

// The message that brings a minimised program back.
inline constexpr int kRestoreMessage = 1224;

std::string SocketPath();
std::string LockPath();

// Takes the lock for the rest of the process. True when this process holds it
// (again, on a second call); false when another process does, or when the
// lock file cannot be made (then nothing can be known, and the caller goes on
// as if alone).
bool ClaimLock();

// True when another process holds the lock: a program runs or is starting.
bool HeldElsewhere();

// Sends message to the running program and waits for its answer. True once it
// answered; false at once when no program listens, or when the program did not
// answer within timeoutMs.
bool Send(int message, int timeoutMs);

}  // namespace wl::instance
