// Binding of the indexed-file library INDEX.so, loaded from the installed
// folder at start-up and kept loaded until the process ends.
#pragma once

#include "platform/status.h"

#include <string>

#include "index/index.h"
#include "platform/littleendian.h"

namespace wl {

class DataFolder;

// The 23 entry points of the bound library, by the names the program uses.
struct IndexLibrary {
  IdxCreateDataFn IdxCreateData = nullptr;        // 1
  IdxCloseDataFn IdxCloseData = nullptr;          // 2
  IdxAppendRecordFn IdxAppendRecord = nullptr;    // 3
  IdxFinishDataFn IdxFinishData = nullptr;        // 4
  IdxCreateIndexFn IdxCreateIndex = nullptr;      // 5
  IdxReadRecordFn IdxReadRecord = nullptr;        // 6
  IdxAddKeyFn IdxAddKey = nullptr;                // 7
  IdxOpenDataFn IdxOpenData = nullptr;            // 8
  IdxFinishIndexFn IdxFinishIndex = nullptr;      // 9
  IdxAbortDataFn IdxAbortData = nullptr;          // 10
  IdxAbortIndexFn IdxAbortIndex = nullptr;        // 11
  IdxRecordCountFn IdxRecordCount = nullptr;      // 12
  IdxCloseIndexFn IdxCloseIndex = nullptr;        // 13
  IdxKeyCountFn IdxKeyCount = nullptr;            // 14
  IdxLastErrorFn IdxLastError = nullptr;          // 15
  IdxFindKeyFn IdxFindKey = nullptr;              // 16
  IdxFormatVersionFn IdxFormatVersion = nullptr;  // 17
  IdxKeyLengthFn IdxKeyLength = nullptr;          // 18
  IdxSeekKeyFn IdxSeekKey = nullptr;              // 19
  IdxRecordLengthFn IdxRecordLength = nullptr;    // 20
  IdxNextKeyFn IdxNextKey = nullptr;              // 21
  IdxOpenIndexFn IdxOpenIndex = nullptr;          // 22
  IdxCheckFileFn IdxCheckFile = nullptr;          // 23

  bool bound() const { return IdxCheckFile != nullptr; }
};

// The record number an index entry points at (bytes 4 to 7, little-endian).
inline std::int32_t KeyRecordNumber(const IdxKeyEntry& entry) {
  return static_cast<std::int32_t>(Get32(entry.bytes + kIdxRecordOffset));
}
inline void SetKeyRecordNumber(IdxKeyEntry& entry, std::int32_t recordNumber) {
  Put32(entry.bytes + kIdxRecordOffset, static_cast<std::uint32_t>(recordNumber));
}

// The process-wide bound library; all pointers are null until a bind succeeds.
const IndexLibrary& Idx();

// Loads the library at libraryPath (a full path) and resolves the entry points
// "IdxOrdinal1" to "IdxOrdinal23". 0 bound; 1 the library cannot be loaded;
// 2 an entry point is missing. A library already bound stays bound.
[[nodiscard]] int BindIndexLibraryAt(const std::string& libraryPath);

// The first step of the loading sequence: the library "INDEX.DLL" of the
// installed folder, found as INDEX.so, loaded only after its size and checksum
// match those that the setup program recorded in the folder's stamp
// (dict/installstamp.h): a damaged library is never mapped. Codes: 1 path not
// built or library not loaded, 2 an entry point missing, 3 the folder's stamp
// missing or unreadable, 4 the library differs from the stamp; the message
// names the file.
Status BindIndexLibrary(DataFolder& folder);

// The setup program's binding: the INDEX.so beside the running program (its
// own build), never one from a folder it is asked to read. Code 1 when it
// cannot be loaded, 2 an entry point missing.
Status BindOwnIndexLibrary();

// Binds entry points already in the process (the library's code linked into
// the program, dict/linkedindex.h). A library already bound stays bound.
void BindIndexEntryPoints(const IndexLibrary& entryPoints);

}  // namespace wl
