#include "platform/commandline.h"

#include <cstdio>
#include <exception>

namespace wl {

int RunCommandLine(const char* program, const std::function<int()>& run) {
  try {
    return run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s : erreur inattendue : %s\n", program, e.what());
  } catch (...) {
    std::fprintf(stderr, "%s : erreur inattendue d'origine inconnue\n", program);
  }
  return 1;
}

}  // namespace wl
