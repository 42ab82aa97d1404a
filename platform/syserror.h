// The reason of a failed system call, in French, for the messages a person
// reads ("Permission non accordée" rather than the C library's English).
#pragma once

#include <string>

namespace wl {

// French text of errno value error: the common causes in our own words, any
// other as "erreur système <n>" followed by the C library's text.
std::string SystemErrorText(int error);

}  // namespace wl
