// wordlark-setup: builds Wordlark's installed folder from open French lexical
// data and records it in the registry; verifies a folder; scrambles a field.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <string>

#include "dict/indexbinding.h"
#include "dict/scrambler.h"
#include "platform/messages.h"
#include "platform/registry.h"
#include "setup/installer.h"
#include "setup/verify.h"

namespace {

const char kUsage[] =
    "Usage : wordlark-setup COMMANDE [OPTIONS]\n"
    "\n"
    "  install [--folder DOSSIER]  construit le dossier installé (par défaut ~/.local/share/Wordlark)\n"
    "                              et l'inscrit dans le registre (Wordlark\\Chemin).\n"
    "      --words FICHIER         liste de mots (défaut /usr/share/dict/french)\n"
    "      --aff FICHIER --dic FICHIER   dictionnaire hunspell (défaut fr_FR)\n"
    "      --thesaurus FICHIER     synonymes (défaut /usr/share/mythes/th_fr_FR_v2.dat)\n"
    "      --translations-index FICHIER --translations-dict FICHIER   dictionnaire français-anglais\n"
    "      --threads N             nombre de fils d'analyse (défaut : un par cœur)\n"
    "  verify [--folder DOSSIER]   relit tous les fichiers du dossier et signale chaque incohérence\n"
    "                              (par défaut le dossier inscrit dans le registre)\n"
    "  scramble                    brouille l'entrée standard (un champ) vers la sortie standard\n";

// Callers return its result as the exit code: 2 marks a wrong request, while a command that ran
// and failed gives 1. Both texts go to standard error, so standard output stays free for results.
int Usage(const std::string& problem) {
  std::fprintf(stderr, "wordlark-setup : %s\n\n%s", problem.c_str(), kUsage);
  return 2;
}

// The kernel's link names the running executable itself, so the result depends neither on the
// current directory nor on how argv[0] was typed. This form of read_symlink throws when the link
// cannot be read.
std::string ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

int Scramble() {
  // Reading through the stream buffer keeps spaces and line ends: a newline sent after the field
  // is part of it and is transformed too.
  std::string field((std::istreambuf_iterator<char>(std::cin)), {});
  wl::Descramble(field.data(), static_cast<int>(field.size()));
  std::cout.write(field.data(), static_cast<std::streamsize>(field.size()));
  return 0;
}

// A registry that cannot be loaded and an absent key both give an empty string, which Verify takes
// as "no folder known".
std::string RegisteredFolder() {
  wl::reg::Hive hive;
  std::string folder;
  if (wl::reg::RegistryFile::CurrentUser().Load(hive).ok()) {
    if (const wl::reg::Key* key = hive.Find("Wordlark\\Chemin")) key->ReadString("", folder);
  }
  return folder;
}

// A given folder wins over the registered one. Two kinds of bad result both end in 1: a Status
// error, which stops before any report is printed, and a finished report that lists problems.
int Verify(std::string folder) {
  if (folder.empty()) folder = RegisteredFolder();
  if (folder.empty()) return Usage("aucun dossier : donnez --folder ou installez d'abord");
  // The library beside the data is tried first; the one beside the program is bound only if that
  // fails. VerifyFolder is reached only after one of the two calls has returned 0.
  if (wl::BindIndexLibraryAt(folder + "/INDEX.so") != 0 && wl::BindIndexLibraryAt(ProgramFolder() + "/INDEX.so") != 0) {
    std::fprintf(stderr, "wordlark-setup : INDEX.so introuvable\n");
    return 1;
  }
  wl::VerifyReport report;
  if (wl::Status s = wl::VerifyFolder(folder, report); !s.ok()) {
    std::fprintf(stderr, "wordlark-setup : %s\n", s.message().c_str());
    return 1;
  }
  for (const std::string& problem : report.problems) std::printf("%s\n", problem.c_str());
  std::printf("%zu mots dans l'index des anagrammes, %zu définitions (%zu enregistrements), %zu mots dans les rimes : %s\n",
              report.anagramEntries, report.definitionEntries, report.definitionRecords, report.rhymeWords,
              report.problems.empty() ? "aucune incohérence" : "INCOHÉRENCES");
  return report.problems.empty() ? 0 : 1;
}

// The summary is read only after Install has succeeded; on an error only the message is printed
// and the exit code is 1.
int Install(const wl::InstallOptions& options) {
  wl::InstallSummary summary;
  if (wl::Status s = wl::Install(options, summary); !s.ok()) {
    std::fprintf(stderr, "wordlark-setup : %s\n", s.message().c_str());
    return 1;
  }
  // An empty whole gives 0.0 instead of a division by zero; 1 of 4 gives 25.0.
  auto percent = [](size_t part, size_t whole) { return whole ? 100.0 * double(part) / double(whole) : 0.0; };
  std::printf("Wordlark est installé dans %s (%zu fichiers, %.1f s).\n", summary.folder.c_str(), summary.files, summary.seconds);
  std::printf("  mots lus : %zu ; retenus (25 lettres au plus, page de code 850) : %zu\n", summary.wordsRead, summary.words);
  std::printf("  entrées de l'index des anagrammes : %zu (tous les mots retenus y sont)\n", summary.anagramEntries);
  std::printf("  définitions : %zu (%zu enregistrements) ; avec synonymes : %zu ; avec traduction : %zu\n",
              summary.definitions, summary.definitionRecords, summary.withSynonyms, summary.withTranslations);
  std::printf("  mots analysés par hunspell : %zu (%.1f %%) ; mots qui mènent à une définition : %zu (%.1f %%)\n",
              summary.analysedWords, percent(summary.analysedWords, summary.words), summary.definedWords,
              percent(summary.definedWords, summary.words));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage("commande manquante");
  const std::string command = argv[1];
  if (command == "--help" || command == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // Handled before the option loop because scramble takes its data from standard input: argc must
  // be exactly 2, so a file name put after it is refused.
  if (command == "scramble") return argc == 2 ? Scramble() : Usage("scramble ne prend pas d'argument");
  wl::InstallOptions options;
  options.programFolder = ProgramFolder();
  // The values point into options, so a parsed value replaces the field's default directly.
  // options must therefore stay in place as long as the map is used.
  std::map<std::string, std::string*> paths = {
      {"--folder", &options.folder},
      {"--words", &options.sources.words},
      {"--aff", &options.sources.aff},
      {"--dic", &options.sources.dic},
      {"--thesaurus", &options.sources.thesaurus},
      {"--translations-index", &options.sources.translationsIndex},
      {"--translations-dict", &options.sources.translationsDict}};
  // Options come in pairs, and taking the value advances i a second time. With "install --folder
  // /tmp/w --threads 4", i is 2 at --folder, 3 at its value, then 4 at --threads.
  for (int i = 2; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return Usage(option + " demande une valeur");
    if (option == "--threads") {
      options.threads = static_cast<unsigned>(std::atoi(argv[++i]));
    } else if (auto it = paths.find(option); it != paths.end() && (command == "install" || option == "--folder")) {
      *it->second = argv[++i];
    } else {
      return Usage("option inconnue : " + option);
    }
  }
  // The command's name is checked after its options, so an unknown command followed by --words is
  // reported as an unknown option, and one without options as an unknown command.
  if (command == "install") return Install(options);
  if (command == "verify") return Verify(options.folder);
  return Usage("commande inconnue : " + command);
}
