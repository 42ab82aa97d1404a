/*
 * Exercises the indexed-file library through the entry points the test installation binds, so the
 * checks see what a caller sees: result codes, IdxLastError's text and the files on disk. The
 * common path is that a fixture helper writes a small file with the library's own writer, and the
 * test opens it, reads or walks it, and closes it. The damage tests change bytes in between, to
 * separate what opening refuses from what a later read refuses. Searches take their key and return
 * their answer in the same entry, so a key has to be built again before another search.
 */
#include "index/index.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <zlib.h>

#include "platform/crc32c.h"
#include "platform/littleendian.h"
#include "tests/support/installation.h"
#include "tests/support/wholefile.h"
#include "tests/support/withoutblocking.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

// The entry is zeroed first, so a key shorter than the index's key length ends in zero bytes: "ab"
// in a 3-byte index is a, b, 0. A key may have at most kIdxMaxKeyLength bytes, since 10 + 100
// fills the 110-byte block exactly.
IdxKeyEntry KeyOf(const std::string& key, std::int32_t record = 0) {
  IdxKeyEntry e{};
  std::memcpy(e.bytes + kIdxKeyOffset, key.data(), key.size());
  std::memcpy(e.bytes + kIdxRecordOffset, &record, 4);
  return e;
}

std::string KeyText(const IdxKeyEntry& e, int length) {
  return std::string(reinterpret_cast<const char*>(e.bytes + kIdxKeyOffset), static_cast<size_t>(length));
}

std::int32_t RecordOf(const IdxKeyEntry& e) {
  std::int32_t n;
  std::memcpy(&n, e.bytes + kIdxRecordOffset, 4);
  return n;
}

// The stream is a temporary, closed at the end of the statement, so the library then opens a
// complete file. Truncating keeps the old tail from surviving when a shorter copy replaces a
// longer file.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Each helper goes through the writer's whole sequence of create, add and finish under one fixed
// name, t.idx or t.dat, so a second call in the same test replaces the earlier file. They check
// with EXPECT because ASSERT cannot be used in a function that returns a value.
class IndexTest : public ::testing::Test {
 protected:
  test::Installation install;  // binds the build's INDEX.so
  // Initialised from install, which must therefore stay declared before it.
  const IndexLibrary& lib = install.Library();

  std::string WriteIndex(int keyLength, int flag, const std::vector<std::pair<std::string, int>>& keys) {
    const std::string path = install.Path("t.idx");
    IdxIndexWriter w{};
    EXPECT_EQ(lib.IdxCreateIndex(path.c_str(), &w, keyLength, flag), 1);
    for (const auto& [key, record] : keys) {
      IdxKeyEntry e = KeyOf(key, record);
      EXPECT_EQ(lib.IdxAddKey(&w, &e), 1);
    }
    EXPECT_EQ(lib.IdxFinishIndex(&w), 1) << lib.IdxLastError();
    return path;
  }

  // IdxAppendRecord takes no length, so each buffer must hold a full record. resize fills with
  // blanks, and would cut a longer text: "un" at length 6 becomes "un" and four blanks.
  std::string WriteData(int recordLength, const std::vector<std::string>& records) {
    const std::string path = install.Path("t.dat");
    IdxDataWriter w{};
    EXPECT_EQ(lib.IdxCreateData(path.c_str(), &w, recordLength), 1);
    std::int32_t number = 0;
    for (const std::string& r : records) {
      std::string padded = r;
      padded.resize(static_cast<size_t>(recordLength), ' ');
      EXPECT_EQ(lib.IdxAppendRecord(&w, padded.data(), &number), 1);
    }
    EXPECT_EQ(lib.IdxFinishData(&w), 1) << lib.IdxLastError();
    return path;
  }
};

TEST_F(IndexTest, RecordsAreNumberedFromOneAndConsecutive) {
  const std::string path = WriteData(6, {"un", "deux", "trois"});
  IdxDataHandle data{};
  ASSERT_EQ(lib.IdxOpenData(path.c_str(), &data, 6), 1);
  EXPECT_EQ(lib.IdxRecordCount(&data), 3);
  char buffer[7] = {};
  for (auto [n, expected] : {std::pair{1, "un    "}, {2, "deux  "}, {3, "trois "}}) {
    ASSERT_EQ(lib.IdxReadRecord(&data, n, buffer), 1);
    EXPECT_EQ(std::string(buffer, 6), expected);
  }
  EXPECT_EQ(lib.IdxReadRecord(&data, 0, buffer), -2);
  EXPECT_EQ(lib.IdxReadRecord(&data, 4, buffer), -2);
  lib.IdxCloseData(&data);
  EXPECT_EQ(data.impl, nullptr);
  lib.IdxCloseData(&data);  // closing twice is harmless
}

// The literals become strings that end at their first zero byte, so "bc\0" arrives as two bytes
// and its third is KeyOf's padding. Sorted, the records stand as 1 (aa), 2 and 3 (ab), 9 (ac), 4
// (bc); the steps below are read against that order.
TEST_F(IndexTest, SeekFindAndNextWalkTheKeysInOrder) {
  // Keys added out of order, with duplicates that must keep their adding order.
  const std::string path = WriteIndex(3, 0, {{"bc\0", 4}, {"ab\0", 2}, {"aa\0", 1}, {"ab\0", 3}, {"ac\0", 9}});
  IdxIndexHandle index{};
  ASSERT_EQ(lib.IdxOpenIndex(path.c_str(), &index, 3, 0), 1) << lib.IdxLastError();

  IdxKeyEntry e{};
  ASSERT_EQ(lib.IdxNextKey(&index, &e), 1) << "a fresh index stands before its first entry";
  EXPECT_EQ(RecordOf(e), 1);

  struct Step { const char* seek; int result; int record; std::vector<int> next; };
  const Step steps[] = {
      {"ab", 1, 2, {3, 9, 4}},      // equal key: the first of its entries
      {"ab\x01", 1, 9, {4}},        // between keys: the next key up
      {"a", 1, 1, {2, 3, 9, 4}},   // below every key
      {"bd", -2, 0, {}},            // above every key
  };
  for (const Step& s : steps) {
    // The entry is rebuilt for each step because the calls before have overwritten it. "a" is
    // sought as a, 0, 0, which sorts below aa.
    e = KeyOf(std::string(s.seek, std::strlen(s.seek)));
    ASSERT_EQ(lib.IdxSeekKey(&index, &e), s.result) << s.seek;
    if (s.result == 1) {
      EXPECT_EQ(RecordOf(e), s.record) << s.seek;
    }
    for (int record : s.next) {
      ASSERT_EQ(lib.IdxNextKey(&index, &e), 1);
      EXPECT_EQ(RecordOf(e), record);
    }
    // The walk must end after the last listed record. For "bd", which lists none, this call comes
    // right after the failed seek and must find no entry either.
    EXPECT_EQ(lib.IdxNextKey(&index, &e), -2);
  }

  e = KeyOf(std::string("ac\0", 3));
  EXPECT_EQ(lib.IdxFindKey(&index, &e), 1);
  EXPECT_EQ(RecordOf(e), 9);
  EXPECT_EQ(KeyText(e, 3), std::string("ac\0", 3));
  e = KeyOf("ab");  // "ab\0" exists but "ab" padded with zero is that key
  EXPECT_EQ(lib.IdxFindKey(&index, &e), 1);
  e = KeyOf("zz");
  EXPECT_EQ(lib.IdxFindKey(&index, &e), -2);
  lib.IdxCloseIndex(&index);
}

TEST_F(IndexTest, KeysCompareAsUnsignedBytes) {
  // As unsigned bytes 0xE9 is 233 and follows z, 122. As a signed character it would be -23 and
  // sort first: the seek for a, 97, would still land on z, but the IdxNextKey after it would meet
  // the end instead of record 2.
  const std::string path = WriteIndex(1, 1, {{"\xe9", 2}, {"z", 1}});
  IdxIndexHandle index{};
  ASSERT_EQ(lib.IdxOpenIndex(path.c_str(), &index, 1, 1), 1);
  IdxKeyEntry e = KeyOf("a");
  ASSERT_EQ(lib.IdxSeekKey(&index, &e), 1);
  EXPECT_EQ(RecordOf(e), 1);
  ASSERT_EQ(lib.IdxNextKey(&index, &e), 1);
  EXPECT_EQ(RecordOf(e), 2);
  lib.IdxCloseIndex(&index);
}

TEST_F(IndexTest, UniqueIndexRefusesARepeatedKey) {
  const std::string path = install.Path("u.idx");
  IdxIndexWriter w{};
  ASSERT_EQ(lib.IdxCreateIndex(path.c_str(), &w, 5, 1), 1);
  IdxKeyEntry e = KeyOf("    1", 1);
  ASSERT_EQ(lib.IdxAddKey(&w, &e), 1);
  // The repeated key is accepted here. The refusal comes from IdxFinishIndex, which sorts the
  // entries and so brings equal keys side by side.
  ASSERT_EQ(lib.IdxAddKey(&w, &e), 1);
  EXPECT_NE(lib.IdxFinishIndex(&w), 1);
  EXPECT_NE(std::string(lib.IdxLastError()).find("clé en double"), std::string::npos);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(IndexTest, OpeningChecksLengthsAndFlag) {
  const std::string dataPath = WriteData(46, {"x"});
  const std::string indexPath = WriteIndex(5, 1, {{"    1", 1}});
  IdxDataHandle data{};
  IdxIndexHandle index{};
  // The codes keep the causes apart: -4 for a sound file whose lengths or flag are not those asked
  // for, -3 for a file of the wrong kind, -1 for one that cannot be opened.
  EXPECT_EQ(lib.IdxOpenData(dataPath.c_str(), &data, 47), -4);
  EXPECT_EQ(lib.IdxOpenIndex(indexPath.c_str(), &index, 45, 1), -4);
  EXPECT_EQ(lib.IdxOpenIndex(indexPath.c_str(), &index, 5, 0), -4);
  EXPECT_EQ(lib.IdxOpenIndex(dataPath.c_str(), &index, 5, 1), -3) << "a data file is no index";
  EXPECT_EQ(lib.IdxOpenData(install.Path("absent.dat").c_str(), &data, 46), -1);
  EXPECT_NE(std::string(lib.IdxLastError()).find("absent.dat"), std::string::npos);
  EXPECT_EQ(data.impl, nullptr);
  EXPECT_EQ(index.impl, nullptr);
}

// Opening a pipe for reading normally waits until some process opens it for writing, and none does
// here, so the library has to refuse the file type without that wait.
TEST_F(IndexTest, ANamedPipeIsRefusedAtOnce) {
  const std::string dataPath = install.Path("pipe.dat"), indexPath = install.Path("pipe.idx");
  ASSERT_EQ(::mkfifo(dataPath.c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(indexPath.c_str(), 0600), 0);
  // Each entry point that opens a file, in a child: a reader that blocked on
  // the pipe would be stopped there instead of hanging the run.
  const std::string answer = test::AnswerWithoutBlocking([&] {
    IdxDataHandle data{};
    IdxIndexHandle index{};
    std::string out;
    // Each code is taken before the message it leaves.
    auto note = [&](int code) { out += std::to_string(code) + " " + lib.IdxLastError() + "\n"; };
    note(lib.IdxOpenData(dataPath.c_str(), &data, 46));
    note(lib.IdxOpenIndex(indexPath.c_str(), &index, 5, 1));
    note(lib.IdxCheckFile(indexPath.c_str()));
    return out;
  });
  EXPECT_EQ(answer, "-1 " + dataPath + " : ce n'est pas un fichier ordinaire\n"
                    "-1 " + indexPath + " : ce n'est pas un fichier ordinaire\n"
                    "-1 " + indexPath + " : ce n'est pas un fichier ordinaire\n");
}

TEST_F(IndexTest, TruncatedFilesAreRefused) {
  for (const std::string& path : {WriteData(10, {"a", "b", "c"}), WriteIndex(5, 1, {{"    1", 1}, {"    2", 2}})}) {
    const std::string whole = test::WholeFile(path);
    // The sizes sit at the edges of the layout: inside the 40-byte header, exactly the header,
    // then the file without its last byte, without its last 4-byte checksum, and with one body
    // byte gone as well. Three records of 10 bytes make 40 + 30 + 4 = 74 bytes, so the last cuts
    // leave 73, 70 and 69.
    for (size_t size : {size_t{0}, size_t{8}, size_t{31}, size_t{32}, size_t{39}, size_t{40}, whole.size() - 1,
                        whole.size() - 4, whole.size() - 5}) {
      WriteFile(path, whole.substr(0, size));
      EXPECT_NE(lib.IdxCheckFile(path.c_str()), 1) << path << " cut to " << size;
      EXPECT_NE(std::string(lib.IdxLastError()).find(path), std::string::npos);
    }
    // The extra byte leaves the stored checksums right, so it takes a comparison of the file's
    // size with the expected one to refuse it.
    WriteFile(path, whole + "x");
    EXPECT_EQ(lib.IdxCheckFile(path.c_str()), -3) << "a longer file is refused too";
    WriteFile(path, whole);
    EXPECT_EQ(lib.IdxCheckFile(path.c_str()), 1);
  }
}

TEST_F(IndexTest, EveryFlippedBitIsDetected) {
  for (const std::string& path : {WriteData(10, {"alpha", "beta"}), WriteIndex(5, 0, {{"  abc", 1}, {"  abd", 2}})}) {
    const std::string whole = test::WholeFile(path);
    for (size_t byte = 0; byte < whole.size(); ++byte) {
      for (int bit : {0, 7}) {
        std::string flipped = whole;
        flipped[byte] = static_cast<char>(flipped[byte] ^ (1 << bit));
        WriteFile(path, flipped);
        EXPECT_NE(lib.IdxCheckFile(path.c_str()), 1) << path << " byte " << byte << " bit " << bit;
      }
    }
    WriteFile(path, whole);
  }
  // The opening entry points check the header; a damaged body is refused at
  // the first read of its block, with the file and the block named.
  const std::string path = install.Path("t.dat");
  std::string bytes = test::WholeFile(path);
  // Byte 40 is the first of the body and belongs to record 1, yet reading record 2 fails too: the
  // checksum covers the whole block, and both records lie in block 0.
  bytes[40] ^= 1;
  WriteFile(path, bytes);
  IdxDataHandle data{};
  ASSERT_EQ(lib.IdxOpenData(path.c_str(), &data, 10), 1);
  char record[10];
  EXPECT_EQ(lib.IdxReadRecord(&data, 2, record), -3);
  EXPECT_NE(std::string(lib.IdxLastError()).find(path + " : bloc 0 corrompu"), std::string::npos) << lib.IdxLastError();
  EXPECT_NE(std::string(lib.IdxLastError()).find("somme de contrôle"), std::string::npos);
  EXPECT_EQ(lib.IdxReadRecord(&data, 1, record), -3) << "a damaged block stays refused";
  lib.IdxCloseData(&data);
  bytes[40] ^= 1;
  // The body is mended first, so that the header alone is wrong. Byte 8 begins the version field,
  // and the flip turns 4 into 5.
  bytes[8] ^= 1;
  WriteFile(path, bytes);
  EXPECT_EQ(lib.IdxOpenData(path.c_str(), &data, 10), -3) << "a damaged header is refused at opening";
  EXPECT_NE(std::string(lib.IdxLastError()).find("en-tête corrompu"), std::string::npos);
}

// Files of several 32 KiB blocks: a flipped bit in the body is refused by the
// first read that needs its block, never earlier and never answered; reads of
// other blocks go on answering.
TEST_F(IndexTest, ADamagedBlockIsRefusedAtItsFirstRead) {
  constexpr int kLength = 1000, kCount = 200, kBlock = 32768, kHeader = 40;
  std::vector<std::string> records;
  for (int n = 1; n <= kCount; ++n) records.push_back("record " + std::to_string(n));
  const std::string path = WriteData(kLength, records);
  const std::string whole = test::WholeFile(path);
  ASSERT_EQ(whole.size(), size_t{kHeader + kLength * kCount + 4 * 7}) << "7 blocks and their checksums";
  for (size_t at = kHeader; at < size_t{kHeader + kLength * kCount}; at += (at % kBlock < 8 ? 1 : 4093)) {
    std::string damaged = whole;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
    WriteFile(path, damaged);
    EXPECT_EQ(lib.IdxCheckFile(path.c_str()), -3) << "byte " << at;
    // Blocks are counted from the start of the body, so the header is taken off first: file offset
    // 32784 is body byte 32744, still in block 0.
    const size_t block = (at - kHeader) / kBlock;
    IdxDataHandle data{};
    ASSERT_EQ(lib.IdxOpenData(path.c_str(), &data, kLength), 1) << "byte " << at;
    char buffer[kLength];
    for (int n = 1; n <= kCount; ++n) {
      const size_t first = size_t(n - 1) * kLength, last = first + kLength - 1;
      // A record needs each block it touches, so both its ends are placed. Record 33 covers body
      // bytes 32000 to 32999 and is refused when block 0 or block 1 is damaged; record 32 depends
      // on block 0 alone.
      const bool onDamaged = first / kBlock <= block && block <= last / kBlock;
      ASSERT_EQ(lib.IdxReadRecord(&data, n, buffer), onDamaged ? -3 : 1) << "byte " << at << " record " << n;
      if (onDamaged) {
        EXPECT_NE(std::string(lib.IdxLastError()).find(path + " : bloc " + std::to_string(block) + " corrompu"),
                  std::string::npos)
            << lib.IdxLastError();
      } else {
        EXPECT_EQ(std::string(buffer, 11).substr(0, 7), "record ");
      }
    }
    lib.IdxCloseData(&data);
  }
  WriteFile(path, whole);
}

TEST_F(IndexTest, SearchesNeverAnswerFromADamagedBlock) {
  // 3000 entries of 20 bytes: 60 000 bytes, two blocks; the entry 1638 lies
  // across them.
  std::vector<std::pair<std::string, int>> keys;
  // Leading zeros make byte order equal to numeric order, so entry n of the sorted index holds the
  // key for n and record n + 1.
  for (int n = 0; n < 3000; ++n) {
    char key[17];
    std::snprintf(key, sizeof key, "%016d", n);
    keys.emplace_back(key, n + 1);
  }
  const std::string path = WriteIndex(16, 1, keys);
  std::string bytes = test::WholeFile(path);
  bytes[40 + 40000] ^= 1;  // in entry 2000, block 1
  WriteFile(path, bytes);
  IdxIndexHandle index{};
  ASSERT_EQ(lib.IdxOpenIndex(path.c_str(), &index, 16, 1), 1);
  IdxKeyEntry e = KeyOf("0000000000002500");
  // A binary search over 3000 entries looks first at entry 1500, body byte 30000 in block 0, then
  // at entry 2250, byte 45000 in block 1. It must stop there, although the damaged entry 2000 is
  // neither of these nor the one sought.
  EXPECT_EQ(lib.IdxFindKey(&index, &e), -3) << "the search's second probe (entry 2250) lies on block 1";
  EXPECT_NE(std::string(lib.IdxLastError()).find(path + " : bloc 1 corrompu"), std::string::npos) << lib.IdxLastError();
  e = KeyOf("0000000000002500");
  EXPECT_EQ(lib.IdxSeekKey(&index, &e), -3);
  e = KeyOf("0000000000000010");
  EXPECT_EQ(lib.IdxFindKey(&index, &e), 1) << "a search that stays on block 0 answers";
  EXPECT_EQ(RecordOf(e), 11);
  lib.IdxCloseIndex(&index);
  // Opened afresh because the search above left the index standing on entry 10, from where
  // IdxNextKey would go on and the count would fall short.
  ASSERT_EQ(lib.IdxOpenIndex(path.c_str(), &index, 16, 1), 1);
  // A walk from the start answers up to the last entry of block 0, then stops.
  e = KeyOf("");
  int walked = 0;
  int result;
  while ((result = lib.IdxNextKey(&index, &e)) == 1) ++walked;
  // Entry 1638 covers body bytes 32760 to 32779, so its end needs block 1. The walk must report
  // the damage and not -2, which a caller would take for the normal end.
  EXPECT_EQ(result, -3);
  EXPECT_EQ(walked, 1638) << "entries 0 to 1637 lie wholly on block 0";
  lib.IdxCloseIndex(&index);
}

// The writer writes version 4, whose checksums are CRC-32C and whose header
// carries the identity of the file's name; files of version 3 (the same
// without the identity) and 2 (zlib's crc32) stay readable; other versions
// are refused.
TEST_F(IndexTest, FormatVersionsAndTheirChecksums) {
  const std::string path = WriteData(10, {"alpha", "beta"});
  const std::string whole = test::WholeFile(path);
  auto* bytes = reinterpret_cast<const unsigned char*>(whole.data());
  const size_t body = 20, table = 40 + body;
  EXPECT_EQ(Get32(bytes + 8), 4u);
  // The checksums form a chain: the table's value covers the body, the field at 28 covers the
  // table, and the field at 36 covers the header bytes before it, the field at 28 included.
  EXPECT_EQ(Get32(bytes + table), Crc32c(bytes + 40, body));
  EXPECT_EQ(Get32(bytes + 28), Crc32c(bytes + table, 4));
  EXPECT_EQ(Get32(bytes + 36), Crc32c(bytes, 36));
  // The same file as version N with zlib's crc32 throughout.
  auto withCrc32 = [&](std::uint32_t version) {
    std::string v = whole;
    auto* b = reinterpret_cast<unsigned char*>(v.data());
    auto crc = [](const unsigned char* p, size_t n) { return static_cast<std::uint32_t>(crc32(0L, p, static_cast<uInt>(n))); };
    // The order matters, since each checksum covers bytes set by an earlier step; the header's own
    // sum has to come last.
    Put32(b + 8, version);
    Put32(b + table, crc(b + 40, body));
    Put32(b + 28, crc(b + table, 4));
    Put32(b + 36, crc(b, 36));
    return v;
  };
  // Of these four, crc32 is right for version 2 alone. Version 4 is a known version, but its sums
  // are expected to be CRC-32C and do not match.
  for (const auto& [version, result] : {std::pair{2u, 1}, {1u, -3}, {4u, -3}, {5u, -3}}) {
    WriteFile(path, withCrc32(version));
    EXPECT_EQ(lib.IdxCheckFile(path.c_str()), result) << "version " << version;
    IdxDataHandle data{};
    ASSERT_EQ(lib.IdxOpenData(path.c_str(), &data, 10), result) << "version " << version;
    if (result == 1) {
      char record[10];
      ASSERT_EQ(lib.IdxReadRecord(&data, 2, record), 1);
      EXPECT_EQ(std::string(record, 4), "beta");
      lib.IdxCloseData(&data);
    }
  }
}

// A file carries the identity of its name: the same bytes under another
// name (two sets of the same record length swapped, a file renamed) are
// refused, naming the file; case does not count. Version 3 files, without
// the identity, are read under any name.
TEST_F(IndexTest, AFileUnderAnotherNameIsRefused) {
  const std::string whole = test::WholeFile(WriteData(10, {"alpha", "beta"}));
  const std::string version3 = [&] {
    std::string v = whole;
    auto* b = reinterpret_cast<unsigned char*>(v.data());
    // Version 3 uses the same CRC-32C sums, so the body and its table stay as they are. The
    // version and the identity field at 32 change, and the header's sum at 36 is computed again
    // after them.
    Put32(b + 8, 3);
    Put32(b + 32, 0);
    Put32(b + 36, Crc32c(b, 36));
    return v;
  }();
  struct Case {
    const char* name;
    const std::string* bytes;
    int result;
  } cases[] = {{"t.dat", &whole, 1}, {"T.DAT", &whole, 1}, {"u.dat", &whole, -3},
               {"t.dat.old", &whole, -3}, {"u.dat", &version3, 1}};
  for (const Case& c : cases) {
    // The copies go into a folder other than the one the file was written in, which shows that the
    // folder plays no part in the identity.
    const std::string path = install.Path(std::string("other/") + c.name);
    std::filesystem::create_directories(install.Path("other"));
    WriteFile(path, *c.bytes);
    EXPECT_EQ(lib.IdxCheckFile(path.c_str()), c.result) << c.name;
    IdxDataHandle data{};
    EXPECT_EQ(lib.IdxOpenData(path.c_str(), &data, 10), c.result) << c.name;
    if (c.result == 1) lib.IdxCloseData(&data);
    if (c.result != 1) {
      EXPECT_EQ(std::string(lib.IdxLastError()), path + " : ce fichier porte le nom d'un autre (fichiers échangés ou renommés)");
    }
    std::filesystem::remove(path);
  }
}

TEST_F(IndexTest, EmptyFilesAreValid) {
  const std::string path = WriteIndex(45, 0, {});
  IdxIndexHandle index{};
  ASSERT_EQ(lib.IdxOpenIndex(path.c_str(), &index, 45, 0), 1);
  IdxKeyEntry e{};
  // Without entries, a seek and a step must both give -2, the normal end, so a caller's loop over
  // an empty index simply does not run.
  EXPECT_EQ(lib.IdxSeekKey(&index, &e), -2);
  EXPECT_EQ(lib.IdxNextKey(&index, &e), -2);
  EXPECT_EQ(lib.IdxKeyCount(&index), 0);
  lib.IdxCloseIndex(&index);
}

TEST_F(IndexTest, LengthsAndCountsOfOpenFilesAndZeroWhenNotOpen) {
  const std::string dataPath = WriteData(6, {"un", "deux"});
  const std::string indexPath = WriteIndex(3, 0, {{"ab\0", 2}, {"aa\0", 1}});
  IdxDataHandle data{};
  IdxIndexHandle index{};
  ASSERT_EQ(lib.IdxOpenData(dataPath.c_str(), &data, 6), 1);
  ASSERT_EQ(lib.IdxOpenIndex(indexPath.c_str(), &index, 3, 0), 1);
  EXPECT_EQ(lib.IdxRecordLength(&data), 6);
  EXPECT_EQ(lib.IdxRecordCount(&data), 2);
  EXPECT_EQ(lib.IdxKeyLength(&index), 3);
  EXPECT_EQ(lib.IdxKeyCount(&index), 2);
  lib.IdxCloseData(&data);
  lib.IdxCloseIndex(&index);
  // Closed, never opened, or no handle at all: 0, the result for a handle not open.
  IdxDataHandle zeroedData{};
  IdxIndexHandle zeroedIndex{};
  // A handle that was closed, one that never held a file, and none at all must answer alike. A
  // count of 0 thus does not tell an empty file from a handle that is not open.
  for (IdxDataHandle* d : {&data, &zeroedData, static_cast<IdxDataHandle*>(nullptr)}) {
    EXPECT_EQ(lib.IdxRecordLength(d), 0);
    EXPECT_EQ(lib.IdxRecordCount(d), 0);
  }
  for (IdxIndexHandle* i : {&index, &zeroedIndex, static_cast<IdxIndexHandle*>(nullptr)}) {
    EXPECT_EQ(lib.IdxKeyLength(i), 0);
    EXPECT_EQ(lib.IdxKeyCount(i), 0);
  }
}

TEST_F(IndexTest, BadArgumentsAreRefused) {
  IdxIndexWriter w{};
  EXPECT_EQ(lib.IdxCreateIndex(install.Path("x").c_str(), &w, 101, 0), 0);
  EXPECT_EQ(lib.IdxCreateIndex(install.Path("x").c_str(), &w, 5, 2), 0);
  IdxDataWriter d{};
  EXPECT_EQ(lib.IdxCreateData(install.Path("x").c_str(), &d, 0), 0);
  IdxIndexHandle closed{};
  IdxKeyEntry e{};
  EXPECT_EQ(lib.IdxSeekKey(&closed, &e), 0);
  // This is the version the writer puts into new files, so it has to change together with the
  // check of byte 8 in FormatVersionsAndTheirChecksums.
  EXPECT_EQ(lib.IdxFormatVersion(), 4);
}

}  // namespace
}  // namespace wl
