/*
 * Decides from autorun.ini whether to start a program out of the given folder. The settings are
 * read first, and a registry key that is found ends the run with 0 before any command is formed.
 * Otherwise the exec value is measured, split and started, and the first step that fails supplies
 * the message on standard error.
 */
#include "autorun/autorun.h"

#include <cctype>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/cp1252.h"
#include "platform/commandline.h"
#include "platform/inifile.h"
#include "platform/process.h"
#include "platform/registry.h"

namespace wl::autorun {
namespace {

// Whether text starts with prefix, compared without regard to case.
bool StartsWith(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // The casts matter: std::tolower is undefined for a negative char, which bytes above 127 can
    // be.
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

// True when the registry that path names can be read and holds the key.
bool KeyExists(std::string path) {
  constexpr std::string_view kUser = "HKEY_CURRENT_USER\\", kMachine = "HKEY_LOCAL_MACHINE\\";
  const bool user = StartsWith(path, kUser);
  if (user) path.erase(0, kUser.size());
  else if (StartsWith(path, kMachine)) path.erase(0, kMachine.size());
  reg::Hive hive;
  const reg::RegistryFile file = user ? reg::RegistryFile::CurrentUser() : reg::RegistryFile::LocalMachine();
  // A registry that fails to load counts as the key being absent, so the command still runs.
  return file.Load(hive).ok() && hive.Find(path) != nullptr;
}

// The program and its arguments of the command, the program taken in folder.
Status FormCommand(const std::string& folder, const std::string& exec, std::vector<std::string>& argv) {
  const std::string line = folder + "/" + exec;
  // Measures the unsplit line, quotes and arguments included: 259 passes, 260 is refused.
  if (Utf8Length(line) > kMaxCommandChars) {
    return Status::Error("La commande « " + line + " » dépasse " + std::to_string(kMaxCommandChars) +
                         " caractères ; rien n'est lancé.");
  }
  // Splitting before the folder is added keeps a space in the folder's name from cutting the
  // program's path in two.
  argv = SplitCommandLine(exec);
  if (argv.empty()) return Status::Error("Aucune commande à lancer (valeur exec vide dans autorun.ini).");
  argv[0] = folder + "/" + argv[0];
  return Status::Ok();
}

}  // namespace

int Run(const std::string& folder) {
  std::string settings;
  Status s = ini::ReadSettingsFile(folder + "/autorun.ini", settings);
  if (!s.ok()) {
    PrintText(stderr, "wordlark-autorun : %s\n", PrintableText(s.message(), TextLayout::kOneLine).c_str());
    return kSettingsUnreadable;
  }
  const std::string key = ini::FindValue(settings, "AutoRun", "key", "");
  if (!key.empty() && KeyExists(key)) return 0;
  const std::string exec = ini::FindValue(settings, "AutoRun", "exec", "Kelvora.exe");
  std::vector<std::string> argv;
  s = FormCommand(folder, exec, argv);
  // Skipped after a refusal, so s still holds FormCommand's reason for the message below.
  if (s.ok()) s = StartProgram(argv);
  if (s.ok()) return 0;
  PrintText(stderr, "wordlark-autorun : %s\n", PrintableText(s.message(), TextLayout::kOneLine).c_str());
  return 1;
}

}  // namespace wl::autorun
