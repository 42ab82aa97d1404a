// Whole files written in one go: the writers' one way of putting a file's
// bytes on disk, and the help page of the installed folder.
#pragma once

#include <string>
#include <string_view>

#include "platform/status.h"

namespace wl {

// Creates or truncates the file at path and writes bytes into it. Fails with
// "Écriture impossible : <path>" when the file cannot be created or written.
Status WriteWholeFile(const std::string& path, std::string_view bytes);

// Writes html as the help page "Verbatoria.html" of folder. Fails with
// "Impossible d'écrire l'aide <folder>/Verbatoria.html."
Status WriteHelpFile(const std::string& folder, std::string_view html);

}  // namespace wl
