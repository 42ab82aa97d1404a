/*
 * Turns the program's relative file names into full paths under one installed folder. DataFolder
 * takes that folder from Use or, when none was given, from the user's registry at the first
 * MakePath, then keeps it for later paths until Use or Forget changes it. The registry's folder
 * and the full paths are both held to kMaxPathChars characters, counted in UTF-8 characters and
 * not in bytes.
 */
#include "dict/datafolder.h"

#include "dict/numberedsets_layout.h"
#include "platform/cp1252.h"
#include "platform/fileerror.h"
#include "platform/registry.h"

namespace wl {
namespace {

std::string KeyMissingText(std::string_view key) {
  return "Exécution Impossible ! Clé " + std::string(key) + " Introuvable.";
}

}  // namespace

Status ReadRequiredKey(std::string_view path, std::string_view shownName, reg::Key& key) {
  reg::Hive hive;
  if (Status loaded = reg::RegistryFile::CurrentUser().Load(hive); !loaded.ok()) return loaded;
  const reg::Key* found = hive.Find(path);
  if (!found) return Status::Error(KeyMissingText(shownName));
  // The key is copied out because found points into hive, which is destroyed on return.
  key = *found;
  return Status::Ok();
}

namespace {

// The folder of "Wordlark\Chemin", ending with '/' unless empty.
Status ReadInstalledFolder(std::string& folder) {
  reg::Key key;
  if (Status read = ReadRequiredKey("Wordlark\\Chemin", "HKEY_CURRENT_USER\\Wordlark\\Chemin", key); !read.ok()) {
    return read;
  }
  folder.clear();
  // A key without its unnamed value is no error: the folder stays empty, and paths are then
  // relative to the current directory.
  if (const reg::Value* v = key.Find(""); v) {
    Status read = key.ReadString("", folder);
    if (!read.ok()) throw PlatformError(read.message());
  }
  if (Status whole = CheckNoNul(folder, "Exécution Impossible ! Le dossier inscrit dans HKEY_CURRENT_USER\\Wordlark\\Chemin");
      !whole.ok()) {
    return whole;
  }
  if (Utf8Length(folder) > kMaxPathChars) {
    return Status::Error("Exécution Impossible ! Le dossier d'installation " + folder + " dépasse " +
                         std::to_string(kMaxPathChars) + " caractères.");
  }
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return Status::Ok();
}

}  // namespace

Status DataFolder::MakePath(std::string& destination, std::string_view relativeName) {
  if (!folder_) {
    std::string read;
    if (Status status = ReadInstalledFolder(read); !status.ok()) return status;
    folder_ = std::move(read);
  }
  std::string full = *folder_ + OnDiskName(Cp1252ToUtf8(relativeName));
  if (Utf8Length(full) > kMaxPathChars) {
    return Status::Error("Exécution Impossible ! Le chemin " + full + " dépasse " + std::to_string(kMaxPathChars) +
                         " caractères.", 2);
  }
  destination = std::move(full);
  return Status::Ok();
}

void DataFolder::Use(const std::string& folder) {
  // An empty folder stays empty, since adding '/' would move the paths to the root. It still
  // counts as given, so the registry is not read.
  folder_ = folder.empty() || folder.back() == '/' ? folder : folder + '/';
}

}  // namespace wl
