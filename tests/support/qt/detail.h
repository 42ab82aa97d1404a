// How much fine detail a picture holds, to tell a picture painted at a screen's
// scale from the same picture painted at 1x and stretched.
#pragma once

#include <QImage>

namespace wl::test {

// The mean absolute difference, over every pixel and the red, green and blue
// channels, between image and the same image blurred by one pixel (each pixel
// the mean of its 3 x 3 neighbourhood, the edge repeated), in levels 0 to 255.
double FineDetail(const QImage& image);

// FineDetail(scaled) over FineDetail(plain stretched smoothly to the size of
// scaled): 1 when scaled holds no more detail than plain stretched, above 1
// when it was painted at its own scale. 0 when plain stretched is uniform.
double DetailRatio(const QImage& scaled, const QImage& plain);

// The mean absolute difference per channel (0 to 255) between scaled reduced
// smoothly to the size of plain and plain: small when both show the same
// layout.
double LayoutDifference(const QImage& scaled, const QImage& plain);

}  // namespace wl::test
