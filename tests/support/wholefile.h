// The bytes of a file as the tests read it back: the whole file, or an empty
// string when it cannot be opened.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace wl::test {

inline std::string WholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace wl::test
