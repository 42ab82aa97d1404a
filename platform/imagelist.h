// An image list: pictures of one size, and the one way a picture control
// changes its look.
#pragma once

#include <QPixmap>
#include <QSize>
#include <vector>

namespace wl {

class PictureControl;

struct ImageList {
  QSize size;
  std::vector<QPixmap> images;

  int count() const { return static_cast<int>(images.size()); }
};

// Shows picture number index of list in picture, replacing its pixmap. An
// index outside the list leaves the picture as it was.
void ShowImageFromList(PictureControl* picture, const ImageList& list, int index);

}  // namespace wl
