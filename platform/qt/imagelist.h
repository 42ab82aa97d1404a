// An image list: pictures of one size, and the one way a picture control
// changes its look.
#pragma once

#include <QPixmap>
#include <QSize>
#include <functional>
#include <utility>
#include <vector>

namespace wl {

class PictureControl;

// The pictures of a list at one ratio of device pixels to logical pixels
// (the screen's scale: 1, 1.25, 2...), each of logical size `size`.
struct ImageList {
  using Painter = std::function<std::vector<QPixmap>(double ratio)>;

  ImageList() = default;
  ImageList(QSize logicalSize, std::vector<QPixmap> pictures, double atRatio = 1)
      : size(logicalSize), images(std::move(pictures)), ratio(atRatio) {}

  QSize size;  // logical pixels
  std::vector<QPixmap> images;  // painted at `ratio`, their devicePixelRatio
  double ratio = 1;
  // Paints the same pictures at another ratio; empty for pictures that exist
  // at one ratio only (read from files).
  Painter painter;
  // The pictures painted by painter at other ratios, kept for the next call.
  mutable std::vector<std::pair<double, std::vector<QPixmap>>> otherRatios;

  int count() const { return static_cast<int>(images.size()); }
  // Picture index at ratio: the list's own when ratio is its ratio or it has no
  // painter, else painted at ratio (once). A null pixmap for an index outside
  // the list.
  QPixmap At(int index, double ratio) const;
};

// The image lists of the main window, under their component names. The
// pictures of each are painted by the artwork (art::PaintImageList), which
// handles every identifier: a new list is added here and there, and the
// compiler refuses a painter that forgets one.
enum class ImageListId : int {
  ILstMin,
  ILstFermer,
  ILstMotsChoix,
  ImgLstPalmares,
  ILstOK,
  ILstJoker,
  ILstNouvellePartie,
  ILstRegle,
  ILstNouvelleQuestion,
  ILstCarte,
  ILstAnaRimes,
  ILstPlusMoins,
  ILstPseudo,
  ILstOuiNon,
  ILstPalmares,
  ILstLettres,
  ILstLettresRoll,
  ILstLettresInactif,
  ILstLettresMinuscules,
  ILstFondAnaRimes,
  ILstLongueurs,
  ILstHistorique,  // the doors to the history: the day's challenge, the statistics
};
constexpr int kImageListCount = static_cast<int>(ImageListId::ILstHistorique) + 1;

// Shows picture number index of list in picture, replacing its pixmap, at the
// picture's ratio of device pixels, and again at its new ratio whenever the
// picture moves to a screen of another scale (list must outlive the picture or
// its next picture). An index outside the list leaves the picture as it was.
void ShowImageFromList(PictureControl* picture, const ImageList& list, int index);

}  // namespace wl
