// Outcome of an operation that can fail with a message meant for a person.
//
// A Status is either ok or carries one French sentence saying what failed and
// on what (a file name, a key, a value name). Readers never answer a bare false.
// A Status returned must be looked at: ignoring one is a compile error under
// -Werror.
#pragma once

#include <string>
#include <utility>

namespace wl {

class [[nodiscard]] Status {
 public:
  Status() = default;
  static Status Ok() { return Status(); }
  static Status Error(std::string message) { return Status(std::move(message), true); }

  bool ok() const { return !failed_; }
  const std::string& message() const { return message_; }

 private:
  Status(std::string message, bool failed) : message_(std::move(message)), failed_(failed) {}
  std::string message_;
  bool failed_ = false;
};

}  // namespace wl

#include <stdexcept>

namespace wl {

// An error of the platform layer that the caller does not handle (a registry
// value of the wrong type): the program's entry point shows it in the standard
// error box and ends, as the platform would.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace wl
