// wordlark-xshot FILE.png [X Y W H]: grabs the whole screen of $DISPLAY, or the
// rectangle at (X, Y) of W x H pixels, into FILE.png. With a rectangle it also
// prints the number of pixels of each of the most frequent colours, so that
// a test can tell what a region shows.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <map>

int main(int argc, char** argv) {
  if (argc != 2 && argc != 6) {
    std::fprintf(stderr, "usage : wordlark-xshot FICHIER.png [X Y L H]\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 1;
  QPixmap shot = screen->grabWindow(0);
  if (argc == 6) {
    shot = shot.copy(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    const QImage image = shot.toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) & 0xffffff];
    }
    for (const auto& [colour, count] : counts) std::printf("%06x %d\n", colour, count);
  }
  return shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
