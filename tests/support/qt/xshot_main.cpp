// wordlark-xshot FILE.png: grabs the whole screen of $DISPLAY into FILE.png.
// wordlark-xshot --pixel X Y: prints the colour of the screen's pixel (X, Y)
// as #rrggbb.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const bool pixel = argc == 4 && QByteArray(argv[1]) == "--pixel";
  if (argc != 2 && !pixel) {
    std::fprintf(stderr, "usage : wordlark-xshot FICHIER.png | wordlark-xshot --pixel X Y\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 1;
  if (pixel) {
    const QImage shot = screen->grabWindow(0, std::atoi(argv[2]), std::atoi(argv[3]), 1, 1).toImage();
    if (shot.isNull()) return 1;
    std::printf("%s\n", shot.pixelColor(0, 0).name().toLatin1().constData());
    return 0;
  }
  return screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
