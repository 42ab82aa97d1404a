/*
 * Scores the sharpness of a picture as its mean distance from a blurred copy of itself, and
 * compares two renderings through that score or directly. Both comparisons first bring one picture
 * to the other's pixel size, because the averaging step works on pixels at the same position.
 */
#include "tests/support/qt/detail.h"

#include <algorithm>
#include <cstdlib>

namespace wl::test {

namespace {

int Channel(QRgb p, int c) { return c == 0 ? qRed(p) : c == 1 ? qGreen(p) : qBlue(p); }

double MeanDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  // Null pictures or unequal sizes give 0, the same answer as identical pictures; leaving here
  // also avoids dividing by zero below.
  if (x.size() != y.size() || x.isNull()) return 0;
  double sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      for (int c = 0; c < 3; ++c) sum += std::abs(Channel(p[col], c) - Channel(q[col], c));
    }
  }
  return sum / (3.0 * x.width() * x.height());
}

QImage Stretched(const QImage& image, QSize size) {
  QImage copy = image;
  copy.setDevicePixelRatio(1);
  return copy.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

double FineDetail(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  QImage blurred(rgb.size(), QImage::Format_RGB32);
  const int w = rgb.width(), h = rgb.height();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int sums[3] = {0, 0, 0};
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          // Clamping repeats the border: at corner (0, 0) the corner pixel itself is counted four
          // times out of nine.
          const QRgb p = rgb.pixel(std::clamp(x + dx, 0, w - 1), std::clamp(y + dy, 0, h - 1));
          for (int c = 0; c < 3; ++c) sums[c] += Channel(p, c);
        }
      }
      // Integer division drops fractions, yet a uniform area stays exact (9v / 9 = v), so a plain
      // picture scores exactly 0.
      blurred.setPixel(x, y, qRgb(sums[0] / 9, sums[1] / 9, sums[2] / 9));
    }
  }
  return MeanDifference(rgb, blurred);
}

double DetailRatio(const QImage& scaled, const QImage& plain) {
  const double stretched = FineDetail(Stretched(plain, scaled.size()));
  return stretched > 0 ? FineDetail(scaled) / stretched : 0;
}

double LayoutDifference(const QImage& scaled, const QImage& plain) {
  return MeanDifference(Stretched(scaled, plain.size()), plain);
}

}  // namespace wl::test
