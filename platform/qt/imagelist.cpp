#include "platform/qt/imagelist.h"

#include "platform/qt/picturecontrol.h"

namespace wl {

void ShowImageFromList(PictureControl* picture, const ImageList& list, int index) {
  if (!picture || index < 0 || index >= list.count()) return;
  picture->setPixmap(list.images[static_cast<size_t>(index)]);
}

}  // namespace wl
