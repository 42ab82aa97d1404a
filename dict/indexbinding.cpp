#include "dict/indexbinding.h"

#include <dlfcn.h>

#include "dict/datafolder.h"
#include "dict/datasets.h"
#include "dict/installstamp.h"
#include "platform/commandline.h"

namespace wl {
namespace {

// Process-wide on purpose: a library loaded with dlopen is loaded into the
// process, once, until it ends; its entry points are the same for every caller.
IndexLibrary& BoundLibrary() {
  static IndexLibrary library;
  return library;
}

template <typename Fn>
bool Resolve(void* handle, int ordinal, Fn& slot) {
  const std::string name = "IdxOrdinal" + std::to_string(ordinal);
  slot = reinterpret_cast<Fn>(::dlsym(handle, name.c_str()));
  return slot != nullptr;
}

// Binds the library at path, the Status naming it.
Status Bound(const std::string& path) {
  switch (BindIndexLibraryAt(path)) {
    case 0: return Status::Ok();
    case 1: return Status::Error("Problème de chargement de la bibliothèque " + path + ".", 1);
    default: return Status::Error("La bibliothèque " + path + " est incomplète.", 2);
  }
}

}  // namespace

const IndexLibrary& Idx() { return BoundLibrary(); }

int BindIndexLibraryAt(const std::string& libraryPath) {
  if (BoundLibrary().bound()) return 0;
  void* handle = ::dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return 1;
  IndexLibrary lib;
  const bool all =
      Resolve(handle, 1, lib.IdxCreateData) && Resolve(handle, 2, lib.IdxCloseData) &&
      Resolve(handle, 3, lib.IdxAppendRecord) && Resolve(handle, 4, lib.IdxFinishData) &&
      Resolve(handle, 5, lib.IdxCreateIndex) && Resolve(handle, 6, lib.IdxReadRecord) &&
      Resolve(handle, 7, lib.IdxAddKey) && Resolve(handle, 8, lib.IdxOpenData) &&
      Resolve(handle, 9, lib.IdxFinishIndex) && Resolve(handle, 10, lib.IdxAbortData) &&
      Resolve(handle, 11, lib.IdxAbortIndex) && Resolve(handle, 12, lib.IdxRecordCount) &&
      Resolve(handle, 13, lib.IdxCloseIndex) && Resolve(handle, 14, lib.IdxKeyCount) &&
      Resolve(handle, 15, lib.IdxLastError) && Resolve(handle, 16, lib.IdxFindKey) &&
      Resolve(handle, 17, lib.IdxFormatVersion) && Resolve(handle, 18, lib.IdxKeyLength) &&
      Resolve(handle, 19, lib.IdxSeekKey) && Resolve(handle, 20, lib.IdxRecordLength) &&
      Resolve(handle, 21, lib.IdxNextKey) && Resolve(handle, 22, lib.IdxOpenIndex) &&
      Resolve(handle, 23, lib.IdxCheckFile);
  if (!all) {
    ::dlclose(handle);
    return 2;
  }
  BindIndexEntryPoints(lib);  // the handle stays open until the process ends
  return 0;
}

void BindIndexEntryPoints(const IndexLibrary& entryPoints) {
  if (!BoundLibrary().bound()) BoundLibrary() = entryPoints;
}

Status BindIndexLibrary(DataFolder& folder) {
  std::string path;
  if (Status built = folder.MakePath(path, "INDEX.DLL"); !built.ok()) return Status::Error(built.message(), 1);
  // The library keeps its Windows name in the program's tables; on disk it is a
  // shared object beside it.
  path.replace(path.size() - 4, 4, ".so");
  // Checked even when a library is already bound (tests bind one first): a
  // damaged installed library is always reported.
  std::string libraryFolder = path.substr(0, path.size() - std::string_view("INDEX.so").size());
  if (libraryFolder.empty()) libraryFolder = ".";  // an empty installed folder: paths relative to the working folder
  if (libraryFolder.size() > 1 && libraryFolder.back() == '/') libraryFolder.pop_back();
  if (Status checked = CheckStampedLibrary(libraryFolder, path); !checked.ok()) return checked;
  return Bound(path);
}

Status BindOwnIndexLibrary() {
  std::string folder;
  if (Status found = ProgramFolder(folder); !found.ok()) return found;
  return Bound(folder + "/INDEX.so");
}

}  // namespace wl
