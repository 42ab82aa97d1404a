// Writing the stamp file of an installed folder (format in
// dict/installstamp.h): the setup program stamps every folder it builds, the
// test fixture its small folders.
#pragma once

#include <string>

#include "dict/installstamp.h"
#include "platform/status.h"

namespace wl {

// Writes folder's stamp through a temporary file, flushed to disk and renamed
// over the stamp: a stamp is never seen half written. Fails with the file
// and the step named ("Impossible de créer ...", "d'écrire", "de renommer").
Status WriteInstallStamp(const std::string& folder, const InstallStamp& stamp);

}  // namespace wl
