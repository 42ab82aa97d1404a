#include "tests/support/installation.h"

#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "dict/dataindexwriter.h"
#include "dict/datasets.h"
#include "dict/indexbinding.h"
#include "dict/installstamp.h"
#include "platform/cp1252.h"
#include "platform/registry.h"
#include "setup/defstore.h"

namespace fs = std::filesystem;

namespace wl::test {
namespace {

std::string BinFolder() {
  const char* bin = std::getenv("WORDLARK_BIN");
  if (!bin) throw std::runtime_error("WORDLARK_BIN is not set");
  return bin;
}

}  // namespace

namespace {

std::string MakeTempRoot() {
  char pattern[] = "/tmp/wordlark-test-XXXXXX";
  if (!::mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

}  // namespace

Installation::Installation() : Installation(MakeTempRoot()) { keep_ = false; }

Installation::Installation(const std::string& root) {
  keep_ = true;
  root_ = root;
  folder_ = root_ + "/install";
  registryPath_ = root_ + "/hkcu.reg";
  fs::create_directories(folder_);
  WriteLibrary();
  ::setenv("WORDLARK_HKCU", registryPath_.c_str(), 1);
  if (BindIndexLibraryAt(BinFolder() + "/INDEX.so") != 0) throw std::runtime_error("INDEX.so not bound");
  ForgetInstalledFolder();
}

void Installation::WriteLibrary() {
  fs::copy_file(BinFolder() + "/INDEX.so", folder_ + "/INDEX.so", fs::copy_options::overwrite_existing);
  // The stamp the setup program writes, so that the program checks and loads this library.
  InstallStamp stamp;
  stamp.hasLibrary = true;
  if (!FileChecksum(folder_ + "/INDEX.so", stamp.librarySize, stamp.libraryCrc).ok() ||
      !WriteInstallStamp(folder_, stamp).ok()) {
    throw std::runtime_error("stamp not written");
  }
}

Installation::~Installation() {
  ForgetInstalledFolder();
  if (keep_) return;
  std::error_code ec;
  fs::remove_all(root_, ec);
}

namespace {

// Applies change to the key at path of the registry file, creating the key.
void UpdateKey(const std::string& registryPath, const std::string& path,
               const std::function<void(reg::Key&)>& change) {
  Status s = reg::RegistryFile(registryPath).Update([&](reg::Hive& hive) {
    reg::Key* key = nullptr;
    Status opened = hive.Open(path, key);
    if (opened.ok()) change(*key);
    return opened;
  });
  if (!s.ok()) throw std::runtime_error(s.message());
}

}  // namespace

void Installation::SetString(const std::string& key, const std::string& name, const std::string& value) {
  UpdateKey(registryPath_, key, [&](reg::Key& k) { k.SetString(name, value); });
}

void Installation::SetInteger(const std::string& key, const std::string& name, std::uint32_t value) {
  UpdateKey(registryPath_, key, [&](reg::Key& k) { k.SetInteger(name, value); });
}

void Installation::WriteNumberedSet(const std::string& dataName, const std::string& indexName, int recordLength,
                                    const std::vector<Entry>& entries) {
  DataIndexWriter writer;
  Status s = writer.Create(Path(dataName), Path(indexName), recordLength, kSetEntryNumberLength);
  for (size_t n = 0; s.ok() && n < entries.size(); ++n) {
    std::string key(kSetEntryNumberLength, ' ');
    WriteEntryKey(reinterpret_cast<unsigned char*>(key.data()), kSetEntryNumberLength,
                  static_cast<std::int32_t>(n + 1));
    s = writer.AppendEntry(key, entries[n]);
  }
  if (s.ok()) s = writer.Finish();
  if (!s.ok()) throw std::runtime_error(s.message());
}

void Installation::WriteNumberedSet(const NumberedSetLayout& layout, const std::vector<Entry>& entries) {
  WriteNumberedSet(OnDiskName(layout.dataName), OnDiskName(layout.indexName), layout.recordLength, entries);
  SetInteger(layout.registryKey, "Nombres", static_cast<std::uint32_t>(entries.size()));
}

std::vector<DictionaryWord> FixtureWords() {
  const char* source = std::getenv("WORDLARK_SOURCE");
  if (!source) throw std::runtime_error("WORDLARK_SOURCE is not set");
  std::ifstream in(std::string(source) + "/tests/fixtures/words.txt");
  if (!in) throw std::runtime_error("tests/fixtures/words.txt is missing");
  std::vector<DictionaryWord> words;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    words.push_back({Utf8ToCp1252(line), NumotOf(static_cast<int>(words.size() + 1))});
  }
  return words;
}

void Installation::WriteDictionary(const std::vector<DictionaryWord>& words) {
  fs::create_directories(Path("VUVERURE"));
  Status s = WriteAnagramIndex(Path("VUVERURE/VUVERURE.IND"), words, nullptr);
  if (!s.ok()) throw std::runtime_error(s.message());
  std::vector<DefinitionEntry> entries;
  for (const DictionaryWord& w : words) {
    const int number = std::stoi(w.numot);
    if (!entries.empty() && entries.back().number >= number) continue;
    entries.push_back({number, w.word, {{'E', w.word + ", mot d'essai"}, {'C', "Num\xe9ro " + std::to_string(number)}}});
  }
  s = WriteDefinitionStore(folder_, entries);
  if (!s.ok()) throw std::runtime_error(s.message());
}

std::string ArtifactsFolder() {
  const char* env = std::getenv("WORDLARK_ARTIFACTS");
  std::string folder = env && *env ? env : "artifacts";
  fs::create_directories(folder);
  return folder;
}

void Installation::WriteComplete() {
  WriteLibrary();
  SetFolderValue(folder_);
  WriteDictionary(FixtureWords());
  WriteNumberedSet(kQuizLayout, {{"Q1"}, {"Q2", "R2"}, {"Q3"}});
  WriteNumberedSet(kPenduLayout, {{"QMAISON", "CUne demeure"}, {"QCHIEN", "CUn animal"}});
  WriteNumberedSet(kCryptoLayout, {{"QPetit a petit", "CProverbe"}});
}

}  // namespace wl::test
