/*
 * Picks the pixmap of a list that suits a screen ratio, painting a whole set when a ratio is first
 * asked for, and passes valid indexes on to the picture control.
 */
#include "platform/qt/imagelist.h"

#include "platform/qt/picturecontrol.h"

namespace wl {

namespace {

bool SameRatio(double a, double b) { return a > b - 1e-6 && a < b + 1e-6; }

}  // namespace

QPixmap ImageList::At(int index, double at) const {
  if (index < 0 || index >= count()) return {};
  if (!painter || SameRatio(at, ratio)) return images[static_cast<size_t>(index)];
  for (const auto& [painted, pictures] : otherRatios) {
    if (SameRatio(painted, at)) return index < static_cast<int>(pictures.size()) ? pictures[size_t(index)] : QPixmap();
  }
  // The painter returns the whole list at once, so later calls for other indexes at this ratio end
  // in the loop above.
  otherRatios.emplace_back(at, painter(at));
  const std::vector<QPixmap>& pictures = otherRatios.back().second;
  return index < static_cast<int>(pictures.size()) ? pictures[size_t(index)] : QPixmap();
}

void ShowImageFromList(PictureControl* picture, const ImageList& list, int index) {
  if (!picture || index < 0 || index >= list.count()) return;
  picture->ShowListPicture(list, index);
}

}  // namespace wl
