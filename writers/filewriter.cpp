/*
 * Writes a whole file at once and turns a failure at any stage into an error Status.
 */
#include "writers/filewriter.h"

#include <fstream>

namespace wl {

Status WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the one test after it also catches a failed open or write.
  out.close();
  if (!out) return Status::Error("Écriture impossible : " + path);
  return Status::Ok();
}

Status WriteHelpFile(const std::string& folder, std::string_view html) {
  const std::string path = folder + "/Verbatoria.html";
  if (!WriteWholeFile(path, html).ok()) return Status::Error("Impossible d'écrire l'aide " + path + ".");
  return Status::Ok();
}

}  // namespace wl
