#include "setup/installer.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "dict/indexbinding.h"
#include "platform/registry.h"
#include "rhymes/rhymefiles.h"
#include "setup/compose.h"
#include "setup/defstore.h"
#include "setup/lexicon.h"
#include "setup/progress.h"
#include "setup/verify.h"
#include "words/anagramwriter.h"

namespace fs = std::filesystem;

namespace wl {
namespace {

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

  const Lexicon lexicon = BuildLexicon(words, analyses);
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
    fs::create_directories(temp + "/VUVERURE/ARM");
    if (Status s = WriteAnagramIndex(temp + "/VUVERURE/VUVERURE.IND", entries, nullptr); !s.ok()) return s;
    summary.anagramEntries = entries.size();
  }
  {
    Progress progress("Fichiers de rimes");
    if (Status s = WriteRhymeFiles(temp + "/VUVERURE/ARM", RhymeWords(words, lexicon)); !s.ok()) return s;
  }
  // The library and the program beside the data.
  fs::copy_file(options.programFolder + "/INDEX.so", temp + "/INDEX.so", fs::copy_options::overwrite_existing);
  if (fs::exists(options.programFolder + "/Wordlark")) {
    fs::create_symlink(fs::canonical(options.programFolder + "/Wordlark"), temp + "/Wordlark");
  }
  return Status::Ok();
}

Status MoveIntoPlace(const std::string& temp, const std::string& target) {
  std::error_code ec;
  const std::string old = target + ".old-" + std::to_string(::getpid());
  const bool replacing = fs::exists(target);
  if (replacing) fs::rename(target, old, ec);
  if (!ec) fs::rename(temp, target, ec);
  if (ec) {
    if (replacing) fs::rename(old, target);
    return Status::Error("Impossible de mettre en place " + target + " : " + ec.message());
  }
  if (replacing) fs::remove_all(old, ec);
  return Status::Ok();
}

Status RecordFolder(const std::string& folder) {
  return reg::RegistryFile::CurrentUser().Update([&](reg::Hive& hive) {
    reg::Key* key = nullptr;
    Status s = hive.Open("Wordlark\\Chemin", key);
    if (s.ok()) key->SetString("", folder + "/");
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
  const std::string target = fs::absolute(options.folder.empty() ? DefaultInstallFolder() : options.folder).lexically_normal();
  summary.folder = target;
  if (BindIndexLibraryAt(options.programFolder + "/INDEX.so") != 0) {
    return Status::Error("Bibliothèque INDEX.so introuvable dans " + options.programFolder);
  }
  const std::string temp = target + ".tmp-" + std::to_string(::getpid());
  fs::create_directories(fs::path(target).parent_path());
  fs::remove_all(temp);
  fs::create_directories(temp);
  Status built = BuildFolder(temp, options, summary);
  VerifyReport report;
  if (built.ok()) {
    Progress progress("Vérification");
    built = VerifyFolder(temp, report);
    if (built.ok() && !report.problems.empty()) built = Status::Error("Vérification : " + report.problems.front());
  }
  if (built.ok()) built = MoveIntoPlace(temp, target);
  if (!built.ok()) {
    fs::remove_all(temp);
    return built;
  }
  for (const auto& entry : fs::recursive_directory_iterator(target)) summary.files += entry.is_regular_file();
  if (Status s = RecordFolder(target); !s.ok()) return s;
  summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return Status::Ok();
}

}  // namespace wl
