// Writing a data file of fixed-length records with its index, through the
// bound INDEX.so (the setup program and the test fixtures).
//
// Create both files, Append records and AddKey entries in any order, then
// Finish: the data file is finished first, then the index. A writer that is
// destroyed before Finish succeeded discards whatever it has not finished, so
// a failure half-way never leaves a data file without its index on disk.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "index/index.h"
#include "platform/status.h"

namespace wl {

class DataIndexWriter {
 public:
  DataIndexWriter() = default;
  ~DataIndexWriter();
  DataIndexWriter(const DataIndexWriter&) = delete;
  DataIndexWriter& operator=(const DataIndexWriter&) = delete;

  // Creates the folders of both paths when missing, then the data file of
  // recordLength-byte records and the index of keyLength-byte keys (flag 1:
  // a repeated key fails).
  [[nodiscard]] Status Create(const std::string& dataPath, const std::string& indexPath, int recordLength,
                              int keyLength, int flag = 1);

  // Appends record (recordLength bytes); recordNumber receives its number,
  // counted from 1.
  [[nodiscard]] Status Append(const void* record, std::int32_t& recordNumber);

  // Adds key (keyLength bytes) pointing at recordNumber.
  [[nodiscard]] Status AddKey(std::string_view key, std::int32_t recordNumber);

  // Appends each record, padded with spaces to the record length (a longer
  // one is cut), and adds key pointing at the first of them. An entry
  // without records adds no key.
  [[nodiscard]] Status AppendEntry(std::string_view key, const std::vector<std::string>& records);

  // Finishes the data file, then the index.
  [[nodiscard]] Status Finish();

 private:
  void Abort();

  IdxDataWriter data_{};
  IdxIndexWriter index_{};
  int recordLength_ = 0;
  int keyLength_ = 0;
};

}  // namespace wl
