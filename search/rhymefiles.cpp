#include "search/rhymefiles.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "dict/scrambler.h"
#include "dict/textnorm.h"
#include "platform/fileerror.h"
#include "platform/littleendian.h"

namespace wl {

std::string RhymeFileName(char kind, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "VUVERURE\\ARM\\RM.%c%02d", kind, number);
  return name;
}

Status ReadLetterTable(const std::string& path, LetterTable& table) {
  std::string bytes;
  if (Status s = ReadWholeFile(path, kLetterTableBytes, bytes); !s.ok()) return s;
  if (bytes.size() != kLetterTableBytes) return Status::Error("Table de lettres tronquée : " + path);
  for (size_t i = 0; i < table.size(); ++i) table[i] = Get32(bytes, 4 * i);
  return Status::Ok();
}

Status ReadWholeIndex(const std::string& path, std::vector<RhymeIndexEntry>& entries) {
  std::string bytes;
  if (Status s = ReadWholeFile(path, kMaxRhymeFileBytes, bytes); !s.ok()) return s;
  if (bytes.size() % kRhymeIndexEntryLength != 0) return Status::Error("Index tronqué : " + path);
  entries.clear();
  for (size_t at = 0; at < bytes.size(); at += kRhymeIndexEntryLength) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    entries.push_back({Get32(p), static_cast<signed char>(p[4])});
  }
  return Status::Ok();
}

Status ReadRhymeRecord(int fd, std::uint32_t offset, RhymeRecord& record) {
  unsigned char bytes[kRhymeRecordLength] = {};
  if (::pread(fd, bytes, kRhymeRecordLength, static_cast<off_t>(offset)) != kRhymeRecordLength) {
    return Status::Error("Enregistrement de rime illisible à l'octet " + std::to_string(offset));
  }
  DecodeRhymeRecord(bytes, record);
  return Status::Ok();
}

void DecodeRhymeRecord(const unsigned char* bytes, RhymeRecord& record) {
  char shown[kRhymeField + 1] = {}, folded[kRhymeField + 1] = {};
  std::memcpy(shown, bytes, kRhymeField);
  std::memcpy(folded, bytes + kRhymeFoldedAt, kRhymeField);
  Descramble(shown, kRhymeField);
  Descramble(folded, kRhymeField);
  ConvertOemText(shown, static_cast<int>(std::strlen(shown)));
  record.shown = shown;
  record.folded = folded;
  record.numot.assign(reinterpret_cast<const char*>(bytes + kRhymeNumotAt), 5);
}

std::pair<std::uint32_t, std::uint32_t> LetterRange(const LetterTable& table, int letter, int second) {
  const size_t row = static_cast<size_t>(letter) * kLetterColumns;
  if (second < 0) return {table[row], table[row + 27]};
  return {table[row + static_cast<size_t>(second) + 1], table[row + static_cast<size_t>(second) + 2]};
}

}  // namespace wl
