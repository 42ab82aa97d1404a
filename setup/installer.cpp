#include "setup/installer.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "dict/indexbinding.h"
#include "dict/numberedsets_layout.h"
#include "platform/fileerror.h"
#include "platform/registry.h"
#include "rhymes/rhymefiles.h"
#include "dict/textnorm.h"
#include "grid/gridfile.h"
#include "setup/compose.h"
#include "setup/content.h"
#include "setup/gridmaker.h"
#include "setup/numberedsets.h"
#include "setup/defstore.h"
#include "setup/lexicon.h"
#include "setup/progress.h"
#include "setup/verify.h"
#include "words/anagramwriter.h"

namespace fs = std::filesystem;

namespace wl {
namespace {

// Removes path and everything below it; a path already absent is fine.
Status RemoveAll(const std::string& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
  if (ec) return FileError("supprimer", path, ec);
  return Status::Ok();
}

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
// letters, none on the blocklist; each a word of the list that a player who
// types its letters finds under the lemma's own Numot (a lemma whose accents
// the grid loses is left out when the unaccented spelling is a word of its
// own: NAITRE would find naitre, not naître).
std::vector<GridWord> GridPool(const Lexicon& lexicon, const std::vector<SourceWord>& words,
                               const WordCommonness& commonness) {
  constexpr size_t kEnough = 3000;  // fewer common words than this (small sources): the next most common join
  const Blocklist blocked(BlockedContent());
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
    if (!listed.count(m.lemma) || (typed != m.lemma && listed.count(typed)) || blocked.Blocks(m.lemma)) continue;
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
                 InstallSummary& summary) {
  {
    Progress progress("Grilles");
    GridStats stats;
    const WordCommonness commonness(thesaurus, translations, ReadVocabulary(options.sources.kvtml));
    const std::vector<GridRecord> grids =
        MakeGrids(GridPool(lexicon, words, commonness), options.grids, 9, 11, 0.85, 7, stats);
    if (Status s = WriteGridFiles(temp, grids); !s.ok()) return s;
    summary.grids = grids.size();
    summary.gridCoverage = stats.meanCoverage;
    summary.lowestGridCoverage = stats.lowestCoverage;
  }
  {
    Progress progress("Questions, mots et citations");
    const auto quiz = MakeQuiz(lexicon, words, thesaurus, translations, options.quizQuestions, &summary.quizHandWritten);
    if (Status s = WriteQuizSet(temp, quiz, summary.quiz); !s.ok()) return s;
    const auto puzzles = MakeWordPuzzles(options.sources.kvtml, lexicon, thesaurus, translations, options.wordPuzzles);
    if (Status s = WritePenduSet(temp, puzzles, summary.puzzles); !s.ok()) return s;
    if (Status s = WriteCryptoSet(temp, ReadQuotes(), summary.quotes); !s.ok()) return s;
  }
  std::ofstream help(temp + "/Verbatoria.html", std::ios::binary);
  help << HelpContent();
  if (!help) return Status::Error("Écriture impossible de l'aide");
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

  Lexicon built = BuildLexicon(words, analyses, FindTwoGenderNouns(translations, HomographContent()));
  PreferNouns(built, translations);
  const Lexicon& lexicon = built;
  if (lexicon.meanings.size() > 99999) {
    return Status::Error("Trop de sens (" + std::to_string(lexicon.meanings.size()) + ") pour des numéros de 5 chiffres");
  }
  summary.analysedWords = lexicon.analysedWords;
  ComposeStats composeStats;
  {
    Progress progress("Définitions");
    const std::vector<DefinitionEntry> entries = ComposeDefinitions(lexicon, words, thesaurus, translations, composeStats);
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
  if (Status s = BuildSets(temp, options, words, lexicon, thesaurus, translations, summary); !s.ok()) return s;
  // The library and the program beside the data.
  return CopyProgramFiles(options.programFolder, temp);
}

Status MoveIntoPlace(const std::string& temp, const std::string& target) {
  std::error_code ec;
  const std::string old = target + ".old-" + std::to_string(::getpid());
  const bool replacing = fs::exists(target, ec);
  if (ec) return FileError("consulter", target, ec);
  if (replacing) fs::rename(target, old, ec);
  if (!ec) fs::rename(temp, target, ec);
  if (ec) {
    std::error_code back;
    if (replacing) fs::rename(old, target, back);
    return FileError("mettre en place", target, ec);
  }
  if (replacing) fs::remove_all(old, ec);  // a leftover old folder does no harm
  return Status::Ok();
}

// The regular files below folder.
Status CountFiles(const std::string& folder, size_t& files) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    files += it->is_regular_file(ec);
  }
  if (ec) return FileError("parcourir", folder, ec);
  return Status::Ok();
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

}  // namespace

std::string DefaultInstallFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/Wordlark";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.local/share/Wordlark";
}

Status Install(const InstallOptions& options, InstallSummary& summary) {
  const auto start = std::chrono::steady_clock::now();
  const std::string asked = options.folder.empty() ? DefaultInstallFolder() : options.folder;
  std::error_code ec;
  const std::string target = fs::absolute(asked, ec).lexically_normal();
  if (ec) return FileError("trouver le dossier", asked, ec);
  summary.folder = target;
  if (BindIndexLibraryAt(options.programFolder + "/INDEX.so") != 0) {
    return Status::Error("Bibliothèque INDEX.so introuvable dans " + options.programFolder);
  }
  const std::string temp = target + ".tmp-" + std::to_string(::getpid());
  if (Status s = CreateFolders(fs::path(target).parent_path().string()); !s.ok()) return s;
  if (Status s = RemoveAll(temp); !s.ok()) return s;
  if (Status s = CreateFolders(temp); !s.ok()) return s;
  Status built = BuildFolder(temp, options, summary);
  VerifyReport report;
  if (built.ok()) {
    Progress progress("Vérification");
    built = VerifyFolder(temp, report);
    if (built.ok() && !report.problems.empty()) built = Status::Error("Vérification : " + report.problems.front());
  }
  if (built.ok()) built = MoveIntoPlace(temp, target);
  if (!built.ok()) {
    static_cast<void>(RemoveAll(temp));  // the build's own failure is the one reported
    return built;
  }
  if (Status s = CountFiles(target, summary.files); !s.ok()) return s;
  if (Status s = RecordFolder(target, summary); !s.ok()) return s;
  summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return Status::Ok();
}

}  // namespace wl
