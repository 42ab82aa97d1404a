/*
 * Writes a data file and its index side by side through the bound library. Create opens both
 * writers and stores the lengths that later calls use to pad records and cut keys. Library results
 * other than 1 become an error Status with the library's last message, and the destructor calls
 * Abort.
 */
#include "writers/dataindexwriter.h"

#include <cstring>
#include <filesystem>

#include "dict/indexbinding.h"
#include "platform/fileerror.h"

namespace wl {
namespace {

Status LibraryError() { return Status::Error(Idx().IdxLastError()); }

Status CreateParentFolder(const std::string& path) {
  return CreateFolders(std::filesystem::path(path).parent_path().string());
}

}  // namespace

DataIndexWriter::~DataIndexWriter() { Abort(); }

void DataIndexWriter::Abort() {
  // The destructor also runs for a writer that was never used, when the library may not be bound.
  if (!Idx().bound()) return;
  Idx().IdxAbortIndex(&index_);
  Idx().IdxAbortData(&data_);
}

Status DataIndexWriter::Create(const std::string& dataPath, const std::string& indexPath, int recordLength,
                               int keyLength, int flag) {
  if (Status s = CreateParentFolder(dataPath); !s.ok()) return s;
  if (Status s = CreateParentFolder(indexPath); !s.ok()) return s;
  recordLength_ = recordLength;
  keyLength_ = keyLength;
  if (Idx().IdxCreateData(dataPath.c_str(), &data_, recordLength) != 1) return LibraryError();
  if (Idx().IdxCreateIndex(indexPath.c_str(), &index_, keyLength, flag) != 1) return LibraryError();
  return Status::Ok();
}

Status DataIndexWriter::Append(const void* record, std::int32_t& recordNumber) {
  if (Idx().IdxAppendRecord(&data_, record, &recordNumber) != 1) return LibraryError();
  return Status::Ok();
}

Status DataIndexWriter::AddKey(std::string_view key, std::int32_t recordNumber) {
  IdxKeyEntry entry{};
  // A key longer than keyLength_ is cut; a shorter one is followed by zero bytes, because entry
  // starts zeroed.
  std::memcpy(entry.bytes + kIdxKeyOffset, key.data(), std::min(key.size(), static_cast<size_t>(keyLength_)));
  SetKeyRecordNumber(entry, recordNumber);
  if (Idx().IdxAddKey(&index_, &entry) != 1) return LibraryError();
  return Status::Ok();
}

// For records "a" and "bb" in an empty file, the numbers are 1 and 2 and the key points at 1. The
// key is added only after all the records are in.
Status DataIndexWriter::AppendEntry(std::string_view key, const std::vector<std::string>& records) {
  std::int32_t first = 0;
  for (size_t r = 0; r < records.size(); ++r) {
    std::string record = records[r];
    record.resize(static_cast<size_t>(recordLength_), ' ');
    std::int32_t number = 0;
    if (Status s = Append(record.data(), number); !s.ok()) return s;
    if (r == 0) first = number;
  }
  if (records.empty()) return Status::Ok();
  return AddKey(key, first);
}

Status DataIndexWriter::Finish() {
  if (Idx().IdxFinishData(&data_) != 1) return LibraryError();
  if (Idx().IdxFinishIndex(&index_) != 1) return LibraryError();
  return Status::Ok();
}

}  // namespace wl
