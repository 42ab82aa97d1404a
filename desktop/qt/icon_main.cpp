// wordlark-icon FILE: writes the program's icon (64 x 64 PNG) to FILE, painted
// by the artwork like the window's own icon. Runs at build time, off screen.
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "artwork/artwork.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage : wordlark-icon FICHIER.png\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (!wl::art::ProgramIcon().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "wordlark-icon : impossible d'écrire %s\n", argv[1]);
    return 1;
  }
  return 0;
}
