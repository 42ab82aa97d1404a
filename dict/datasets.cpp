/*
 * Opens numbered data sets through the index library and reaches their entries by number. A set
 * pairs a data file with an index whose keys are entry numbers written as text. PickRandomEntry
 * draws a number, writes it with WriteEntryKey and seeks it in the index; the records can then be
 * read with ReadEntryRecord. OpenNumberedDataSet must have succeeded before a draw, which relies
 * on the count it stores.
 */
#include "dict/datasets.h"

#include <cstring>
#include <optional>

#include "dict/indexbinding.h"
#include "dict/random.h"
#include "platform/cp1252.h"
#include "platform/registry.h"

namespace wl {

// "Problème d'ouverture de <path>." followed by the library's reason.
Status OpenFailure(const std::string& path, int code) {
  std::string text = "Problème d'ouverture de " + path + ".";
  if (const char* reason = Idx().IdxLastError(); reason && *reason) text += std::string("\n") + reason;
  return Status::Error(text, code);
}

Status OpenNumberedDataSet(NumberedDataSet& set, const NumberedSetLayout& layout, DataFolder& folder) {
  const std::string_view registryKey = layout.registryKey;
  const std::int32_t maxCount = layout.maxEntries;
  std::string path;
  if (Status built = folder.MakePath(path, layout.dataName); !built.ok()) {
    return Status::Error(built.message(), kSetDataPathFailed);
  }
  if (Idx().IdxOpenData(path.c_str(), &set.data, layout.recordLength) != 1) return OpenFailure(path, kSetDataNotOpened);
  if (Status built = folder.MakePath(path, layout.indexName); !built.ok()) {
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
  // A count below 1 has to be refused here because PickRandomEntry takes a remainder by it.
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
  // Digits are written from the right: 42 in a width of 5 puts '2' at index 4 and '4' at index 3,
  // then stops as number reaches 0. Zero leaves only blanks, and a number too long for the field
  // loses its leading digits.
  for (int i = width - 1; i >= 0 && number > 0; --i, number /= 10) {
    key[i] = static_cast<unsigned char>('0' + number % 10);
  }
}

std::int32_t ReadEntryKey(const unsigned char* key, int width) {
  std::int32_t number = 0;
  for (int i = 0; i < width; ++i) {
    if (key[i] >= '0' && key[i] <= '9') number = number * 10 + (key[i] - '0');
  }
  return number;
}

bool ReadEntryRecord(IdxDataHandle& data, std::int32_t number, const unsigned char* entryNumber, unsigned char* record) {
  if (Idx().IdxReadRecord(&data, number, record) != 1) return false;
  return entryNumber == nullptr || std::memcmp(record, entryNumber, kSetEntryNumberLength) == 0;
}

int PickRandomEntry(NumberedDataSet& set, RandomGenerator& random, IdxKeyEntry& keyEntry) {
  // The limit ends the loop when the index holds none of the numbers drawn.
  constexpr int kMaxDraws = 1000;
  for (int draw = 0; draw < kMaxDraws; ++draw) {
    std::memset(keyEntry.bytes, 0, sizeof keyEntry.bytes);
    // The remainder plus one gives 1 to count: with a count of 10, a draw of 27 gives entry 8.
    const std::int32_t n = random.Next() % set.count + 1;
    WriteEntryKey(keyEntry.bytes + kIdxKeyOffset, kSetEntryNumberLength, n);
    if (Idx().IdxSeekKey(&set.index, &keyEntry) != -2) return 1;
  }
  return -2;
}

}  // namespace wl
