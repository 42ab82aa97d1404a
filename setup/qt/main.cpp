// wordlark-setup: builds Wordlark's installed folder from open French lexical
// data and records it in the registry; verifies a folder; scrambles a field.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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
#include "setup/progress.h"
#include "grid/gridfile.h"
#include "setup/setreaders.h"
#include "setup/verify.h"

namespace {

// Printed on standard output by --help and on standard error by Usage. The exit codes at its end
// are a contract with callers: Usage returns 2, StoppableInstall returns 5 after a stop, and
// Failed passes on the code held in a Status. Change the text and those returns together.
const char kUsage[] =
    "Usage : wordlark-setup COMMANDE [OPTIONS]\n"
    "\n"
    "  install [--folder DOSSIER] [--progress]\n"
    "      construit le dossier installé (par défaut ~/.local/share/Wordlark) et\n"
    "      l'inscrit dans le registre (Wordlark\\Chemin) ; ses sources :\n"
    "      --words FICHIER         liste de mots (défaut /usr/share/dict/french)\n"
    "      --aff FICHIER --dic FICHIER\n"
    "                              dictionnaire hunspell (défaut fr_FR)\n"
    "      --thesaurus FICHIER     synonymes (défaut th_fr_FR_v2 de mythes-fr)\n"
    "      --translations-index FICHIER --translations-dict FICHIER\n"
    "                              dictionnaire français-anglais (freedict)\n"
    "      --kvtml DOSSIER         vocabulaire avec indices\n"
    "                              (défaut /usr/share/apps/kvtml/fr)\n"
    "      --threads N             fils d'analyse (défaut : un par cœur)\n"
    "      --progress              écrit l'avancement sur la sortie standard\n"
    "                              (lignes « étape K N libellé », « avance P »)\n"
    "  verify [--folder DOSSIER] [--reverse-index F --reverse-dict F]\n"
    "         [--corpus CHEMINS] [--kvtml DOSSIER]\n"
    "                              relit tous les fichiers du dossier (par défaut\n"
    "                              celui du registre), signale chaque incohérence\n"
    "                              et chaque défaut de contenu, puis donne des\n"
    "                              mesures du contenu d'après les sources\n"
    "  show quiz|pendu|crypto|grid [--folder DOSSIER] [--count N]\n"
    "                              montre un échantillon des questions, des mots,\n"
    "                              des citations (N, 30 par défaut, pris de loin en\n"
    "                              loin) ou des grilles\n"
    "  where                       affiche le dossier installé inscrit dans le\n"
    "                              registre, s'il peut démarrer\n"
    "  scramble                    brouille l'entrée standard (un champ) vers la\n"
    "                              sortie standard\n"
    "  --help                      affiche cette aide\n"
    "\n"
    "install n'écrit que dans un dossier absent, vide, ou construit par\n"
    "wordlark-setup (marqué par son fichier .wordlark-dossier) qui ne contient\n"
    "rien d'autre. Interrompu (Ctrl-C, SIGTERM), il ne laisse rien derrière lui.\n"
    "\n"
    "Codes de sortie : 0 réussi ; 1 échec (fichier, dossier ou registre,\n"
    "incohérences de verify, aucun dossier installé ou bibliothèque INDEX.so qui\n"
    "ne correspond plus à sa marque pour where) ; 2 demande incorrecte ; 3 dossier\n"
    "refusé par install ; 4 une autre installation est en cours ; 5 installation\n"
    "interrompue.\n";

// A whole decimal number from low to high.
bool ParseCount(const char* text, unsigned low, unsigned high, unsigned& out) {
  // Accepting digits alone refuses a sign, a space and the empty string. Nine digits at most keep
  // the value at or below 999999999, so neither strtoul nor the cast can overflow. On failure out
  // is left as it was, so a caller's default survives.
  if (!*text || std::strspn(text, "0123456789") != std::strlen(text) || std::strlen(text) > 9) return false;
  const unsigned long value = std::strtoul(text, nullptr, 10);
  if (value < low || value > high) return false;
  out = static_cast<unsigned>(value);
  return true;
}

// The sources that verify's measures read (the others only serve install).
bool MeasureSource(const std::string& option) {
  // Run uses this to let verify take these options besides --folder; an install source such as
  // --words is refused there as unknown.
  return option == "--reverse-index" || option == "--reverse-dict" || option == "--corpus" || option == "--kvtml";
}

// A line of the error output: the program's name, then text on one line.
void ErrorLine(const std::string& text) {
  wl::PrintText(stderr, "wordlark-setup : %s\n", wl::PrintableText(text, wl::TextLayout::kOneLine).c_str());
}

// Like Failed, it returns the exit code so that a caller can report and leave in one statement.
int Usage(const std::string& problem) {
  ErrorLine(problem);
  wl::PrintText(stderr, "\n%s", kUsage);
  return 2;
}

// Prints a failure on standard error and gives its exit code.
int Failed(const wl::Status& status) {
  ErrorLine(status.message());
  // The code travels inside the Status, so the function that failed chooses it and the commands
  // here need not know the cases.
  return status.code();
}

int Scramble() {
  // Reads raw bytes to the end of input, so white space and a final newline belong to the field.
  // The buffer is changed in place and written back with its length unchanged.
  std::string field((std::istreambuf_iterator<char>(std::cin)), {});
  wl::Descramble(field.data(), static_cast<int>(field.size()));
  std::cout.write(field.data(), static_cast<std::streamsize>(field.size()));
  return 0;
}

// The installed folder recorded in the registry, without its final '/'.
wl::Status RegisteredFolder(std::string& folder) {
  wl::reg::Hive hive;
  // A registry that cannot be read keeps its own error, apart from the two messages below for a
  // key that is absent or gives no folder.
  if (wl::Status s = wl::reg::RegistryFile::CurrentUser().Load(hive); !s.ok()) return s;
  const wl::reg::Key* key = hive.Find("Wordlark\\Chemin");
  const std::string missing = "aucun dossier installé : la clé HKEY_CURRENT_USER\\Wordlark\\Chemin ";
  if (!key) return wl::Status::Error(missing + "est absente ; lancez wordlark-setup install.");
  if (!key->ReadString("", folder).ok() || folder.empty()) {
    return wl::Status::Error(missing + "ne donne aucun dossier (valeur par défaut absente, vide ou d'un autre type).");
  }
  // A std::string can hold a NUL, but system calls stop at it: "/a", NUL, "b" would be opened as
  // "/a", a folder other than the recorded one.
  if (wl::Status s = wl::CheckNoNul(folder, "le dossier inscrit dans HKEY_CURRENT_USER\\Wordlark\\Chemin"); !s.ok()) {
    return s;
  }
  // The limit counts characters, not bytes, so accented letters are not counted twice. The message
  // quotes just the start of the path to stay short.
  if (wl::Utf8Length(folder) > wl::kMaxPathChars) {
    return wl::Status::Error("le dossier inscrit dans HKEY_CURRENT_USER\\Wordlark\\Chemin dépasse " +
                             std::to_string(wl::kMaxPathChars) + " caractères : " + folder.substr(0, 60) + "…");
  }
  // Callers add "/INDEX.so" and the like themselves. "/opt/w/" becomes "/opt/w"; the size test
  // keeps the root "/" from becoming empty.
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return wl::Status::Ok();
}

// The folder a command reads: the one given, else the registered one; the
// command-line tools load their own INDEX.so, never one found in that folder.
wl::Status FolderToRead(std::string& folder) {
  // folder is both input and output: when it comes in empty, the caller gets the registered path
  // back in it and uses that from then on.
  if (folder.empty()) {
    if (wl::Status s = RegisteredFolder(folder); !s.ok()) return s;
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    // A path that exists but is a plain file makes is_directory false without setting ec, so an
    // explicit reason is supplied; otherwise the message would carry a "success" code.
    return wl::FileError("ouvrir le dossier", folder, ec ? ec : std::make_error_code(std::errc::not_a_directory));
  }
  // Bound last, once the folder is known to exist. Verify and Show go on to read data only when
  // this has succeeded.
  return wl::BindOwnIndexLibrary();
}

// A whole of zero gives 0.0 rather than NaN, so an empty set still prints a readable line.
double Percent(size_t part, size_t whole) { return whole ? 100.0 * double(part) / double(whole) : 0.0; }

// A count with its examples: "N (a, b, c…)".
std::string WithExamples(size_t count, const std::vector<std::string>& examples) {
  // The first example opens the parenthesis and the others follow a comma. A count of 5 with a, b,
  // c gives "5 (a, b, c…)", the ellipsis telling that some are not named; 2 with a, b gives "2 (a,
  // b)"; no examples gives the bare number.
  std::string text = std::to_string(count);
  for (size_t i = 0; i < examples.size(); ++i) text += (i ? ", " : " (") + examples[i];
  return examples.empty() ? text : text + (count > examples.size() ? "…)" : ")");
}

// The measures of the content, which are statistics: they never change the exit code.
void PrintMeasures(const wl::VerifyReport& report, const wl::ContentMeasures& m) {
  wl::PrintText(stdout, "Mesures du contenu (statistiques, non des défauts) :\n");
  wl::PrintText(stdout, "  définitions qui ne donnent que le mot : %zu\n", report.headwordOnly);
  // A source that was not read gets a sentence of its own, since a printed zero would look like a
  // perfect result. The corpus below is treated the same way when it has no words.
  if (m.reverseRead) {
    wl::PrintText(stdout, "  premières traductions non confirmées par le dictionnaire anglais-français : %s sur %zu (%.1f %%)\n",
                WithExamples(m.firstUnconfirmed, m.unconfirmedExamples).c_str(), m.translated,
                Percent(m.firstUnconfirmed, m.translated));
  } else {
    wl::PrintText(stdout, "  premières traductions non confirmées : dictionnaire anglais-français illisible\n");
  }
  if (m.corpusTokens) {
    wl::PrintText(stdout, "  mots de grille sous le seuil de fréquence : %s sur %zu (texte suivi de %zu mots)\n",
                WithExamples(m.rareGridWords, m.rareExamples).c_str(), m.gridWords, m.corpusTokens);
  } else {
    wl::PrintText(stdout, "  mots de grille sous le seuil de fréquence : aucun texte suivi lisible\n");
  }
  wl::PrintText(stdout, "  mots de grille dans plus de %zu grilles : %s\n", m.gridWordLimit,
              WithExamples(m.repeatedFillers, m.fillerExamples).c_str());
  wl::PrintText(stdout, "  mot de grille le plus répété : %s, dans %zu grilles (%.1f %%)\n", report.mostRepeatedGridWord.c_str(),
              report.mostRepeatedGridWordGrids, Percent(report.mostRepeatedGridWordGrids, report.grids));
  wl::PrintText(stdout, "  mots de VixoMots par initiale :");
  // puzzleInitials holds one count per letter, index 0 for A to 25 for Z; each is shown as a share
  // of all the puzzles.
  for (int letter = 0; letter < 26; ++letter) {
    wl::PrintText(stdout, " %c %.1f %%", 'A' + letter, Percent(report.puzzleInitials[size_t(letter)], report.puzzles));
  }
  wl::PrintText(stdout, "\n");
}

// What the program checks at start-up before it reads the data: the stamp
// and the folder's INDEX.so against it (as where checks them), and the
// pictures of Fonds, read as the program reads them.
void CheckStartUp(const std::string& folder, std::vector<std::string>& problems) {
  // Failures are added to the caller's list instead of being returned, so the pictures are still
  // checked when the library does not match its stamp.
  if (wl::Status s = wl::CheckStampedLibrary(folder, folder + "/INDEX.so"); !s.ok()) problems.push_back(s.message());
  // Qt chooses its platform while the application object is built, so the variable must be set
  // before that. A value already set by the user is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps references to argc and argv, so both must outlive it. Declared before
  // app, they are destroyed after it.
  int argc = 1;
  char name[] = "wordlark-setup";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  // The loop does not stop at a bad picture: each one that cannot be read adds its own problem.
  for (const wl::art::NamedPicture& picture : wl::art::FondsPictures()) {
    QImage image;
    const wl::Status read = wl::art::ReadFolderPicture(folder + "/" + picture.relativeName.toStdString(), image);
    if (!read.ok()) problems.push_back(read.message());
  }
}

// Goes from the binding of the library to the structure of the files, then the start-up checks,
// then the measures. A Status error at any stage ends the command with that error's code.
int Verify(std::string folder, const wl::SourcePaths& sources) {
  if (wl::Status s = FolderToRead(folder); !s.ok()) return Failed(s);
  wl::VerifyReport report;
  if (wl::Status s = wl::VerifyFolder(folder, report); !s.ok()) return Failed(s);
  // Must come before the problems are printed and tested: what it adds to the list is shown with
  // the others and also makes the exit code 1.
  CheckStartUp(folder, report.problems);
  for (const std::string& problem : report.problems) wl::PrintText(stdout, "%s\n", problem.c_str());
  wl::PrintText(stdout, "%zu mots dans l'index des anagrammes, %zu définitions (%zu enregistrements), %zu mots dans les rimes,\n"
              "%zu questions, %zu mots de VixoMots, %zu citations, %zu grilles : %s\n",
              report.anagramEntries, report.definitionEntries, report.definitionRecords, report.rhymeWords,
              report.quiz, report.puzzles, report.quotes, report.grids,
              report.problems.empty() ? "aucune incohérence" : "INCOHÉRENCES");
  // Content faults are printed but do not enter the exit code, which depends on report.problems
  // and on the measures being taken without an error.
  for (const std::string& fault : report.contentFaults) wl::PrintText(stdout, "%s\n", fault.c_str());
  wl::PrintText(stdout, "Défauts de contenu : mots exclus dans les jeux : %zu ; mots de grille qui ne mènent pas à leur\n"
              "numot : %zu ; mots de VixoMots absents du dictionnaire : %zu ; questions avec une seconde bonne\n"
              "réponse : %zu\n",
              report.blockedWords, report.gridWordsAstray, report.puzzlesUnknown, report.quizSecondAnswers);
  // Measures are taken only from a folder without inconsistencies, since figures drawn from broken
  // files would mean nothing.
  if (!report.problems.empty()) {
    wl::PrintText(stdout, "Mesures du contenu : non prises, le dossier a des incohérences\n");
    return 1;
  }
  wl::ContentMeasures measures;
  if (wl::Status s = wl::MeasureContent(folder, sources, measures); !s.ok()) return Failed(s);
  PrintMeasures(report, measures);
  return 0;
}

// Prints count entries spread over the set (or grids) of the folder.
int Show(const std::string& what, std::string folder, unsigned count) {
  const std::map<std::string, wl::SetKind> kinds = {
      {"quiz", wl::SetKind::Quiz}, {"pendu", wl::SetKind::Pendu}, {"crypto", wl::SetKind::Crypto}};
  // The name is checked before the folder is touched, so a wrong one gives a usage error even when
  // nothing is installed. "grid" is not in the map because grids are read by record number, not as
  // a set.
  auto kind = kinds.find(what);
  if (kind == kinds.end() && what != "grid") return Usage("show attend quiz, pendu, crypto ou grid");
  if (wl::Status s = FolderToRead(folder); !s.ok()) return Failed(s);
  if (what == "grid") {
    // Samples at most five grids: 0, 200, 400, 600 and 800. An empty text ends the loop early when
    // there are fewer.
    for (int i = 0; i < 1000; i += 200) {
      std::string text;
      if (wl::Status s = wl::ReadGridRecord(folder, i, text); !s.ok()) return Failed(s);
      if (text.empty()) break;
      wl::PrintText(stdout, "Grille %d :\n%s\n", i, text.c_str());
    }
    return 0;
  }
  std::vector<std::vector<wl::SetRecord>> entries;
  std::vector<std::string> problems;
  if (wl::Status s = wl::ReadSet(folder, kind->second, entries, problems); !s.ok()) return Failed(s);
  // The division spreads the sample over the whole set, and the minimum of 1 keeps the loop moving
  // when there are fewer entries than asked. 100 entries with a count of 30 give a step of 3 and
  // show 34 entries, so the count is approximate; 20 entries give 20 / 30 = 0, raised to 1, and
  // all are shown. count is never zero here: ParseCount refuses 0 and the default is 30.
  const size_t step = std::max<size_t>(1, entries.size() / count);
  for (size_t i = 0; i < entries.size(); i += step) {
    wl::PrintText(stdout, "%zu :\n%s", i + 1, wl::DescribeEntry(kind->second, entries[i]).c_str());
  }
  return 0;
}

// Called in the child process made by StoppableInstall; what it returns becomes the child's exit
// status, which the parent reads and passes on.
int Install(const wl::InstallOptions& options) {
  wl::InstallSummary summary;
  if (wl::Status s = wl::Install(options, summary); !s.ok()) return Failed(s);
  auto percent = [](size_t part, size_t whole) { return whole ? 100.0 * double(part) / double(whole) : 0.0; };
  wl::PrintText(stdout, "Wordlark est installé dans %s (%zu fichiers, %.1f s).\n", summary.folder.c_str(), summary.files, summary.seconds);
  wl::PrintText(stdout, "  mots lus : %zu ; retenus (25 lettres au plus, page de code 850) : %zu\n", summary.wordsRead, summary.words);
  wl::PrintText(stdout, "  entrées de l'index des anagrammes : %zu (tous les mots retenus y sont)\n", summary.anagramEntries);
  wl::PrintText(stdout, "  définitions : %zu (%zu enregistrements) ; avec synonymes : %zu ; avec traduction : %zu\n",
              summary.definitions, summary.definitionRecords, summary.withSynonyms, summary.withTranslations);
  wl::PrintText(stdout, "  définitions qui ne donnent que le mot : %zu\n", summary.headwordOnly);
  // The two coverages are fractions, multiplied here to print percentages: 0.8 is shown as 80.0 %.
  wl::PrintText(stdout, "  grilles : %zu (couverture moyenne %.1f %%, la plus basse %.1f %%)\n", summary.grids,
              100 * summary.gridCoverage, 100 * summary.lowestGridCoverage);
  wl::PrintText(stdout, "  questions : %zu (dont %zu écrites à la main) ; mots de VixoMots : %zu ; citations : %zu\n",
              summary.quiz, summary.quizHandWritten, summary.puzzles, summary.quotes);
  wl::PrintText(stdout, "  mots analysés par hunspell : %zu (%.1f %%) ; mots qui mènent à une définition : %zu (%.1f %%)\n",
              summary.analysedWords, percent(summary.analysedWords, summary.words), summary.definedWords,
              percent(summary.definedWords, summary.words));
  wl::PrintText(stdout, "  texte suivi compté : %zu fichiers, %zu mots, dont %zu de la liste\n", summary.corpusFiles,
              summary.corpusTokens, summary.corpusListed);
  return 0;
}

// Set when the setup program is asked to stop while an install runs.
volatile std::sig_atomic_t stopAsked = 0;

// Sets a flag and nothing more, because few functions may be called from a signal handler. The
// loop in StoppableInstall does the killing and the cleaning.
void AskStop(int) { stopAsked = 1; }

// Runs the install in a child process and waits for it. Asked to stop
// (SIGTERM, SIGINT, SIGHUP: the window's Annuler, Ctrl-C, a closed terminal),
// the setup program kills the child and removes what it leaves (code 5), so
// that a stopped install leaves nothing; an install that had finished stays.
// A child that dies otherwise ends the setup program with its own status.
int StoppableInstall(const wl::InstallOptions& options) {
  // Must be asked before the child can create anything: the cleaning after a stop needs to know
  // whether the folder was there before this install.
  const bool existed = wl::InstallTargetExists(options.folder);
  struct sigaction stop {};
  stop.sa_handler = AskStop;  // no SA_RESTART: waitpid returns on the signal
  // In place before the fork, so that a stop arriving just after it cannot end the parent by
  // default and leave the child running alone.
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &stop, nullptr);
  // Empties all output buffers first; text still waiting in them would be copied by fork and could
  // be printed twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return Failed(wl::Status::Error(std::string("Impossible de lancer l'installation : ") + std::strerror(errno)));
  if (child == 0) {
    // The child inherits handlers that would merely set its own copy of the flag. With the default
    // action restored, a signal ends it at once.
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
    // Covers a stop that arrived before the defaults were restored: the child has then seen the
    // flag and leaves before it has written anything.
    if (stopAsked) std::_Exit(5);
    const int code = Install(options);
    // _Exit runs no exit handlers or static destructors, which belong to the parent, and flushes
    // nothing, so the summary must be flushed by hand.
    std::fflush(nullptr);
    std::_Exit(code);
  }
  int status = 0;
  for (bool killed = false;;) {
    // A signal interrupts waitpid with EINTR, the loop comes round, and the child is killed here.
    // killed prevents a second kill, but stays false if the call failed, so it is tried again on
    // the next turn. SIGKILL cannot be caught or delayed by the child.
    if (stopAsked && !killed) killed = ::kill(child, SIGKILL) == 0;
    // Waiting goes on after the kill as well: only when the child has been reaped is it certain
    // that it writes no more and that its files can be removed.
    if (::waitpid(child, &status, 0) == child) break;
    if (errno != EINTR) return Failed(wl::Status::Error(std::string("Installation perdue : ") + std::strerror(errno)));
  }
  // Tested before stopAsked because a stop can arrive while the child is already ending with
  // success; the other order would remove a complete install.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return 0;
  if (stopAsked) {
    // existed is the state noted before the fork, not the present one, as the killed child may
    // have created the folder itself.
    wl::RemoveUnfinishedInstall(options.folder, existed);
    ErrorLine("installation interrompue ; rien n'a été laissé.");
    return 5;
  }
  // With no stop asked, the child died of a signal of its own. The parent restores that signal's
  // default action and raises it on itself, so that the shell or window that started it sees the
  // same cause of death.
  if (WIFSIGNALED(status)) {
    std::signal(WTERMSIG(status), SIG_DFL);
    ::raise(WTERMSIG(status));
  }
  // Passes on the child's failure code, such as that of a refused folder. The 1 remains for a
  // raise that did not end the process.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// The command line, run; main reports what it throws.
int Run(int argc, char** argv) {
  if (argc < 2) return Usage("commande manquante");
  const std::string command = argv[1];
  if (command == "--help" || command == "-h") {
    wl::WriteText(stdout, kUsage);
    return 0;
  }
  // Leaves before the options and the program's folder are looked at, since it needs neither a
  // folder nor a registry.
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
    // Standard output gets the path and nothing else, while errors go to standard error, so a
    // script can take the output as the folder.
    wl::PrintText(stdout, "%s\n", folder.c_str());
    return 0;
  }
  wl::InstallOptions options;
  // Found once for all the commands below; if it fails, none of them starts.
  if (wl::Status s = wl::ProgramFolder(options.programFolder); !s.ok()) return Failed(s);
  // Stored here and not run: options goes to the child's Install, so the parent never starts Qt
  // for it. argc and argv are copied, and mutable is needed because QGuiApplication takes argc by
  // reference and may change it.
  options.writePictures = [argc, argv](const std::string& folder) mutable {
    // The pictures are painted off screen: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString error;
    // WriteFonds gives its reason through a QString; it is turned into a Status so that the
    // installer handles it like its other failures.
    if (!wl::art::WriteFonds(QString::fromStdString(folder), &error)) return wl::Status::Error(error.toStdString());
    return wl::Status::Ok();
  };
  // Each option is tied to the field it fills, so the loop below needs one branch for all of them.
  // The pointers refer to options, which must not be moved while they are in use.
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
  bool progress = false;
  // show has a name before its options and parses them itself further down, so for it the loop
  // starts at argc and does nothing.
  for (int i = command == "show" ? argc : 2; i < argc; ++i) {
    const std::string option = argv[i];
    // The one option without a value. It must be handled before the test for a missing value, or
    // it would be refused as the last argument.
    if (option == "--progress" && command == "install") {
      progress = true;
      continue;
    }
    if (i + 1 >= argc) return Usage(option + " demande une valeur");
    if (option == "--threads" && command == "install") {
      // On a refusal options.threads is unchanged, but the command ends anyway. A value of 0 is
      // refused, so the default of one thread per core is had by leaving the option out.
      if (!ParseCount(argv[++i], 1, 1024, options.threads)) return Usage("--threads demande un nombre entier de 1 à 1024");
    } else if (auto it = paths.find(option); it != paths.end() && (command == "install" || option == "--folder" ||
                                                                  (command == "verify" && MeasureSource(option)))) {
      // An empty value often comes from an unset shell variable. Let through, an empty --folder
      // would make verify read the registered folder instead of the one meant.
      if (!*argv[i + 1]) return Usage(option + " demande une valeur non vide");
      *it->second = argv[++i];
    } else {
      return Usage("option inconnue : " + option);
    }
  }
  if (command == "install") {
    // Set before the fork in StoppableInstall, so the child, which does the work, inherits the
    // stream and writes the lines.
    if (progress) wl::Progress::ReportSteps(stdout);
    return StoppableInstall(options);
  }
  if (command == "verify") return Verify(options.folder, options.sources);
  if (command == "show" && argc >= 3) {
    std::string folder;
    unsigned count = 30;
    // The arguments start at 3, after the name of what to show. Both options advance i past their
    // value, and if one is given twice the last one counts.
    for (int i = 3; i < argc; ++i) {
      const std::string option = argv[i];
      // The value is parsed inside the condition, so a bad number, a missing value and an unknown
      // option all reach the same usage message. A count of 0 is refused here, which Show relies
      // on for its division.
      if (option == "--count" && i + 1 < argc && ParseCount(argv[i + 1], 1, 100000, count)) {
        ++i;
      } else if (option == "--folder" && i + 1 < argc && *argv[i + 1]) {
        folder = argv[++i];
      } else {
        return Usage("show accepte seulement --folder DOSSIER (non vide) et --count N (1 à 100000) après ce qu'il montre");
      }
    }
    // An empty folder is passed on as it is; FolderToRead then takes the registered one. The name
    // in argv[2] is checked by Show.
    return Show(argv[2], folder, count);
  }
  return Usage("commande inconnue : " + command);
}

}  // namespace

int main(int argc, char** argv) {
  // The lambda hands Run's exit code back through RunCommandLine, so every return in Run ends as
  // the status of the program.
  return wl::RunCommandLine("wordlark-setup", [&] { return Run(argc, argv); });
}
