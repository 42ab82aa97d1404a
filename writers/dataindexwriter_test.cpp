/*
 * Tests the writer against the real index library, in a folder provided by the test installation.
 * Writers live in inner blocks, so their destructors have run before the files are reopened or
 * looked for on disk.
 */
#include "writers/dataindexwriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "dict/indexbinding.h"
#include "tests/support/installation.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

class DataIndexWriterTest : public ::testing::Test {
 protected:
  // Must stay above the paths: members are initialised in order of declaration, and both paths
  // call install.Path.
  test::Installation install;  // binds INDEX.so
  const std::string data = install.Path("set/d.dat"), index = install.Path("set/d.idx");
};

TEST_F(DataIndexWriterTest, FinishedFilesReadBack) {
  {
    DataIndexWriter writer;
    ASSERT_TRUE(writer.Create(data, index, 8, 5).ok()) << "missing folders are created";
    ASSERT_TRUE(writer.AppendEntry("    1", {"a", "bb"}).ok());
    ASSERT_TRUE(writer.AppendEntry("    2", {"ccc"}).ok());
    ASSERT_TRUE(writer.Finish().ok());
  }
  IdxDataHandle d{};
  IdxIndexHandle i{};
  ASSERT_EQ(Idx().IdxOpenData(data.c_str(), &d, 8), 1);
  ASSERT_EQ(Idx().IdxOpenIndex(index.c_str(), &i, 5, 1), 1);
  // Two records for the first key and one for the second make three, so the second key must point
  // at record 3.
  EXPECT_EQ(Idx().IdxRecordCount(&d), 3);
  IdxKeyEntry key{};
  std::memcpy(key.bytes + kIdxKeyOffset, "    2", 5);
  ASSERT_EQ(Idx().IdxFindKey(&i, &key), 1);
  EXPECT_EQ(KeyRecordNumber(key), 3);
  char record[8];
  ASSERT_EQ(Idx().IdxReadRecord(&d, 2, record), 1);
  EXPECT_EQ(std::string(record, 8), "bb      ") << "records are padded with spaces";
  Idx().IdxCloseData(&d);
  Idx().IdxCloseIndex(&i);
}

TEST_F(DataIndexWriterTest, AWriterNotFinishedLeavesNoFile) {
  {
    DataIndexWriter writer;
    ASSERT_TRUE(writer.Create(data, index, 8, 5).ok());
    ASSERT_TRUE(writer.AppendEntry("    1", {"a"}).ok());
  }
  EXPECT_FALSE(fs::exists(data));
  EXPECT_FALSE(fs::exists(index));
  // The created folder stays, but nothing may be left in it, under these names or others.
  EXPECT_TRUE(fs::is_empty(install.Path("set")));
}

TEST_F(DataIndexWriterTest, ARepeatedKeyFailsAndNothingIsWritten) {
  {
    DataIndexWriter writer;
    ASSERT_TRUE(writer.Create(data, index, 8, 5).ok());
    ASSERT_TRUE(writer.AppendEntry("    1", {"a"}).ok());
    const Status s = writer.AppendEntry("    1", {"b"});
    // The library may refuse the repeated key at once or only when finishing; the test accepts
    // either.
    if (s.ok()) {
      EXPECT_FALSE(writer.Finish().ok()) << "a repeated key fails at the latest when finishing";
    }
  }
  EXPECT_FALSE(fs::exists(index));
}

TEST_F(DataIndexWriterTest, AFolderThatCannotBeMadeIsNamed) {
  // An ordinary file takes the place of the parent folder, so creating that folder must fail. The
  // temporary stream is closed at the end of this statement, before Create runs.
  std::ofstream(install.Path("file")) << "x";
  DataIndexWriter writer;
  const Status s = writer.Create(install.Path("file/d.dat"), install.Path("file/d.idx"), 8, 5);
  EXPECT_FALSE(s.ok());
  EXPECT_NE(s.message().find(install.Path("file")), std::string::npos) << s.message();
}

}  // namespace
}  // namespace wl
