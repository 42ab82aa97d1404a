#include "platform/crc32c.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wl {
namespace {

const unsigned char* Bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// Known values of CRC-32C (the check value, and the iSCSI test vectors).
TEST(Crc32cTest, KnownValues) {
  std::string ascending, descending;
  for (int i = 0; i < 32; ++i) {
    ascending += static_cast<char>(i);
    descending += static_cast<char>(31 - i);
  }
  const struct {
    std::string bytes;
    std::uint32_t crc;
  } kCases[] = {
      {"", 0x00000000u},
      {"123456789", 0xE3069283u},
      {std::string(32, '\0'), 0x8A9136AAu},
      {std::string(32, '\xFF'), 0x62A8AB43u},
      {ascending, 0x46DD794Eu},
      {descending, 0x113FDB5Cu},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Crc32c(Bytes(c.bytes), c.bytes.size()), c.crc) << c.bytes.size() << " bytes";
    EXPECT_EQ(Crc32cPortable(Bytes(c.bytes), c.bytes.size()), c.crc) << c.bytes.size() << " bytes";
  }
}

// The tables and the processor's instruction agree on every length and
// alignment around the 8-byte steps and the three 8 KiB lanes.
TEST(Crc32cTest, PortableAndHardwareAgree) {
  // Room for the longest length below from the last of the eight starts.
  std::vector<unsigned char> bytes(3 * 8192 * 2 + 1000 + 8);
  std::uint32_t x = 12345;
  for (unsigned char& b : bytes) {
    x = x * 1103515245u + 12345u;
    b = static_cast<unsigned char>(x >> 24);
  }
  for (size_t at = 0; at < 8; ++at) {
    for (size_t n : {0, 1, 7, 8, 9, 15, 16, 17, 63, 100, 4096, 24575, 24576, 24577, 32768, 49152 + 999}) {
      EXPECT_EQ(Crc32c(bytes.data() + at, n), Crc32cPortable(bytes.data() + at, n)) << at << " " << n;
    }
  }
}

}  // namespace
}  // namespace wl
