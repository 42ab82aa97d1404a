// wordlark-icon FOLDER: writes the program's icon at every size of the
// desktop's icon theme, FOLDER/<n>x<n>/apps/org.wordlark.Wordlark.png, painted
// by the artwork like the window's own icons. Runs at build time, off screen.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "artwork/artwork.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage : wordlark-icon DOSSIER\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  for (int size : wl::art::kIconSizes) {
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
    const QString file = folder + QStringLiteral("/org.wordlark.Wordlark.png");
    if (!QDir().mkpath(folder) || !wl::art::ProgramIcon(size).save(file, "PNG")) {
      std::fprintf(stderr, "wordlark-icon : impossible d'écrire %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
