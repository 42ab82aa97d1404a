#include "dict/datasets.h"

#include <cstring>
#include <optional>

#include "dict/indexbinding.h"
#include "dict/random.h"
#include "platform/cp1252.h"
#include "platform/registry.h"

namespace wl {
namespace {

std::optional<std::string>& InstalledFolder() {
  static std::optional<std::string> folder;
  return folder;
}

std::string KeyMissingText(std::string_view key) {
  return "Exécution Impossible ! Clé " + std::string(key) + " Introuvable.";
}

// Reads the registry key at path into key: "Exécution Impossible ! Clé
// <shownName> Introuvable." when it is missing, the registry's own message
// (naming the file and line) when the file cannot be read.
Status ReadRequiredKey(std::string_view path, std::string_view shownName, reg::Key& key) {
  reg::Hive hive;
  if (Status loaded = reg::RegistryFile::CurrentUser().Load(hive); !loaded.ok()) return loaded;
  const reg::Key* found = hive.Find(path);
  if (!found) return Status::Error(KeyMissingText(shownName));
  key = *found;
  return Status::Ok();
}

Status ReadInstalledFolder() {
  reg::Key key;
  if (Status read = ReadRequiredKey("Wordlark\\Chemin", "HKEY_CURRENT_USER\\Wordlark\\Chemin", key); !read.ok()) {
    return read;
  }
  std::string folder;
  if (const reg::Value* v = key.Find(""); v) {
    Status read = key.ReadString("", folder);
    // The unnamed value has no name to show: the message names its key.
    if (!read.ok()) throw PlatformError(read.message() + " (valeur par défaut de HKEY_CURRENT_USER\\Wordlark\\Chemin)");
  }
  if (Utf8Length(folder) > kMaxPathChars) {
    return Status::Error("Exécution Impossible ! Le dossier d'installation " + folder + " dépasse " +
                         std::to_string(kMaxPathChars) + " caractères.");
  }
  if (!folder.empty() && folder.back() != '/') folder += '/';
  InstalledFolder() = folder;
  return Status::Ok();
}


}  // namespace

// "Problème d'ouverture de <path>." followed by the library's reason.
Status OpenFailure(const std::string& path, int code) {
  std::string text = "Problème d'ouverture de " + path + ".";
  if (const char* reason = Idx().IdxLastError(); reason && *reason) text += std::string("\n") + reason;
  return Status::Error(text, code);
}

Status MakeDataPath(std::string& destination, std::string_view relativeName) {
  if (!InstalledFolder()) {
    if (Status read = ReadInstalledFolder(); !read.ok()) return read;
  }
  std::string full = *InstalledFolder() + OnDiskName(Cp1252ToUtf8(relativeName));
  if (Utf8Length(full) > kMaxPathChars) {
    return Status::Error("Exécution Impossible ! Le chemin " + full + " dépasse " + std::to_string(kMaxPathChars) +
                         " caractères.", 2);
  }
  destination = std::move(full);
  return Status::Ok();
}

void UseInstalledFolder(const std::string& folder) {
  InstalledFolder() = folder.empty() || folder.back() == '/' ? folder : folder + '/';
}

void ForgetInstalledFolder() { InstalledFolder().reset(); }

NumberedDataSet& QuizzSet() { static NumberedDataSet set; return set; }
NumberedDataSet& PenduSet() { static NumberedDataSet set; return set; }
NumberedDataSet& CryptoSet() { static NumberedDataSet set; return set; }

Status OpenNumberedDataSet(NumberedDataSet& set, const NumberedSetLayout& layout) {
  const std::string_view registryKey = layout.registryKey;
  const std::int32_t maxCount = layout.maxEntries;
  std::string path;
  if (Status built = MakeDataPath(path, layout.dataName); !built.ok()) {
    return Status::Error(built.message(), kSetDataPathFailed);
  }
  if (Idx().IdxOpenData(path.c_str(), &set.data, layout.recordLength) != 1) return OpenFailure(path, kSetDataNotOpened);
  if (Status built = MakeDataPath(path, layout.indexName); !built.ok()) {
    return Status::Error(built.message(), kSetIndexPathFailed);
  }
  if (Idx().IdxOpenIndex(path.c_str(), &set.index, kSetEntryNumberLength, 1) != 1) {
    return OpenFailure(path, kSetIndexNotOpened);
  }
  reg::Key key;
  if (Status read = ReadRequiredKey(registryKey, registryKey, key); !read.ok()) {
    return Status::Error(read.message(), kSetKeyMissing);
  }
  std::int32_t count = 0;
  if (Status read = key.ReadInteger("Nombres", count); !read.ok()) throw PlatformError(read.message());
  if (count < 1 || count > maxCount || Idx().IdxKeyCount(&set.index) < 1) {
    return Status::Error("Exécution Impossible ! Nombre d'entrées invalide (" + std::to_string(count) +
                             ") pour la clé " + std::string(registryKey) + ".", kSetCountInvalid);
  }
  set.count = count;
  return Status::Ok();
}

void CloseNumberedDataSet(NumberedDataSet& set) {
  if (!Idx().bound()) return;
  Idx().IdxCloseData(&set.data);
  Idx().IdxCloseIndex(&set.index);
}

void WriteEntryKey(unsigned char* key, int width, std::int32_t number) {
  std::memset(key, ' ', static_cast<size_t>(width));
  for (int i = width - 1; i >= 0 && number > 0; --i, number /= 10) {
    key[i] = static_cast<unsigned char>('0' + number % 10);
  }
}

int PickRandomEntry(NumberedDataSet& set, IdxKeyEntry& keyEntry) {
  constexpr int kMaxDraws = 1000;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    std::memset(keyEntry.bytes, 0, sizeof keyEntry.bytes);
    const std::int32_t n = NextRandom() % set.count + 1;
    WriteEntryKey(keyEntry.bytes + kIdxKeyOffset, kSetEntryNumberLength, n);
    if (Idx().IdxSeekKey(&set.index, &keyEntry) != -2) return 1;
  }
  return -2;
}

}  // namespace wl
