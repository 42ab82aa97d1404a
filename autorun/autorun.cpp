#include "autorun/autorun.h"

#include <cstdio>
#include <vector>

#include "platform/cp1252.h"
#include "platform/inifile.h"
#include "platform/process.h"
#include "platform/registry.h"

namespace wl::autorun {
namespace {

// True when the machine registry can be read and holds the key.
bool MachineKeyExists(const std::string& path) {
  reg::Hive hive;
  return reg::RegistryFile::LocalMachine().Load(hive).ok() && hive.Find(path) != nullptr;
}

// The program and its arguments of the command, the program taken in folder.
Status FormCommand(const std::string& folder, const std::string& exec, std::vector<std::string>& argv) {
  const std::string line = folder + "/" + exec;
  if (Utf8Length(line) > kMaxCommandChars) {
    return Status::Error("La commande « " + line + " » dépasse " + std::to_string(kMaxCommandChars) +
                         " caractères ; rien n'est lancé.");
  }
  argv = SplitCommandLine(exec);
  if (argv.empty()) return Status::Error("Aucune commande à lancer (valeur exec vide dans autorun.ini).");
  argv[0] = folder + "/" + argv[0];
  return Status::Ok();
}

}  // namespace

int Run(const std::string& folder) {
  const std::string settings = folder + "/autorun.ini";
  const std::string key = ini::ReadString(settings, "AutoRun", "key", "");
  if (!key.empty() && MachineKeyExists(key)) return 0;
  const std::string exec = ini::ReadString(settings, "AutoRun", "exec", "Kelvora.exe");
  std::vector<std::string> argv;
  Status s = FormCommand(folder, exec, argv);
  if (s.ok()) s = StartProgram(argv);
  if (s.ok()) return 0;
  std::fprintf(stderr, "wordlark-autorun : %s\n", s.message().c_str());
  return 1;
}

}  // namespace wl::autorun
