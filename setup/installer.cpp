#include "setup/installer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

#include "dict/indexbinding.h"
#include "dict/installstamp.h"
#include "dict/numberedsets_layout.h"
#include "dict/textnorm.h"
#include "platform/fileerror.h"
#include "platform/registry.h"
#include "search/rhymefiles.h"
#include "setup/compose.h"
#include "setup/content.h"
#include "writers/gridmaker.h"
#include "setup/lexicon.h"
#include "setup/progress.h"
#include "setup/verify.h"
#include "setup/wordfrequency.h"
#include "writers/anagramwriter.h"
#include "writers/defstore.h"
#include "writers/filewriter.h"
#include "writers/gridwriter.h"
#include "writers/numberedsets.h"
#include "writers/rhymewriter.h"
#include "writers/stampwriter.h"

namespace fs = std::filesystem;

namespace wl {
namespace {

// Puts beside the data the library and a link to the program, when there is one.
Status CopyProgramFiles(const std::string& programFolder, const std::string& temp) {
  std::error_code ec;
  fs::copy_file(programFolder + "/INDEX.so", temp + "/INDEX.so", fs::copy_options::overwrite_existing, ec);
  if (ec) return FileError("copier", programFolder + "/INDEX.so", ec);
  const std::string program = programFolder + "/Wordlark";
  if (!fs::exists(program, ec)) return Status::Ok();
  const fs::path real = fs::canonical(program, ec);
  if (ec) return FileError("trouver", program, ec);
  fs::create_symlink(real, temp + "/Wordlark", ec);
  if (ec) return FileError("créer le lien", temp + "/Wordlark", ec);
  return Status::Ok();
}

// The words of the list with the Numot of each of their meanings, one entry
// per meaning (homographs get one each).
std::vector<DictionaryWord> AnagramWords(const std::vector<SourceWord>& words, const Lexicon& lexicon) {
  std::vector<DictionaryWord> entries;
  for (size_t i = 0; i < words.size(); ++i) {
    for (int meaning : lexicon.wordMeanings[i]) entries.push_back({words[i].text, NumotOf(meaning + 1)});
  }
  return entries;
}

std::vector<RhymeWord> RhymeWords(const std::vector<SourceWord>& words, const Lexicon& lexicon) {
  std::vector<RhymeWord> entries;
  for (size_t i = 0; i < words.size(); ++i) entries.push_back({words[i].text, NumotOf(lexicon.wordMeanings[i][0] + 1)});
  return entries;
}

std::string FoldedCapitals(const std::string& utf8) {
  std::string text = DataText(utf8);
  LowerCaseLatin1(text.data());
  FoldText(text.data(), static_cast<int>(text.size()));
  for (char& c : text) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : '\0';
  return text.find('\0') == std::string::npos ? text : std::string();
}

// The words of the grids: common lemmas of the main categories, 4 to 11
// letters, that the game word filter accepts; each a word of the list that a player who
// types its letters finds under the lemma's own Numot (a lemma whose accents
// the grid loses is left out when the unaccented spelling is a word of its
// own: NAITRE would find naitre, not naître).
std::vector<GridWord> GridPool(const Lexicon& lexicon, const std::vector<SourceWord>& words,
                               const WordCommonness& commonness, const GameWordFilter& filter) {
  constexpr size_t kEnough = 3000;  // fewer common words than this (small sources): the next most common join
  std::set<std::string> listed;
  for (const SourceWord& w : words) listed.insert(w.utf8);
  std::vector<std::pair<int, GridWord>> eligible;
  std::set<std::string> seen;
  for (size_t k = 0; k < lexicon.meanings.size(); ++k) {
    const Meaning& m = lexicon.meanings[k];
    if (m.cls != "nom" && m.cls != "adj" && m.cls != "verbe" && m.cls != "adv") continue;
    const std::string letters = FoldedCapitals(m.lemma);
    if (letters.size() < 4 || letters.size() > 11) continue;
    std::string typed = letters;
    for (char& c : typed) c = static_cast<char>(c + 32);
    if (!listed.count(m.lemma) || (typed != m.lemma && listed.count(typed)) || !filter.Accepts(m.lemma)) continue;
    if (seen.insert(letters).second) {
      eligible.push_back({commonness.Score(m.lemma), {letters, NumotOf(static_cast<int>(k + 1))}});
    }
  }
  std::stable_sort(eligible.begin(), eligible.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<GridWord> pool;
  for (const auto& [score, word] : eligible) {
    if (score < WordCommonness::kCommon && pool.size() >= kEnough) break;
    pool.push_back(word);
  }
  return pool;
}

// Grids, quiz, VixoMots words, quotations, help and pictures.
Status BuildSets(const std::string& temp, const InstallOptions& options, const std::vector<SourceWord>& words,
                 const Lexicon& lexicon, const Thesaurus& thesaurus, const Translations& translations,
                 const Translations& englishFrench, InstallSummary& summary) {
  const auto vocabulary = ReadVocabulary(options.sources.kvtml);
  std::set<std::string> nearProperNouns;
  {
    Progress progress("Noms propres");
    std::vector<std::string> nouns;
    for (const Meaning& m : lexicon.meanings) {
      if (m.listed && (m.cls == "nom" || m.cls == "adj") && m.lemma.size() >= 3) nouns.push_back(m.lemma);
    }
    const unsigned threads = options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    if (Status s = ProperNounTwins(options.sources.aff, options.sources.dic, nouns, threads, nearProperNouns); !s.ok()) {
      return s;
    }
  }
  const GameWordFilter filter(lexicon, translations, englishFrench, std::move(nearProperNouns), vocabulary);
  {
    Progress progress("Grilles");
    GridStats stats;
    const WordCommonness commonness(thesaurus, translations, vocabulary);
    // No word in more than one grid in twenty.
    const int maxUses = std::max(1, options.grids / 20);
    const std::vector<GridRecord> grids =
        MakeGrids(GridPool(lexicon, words, commonness, filter), options.grids, 9, 11, 0.85, 7, stats, maxUses);
    if (Status s = WriteGridFiles(temp, grids); !s.ok()) return s;
    summary.grids = grids.size();
    summary.gridCoverage = stats.meanCoverage;
    summary.lowestGridCoverage = stats.lowestCoverage;
  }
  {
    Progress progress("Questions, mots et citations");
    const auto quiz = MakeQuiz(lexicon, words, thesaurus, translations, options.quizQuestions, &summary.quizHandWritten,
                               nullptr, englishFrench);
    if (Status s = WriteQuizSet(temp, quiz, summary.quiz); !s.ok()) return s;
    const auto puzzles =
        MakeWordPuzzles(options.sources.kvtml, lexicon, thesaurus, translations, options.wordPuzzles, &filter);
    if (Status s = WritePenduSet(temp, puzzles, summary.puzzles); !s.ok()) return s;
    if (Status s = WriteCryptoSet(temp, ReadQuotes(), summary.quotes); !s.ok()) return s;
  }
  if (Status s = WriteHelpFile(temp, HelpContent()); !s.ok()) return s;
  if (options.writePictures) return options.writePictures(temp);
  return Status::Ok();
}

Status BuildFolder(const std::string& temp, const InstallOptions& options, InstallSummary& summary) {
  const SourcePaths& src = options.sources;
  std::vector<SourceWord> words;
  WordListStats listStats;
  if (Status s = ReadWordList(src.words, words, listStats); !s.ok()) return s;
  summary.wordsRead = listStats.read;
  summary.words = words.size();
  if (words.empty()) return Status::Error("La liste de mots " + src.words + " ne contient aucun mot utilisable");

  std::vector<std::vector<Analysis>> analyses;
  {
    Progress progress("Analyse morphologique");
    const unsigned threads = options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    if (Status s = AnalyseWords(src.aff, src.dic, words, threads,
                                [&](size_t done, size_t total) { progress.Update(done, total); }, analyses);
        !s.ok()) {
      return s;
    }
  }
  Thesaurus thesaurus;
  Translations translations;
  if (Status s = ReadThesaurus(src.thesaurus, thesaurus); !s.ok()) return s;
  if (Status s = ReadTranslations(src.translationsIndex, src.translationsDict, translations); !s.ok()) return s;
  // The reverse dictionary only confirms: without it, nothing is confirmed.
  Translations englishFrench;
  if (fs::exists(src.reverseIndex) && fs::exists(src.reverseDict)) {
    if (Status s = ReadTranslations(src.reverseIndex, src.reverseDict, englishFrench); !s.ok()) return s;
  }

  std::vector<std::uint32_t> counts;
  {
    Progress progress("Fréquences");
    CorpusStats corpusStats;
    CountCorpus(CorpusPaths(src.corpus), CorpusTexts(englishFrench), words, counts, corpusStats);
    summary.corpusFiles = corpusStats.files;
    summary.corpusTokens = corpusStats.tokens;
    summary.corpusListed = corpusStats.listed;
  }
  const TwoGenderNouns twoGender = FindTwoGenderNouns(translations, HomographContent());
  PlaceTwoGenderTranslations(translations, twoGender, englishFrench);
  Lexicon built =
      BuildLexicon(words, analyses, twoGender, &counts, FindEverydayMeanings(translations, englishFrench));
  PreferNouns(built, translations);
  const Lexicon& lexicon = built;
  if (lexicon.meanings.size() > 99999) {
    return Status::Error("Trop de sens (" + std::to_string(lexicon.meanings.size()) + ") pour des numéros de 5 chiffres");
  }
  summary.analysedWords = lexicon.analysedWords;
  ComposeStats composeStats;
  {
    Progress progress("Définitions");
    const std::vector<DefinitionEntry> entries = ComposeDefinitions(lexicon, words, thesaurus, translations, composeStats,
                                                                    englishFrench);
    if (Status s = WriteDefinitionStore(temp, entries, &summary.definitionRecords); !s.ok()) return s;
    summary.definitions = entries.size();
  }
  summary.withSynonyms = composeStats.withSynonyms;
  summary.withTranslations = composeStats.withTranslations;
  summary.headwordOnly = composeStats.headwordOnly;
  for (size_t i = 0; i < words.size(); ++i) {
    for (int meaning : lexicon.wordMeanings[i]) {
      if (composeStats.defines[size_t(meaning)]) {
        ++summary.definedWords;
        break;
      }
    }
  }
  {
    Progress progress("Index des anagrammes");
    const std::vector<DictionaryWord> entries = AnagramWords(words, lexicon);
    if (Status s = CreateFolders(temp + "/VUVERURE/ARM"); !s.ok()) return s;
    if (Status s = WriteAnagramIndex(temp + "/VUVERURE/VUVERURE.IND", entries, nullptr); !s.ok()) return s;
    summary.anagramEntries = entries.size();
  }
  {
    Progress progress("Fichiers de rimes");
    if (Status s = WriteRhymeFiles(temp + "/VUVERURE/ARM", RhymeWords(words, lexicon)); !s.ok()) return s;
  }
  if (Status s = BuildSets(temp, options, words, lexicon, thesaurus, translations, englishFrench, summary); !s.ok()) return s;
  // The library and the program beside the data.
  return CopyProgramFiles(options.programFolder, temp);
}

// The folder and the number of entries of each numbered set, in one change.
Status RecordFolder(const std::string& folder, const InstallSummary& summary) {
  return reg::RegistryFile::CurrentUser().Update([&](reg::Hive& hive) {
    reg::Key* key = nullptr;
    Status s = hive.Open("Wordlark\\Chemin", key);
    if (!s.ok()) return s;
    key->SetString("", folder + "/");
    const std::pair<const char*, size_t> counts[] = {{"Wordlark\\Grilles", summary.grids},
                                                     {kQuizLayout.registryKey, summary.quiz},
                                                     {kPenduLayout.registryKey, summary.puzzles},
                                                     {kCryptoLayout.registryKey, summary.quotes}};
    for (const auto& [path, count] : counts) {
      if (!(s = hive.Open(path, key)).ok()) return s;
      key->SetInteger("Nombres", static_cast<std::uint32_t>(count));
    }
    return s;
  });
}


std::error_code LastError() { return {errno, std::generic_category()}; }

// For the tests that stop an install at each of its steps: the process kills
// itself when $WORDLARK_SETUP_KILL_AT names the step reached.
void StopForTest(const char* step) {
  if (const char* at = std::getenv("WORDLARK_SETUP_KILL_AT"); at && std::strcmp(at, step) == 0) ::raise(SIGKILL);
}

// The absolute, normalised form of asked, without a final '/'.
Status TargetFolder(const std::string& asked, std::string& target) {
  std::error_code ec;
  fs::path path = fs::absolute(asked, ec).lexically_normal();
  if (ec) return FileError("trouver le dossier", asked, ec);
  if (!path.has_filename()) path = path.parent_path();
  if (path == path.root_path() || path.filename() == "..") {
    return Status::Error("Le dossier " + asked + " ne peut pas recevoir l'installation : donnez un sous-dossier.",
                         kFolderRefused);
  }
  target = path.string();
  return Status::Ok();
}

// An exclusive lock on a folder, held while it lives: two installs into one
// parent folder never run at once.
class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Status Take(const std::string& folder) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return FileError("ouvrir le dossier", folder, LastError());
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return Status::Ok();
    if (errno == EWOULDBLOCK) {
      return Status::Error("Une autre installation de Wordlark est en cours dans " + folder +
                           " : attendez qu'elle se termine.", kInstallInProgress);
    }
    return FileError("verrouiller le dossier", folder, LastError());
  }

 private:
  int fd_ = -1;
};

// True when folder is empty (and readable).
bool IsEmptyFolder(const std::string& folder) {
  std::error_code ec;
  return fs::is_empty(folder, ec) && !ec;
}

// Removes a folder this program made: everything below it goes.
void RemoveOwnFolder(const std::string& folder) {
  std::error_code ec;
  fs::remove_all(folder, ec);
}

// The folders "<target>.tmp-<pid>" and "<target>.old-<pid>" left by runs that
// were killed (their process is gone): removed when they carry the stamp or
// are empty, so that nothing this program did not write is ever removed.
void RemoveStaleTemporaries(const std::string& target) {
  const fs::path path(target);
  const std::string name = path.filename().string();
  std::error_code ec;
  for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (entry.size() <= name.size() + 5 || entry.compare(0, name.size(), name) != 0) continue;
    const std::string suffix = entry.substr(name.size(), 5), digits = entry.substr(name.size() + 5);
    if ((suffix != ".tmp-" && suffix != ".old-") || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    const pid_t pid = static_cast<pid_t>(std::stol(digits));
    if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
    std::error_code kind;
    if (!it->is_directory(kind) || it->is_symlink(kind)) continue;
    InstallStamp stamp;
    if (IsEmptyFolder(it->path()) || ReadInstallStamp(it->path(), stamp).ok()) RemoveOwnFolder(it->path());
  }
}

// Every file, link and folder below folder, as relative paths, parents first;
// the stamp and its temporary file are left out.
Status ListFolder(const std::string& folder, std::vector<std::string>& entries) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string relative = it->path().lexically_relative(folder).string();
    if (relative == kStampName || relative == std::string(kStampName) + ".tmp") continue;
    entries.push_back(relative);
  }
  if (ec) return FileError("parcourir", folder, ec);
  std::sort(entries.begin(), entries.end());  // a parent sorts before what it holds
  return Status::Ok();
}

// Whether entry (a path relative to the folder) is one that this program
// writes: its folders, its data files, the rhyme files RM.Mnn, RM.Inn,
// RM.Lnn and RM.CRC, the pictures of Fonds, the library, the help and the program link.
bool IsWrittenEntry(const std::string& entry) {
  static const std::set<std::string> written = [] {
    std::set<std::string> names = {
        "Crypto2", "Crypto2/Crypto2.DAT", "Crypto2/Crypto2.IDX", "DEF",  "DEF/DEF_AFFI.DAT", "DEF/DEF_AFFI.IDX",
        "DEF/DEF_SENS.IND",
        "Fonds",   "GRILLE", "GRILLE/GRILLES.DATA", "GRILLE/GRILLES.OFFSET", "INDEX.so", "PENDU",
        "PENDU/PENDU.DAT", "PENDU/PENDU.IDX", "Quizz", "Quizz/QUIZZ.DAT", "Quizz/QUIZZ.IDX", "VUVERURE",
        "VUVERURE/ARM", "VUVERURE/ARM/RM.CRC", "VUVERURE/VUVERURE.IND", "Verbatoria.html", "Wordlark"};
    for (const char kind : {'M', 'I', 'L'}) {
      for (int nn = 0; nn < kRhymeFiles; ++nn) {
        names.insert(std::string("VUVERURE/ARM/RM.") + kind + char('0' + nn / 10) + char('0' + nn % 10));
      }
    }
    return names;
  }();
  if (written.count(entry)) return true;
  const std::string pictures = "Fonds/";
  return entry.rfind(pictures, 0) == 0 && entry.find('/', pictures.size()) == std::string::npos &&
         entry.size() > pictures.size() + 4 && entry.compare(entry.size() - 4, 4, ".bmp") == 0;
}

// A folder written by a version of this program that did not stamp its
// folders yet: the library and the anagram index are there, and every entry
// is one that this program writes (a file of the person's own, even inside
// one of its folders, makes it somebody else's).
bool IsEarlierInstall(const std::vector<std::string>& entries) {
  const std::set<std::string> all(entries.begin(), entries.end());
  if (!all.count("INDEX.so") || !all.count("VUVERURE/VUVERURE.IND")) return false;
  return std::all_of(entries.begin(), entries.end(), IsWrittenEntry);
}

// May the install go into target? Yes when it is absent, an empty folder, or
// a folder that this program wrote (its stamp lists everything it holds, or
// an earlier version wrote it);
// replacing then says that a folder is there, and old holds its stamp.
Status CheckTarget(const std::string& target, bool& replacing, InstallStamp& old) {
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0) {
    if (errno == ENOENT) return Status::Ok();
    return FileError("consulter", target, LastError());
  }
  const std::string untouched = "Le dossier " + target + " n'est pas modifié : ";
  if (!S_ISDIR(st.st_mode)) {
    return Status::Error(untouched + "ce n'est pas un dossier. Choisissez un dossier vide ou absent.", kFolderRefused);
  }
  replacing = true;
  std::vector<std::string> entries;
  if (Status s = ListFolder(target, entries); !s.ok()) return s;
  InstallStamp stamp;
  const Status read = ReadInstallStamp(target, stamp);
  if (!read.ok() && read.code() == kStampAbsent && entries.empty()) return Status::Ok();
  if (!read.ok() && read.code() == kStampAbsent && IsEarlierInstall(entries)) {
    old.entries = std::move(entries);
    return Status::Ok();
  }
  if (!read.ok()) {
    return Status::Error(untouched + (read.code() == kStampAbsent
                                          ? "il n'a pas été créé par wordlark-setup. Choisissez un dossier vide ou absent."
                                          : read.message()),
                         kFolderRefused);
  }
  const std::set<std::string> written(stamp.entries.begin(), stamp.entries.end());
  for (const std::string& entry : entries) {
    if (!written.count(entry)) {
      return Status::Error(untouched + "il contient " + entry +
                               ", que wordlark-setup n'a pas écrit. Déplacez-le ou choisissez un autre dossier.",
                           kFolderRefused);
    }
  }
  old = std::move(stamp);
  return Status::Ok();
}

// Creates the folder of the build, stamped at once as this program's own.
Status StartFolder(const std::string& temp) {
  if (::mkdir(temp.c_str(), 0755) != 0) return FileError("créer le dossier", temp, LastError());
  return WriteInstallStamp(temp, InstallStamp{});
}

Status VerifyBuilt(const std::string& temp) {
  Progress progress("Vérification");
  VerifyReport report;
  if (Status s = VerifyFolder(temp, report); !s.ok()) return s;
  if (!report.problems.empty()) return Status::Error("Vérification : " + report.problems.front());
  return Status::Ok();
}

// The final stamp of a built folder (its library and everything it holds),
// then everything flushed to disk before the folder is put in place.
Status FinishStamp(const std::string& temp, size_t& files) {
  InstallStamp stamp;
  if (Status s = ListFolder(temp, stamp.entries); !s.ok()) return s;
  if (Status s = FileChecksum(temp + "/INDEX.so", stamp.librarySize, stamp.libraryCrc); !s.ok()) return s;
  stamp.hasLibrary = true;
  std::error_code ec;
  files = 0;
  for (const std::string& entry : stamp.entries) files += fs::is_regular_file(temp + "/" + entry, ec);
  if (Status s = WriteInstallStamp(temp, stamp); !s.ok()) return s;
  const int fd = ::open(temp.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = fd >= 0 && ::syncfs(fd) == 0;
  const std::error_code error = LastError();
  if (fd >= 0) ::close(fd);
  if (!synced) return FileError("enregistrer sur le disque", temp, error);
  return Status::Ok();
}

// Puts the built folder temp at target in one step: renamed there when target
// is absent, exchanged with it otherwise (temp then holds the old folder).
// Where the file system cannot exchange, the old folder is renamed aside
// first, and temp names it afterwards all the same.
Status MoveIntoPlace(const std::string& temp, const std::string& target, bool replacing) {
  if (!replacing) {
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return Status::Ok();
    return FileError("mettre en place", target, LastError());
  }
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) return Status::Ok();
  if (errno != EINVAL) return FileError("mettre en place", target, LastError());
  const std::string aside = target + ".old-" + std::to_string(::getpid());
  if (::rename(target.c_str(), aside.c_str()) != 0) return FileError("mettre de côté", target, LastError());
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const std::error_code error = LastError();
    if (::rename(aside.c_str(), target.c_str()) != 0) {
      return Status::Error(FileError("mettre en place", target, error).message() + " L'ancien dossier est resté dans " +
                           aside + ".");
    }
    return FileError("mettre en place", target, error);
  }
  static_cast<void>(::rename(aside.c_str(), temp.c_str()));  // when it fails, the next install removes it
  return Status::Ok();
}

// Removes the replaced folder (now at old): what its stamp lists, deepest
// first, then the stamp and the folder. Anything else put there meanwhile
// stays, and with it the folder.
void RemoveReplaced(const std::string& folder, const InstallStamp& old) {
  for (auto it = old.entries.rbegin(); it != old.entries.rend(); ++it) ::remove((folder + "/" + *it).c_str());
  ::remove((folder + "/" + kStampName).c_str());
  ::rmdir(folder.c_str());
}

}  // namespace

std::string DefaultInstallFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/Wordlark";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.local/share/Wordlark";
}

Status Install(const InstallOptions& options, InstallSummary& summary) {
  const auto start = std::chrono::steady_clock::now();
  std::string target;
  if (Status s = TargetFolder(options.folder.empty() ? DefaultInstallFolder() : options.folder, target); !s.ok()) {
    return s;
  }
  summary.folder = target;
  if (BindIndexLibraryAt(options.programFolder + "/INDEX.so") != 0) {
    return Status::Error("Bibliothèque INDEX.so introuvable dans " + options.programFolder + ".");
  }
  const std::string parent = fs::path(target).parent_path().string();
  if (Status s = CreateFolders(parent); !s.ok()) return s;
  FolderLock lock;
  if (Status s = lock.Take(parent); !s.ok()) return s;
  RemoveStaleTemporaries(target);
  InstallStamp old;
  bool replacing = false;
  if (Status s = CheckTarget(target, replacing, old); !s.ok()) return s;

  const std::string temp = target + ".tmp-" + std::to_string(::getpid());
  if (Status s = StartFolder(temp); !s.ok()) return s;
  Status built = BuildFolder(temp, options, summary);
  if (built.ok()) built = VerifyBuilt(temp);
  if (built.ok()) built = FinishStamp(temp, summary.files);
  StopForTest("construit");
  if (built.ok()) built = MoveIntoPlace(temp, target, replacing);
  if (!built.ok()) {
    RemoveOwnFolder(temp);  // the build's own failure is the one reported
    return built;
  }
  StopForTest("en-place");
  if (Status s = RecordFolder(target, summary); !s.ok()) return s;
  StopForTest("inscrit");
  if (replacing) RemoveReplaced(temp, old);
  summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return Status::Ok();
}

bool InstallTargetExists(const std::string& folder) {
  std::string target;
  struct stat st {};
  return TargetFolder(folder.empty() ? DefaultInstallFolder() : folder, target).ok() &&
         ::lstat(target.c_str(), &st) == 0;
}

void RemoveUnfinishedInstall(const std::string& folder, bool existed) {
  std::string target;
  if (!TargetFolder(folder.empty() ? DefaultInstallFolder() : folder, target).ok()) return;
  RemoveStaleTemporaries(target);
  if (existed) return;
  InstallStamp stamp;
  if (!ReadInstallStamp(target, stamp).ok()) return;
  reg::Hive hive;
  std::string registered;
  if (!reg::RegistryFile::CurrentUser().Load(hive).ok()) return;
  const reg::Key* key = hive.Find("Wordlark\\Chemin");
  if (key && key->ReadString("", registered).ok() && registered == target + "/") return;
  RemoveOwnFolder(target);
}

}  // namespace wl
