// WriteComplete lives apart so that tests without Qt can link the fixture
// without the artwork (pictures are only written when asked for).
#include "tests/support/installation.h"

#include <QString>
#include <stdexcept>

#include "artwork/artwork.h"

namespace wl::test {

void Installation::WriteComplete(bool pictures) {
  SetFolderValue(folder_);
  WriteDictionary(FixtureWords());
  WriteNumberedSet(kQuizLayout, {{"Q1"}, {"Q2", "R2"}, {"Q3"}});
  WriteNumberedSet(kPenduLayout, {{"QMAISON", "CUne demeure"}, {"QCHIEN", "CUn animal"}});
  WriteNumberedSet(kCryptoLayout, {{"QPetit a petit", "CProverbe"}});
  if (pictures) {
    QString error;
    if (!art::WriteFonds(QString::fromStdString(folder_), &error)) throw std::runtime_error(error.toStdString());
  }
}

}  // namespace wl::test
