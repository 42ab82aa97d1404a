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

#include <QGuiApplication>

#include "artwork/artwork.h"
#include "dict/datasets.h"
#include "dict/indexbinding.h"
#include "dict/installstamp.h"
#include "dict/scrambler.h"
#include "platform/commandline.h"
#include "platform/cp1252.h"
#include "platform/fileerror.h"
#include "platform/messages.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "setup/installer.h"
#include "grid/gridfile.h"
#include "setup/setreaders.h"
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
    "      --kvtml DOSSIER         vocabulaire avec indices (défaut /usr/share/apps/kvtml/fr)\n"
    "      --reverse-index FICHIER --reverse-dict FICHIER   dictionnaire anglais-français (défaut freedict-eng-fra)\n"
    "      --corpus CHEMINS        texte français qui mesure la fréquence des mots, fichiers ou dossiers\n"
    "                              séparés par « : » (défaut : pages de manuel et référence Debian)\n"
    "      --threads N             nombre de fils d'analyse (défaut : un par cœur)\n"
    "  verify [--folder DOSSIER]   relit tous les fichiers du dossier et signale chaque incohérence\n"
    "                              (par défaut le dossier inscrit dans le registre)\n"
    "  show quiz|pendu|crypto|grid [--folder DOSSIER]   montre un échantillon des questions, des mots,\n"
    "                              des citations ou des grilles\n"
    "  where                       affiche le dossier installé inscrit dans le registre (code 1 s'il n'y en a\n"
    "                              pas, ou si sa bibliothèque INDEX.so ne correspond plus à sa marque)\n"
    "  scramble                    brouille l'entrée standard (un champ) vers la sortie standard\n"
    "\n"
    "install n'écrit que dans un dossier absent, vide, ou construit par wordlark-setup\n"
    "(marqué par son fichier .wordlark-dossier) qui ne contient rien d'autre.\n"
    "\n"
    "Codes de sortie : 0 réussi ; 1 échec (fichier, dossier ou registre, incohérences de verify,\n"
    "aucun dossier installé pour where) ; 2 demande incorrecte ; 3 dossier refusé par install ;\n"
    "4 une autre installation est en cours.\n";

// A whole decimal number from low to high.
bool ParseCount(const char* text, unsigned low, unsigned high, unsigned& out) {
  if (!*text || std::strspn(text, "0123456789") != std::strlen(text) || std::strlen(text) > 9) return false;
  const unsigned long value = std::strtoul(text, nullptr, 10);
  if (value < low || value > high) return false;
  out = static_cast<unsigned>(value);
  return true;
}

int Usage(const std::string& problem) {
  std::fprintf(stderr, "wordlark-setup : %s\n\n%s", problem.c_str(), kUsage);
  return 2;
}

// Prints a failure on standard error and gives its exit code.
int Failed(const wl::Status& status) {
  std::fprintf(stderr, "wordlark-setup : %s\n", status.message().c_str());
  return status.code();
}

int Scramble() {
  std::string field((std::istreambuf_iterator<char>(std::cin)), {});
  wl::Descramble(field.data(), static_cast<int>(field.size()));
  std::cout.write(field.data(), static_cast<std::streamsize>(field.size()));
  return 0;
}

// The installed folder recorded in the registry, without its final '/'.
wl::Status RegisteredFolder(std::string& folder) {
  wl::reg::Hive hive;
  if (wl::Status s = wl::reg::RegistryFile::CurrentUser().Load(hive); !s.ok()) return s;
  const wl::reg::Key* key = hive.Find("Wordlark\\Chemin");
  const std::string missing = "aucun dossier installé : la clé HKEY_CURRENT_USER\\Wordlark\\Chemin ";
  if (!key) return wl::Status::Error(missing + "est absente ; lancez wordlark-setup install.");
  if (!key->ReadString("", folder).ok() || folder.empty()) {
    return wl::Status::Error(missing + "ne donne aucun dossier (valeur par défaut absente, vide ou d'un autre type).");
  }
  if (wl::Utf8Length(folder) > wl::kMaxPathChars) {
    return wl::Status::Error("le dossier inscrit dans HKEY_CURRENT_USER\\Wordlark\\Chemin dépasse " +
                             std::to_string(wl::kMaxPathChars) + " caractères : " + folder.substr(0, 60) + "…");
  }
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return wl::Status::Ok();
}

// The folder a command reads: the one given, else the registered one; the
// command-line tools load their own INDEX.so, never one found in that folder.
wl::Status FolderToRead(std::string& folder) {
  if (folder.empty()) {
    if (wl::Status s = RegisteredFolder(folder); !s.ok()) return s;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    return wl::FileError("ouvrir le dossier", folder, ec ? ec : std::make_error_code(std::errc::not_a_directory));
  }
  return wl::BindOwnIndexLibrary();
}

int Verify(std::string folder) {
  if (wl::Status s = FolderToRead(folder); !s.ok()) return Failed(s);
  wl::VerifyReport report;
  if (wl::Status s = wl::VerifyFolder(folder, report); !s.ok()) return Failed(s);
  for (const std::string& problem : report.problems) std::printf("%s\n", problem.c_str());
  std::printf("%zu mots dans l'index des anagrammes, %zu définitions (%zu enregistrements), %zu mots dans les rimes,\n"
              "%zu questions, %zu mots de VixoMots, %zu citations, %zu grilles : %s\n",
              report.anagramEntries, report.definitionEntries, report.definitionRecords, report.rhymeWords,
              report.quiz, report.puzzles, report.quotes, report.grids,
              report.problems.empty() ? "aucune incohérence" : "INCOHÉRENCES");
  for (const std::string& fault : report.contentFaults) std::printf("%s\n", fault.c_str());
  std::printf("mots exclus dans les jeux : %zu ; mots de grille qui ne mènent pas à leur numot : %zu ;\n"
              "mots de VixoMots absents du dictionnaire : %zu ; définitions qui ne donnent que le mot : %zu ;\n"
              "questions avec une seconde bonne réponse : %zu\n",
              report.blockedWords, report.gridWordsAstray, report.puzzlesUnknown, report.headwordOnly,
              report.quizSecondAnswers);
  std::printf("mot de grille le plus répété : %s, dans %zu grilles (%.1f %%)\n", report.mostRepeatedGridWord.c_str(),
              report.mostRepeatedGridWordGrids,
              report.grids ? 100.0 * double(report.mostRepeatedGridWordGrids) / double(report.grids) : 0.0);
  std::printf("mots de VixoMots par initiale :");
  for (int letter = 0; letter < 26; ++letter) {
    std::printf(" %c %.1f %%", 'A' + letter,
                report.puzzles ? 100.0 * double(report.puzzleInitials[size_t(letter)]) / double(report.puzzles) : 0.0);
  }
  std::printf("\n");
  return report.problems.empty() ? 0 : 1;
}

// Prints 30 entries spread over the set (or grids) of the folder.
int Show(const std::string& what, std::string folder) {
  const std::map<std::string, wl::SetKind> kinds = {
      {"quiz", wl::SetKind::Quiz}, {"pendu", wl::SetKind::Pendu}, {"crypto", wl::SetKind::Crypto}};
  auto kind = kinds.find(what);
  if (kind == kinds.end() && what != "grid") return Usage("show attend quiz, pendu, crypto ou grid");
  if (wl::Status s = FolderToRead(folder); !s.ok()) return Failed(s);
  if (what == "grid") {
    for (int i = 0; i < 1000; i += 200) {
      std::string text;
      if (wl::Status s = wl::ReadGridRecord(folder, i, text); !s.ok()) return Failed(s);
      if (text.empty()) break;
      std::printf("Grille %d :\n%s\n", i, wl::PrintableText(text).c_str());
    }
    return 0;
  }
  std::vector<std::vector<wl::SetRecord>> entries;
  std::vector<std::string> problems;
  if (wl::Status s = wl::ReadSet(folder, kind->second, entries, problems); !s.ok()) return Failed(s);
  const size_t step = std::max<size_t>(1, entries.size() / 30);
  for (size_t i = 0; i < entries.size(); i += step) {
    std::printf("%zu :\n%s", i + 1, wl::DescribeEntry(kind->second, entries[i]).c_str());
  }
  return 0;
}

int Install(const wl::InstallOptions& options) {
  wl::InstallSummary summary;
  if (wl::Status s = wl::Install(options, summary); !s.ok()) return Failed(s);
  auto percent = [](size_t part, size_t whole) { return whole ? 100.0 * double(part) / double(whole) : 0.0; };
  std::printf("Wordlark est installé dans %s (%zu fichiers, %.1f s).\n", summary.folder.c_str(), summary.files, summary.seconds);
  std::printf("  mots lus : %zu ; retenus (25 lettres au plus, page de code 850) : %zu\n", summary.wordsRead, summary.words);
  std::printf("  entrées de l'index des anagrammes : %zu (tous les mots retenus y sont)\n", summary.anagramEntries);
  std::printf("  définitions : %zu (%zu enregistrements) ; avec synonymes : %zu ; avec traduction : %zu\n",
              summary.definitions, summary.definitionRecords, summary.withSynonyms, summary.withTranslations);
  std::printf("  définitions qui ne donnent que le mot : %zu\n", summary.headwordOnly);
  std::printf("  grilles : %zu (couverture moyenne %.1f %%, la plus basse %.1f %%)\n", summary.grids,
              100 * summary.gridCoverage, 100 * summary.lowestGridCoverage);
  std::printf("  questions : %zu (dont %zu écrites à la main) ; mots de VixoMots : %zu ; citations : %zu\n",
              summary.quiz, summary.quizHandWritten, summary.puzzles, summary.quotes);
  std::printf("  mots analysés par hunspell : %zu (%.1f %%) ; mots qui mènent à une définition : %zu (%.1f %%)\n",
              summary.analysedWords, percent(summary.analysedWords, summary.words), summary.definedWords,
              percent(summary.definedWords, summary.words));
  std::printf("  texte suivi compté : %zu fichiers, %zu mots, dont %zu de la liste\n", summary.corpusFiles,
              summary.corpusTokens, summary.corpusListed);
  return 0;
}

// The command line, run; main reports what it throws.
int Run(int argc, char** argv) {
  if (argc < 2) return Usage("commande manquante");
  const std::string command = argv[1];
  if (command == "--help" || command == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (command == "scramble") return argc == 2 ? Scramble() : Usage("scramble ne prend pas d'argument");
  if (command == "where") {
    // The registered folder, when its library verifies: a quick test of
    // whether the product is installed and can start.
    if (argc != 2) return Usage("where ne prend pas d'argument");
    std::string folder;
    if (wl::Status s = RegisteredFolder(folder); !s.ok()) return Failed(s);
    // The library that the program would load must verify against the stamp.
    if (wl::Status s = wl::CheckStampedLibrary(folder, folder + "/INDEX.so"); !s.ok()) {
      return Failed(wl::Status::Error(s.message()));  // code 1, as for no folder
    }
    std::printf("%s\n", folder.c_str());
    return 0;
  }
  wl::InstallOptions options;
  if (wl::Status s = wl::ProgramFolder(options.programFolder); !s.ok()) return Failed(s);
  options.writePictures = [argc, argv](const std::string& folder) mutable {
    // The pictures are painted off screen: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString error;
    if (!wl::art::WriteFonds(QString::fromStdString(folder), &error)) return wl::Status::Error(error.toStdString());
    return wl::Status::Ok();
  };
  std::map<std::string, std::string*> paths = {
      {"--folder", &options.folder},
      {"--words", &options.sources.words},
      {"--aff", &options.sources.aff},
      {"--dic", &options.sources.dic},
      {"--thesaurus", &options.sources.thesaurus},
      {"--translations-index", &options.sources.translationsIndex},
      {"--translations-dict", &options.sources.translationsDict},
      {"--kvtml", &options.sources.kvtml},
      {"--reverse-index", &options.sources.reverseIndex},
      {"--reverse-dict", &options.sources.reverseDict},
      {"--corpus", &options.sources.corpus}};
  for (int i = command == "show" ? argc : 2; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) return Usage(option + " demande une valeur");
    if (option == "--threads" && command == "install") {
      if (!ParseCount(argv[++i], 1, 1024, options.threads)) return Usage("--threads demande un nombre entier de 1 à 1024");
    } else if (auto it = paths.find(option); it != paths.end() && (command == "install" || option == "--folder")) {
      if (!*argv[i + 1]) return Usage(option + " demande une valeur non vide");
      *it->second = argv[++i];
    } else {
      return Usage("option inconnue : " + option);
    }
  }
  if (command == "install") return Install(options);
  if (command == "verify") return Verify(options.folder);
  if (command == "show" && argc >= 3) {
    std::string folder;
    for (int i = 3; i < argc; ++i) {
      if (std::string(argv[i]) != "--folder" || i + 1 >= argc || !*argv[i + 1]) {
        return Usage("show accepte seulement --folder DOSSIER (non vide) après ce qu'il montre");
      }
      folder = argv[++i];
    }
    return Show(argv[2], folder);
  }
  return Usage("commande inconnue : " + command);
}

}  // namespace

int main(int argc, char** argv) {
  return wl::RunCommandLine("wordlark-setup", [&] { return Run(argc, argv); });
}
