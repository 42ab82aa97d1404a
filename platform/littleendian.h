// Little-endian integers in byte buffers and byte strings: the order every
// file format of the project uses, whatever the machine's own order.
// Header-only, so that INDEX.so can use it without linking anything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace wl {

// The 32-bit value stored at p[0..3], least significant byte first.
inline std::uint32_t Get32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The 32-bit value stored at bytes[at..at+3]; the caller checks the size.
inline std::uint32_t Get32(const std::string& bytes, std::size_t at) {
  return Get32(reinterpret_cast<const unsigned char*>(bytes.data() + at));
}

// Stores v at p[0..3], least significant byte first.
inline void Put32(unsigned char* p, std::uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
  p[3] = static_cast<unsigned char>(v >> 24);
}

// Appends v to out, least significant byte first.
inline void Put32(std::string& out, std::uint32_t v) {
  unsigned char bytes[4];
  Put32(bytes, v);
  out.append(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

}  // namespace wl
