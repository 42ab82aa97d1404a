// wordlark-pixels FILE.png X Y W H [R G B | --colours]: looks at a rectangle
// of a screenshot (wordlark-xshot). Without more, prints a checksum of the
// rectangle, so that a script can tell whether a part of the window changed;
// with a colour, how many of its pixels lie within 60 of that colour on each
// channel; with --colours, each colour met and its number of pixels, one
// "rrggbb count" a line, in colour order.
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

int main(int argc, char** argv) {
  const bool colours = argc == 7 && std::strcmp(argv[6], "--colours") == 0;
  if (argc != 6 && argc != 9 && !colours) {
    std::fprintf(stderr, "usage : wordlark-pixels FICHIER.png X Y L H [R V B | --colours]\n");
    return 2;
  }
  const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) return 1;
  const QRect area = QRect(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])) &
                     image.rect();
  unsigned long count = 0, sum = 0;
  std::map<QRgb, unsigned long> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      sum = sum * 31 + p;
      ++counts[p & 0xffffff];
      if (argc == 9 && std::abs(qRed(p) - std::atoi(argv[6])) <= 60 && std::abs(qGreen(p) - std::atoi(argv[7])) <= 60 &&
          std::abs(qBlue(p) - std::atoi(argv[8])) <= 60) {
        ++count;
      }
    }
  }
  if (colours) {
    for (const auto& [colour, n] : counts) std::printf("%06x %lu\n", colour, n);
  } else {
    std::printf("%lu\n", argc == 9 ? count : sum);
  }
  return 0;
}
