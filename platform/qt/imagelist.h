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
};
constexpr int kImageListCount = static_cast<int>(ImageListId::ILstLongueurs) + 1;

// Shows picture number index of list in picture, replacing its pixmap. An
// index outside the list leaves the picture as it was.
void ShowImageFromList(PictureControl* picture, const ImageList& list, int index);

}  // namespace wl
