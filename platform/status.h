// The one way an operation reports a failure meant for a person.
//
// A Status is either ok or carries one French sentence saying what failed and
// on what (a file name, a key, a value name), and the small integer code that
// the operation documents for that failure (never 0). Engines and tools return
// it and never show it themselves: the program's window shows the message in
// a message box, the command-line tools print it. Readers never answer a bare
// false. A Status returned must be looked at: ignoring one is a compile error
// under -Werror.
#pragma once

#include <string>
#include <utility>

namespace wl {

class [[nodiscard]] Status {
 public:
  Status() = default;
  static Status Ok() { return Status(); }
  // A failure with the operation's code (1 when it documents only one).
  static Status Error(std::string message, int code = 1) { return Status(std::move(message), code ? code : 1); }

  bool ok() const { return code_ == 0; }
  // 0 when ok, else the operation's failure code.
  int code() const { return code_; }
  const std::string& message() const { return message_; }

 private:
  Status(std::string message, int code) : message_(std::move(message)), code_(code) {}
  std::string message_;
  int code_ = 0;
};

}  // namespace wl

#include <stdexcept>

namespace wl {

// A failure the platform itself raises and the caller does not handle (a
// registry value of the wrong type): the program's entry point shows it in the
// standard error box and ends, as the platform would. It carries its message
// as a Status does.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  Status status() const { return Status::Error(what()); }
};

}  // namespace wl
