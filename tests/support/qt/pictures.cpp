#include "tests/support/qt/pictures.h"

#include <QString>
#include <stdexcept>

#include "artwork/artwork.h"

namespace wl::test {

void WritePictures(const Installation& installation) {
  QString error;
  if (!art::WriteFonds(QString::fromStdString(installation.folder()), &error)) {
    throw std::runtime_error(error.toStdString());
  }
}

}  // namespace wl::test
