// INDEX.so: the indexed-file library. Data files of fixed-length records and
// index files mapping fixed-length keys to record numbers (formats in
// index/FORMAT.md).
//
// The program loads the library at run time from the installed folder (see
// dict/indexbinding.h) and finds each entry point under the exported name
// "IdxOrdinalN", N being its ordinal. Handles are blocks owned by the caller,
// zeroed before first use and kept for as long as the file stays open; only the
// library reads or writes what they hold. The library is not thread-safe: one
// thread at a time may use it.
//
// Results: 1 success; -2 no (further) entry; 0 bad arguments or handle not open;
// -1 input/output failure; -3 corrupt file (at opening, or a damaged block met
// by a read); -4 the file's record length, key length or flag differ from those
// asked for. IdxLastError() then says what failed, on which file (and block).
#pragma once

#include <cstdint>

extern "C" {

struct IdxDataHandle { void* impl; };
struct IdxIndexHandle { void* impl; };
struct IdxDataWriter { void* impl; };
struct IdxIndexWriter { void* impl; };

// 110 bytes: record number at bytes 4 to 7 (little-endian), key from byte 10.
struct IdxKeyEntry { unsigned char bytes[110]; };

constexpr int kIdxKeyOffset = 10;
constexpr int kIdxRecordOffset = 4;
constexpr int kIdxMaxKeyLength = 100;

// The 23 entry points, in ordinal order.
using IdxCreateDataFn = int (*)(const char* path, IdxDataWriter* writer, std::int32_t recordLength);   // 1
using IdxCloseDataFn = void (*)(IdxDataHandle* data);                                                  // 2
using IdxAppendRecordFn = int (*)(IdxDataWriter* writer, const void* record, std::int32_t* recordNumber);  // 3
using IdxFinishDataFn = int (*)(IdxDataWriter* writer);                                               // 4
using IdxCreateIndexFn = int (*)(const char* path, IdxIndexWriter* writer, std::int32_t keyLength, std::int32_t flag);  // 5
using IdxReadRecordFn = int (*)(IdxDataHandle* data, std::int32_t recordNumber, void* buffer);         // 6
using IdxAddKeyFn = int (*)(IdxIndexWriter* writer, const IdxKeyEntry* entry);                        // 7
using IdxOpenDataFn = int (*)(const char* path, IdxDataHandle* data, std::int32_t recordLength);       // 8
using IdxFinishIndexFn = int (*)(IdxIndexWriter* writer);                                             // 9
using IdxAbortDataFn = void (*)(IdxDataWriter* writer);                                               // 10
using IdxAbortIndexFn = void (*)(IdxIndexWriter* writer);                                             // 11
using IdxRecordCountFn = std::int32_t (*)(IdxDataHandle* data);                                       // 12
using IdxCloseIndexFn = void (*)(IdxIndexHandle* index);                                              // 13
using IdxKeyCountFn = std::int32_t (*)(IdxIndexHandle* index);                                        // 14
using IdxLastErrorFn = const char* (*)();                                                             // 15
using IdxFindKeyFn = int (*)(IdxIndexHandle* index, IdxKeyEntry* entry);                              // 16
using IdxFormatVersionFn = std::int32_t (*)();                                                        // 17
using IdxKeyLengthFn = std::int32_t (*)(IdxIndexHandle* index);                                       // 18
using IdxSeekKeyFn = int (*)(IdxIndexHandle* index, IdxKeyEntry* entry);                              // 19
using IdxRecordLengthFn = std::int32_t (*)(IdxDataHandle* data);                                      // 20
using IdxNextKeyFn = int (*)(IdxIndexHandle* index, IdxKeyEntry* entry);                              // 21
using IdxOpenIndexFn = int (*)(const char* path, IdxIndexHandle* index, std::int32_t keyLength, std::int32_t flag);  // 22
using IdxCheckFileFn = int (*)(const char* path);                                                     // 23

// Reading. Opening maps the file and checks its header; each 32 KiB block of
// the body is checked the first time a read needs it, and a damaged block
// fails that read and every later one that needs it with -3.
//  IdxOpenData: maps the data file after checking it; recordLength must match.
//  IdxOpenIndex: maps the index file after checking it; keyLength and flag must
//    match. The index stands before its first entry.
//  IdxReadRecord: copies record recordNumber (1 to the count) into buffer, which
//    holds at least the record length; -2 when there is no such record.
//  IdxFindKey: the entry whose key equals the entry's key; the index stands on
//    it. -2 when there is none.
//  IdxSeekKey: the first entry whose key is not below the entry's key; the index
//    stands on it. -2 when every key is below.
//  IdxNextKey: the entry after the one the index stands on (the first one after
//    opening); -2 at the end.
//  IdxClose*: unmaps and clears the handle; a closed or zeroed handle is ignored.
//  IdxRecordCount, IdxKeyCount, IdxRecordLength, IdxKeyLength: the open file's
//    count of records or keys, its record or key length; 0 on a handle that is
//    not open (closed, zeroed or null), as for bad arguments.
//
// Writing (used by the setup program).
//  IdxCreateData / IdxAppendRecord / IdxFinishData: records are numbered from 1
//    in the order appended. IdxCreateIndex / IdxAddKey / IdxFinishIndex: the
//    entries are sorted when finished; with flag 1 a repeated key fails. Finish
//    writes "<path>.tmp", syncs it and renames it to path. IdxAbort* discard.
//  IdxCheckFile: 1 when the file at path is a well-formed data or index file,
//    header and every block of its body checked.

}  // extern "C"
