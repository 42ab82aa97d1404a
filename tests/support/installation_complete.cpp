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
  WriteNumberedSet("Quizz/QUIZZ.DAT", "Quizz/QUIZZ.IDX", 47, {{"Q1"}, {"Q2", "R2"}, {"Q3"}});
  SetInteger("Wordlark\\Quizz", "Nombres", 3);
  WriteNumberedSet("PENDU/PENDU.DAT", "PENDU/PENDU.IDX", 46, {{"QMAISON", "CUne demeure"}, {"QCHIEN", "CUn animal"}});
  SetInteger("Wordlark\\Pendu", "Nombres", 2);
  WriteNumberedSet("Crypto2/Crypto2.DAT", "Crypto2/Crypto2.IDX", 46, {{"QPetit a petit", "CProverbe"}});
  SetInteger("Wordlark\\Crypto", "Nombres", 1);
  if (pictures) {
    QString error;
    if (!art::WriteFonds(QString::fromStdString(folder_), &error)) throw std::runtime_error(error.toStdString());
  }
}

}  // namespace wl::test
