// wordlark-dico: anagrams, crosswords, rhymes, word check and letter draws of Wordlark's
// dictionary, on the command line. Reads the installed folder from the
// registry like the program, or from --folder. Output and arguments in UTF-8.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include <unistd.h>

#include "dico/print.h"
#include "dict/datafolder.h"
#include "dict/definitions.h"
#include "dict/linkedindex.h"
#include "dict/random.h"
#include "dict/textnorm.h"
#include "grid/gridfiles.h"
#include "grid/gridmodel.h"
#include "history/daily.h"
#include "history/historystore.h"
#include "platform/commandline.h"
#include "platform/cp1252.h"
#include "platform/fileerror.h"
#include "platform/messages.h"
#include "search/rhymesearch.h"
#include "search/anagram.h"
#include "search/captions.h"
#include "ruvizoru/draw.h"
#include "dico/dico.h"

namespace wl::dico {

// This text is a printf format: the single %s near the end receives kSearchUsage in PrintUsage. A
// literal percent sign added here would have to be written %%, and a second placeholder would need
// its own argument.
const char kUsage[] =
    "Usage : wordlark-dico [--folder DOSSIER] COMMANDE\n"
    "\n"
    "Commandes :\n"
    "  anagram LETTRES [--length L]\n"
    "                    les mots que forment les lettres (26 au plus) ; sans\n"
    "                    longueur, les plus longs possibles.\n"
    "  anagram LETTRES --words 2|3 [--min N]\n"
    "                    les façons d'écrire les lettres en 2 ou 3 mots d'au\n"
    "                    moins N lettres (1 par défaut) : une ligne par\n"
    "                    combinaison, ses mots séparés par une espace, une\n"
    "                    tabulation, puis leurs numéros ; 10 000 au plus.\n"
    "  crossword MOTIF   les mots qui correspondent au motif, « ? » valant un\n"
    "                    caractère (25 caractères au plus) : ??ur?e.\n"
    "  rhyme MOTIF       les mots qui correspondent au motif, « * » valant un\n"
    "                    caractère ou plus (25 caractères au plus) : *tion.\n"
    "                    Ces trois commandes écrivent une ligne par mot :\n"
    "                    mot<TAB>numéro de définition, dans l'ordre alphabétique.\n"
    "  check MOT         le numéro de la définition du mot s'il est au\n"
    "                    dictionnaire.\n"
    "  define MOT        la définition de chaque sens du mot, un paragraphe par\n"
    "                    ligne ; en couleurs sur un terminal, sinon précédé de\n"
    "                    [bleu], [rouge] ou [noir].\n"
    "  draw [--seed N | --date J]\n"
    "                    un tirage de dix lettres de RuviZoru ; avec --date, celui\n"
    "                    du défi du jour J (AAAA-MM-JJ), le même pour tous.\n"
    "  grid [--seed N | --date J]\n"
    "                    la grille de ZeravezErav d'une première partie (ou du\n"
    "                    défi du jour J) : ses lignes (un point pour une case\n"
    "                    vide), puis une ligne par mot caché : MOT ligne,colonne\n"
    "                    direction (0 vers le haut, puis dans le sens des\n"
    "                    aiguilles d'une montre ; lignes et colonnes comptées\n"
    "                    depuis 0).\n"
    "  print grid|quotation|vixomots|quiz [--count N] [--words FICHIER]\n"
    "        [--seed N] --pdf SORTIE.pdf\n"
    "                    des grilles de ZeravezErav à imprimer, puis la solution\n"
    "                    de chacune, en PDF (A4) : N grilles tirées comme le jeu\n"
    "                    les tire (1 par défaut, 200 au plus), ou faites des mots\n"
    "                    de FICHIER (texte UTF-8, un mot par ligne, suivi ou non\n"
    "                    d'une tabulation et d'un indice) : chaque mot qui peut\n"
    "                    entrer dans une grille y est caché, les autres sont\n"
    "                    listés avec leur raison. Écrit aussi chaque grille (ses\n"
    "                    lignes puis ses mots) et les mots écartés. quotation,\n"
    "                    vixomots et quiz : N citations, mots ou questions\n"
    "                    tirés comme le jeu les tire, puis leurs solutions ;\n"
    "                    vixomots --words : les mots de FICHIER, chacun avec\n"
    "                    son indice ou, sans indice, sa définition.\n"
    "  stats [--game JEU] [--pseudo P] [--json] [--export FICHIER.csv]\n"
    "                    les chiffres de l'historique des parties (celui de\n"
    "                    $WORDLARK_HISTORY, sinon de\n"
    "                    $XDG_DATA_HOME/Wordlark/history.sqlite) : par jeu,\n"
    "                    parties jouées, gagnées, meilleur score, moyenne,\n"
    "                    meilleur mot, partie la plus rapide, défis du jour\n"
    "                    d'affilée ; --export écrit aussi l'historique en CSV.\n"
    "%s"
    "\n"
    "  --folder DOSSIER  dossier installé à lire (par défaut celui du registre,\n"
    "                    clé Wordlark\\Chemin)\n"
    "  --help            cette aide\n"
    "\n"
    "Codes de sortie : 0 trouvé, 1 rien trouvé, 2 demande incorrecte, 3 données\n"
    "inaccessibles.\n";

// The text goes through the one-line layout, so a message that quotes user input with line breaks
// in it still takes a single line on stderr.
void ErrorLine(const std::string& text) {
  wl::PrintText(stderr, "wordlark-dico : %s\n", wl::PrintableText(text, wl::TextLayout::kOneLine).c_str());
}

void PrintUsage(FILE* out) { wl::PrintText(out, kUsage, kSearchUsage); }

// The result is the exit code for a bad request, so a caller can refuse and leave in one
// statement: return Usage(...). The problem comes first, then a blank line and the full help, on
// stderr so that stdout holds only answers.
int Usage(const std::string& problem) {
  ErrorLine(problem);
  wl::PrintText(stderr, "\n");
  PrintUsage(stderr);
  return kBadInput;
}

// Converts, lowers and folds in place, then accepts only a to z. A character that Windows-1252
// lacks becomes "?" and fails that last test, as do digits and spaces. An empty text passes, since
// all_of is true on nothing, so the caller has to refuse it beforehand.
bool FoldLetters(const std::string& utf8, std::string& letters) {
  letters = wl::Utf8ToCp1252(utf8);
  wl::LowerCaseLatin1(letters.data());
  wl::FoldText(letters.data(), static_cast<int>(letters.size()));
  return std::all_of(letters.begin(), letters.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Both ends of the text are checked: *text refuses "", and !*end refuses trailing characters such
// as the x of "12x". A number too big for long is clamped by strtol to the limit of the type,
// which falls outside the ranges used here. out is written even when the answer is false, so it
// should be read only after true.
bool ParseNumber(const char* text, long low, long high, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return *text && !*end && out >= low && out <= high;
}

// Words the refusal that follows a false ParseNumber. With bounds 1 to 25, "abc" is reported as
// not being a whole number, while "30" consists of digits and is reported as out of bounds.
std::string NumberFault(const std::string& option, const std::string& text, long low, long high) {
  const std::string range = std::to_string(low) + " à " + std::to_string(high);
  const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  if (!digits) return option + " demande un nombre entier de " + range + " : « " + text + " » n'en est pas un";
  return option + " demande un nombre entier de " + range + " : " + text + " est hors de ces bornes";
}

// Prints a failure and passes the verdict on, so calls can be chained with &&: the first failure
// is shown and the steps after it are not run.
bool Reported(const wl::Status& status) {
  // A status may hold lines of its own (the file, then the reason): they stay
  // lines, every other control character is shown escaped.
  if (!status.ok()) wl::PrintText(stderr, "wordlark-dico : %s\n", status.message().c_str());
  return status.ok();
}

// The installed folder to read: the one of --folder must be a folder; the
// registry's must be given (an empty value would read the working folder).
wl::Status CheckInstalledFolder(wl::DataFolder& dataFolder, bool given) {
  std::string folder;
  try {
    // An empty file name asks for the path of the folder itself. MakePath can fail in two ways, by
    // status or by PlatformError; both leave here as a Status, so callers have one kind of failure
    // to handle.
    if (wl::Status s = dataFolder.MakePath(folder, ""); !s.ok()) return s;
  } catch (const wl::PlatformError& e) {
    return wl::Status::Error(e.what());
  }
  if (folder.empty()) {
    return wl::Status::Error("aucun dossier installé : la clé HKEY_CURRENT_USER\\Wordlark\\Chemin ne donne aucun dossier.");
  }
  std::error_code ec;
  // The error_code form reports a failed lookup through ec instead of throwing.
  if (!std::filesystem::is_directory(folder, ec)) {
    // The last character is dropped for the message, so "/opt/jeu/" is shown as "/opt/jeu". The
    // size test keeps a lone "/" from becoming an empty name.
    const std::string shown = folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
    // A path that exists but is a plain file gives false with ec still clear. The not_a_directory
    // code then stands in, so that the message has a reason to show.
    return wl::FileError(given ? "ouvrir le dossier" : "ouvrir le dossier installé", shown,
                         ec ? ec : std::make_error_code(std::errc::not_a_directory));
  }
  return wl::Status::Ok();
}

// This program's own indexed-file library (linked in, never the INDEX.so of
// the folder it reads), the folder and the anagram index.
int OpenDictionary(Dictionary& d) {
  // Binding comes before the index is opened, because opening it already goes through the
  // indexed-file library.
  wl::BindLinkedIndexLibrary();
  // The folder is checked first: a missing folder is then reported as such, and not as a failure
  // to open some file inside it.
  return Reported(CheckInstalledFolder(d.folder, d.folderGiven)) &&
                 Reported(d.anagrams.Open(d.folder))
             ? kFound
             : kNoData;
}

// An answer (not found, words missing) that cannot be trusted is no answer.
int IndexIntact(const Dictionary& d) { return Reported(d.anagrams.Failure()) ? kFound : kNoData; }

// Definition numbers can come padded with leading spaces: "   42" gives "42". With only spaces,
// find_first_not_of returns npos, which min brings down to the size, so substr gives an empty
// string instead of throwing out_of_range.
std::string Trimmed(const std::string& numot) { return numot.substr(std::min(numot.find_first_not_of(' '), numot.size())); }

// The request is validated in full before the dictionary is opened, so a bad request exits with
// kBadInput even where no folder is installed.
int Anagram(Dictionary& d, const std::string& request, long length, const SearchOptions& options) {
  std::string letters;
  if (request.empty()) return Usage("aucune lettre donnée");
  if (!FoldLetters(request, letters)) return Usage("les lettres ne peuvent être que de A à Z (accents permis)");
  // The length is taken after the conversion to Windows-1252, where an accented letter is one
  // byte; counting the UTF-8 bytes of the request would make it two.
  if (letters.size() > 26) return Usage("26 lettres au plus");
  if (int opened = OpenDictionary(d); opened != kFound) return opened;
  Results results(d, options);
  const wl::WordSink sink = results.Sink();
  // Zero means that no --length was given, since the option accepts only 1 to 25.
  if (length > 0) {
    d.anagrams.SearchWordsFromLetters(letters, static_cast<int>(length), sink);
  } else {
    // Tries lengths from the longest down and stops at the first one that yields a word, so the
    // words printed share one length. Seven letters start at 7, then 6 if nothing came; 26 letters
    // start at 25, the longest length searched.
    for (int l = static_cast<int>(std::min<size_t>(letters.size(), 25)); l >= 1 && results.empty(); --l) {
      d.anagrams.SearchWordsFromLetters(letters, l, sink);
      // A failed read can also leave the results empty, which the loop would take for "no word of
      // this length" and go on to shorter ones. The failure itself is reported by IndexIntact just
      // below.
      if (!d.anagrams.Failure().ok()) break;
    }
  }
  // Asked before printing, so that a search cut short by a read failure does not come out as a
  // complete list or as "no word".
  if (int intact = IndexIntact(d); intact != kFound) return intact;
  return results.Print("aucun mot ne s'écrit avec ces lettres");
}

// A crossword or rhyme request: refused with the program's own message, or
// searched in the rhyme files, every word that fits printed.
int Pattern(Dictionary& d, const std::string& request, int mode, const SearchOptions& options) {
  if (request.empty()) return Usage("aucun motif donné");
  const std::string text = wl::Utf8ToCp1252(request);
  // The same folded text is checked by ParsePattern and later given to SearchPattern. The parsed
  // form serves only to accept or refuse the request here.
  const std::string folded = wl::FoldedLower(text);
  wl::ParsedPattern pattern;
  // A character that Windows-1252 lacks would come back as a "?" joker.
  int refused = wl::Cp1252ToUtf8(text) != request ? wl::kPatternInvalid : wl::ParsePattern(folded, mode, pattern);
  // kPatternSearched is the code for a pattern that may be searched; other values select the
  // refusal message.
  if (refused != wl::kPatternSearched) {
    ErrorLine(wl::PatternRefusalMessage(refused));
    return kBadInput;
  }
  // OpenDictionary is not used here because patterns are looked up in the rhyme files alone; only
  // the folder check is shared with the other commands.
  if (!Reported(CheckInstalledFolder(d.folder, d.folderGiven))) return kNoData;
  // Never closed: the end of the process unmaps the fifty files at once,
  // several milliseconds sooner than one by one.
  static wl::RhymeFiles& rhymes = *new wl::RhymeFiles;
  if (!Reported(rhymes.Open(d.folder))) return kNoData;
  Results results(d, options);
  rhymes.SearchPattern(folded, mode, results.Sink(), wl::PatternRepeats::kLeftmostPlace);
  // A damaged block leaves the answer incomplete: refused, never printed.
  if (!Reported(rhymes.Failure())) return kNoData;
  return results.Print("aucun mot ne correspond à ce motif");
}

// The word of a check or define request, in small letters, with the
// dictionary opened; kFound, or the exit code of the refusal.
int PrepareWord(Dictionary& d, const std::string& request, std::string& word) {
  word = wl::TypedForm(wl::Utf8ToCp1252(request));
  if (word.empty()) return Usage("aucun mot donné");
  // Counted in Windows-1252 bytes, so an accented letter counts for one, not for the two bytes it
  // takes in UTF-8.
  if (word.size() > 25) return Usage("25 lettres au plus");
  if (int opened = OpenDictionary(d); opened != kFound) return opened;
  wl::LowerCaseLatin1(word.data());
  return kFound;
}

int NotInDictionary(const std::string& request) {
  ErrorLine("« " + request + " » n'est pas dans le dictionnaire");
  return kNotFound;
}

// Prints the definition number alone on its line, without padding, which suits a calling script. A
// missing word prints nothing on stdout.
int Check(Dictionary& d, const std::string& request) {
  std::string word;
  if (int prepared = PrepareWord(d, request, word); prepared != kFound) return prepared;
  std::string numot;
  const int found = d.anagrams.FindWordNumot(word, numot);
  // This test precedes the one on found: an index that failed to read may look like an index
  // without the word, and the exit codes for the two differ.
  if (int intact = IndexIntact(d); intact != kFound) return intact;
  // FindWordNumot answers 0 when the word is found.
  if (found != 0) return NotInDictionary(request);
  std::printf("%s\n", Trimmed(numot).c_str());
  return kFound;
}

int Define(Dictionary& d, const std::string& request) {
  std::string word;
  if (int prepared = PrepareWord(d, request, word); prepared != kFound) return prepared;
  // The definitions are opened once the request has been accepted and the index is open, so a bad
  // word costs no file access.
  if (OpenDefinitions(d) != kFound) return kNoData;
  // The meanings of the word as typed (niche), else of the words that fold
  // like it (niché for niche typed without its accent), each shown once.
  const std::vector<wl::WordMeaning> meanings = d.anagrams.WordMeanings(word);
  if (int intact = IndexIntact(d); intact != kFound) return intact;
  // True when at least one meaning belongs to the spelling typed. The loop below then drops the
  // meanings of words that differ by an accent; when it is false, it keeps those of every word
  // returned.
  const bool exact = std::any_of(meanings.begin(), meanings.end(),
                                 [&](const wl::WordMeaning& m) { return wl::EqualsNoCase1252(m.word, word); });
  std::vector<std::string> numots;
  for (const wl::WordMeaning& m : meanings) {
    // Several meanings can point to the same definition number. The linear search keeps the first
    // occurrence, so the definitions print in the order in which the index returned them.
    if ((!exact || wl::EqualsNoCase1252(m.word, word)) &&
        std::find(numots.begin(), numots.end(), m.numot) == numots.end()) {
      numots.push_back(m.numot);
    }
  }
  if (numots.empty()) return NotInDictionary(request);
  // Colour codes are for a terminal only; in a pipe or a file they would be stray bytes, so a
  // readable tag takes their place.
  const bool terminal = ::isatty(STDOUT_FILENO) == 1;
  for (size_t m = 0; m < numots.size(); ++m) {
    const std::vector<wl::DefinitionParagraph> paragraphs = d.definitions.Paragraphs(numots[m]);
    // Meanings are printed as the loop goes, so earlier definitions may already be on stdout when
    // this one is found missing. The exit code is then what tells the caller that the answer is
    // incomplete.
    if (paragraphs.empty()) {
      // The anagram index names an entry that the definitions do not hold: a
      // damaged or replaced definitions file.
      ErrorLine("la définition n° " + Trimmed(numots[m]) + " de « " + request +
                " » est absente du fichier des définitions DEF/DEF_AFFI (endommagé ou remplacé)");
      return kNoData;
    }
    // The blank line goes between two meanings: none before the first, none after the last.
    if (m > 0) std::printf("\n");
    for (const wl::DefinitionParagraph& p : paragraphs) {
      const char* tag = p.colour == wl::DefinitionColour::Blue ? "bleu" : p.colour == wl::DefinitionColour::Red ? "rouge" : "noir";
      // Black has no escape code, so that the text keeps the terminal's own colour, readable on a
      // dark background too. The empty string also tells the printf below to leave out the reset.
      const char* ansi = p.colour == wl::DefinitionColour::Blue ? "\033[34m" : p.colour == wl::DefinitionColour::Red ? "\033[31m" : "";
      const std::string text = wl::PrintableText(wl::Cp1252ToUtf8(p.text));
      if (terminal) {
        std::printf("%s%s%s\n", ansi, text.c_str(), *ansi ? "\033[0m" : "");
      } else {
        std::printf("[%s] %s\n", tag, text.c_str());
      }
    }
  }
  return kFound;
}

// The generator of a draw: the day's challenge of game on date when given,
// else seeded with seed, else with the time.
wl::RandomGenerator DrawGenerator(const std::string& date, const char* game, bool seeded, long seed) {
  // A date wins over a seed, but Run refuses the two together before calling this.
  if (!date.empty()) return wl::DailyGenerator(date, game);
  // The cast loses nothing of a given seed: --seed is limited to 4294967295, the largest 32-bit
  // value. The time is reduced to its low 32 bits.
  return wl::RandomGenerator(static_cast<std::uint32_t>(seeded ? seed : std::time(nullptr)));
}

// Needs no installed folder: the letters depend on the generator alone, so the same seed or date
// gives the same draw.
int Draw(wl::RandomGenerator random) {
  std::printf("%s\n", wl::DrawLetters(random).c_str());
  return kFound;
}

// The grid that a first game of ZeravezErav draws with the seed, as the game
// loads it (its rows as the game first shows them), or the game's reason for
// refusing it.
int Grid(Dictionary& d, wl::RandomGenerator random) {
  wl::GridFiles grids;
  // The game is built on grids, so grids is declared first and outlives it. The files are opened
  // only on the next line, before LoadRandomGrid needs them.
  wl::GridGame game(grids, random);
  if (!Reported(grids.Open(d.folder)) || !Reported(game.LoadRandomGrid())) return kNoData;
  const wl::GridModel& g = game.Model();
  for (int r = 0; r < g.rows; ++r) {
    // strnlen stops at the row's terminating zero or at cols, whichever comes first, so a row that
    // fills its width is not read past it.
    std::string row(g.letters[r], strnlen(g.letters[r], static_cast<size_t>(g.cols)));
    // Done on the raw row, before the conversion for display. Dots keep empty cells visible, and
    // keep trailing ones from being lost when the output is copied.
    std::replace(row.begin(), row.end(), ' ', '.');
    std::printf("%s\n", wl::PrintableText(wl::Cp1252ToUtf8(row)).c_str());
  }
  for (int k = 0; k < g.wordCount; ++k) {
    const wl::HiddenWord& w = g.words[k];
    std::printf("%s %d,%d %d\n", wl::PrintableText(wl::Cp1252ToUtf8(w.text)).c_str(), w.row, w.col, w.direction);
  }
  return kFound;
}

// The figures of each game of the history (or of game), as text or JSON,
// and the whole history as CSV into exportFile when given.
int Stats(const std::string& game, const std::string* pseudo, bool json, const std::string& exportFile) {
  wl::HistoryStore store;
  // Opening can report a problem and still leave the store usable. The message is then shown and
  // the figures follow; only a store that is not open ends the command.
  if (wl::Status opened = store.Open(wl::HistoryStore::DefaultPath()); !opened.ok()) {
    ErrorLine(opened.message());
    if (!store.IsOpen()) return kNoData;
  }
  std::vector<wl::GameRecord> all;
  // The last field tells a missing --pseudo from an empty one: without the option, records are
  // taken whatever their pseudo, while --pseudo "" asks for the anonymous games.
  wl::HistoryFilter filter{game, pseudo ? *pseudo : "", pseudo == nullptr};
  if (wl::Status read = store.Query(filter, 0, all); !read.ok()) {
    ErrorLine(read.message());
    return kNoData;
  }
  // The rows written are those the query returned, so --game and --pseudo narrow the export too.
  // It comes before any figure is printed: a failed export leaves stdout empty.
  if (!exportFile.empty()) {
    if (wl::Status written = wl::ExportCsv(all, exportFile); !written.ok()) {
      ErrorLine(written.message());
      return kNoData;
    }
  }
  std::vector<std::string> games;
  for (auto r = all.rbegin(); r != all.rend(); ++r) {
    if (std::find(games.begin(), games.end(), r->game) == games.end()) games.push_back(r->game);
  }
  // Sorting makes the order of the games independent of the order in which they were played.
  std::sort(games.begin(), games.end());
  // Read once, so that the streaks of the different games are counted to the same day even if
  // midnight passes during the loop.
  const std::string today = wl::Today();
  // The brackets are printed even without a record: stdout then holds [], still valid JSON, while
  // the exit code says that nothing was found.
  if (json) std::printf("[");
  for (size_t g = 0; g < games.size(); ++g) {
    std::vector<wl::GameRecord> records;
    for (const wl::GameRecord& r : all) {
      if (r.game == games[g]) records.push_back(r);
    }
    const wl::GameStatistics s = wl::ComputeStatistics(records, today);
    if (json) {
      // The separator goes before an object, from the second on, which avoids a trailing comma.
      // Names and words are made printable, then escaped for JSON, because they come from stored
      // records and may hold quotes.
      std::printf("%s{\"jeu\": \"%s\", \"parties\": %d, \"gagnees\": %d, \"meilleur\": %d, \"moyenne\": %.1f, "
                  "\"meilleur_mot\": \"%s\", \"plus_rapide\": %d, \"serie\": %d, \"plus_longue_serie\": %d}",
                  g ? ", " : "", JsonText(wl::PrintableText(games[g])).c_str(), s.played, s.won, s.best, s.average,
                  JsonText(wl::PrintableText(s.bestWord)).c_str(), s.fastestSeconds, s.currentStreak, s.longestStreak);
    } else {
      // The text speaks French: a decimal comma (the JSON keeps its point).
      char average[32];
      std::snprintf(average, sizeof average, "%.1f", s.average);
      std::replace(std::begin(average), std::end(average), '.', ',');
      std::printf("%s\n  parties jouées : %d\n  gagnées : %d\n  meilleur score : %d points\n  moyenne : %s points\n",
                  wl::PrintableText(games[g]).c_str(), s.played, s.won, s.best, average);
      // The text leaves out a best word or fastest time that has no value, whereas the JSON writes
      // these keys regardless, with "" or the number as it is.
      if (!s.bestWord.empty()) std::printf("  meilleur mot : %s\n", wl::PrintableText(s.bestWord).c_str());
      if (s.fastestSeconds > 0) std::printf("  partie la plus rapide : %d s\n", s.fastestSeconds);
      std::printf("  défis du jour d'affilée : %d (record : %d)\n", s.currentStreak, s.longestStreak);
    }
  }
  if (json) std::printf("]\n");
  return games.empty() ? kNotFound : kFound;
}

// The command line, run; main reports what it throws.
int Run(int argc, char** argv) {
  // Messages raised by the shared code end up on stderr, and a question among them is answered
  // with its default, so a command does not stop to wait for a user. Set first, so that it also
  // covers the print command.
  wl::SetMessageHandler([](const wl::MessageRequest& r) {
    ErrorLine(r.text);
    return r.defaultAnswer;
  });
  std::vector<std::string> args(argv + 1, argv + argc);
  // print has its own options, such as --pdf, which the loop below would refuse as unknown; it is
  // therefore handed the raw arguments first.
  if (wl::IsPrintCommand(args)) return wl::RunPrintCommand(args);
  Dictionary d;
  SearchOptions search;
  std::string problem;
  std::vector<std::string> words;
  long length = 0, seed = 0;
  bool seeded = false, json = false, pseudoGiven = false;
  std::string date, game, pseudo, exportFile;
  // Options may stand before or after the command: whatever is not an option is collected in
  // words, in order. An option with a value moves i past it with ++i, and when an option is
  // repeated, the last one counts.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--help" || a == "-h") {
      PrintUsage(stdout);
      return 0;
    } else if (const int taken = search.Take(args, i, problem); taken != 0) {
      // Take answers 0 for an argument that is not its own, a negative value for one it refuses,
      // with the reason in problem, and a positive one when it has dealt with it.
      if (taken < 0) return Usage(problem);
    } else if (a == "--folder") {
      if (!hasValue || args[i + 1].empty()) return Usage("--folder demande un dossier (chemin non vide)");
      d.folder.Use(args[++i]);
      d.folderGiven = true;
    } else if (a == "--length") {
      if (!hasValue) return Usage("--length demande un nombre entier de 1 à 25");
      if (!ParseNumber(args[++i].c_str(), 1, 25, length)) return Usage(NumberFault("--length", args[i], 1, 25));
    } else if (a == "--seed") {
      if (!hasValue) return Usage("--seed demande un nombre entier de 0 à 4294967295");
      if (!ParseNumber(args[++i].c_str(), 0, 4294967295L, seed)) return Usage(NumberFault("--seed", args[i], 0, 4294967295L));
      seeded = true;
    } else if (a == "--date") {
      // days only receives the parsed value so that the date can be checked; the text itself is
      // kept, as DailyGenerator takes it.
      std::int64_t days;
      if (!hasValue || !wl::ParseDay(args[i + 1], days)) return Usage("--date demande une date AAAA-MM-JJ (depuis 1970)");
      date = args[++i];
    } else if (a == "--game") {
      if (!hasValue || args[i + 1].empty()) return Usage("--game demande le nom d'un jeu");
      game = args[++i];
    } else if (a == "--pseudo") {
      // An empty value is allowed here, unlike for --game or --folder, because it stands for the
      // anonymous games.
      if (!hasValue) return Usage("--pseudo demande un pseudo (vide pour les parties anonymes)");
      pseudo = args[++i];
      pseudoGiven = true;
    } else if (a == "--export") {
      if (!hasValue || args[i + 1].empty()) return Usage("--export demande un fichier");
      exportFile = args[++i];
    } else if (a == "--json") {
      // Both flags are needed: Stats reads json, while the search commands get theirs through
      // SearchOptions.
      json = search.json = true;
    } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
      // Only a double dash marks an unknown option. Something like "-x" goes on to words and is
      // treated as a command or its argument.
      return Usage("option inconnue : " + a);
    } else {
      words.push_back(a);
    }
  }
  if (words.empty()) return Usage("commande manquante");
  const std::string& command = words[0];
  // Tested before the refusal of --words below, which would otherwise catch this valid use. A
  // missing argument is passed as "" here and in the commands below, so that the command itself
  // says what is lacking.
  if (command == "anagram" && words.size() <= 2 && search.words > 0) {
    if (length > 0) return Usage("--length et --words ne vont pas ensemble");
    return MultiWordAnagram(d, words.size() == 2 ? words[1] : "", search);
  }
  // Reached by anagram too when --min comes without --words, since --min has a meaning only for
  // combinations of several words.
  if (search.words > 0 || search.minGiven) return Usage("--words et --min ne servent qu'à la commande anagram");
  // meaning and english receive everything after the command name, however many words; the other
  // commands take one argument at most.
  if (command == "meaning") return Meaning(d, {words.begin() + 1, words.end()}, length, search);
  // Placed after meaning, the one command that accepts --pattern, so that it covers those that
  // follow.
  if (search.patternGiven) return Usage("--pattern ne sert qu'à la commande meaning");
  if (command == "english") return English(d, {words.begin() + 1, words.end()}, search);
  if (command == "anagram" && words.size() <= 2) return Anagram(d, words.size() == 2 ? words[1] : "", length, search);
  if (command == "crossword" && words.size() <= 2) return Pattern(d, words.size() == 2 ? words[1] : "", wl::kCrosswordRequest, search);
  if (command == "rhyme" && words.size() <= 2) return Pattern(d, words.size() == 2 ? words[1] : "", wl::kRhymeRequest, search);
  if (command == "check" && words.size() <= 2) return Check(d, words.size() == 2 ? words[1] : "");
  if (command == "define" && words.size() <= 2) return Define(d, words.size() == 2 ? words[1] : "");
  if (seeded && !date.empty()) return Usage("--seed et --date ne vont pas ensemble");
  // The game's name goes into the generator together with the date; changing it would change the
  // letters drawn for a given day.
  if (command == "draw" && words.size() == 1) return Draw(DrawGenerator(date, "RuviZoru", seeded, seed));
  if (command == "grid" && words.size() == 1) return Grid(d, DrawGenerator(date, "ZeravezErav", seeded, seed));
  // A null pointer says that --pseudo was not given, which an empty string could not, being a
  // valid value.
  if (command == "stats" && words.size() == 1) return Stats(game, pseudoGiven ? &pseudo : nullptr, json, exportFile);
  // Also reached by a known command with too many arguments, since the tests above include the
  // number of words; hence the double wording of the message.
  return Usage("commande inconnue ou arguments en trop : " + command);
}

}  // namespace wl::dico

int main(int argc, char** argv) {
  // The result of Run becomes the exit code of the process. The lambda holds argc and argv by
  // reference, which is enough because it runs before main returns.
  return wl::RunCommandLine("wordlark-dico", [&] { return wl::dico::Run(argc, argv); });
}
