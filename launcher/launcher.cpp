#include "launcher/launcher.h"

#include <cctype>

#include "platform/cp1252.h"
#include "platform/fileerror.h"
#include "platform/instancechannel.h"
#include "platform/messages.h"
#include "platform/process.h"
#include "platform/registry.h"

namespace wl::launcher {
namespace {

void ShowFailure(const std::string& text) {
  ShowMessage({"Wordlark", text, MsgButtons::Ok, MsgIcon::Information, MsgAnswer::Ok});
}

// The installed folder from the registry, or a failure to show. A missing
// key or value is an empty folder: the start then fails on "/Wordlark" and
// says that the file is missing.
Status ReadFolder(std::string& folder) {
  reg::Hive hive;
  if (Status s = reg::RegistryFile::CurrentUser().Load(hive); !s.ok()) return s;
  folder.clear();
  const reg::Key* key = hive.Find("Wordlark\\Chemin");
  if (!key || !key->Find("")) return Status::Ok();
  if (Status s = key->ReadString("", folder); !s.ok()) throw PlatformError(s.message());
  if (Status s = CheckNoNul(folder, "Le dossier d'installation inscrit dans le registre (HKEY_CURRENT_USER\\Wordlark\\Chemin)");
      !s.ok()) {
    return s;
  }
  if (Utf8Length(folder) > kMaxFolderChars) {
    return Status::Error("Le dossier d'installation inscrit dans le registre (HKEY_CURRENT_USER\\Wordlark\\Chemin) "
                         "dépasse " + std::to_string(kMaxFolderChars) + " caractères : Wordlark ne peut pas être démarré.");
  }
  return Status::Ok();
}

}  // namespace

std::string ProgramPath(std::string_view folder) {
  while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) folder.remove_suffix(1);
  return std::string(folder) + "/Wordlark";
}

int Run(const FolderBuilder* builder) {
  if (instance::Send(instance::kRestoreMessage, kAnswerTimeoutMs)) return 0;
  // A program that holds the lock but did not answer is starting (its window
  // does not exist yet) or busy: it shows itself, and a second one must not run.
  if (instance::HeldElsewhere()) return 0;
  std::string folder;
  Status s = ReadFolder(folder);
  if (s.ok() && builder && !builder->usable(folder)) {
    if (!builder->build(folder)) return 1;
    s = ReadFolder(folder);
  }
  if (s.ok()) s = StartProgram({ProgramPath(folder)});
  if (s.ok()) return 0;
  ShowFailure(s.message());
  return 1;
}

}  // namespace wl::launcher
