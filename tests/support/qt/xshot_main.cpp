// wordlark-xshot FILE.png [X Y W H]: grabs the whole screen of $DISPLAY, or
// the rectangle given in screen pixels, into FILE.png. wordlark-pixels then
// tells what a part of it shows.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2 && argc != 6) {
    std::fprintf(stderr, "usage : wordlark-xshot FICHIER.png [X Y L H]\n");
    return 2;
  }
  // Screen pixels, whatever scale the caller's environment asks of Qt.
  qunsetenv("QT_SCALE_FACTOR");
  QGuiApplication app(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 1;
  QImage image = screen->grabWindow(0).toImage();
  if (argc == 6) image = image.copy(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
  return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
