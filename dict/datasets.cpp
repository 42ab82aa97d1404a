#include "dict/datasets.h"

#include <cstring>
#include <optional>

#include "dict/indexbinding.h"
#include "dict/random.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/registry.h"

namespace wl {
namespace {

std::optional<std::string>& InstalledFolder() {
  static std::optional<std::string> folder;
  return folder;
}

size_t CharCount(std::string_view utf8) {
  size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

std::string KeyMissingText(std::string_view key) {
  return "Exécution Impossible ! Clé " + std::string(key) + " Introuvable.";
}

enum class KeyRead { Found, Missing, Unreadable };

// Reads the registry key at path into key. A registry file that cannot be read
// is reported here (its message names the file and line).
KeyRead ReadRegistryKey(std::string_view path, reg::Key& key) {
  reg::Hive hive;
  if (Status loaded = reg::RegistryFile::CurrentUser().Load(hive); !loaded.ok()) {
    AppMessageBox(loaded.message());
    return KeyRead::Unreadable;
  }
  const reg::Key* found = hive.Find(path);
  if (!found) return KeyRead::Missing;
  key = *found;
  return KeyRead::Found;
}

// Reads the key, showing "Exécution Impossible ! Clé <shownName> Introuvable."
// when it is missing. True when found.
bool ReadRequiredKey(std::string_view path, std::string_view shownName, reg::Key& key) {
  switch (ReadRegistryKey(path, key)) {
    case KeyRead::Found: return true;
    case KeyRead::Missing: AppMessageBox(KeyMissingText(shownName)); return false;
    case KeyRead::Unreadable: return false;
  }
  return false;
}

int ReadInstalledFolder() {
  reg::Key key;
  if (!ReadRequiredKey("Wordlark\\Chemin", "HKEY_CURRENT_USER\\Wordlark\\Chemin", key)) return 1;
  std::string folder;
  if (const reg::Value* v = key.Find(""); v) {
    Status read = key.ReadString("", folder);
    if (!read.ok()) throw PlatformError(read.message());
  }
  if (CharCount(folder) > kMaxPathChars) {
    AppMessageBox("Exécution Impossible ! Le dossier d'installation " + folder + " dépasse " +
                  std::to_string(kMaxPathChars) + " caractères.");
    return 1;
  }
  if (!folder.empty() && folder.back() != '/') folder += '/';
  InstalledFolder() = folder;
  return 0;
}

}  // namespace

int MakeDataPath(std::string& destination, std::string_view relativeName) {
  if (!InstalledFolder() && ReadInstalledFolder() != 0) return 1;
  std::string full = *InstalledFolder() + OnDiskName(Cp1252ToUtf8(relativeName));
  if (CharCount(full) > kMaxPathChars) {
    AppMessageBox("Exécution Impossible ! Le chemin " + full + " dépasse " + std::to_string(kMaxPathChars) +
                  " caractères.");
    return 2;
  }
  destination = std::move(full);
  return 0;
}

void UseInstalledFolder(const std::string& folder) {
  InstalledFolder() = folder.empty() || folder.back() == '/' ? folder : folder + '/';
}

void ForgetInstalledFolder() { InstalledFolder().reset(); }

NumberedDataSet& QuizzSet() { static NumberedDataSet set; return set; }
NumberedDataSet& PenduSet() { static NumberedDataSet set; return set; }
NumberedDataSet& CryptoSet() { static NumberedDataSet set; return set; }

int OpenNumberedDataSet(NumberedDataSet& set, const NumberedSetLayout& layout) {
  const std::string_view registryKey = layout.registryKey;
  const std::int32_t maxCount = layout.maxEntries;
  std::string path;
  if (MakeDataPath(path, layout.dataName) != 0) return kSetDataPathFailed;
  if (Idx().IdxOpenData(path.c_str(), &set.data, layout.recordLength) != 1) return kSetDataNotOpened;
  if (MakeDataPath(path, layout.indexName) != 0) return kSetIndexPathFailed;
  if (Idx().IdxOpenIndex(path.c_str(), &set.index, kSetEntryNumberLength, 1) != 1) return kSetIndexNotOpened;
  reg::Key key;
  if (!ReadRequiredKey(registryKey, registryKey, key)) return kSetKeyMissing;
  std::int32_t count = 0;
  if (Status read = key.ReadInteger("Nombres", count); !read.ok()) throw PlatformError(read.message());
  if (count < 1 || count > maxCount || Idx().IdxKeyCount(&set.index) < 1) {
    AppMessageBox("Exécution Impossible ! Nombre d'entrées invalide (" + std::to_string(count) +
                  ") pour la clé " + std::string(registryKey) + ".");
    return kSetCountInvalid;
  }
  set.count = count;
  return kSetOpen;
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
