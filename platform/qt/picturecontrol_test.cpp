// A picture control shows its picture painted at the ratio of its screen (run
// at 100 % and, through QT_SCALE_FACTOR, at 125, 150 and 200 %).
#include "platform/qt/picturecontrol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/qt/imagelist.h"

namespace wl {
namespace {

// A 20 x 10 picture at ratio, its colour telling which one it is.
QImage Painted(double ratio, int which) {
  QImage image(int(std::ceil(20 * ratio)), int(std::ceil(10 * ratio)), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(which * 40, 0, 0));
  return image;
}

ImageList TwoPictures(double ratio) {
  ImageList list(QSize(20, 10), {QPixmap::fromImage(Painted(ratio, 1)), QPixmap::fromImage(Painted(ratio, 2))}, ratio);
  list.painter = [](double other) {
    return std::vector<QPixmap>{QPixmap::fromImage(Painted(other, 1)), QPixmap::fromImage(Painted(other, 2))};
  };
  return list;
}

TEST(PictureControl, PaintsAtTheRatioOfItsScreen) {
  QWidget window;
  auto* control = new PictureControl(&window);
  control->setGeometry(0, 0, 20, 10);
  const double ratio = control->devicePixelRatioF();
  const ImageList atOne = TwoPictures(1);  // as read at 1x, repainted for the screen
  struct Case {
    const char* how;
    std::function<void()> show;
    int which;
  } cases[] = {
      {"painter", [&] { control->SetPicture([](double r) { return Painted(r, 3); }); }, 3},
      {"list", [&] { ShowImageFromList(control, atOne, 1); }, 2},
  };
  for (const Case& c : cases) {
    c.show();
    window.show();
    window.repaint();
    const QPixmap shown = control->pixmap();
    EXPECT_EQ(shown.devicePixelRatio(), ratio) << c.how;
    EXPECT_EQ(control->PaintedRatio(), ratio) << c.how;
    EXPECT_EQ(shown.toImage(), Painted(ratio, c.which)) << c.how;
  }
  // A pixmap set as it is stays as it is.
  control->setPixmap(QPixmap::fromImage(Painted(1, 4)));
  window.repaint();
  EXPECT_EQ(control->pixmap().toImage(), Painted(1, 4));
  // An index outside the list leaves the picture.
  ShowImageFromList(control, atOne, 2);
  EXPECT_EQ(control->pixmap().toImage(), Painted(1, 4));
}

}  // namespace
}  // namespace wl
