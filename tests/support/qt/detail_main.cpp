// wordlark-detail SCALED.png PLAIN.png: compares a screenshot of the window at
// a screen's scale with the one at 1x. Prints "detail <ratio> layout <diff>":
// the fine detail of SCALED over that of PLAIN stretched to its size (1.00 for
// a stretched picture), and the mean difference per channel between SCALED
// reduced to the size of PLAIN and PLAIN.
#include <QImage>
#include <cstdio>

#include "tests/support/qt/detail.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage : wordlark-detail AGRANDIE.png NORMALE.png\n");
    return 2;
  }
  const QImage scaled(QString::fromLocal8Bit(argv[1])), plain(QString::fromLocal8Bit(argv[2]));
  if (scaled.isNull() || plain.isNull()) return 1;
  std::printf("detail %.3f layout %.2f\n", wl::test::DetailRatio(scaled, plain), wl::test::LayoutDifference(scaled, plain));
  return 0;
}
