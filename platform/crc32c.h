// CRC-32C: the Castagnoli polynomial (reflected 0x82F63B78), initial value and
// final XOR 0xFFFFFFFF, as iSCSI and the log-structured stores use it. The
// processor's crc32 instruction computes it where it exists (x86-64 with
// SSE4.2), eight bytes a step on three lanes at once; elsewhere eight tables
// take eight bytes a step.
// Header-only, so that INDEX.so can use it without linking anything.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/littleendian.h"

#if defined(__x86_64__)
#include <nmmintrin.h>
#endif

namespace wl {

namespace crc32c_detail {

using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

// Table j gives the CRC of a byte followed by j zero bytes.
constexpr Tables MakeTables() {
  Tables t{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ ((c & 1) ? 0x82F63B78u : 0u);
    t[0][i] = c;
  }
  for (std::size_t j = 1; j < 8; ++j) {
    for (std::size_t i = 0; i < 256; ++i) t[j][i] = (t[j - 1][i] >> 8) ^ t[0][t[j - 1][i] & 0xFF];
  }
  return t;
}

inline constexpr Tables kTables = MakeTables();

// Shifting a CRC over zero bytes is linear over GF(2): a 32 x 32 bit matrix
// (one column a word), built by squaring the matrix of one zero bit.
using Matrix = std::array<std::uint32_t, 32>;

constexpr std::uint32_t Times(const Matrix& m, std::uint32_t v) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; v != 0; ++i, v >>= 1) {
    if (v & 1) sum ^= m[i];
  }
  return sum;
}

constexpr Matrix Squared(const Matrix& m) {
  Matrix s{};
  for (std::size_t i = 0; i < 32; ++i) s[i] = Times(m, m[i]);
  return s;
}

// The four tables that move a CRC over `bytes` zero bytes (a power of two),
// one byte of the CRC a table.
using ShiftTables = std::array<std::array<std::uint32_t, 256>, 4>;

constexpr ShiftTables MakeShiftTables(std::size_t bytes) {
  Matrix m{};
  m[0] = 0x82F63B78u;  // one zero bit
  for (std::size_t i = 1; i < 32; ++i) m[i] = 1u << (i - 1);
  for (int i = 0; i < 3; ++i) m = Squared(m);  // one zero byte
  for (; bytes > 1; bytes >>= 1) m = Squared(m);
  ShiftTables t{};
  for (std::uint32_t b = 0; b < 256; ++b) {
    for (std::size_t k = 0; k < 4; ++k) t[k][b] = Times(m, b << (8 * k));
  }
  return t;
}

// The processor computes three independent CRCs at once (the instruction's
// latency is three steps): three lanes of kLane bytes, joined by shifting.
inline constexpr std::size_t kLane = 8192;
inline constexpr ShiftTables kLaneShift = MakeShiftTables(kLane);

constexpr std::uint32_t ShiftOverLane(std::uint32_t crc) {
  return kLaneShift[0][crc & 0xFF] ^ kLaneShift[1][(crc >> 8) & 0xFF] ^ kLaneShift[2][(crc >> 16) & 0xFF] ^
         kLaneShift[3][crc >> 24];
}

#if defined(__x86_64__)
__attribute__((target("sse4.2"))) inline std::uint32_t ExtendHardware(std::uint32_t crc, const unsigned char* p,
                                                                      std::size_t n) {
  std::uint64_t c = crc;
  auto word = [](const unsigned char* at) {
    std::uint64_t w;
    std::memcpy(&w, at, 8);
    return w;
  };
  for (; n >= 3 * kLane; n -= 3 * kLane, p += 3 * kLane) {
    std::uint64_t c1 = 0, c2 = 0;
    for (std::size_t i = 0; i < kLane; i += 8) {
      c = _mm_crc32_u64(c, word(p + i));
      c1 = _mm_crc32_u64(c1, word(p + kLane + i));
      c2 = _mm_crc32_u64(c2, word(p + 2 * kLane + i));
    }
    c = ShiftOverLane(static_cast<std::uint32_t>(c)) ^ static_cast<std::uint32_t>(c1);
    c = ShiftOverLane(static_cast<std::uint32_t>(c)) ^ static_cast<std::uint32_t>(c2);
  }
  for (; n >= 8; n -= 8, p += 8) c = _mm_crc32_u64(c, word(p));
  auto c32 = static_cast<std::uint32_t>(c);
  for (; n > 0; --n, ++p) c32 = _mm_crc32_u8(c32, *p);
  return c32;
}
#endif

}  // namespace crc32c_detail

// The CRC-32C of the n bytes at p, computed with the tables alone: the same
// value as Crc32c on every machine (the tests compare the two).
inline std::uint32_t Crc32cPortable(const unsigned char* p, std::size_t n) {
  const crc32c_detail::Tables& t = crc32c_detail::kTables;
  std::uint32_t crc = 0xFFFFFFFFu;
  for (; n >= 8; n -= 8, p += 8) {
    const std::uint32_t lo = Get32(p) ^ crc, hi = Get32(p + 4);
    crc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^ t[3][hi & 0xFF] ^
          t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
  }
  for (; n > 0; --n, ++p) crc = (crc >> 8) ^ t[0][(crc ^ *p) & 0xFF];
  return ~crc;
}

// Whether Crc32c uses the processor's instruction on this machine.
inline bool Crc32cInHardware() {
#if defined(__x86_64__)
  // Asked once: a fact of the machine. __builtin_cpu_init makes the answer
  // right even before the runtime's own constructors have run.
  static const bool hardware = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse4.2") != 0;
  }();
  return hardware;
#else
  return false;
#endif
}

// The CRC-32C of the n bytes at p.
inline std::uint32_t Crc32c(const unsigned char* p, std::size_t n) {
#if defined(__x86_64__)
  if (Crc32cInHardware()) return ~crc32c_detail::ExtendHardware(0xFFFFFFFFu, p, n);
#endif
  return Crc32cPortable(p, n);
}

}  // namespace wl
