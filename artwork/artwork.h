// Every picture the program shows, painted with QPainter. Painting is
// deterministic: the same call gives the same pixels on every run (no
// randomness, no clock, fonts from DejaVu Sans only).
//
// Sizes are in logical pixels. A picture painted at ratio (device pixels per
// logical pixel: the screen's scale, 1, 1.25, 2...) is its logical size times
// ratio, rounded up, with that devicePixelRatio: the same drawing with finer
// detail. At ratio 1 the pictures are those written to the installed folder.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

#include "platform/qt/imagelist.h"
#include "platform/status.h"

namespace wl::art {

// The score colour: red 180, green 78, blue 0.
QColor ScoreColour();
// Gives a label (or any widget's text) the score colour.
void SetScoreColour(QWidget* widget);
// The style sheet of the window's text widgets (lists, rich-text boxes, edit
// fields, combo boxes): a cream field in a wooden frame, the score colour for
// the selected line, so that nothing looks like a stock white box.
QString WidgetStyleSheet();
// The colour of the keyboard focus: the ring of a focused picture button or
// tile, the frame of a focused field or list (one that has the focus, or that
// its window marks with the property wlFocusRingShown while the keyboard is
// in use).
QColor FocusColour();
// The lining inside a picture button's focus ring, so that the ring shows on
// a button of the focus colour itself.
QColor FocusLiningColour();

// The program's main background (640 x 480): menu column on the left, the
// pseudonym and points plates at the top left, the banner band, and the maker's
// logo under the licence zone (8, 448, 89 x 25).
QImage MainBackground(double ratio = 1);
// The splash picture (400 x 300).
QImage Splash(double ratio = 1);
// The welcome backgrounds (640 x 480): false anonymous, true under a pseudonym.
QImage WelcomeBackground(bool pseudonym, double ratio = 1);
// The section banner of menu tag section 0..8 (481 x 44).
QImage SectionBanner(int section, double ratio = 1);
// The background of panel 0..6: RuviZoru, ZeravezErav, ZivediDedared,
// VixoMots, VizoziRire, search tools, score board (481 x 348).
QImage PanelBackground(int panel, double ratio = 1);

enum class ButtonStyle { Plate, Menu, Small };
// Three looks (normal, pressed, hover) per label, at size.
ImageList ButtonLooks(QSize size, const QStringList& labels, ButtonStyle style, double ratio = 1);

// The licence picture (396 x 80) shown by the licence dialog.
QImage LicencePicture(double ratio = 1);
// The three backgrounds of the search panel: anagrams, crosswords, rhymes.
ImageList SearchBackgrounds(double ratio = 1);

enum class TileLook { Normal, Hover, Spent };
// Letter tiles A..Z (32 x 44) in one look.
ImageList LetterTiles(TileLook look, double ratio = 1);
// Small tiles A..Z then a star (24 x 31).
ImageList SmallTiles(double ratio = 1);
// One small tile (24 x 31) showing text, in the look of SmallTiles.
QImage SmallTile(const QString& text, double ratio = 1);
// The length buttons of RuviZoru's solutions (24 x 31): lengths 3 to 10.
ImageList LengthTiles(double ratio = 1);
// Plus then minus (24 x 24): normal, greyed, highlighted each.
ImageList PlusMinusLooks(double ratio = 1);

// The pictures of one image list of the main window at ratio, with the painter
// that paints them at any other ratio; and the list's component name.
ImageList PaintImageList(ImageListId id, double ratio = 1);
QString ImageListName(ImageListId id);

// Every image list of the main window, in the order of ImageListId.
struct NamedList {
  ImageListId id;
  QString name;
  ImageList list;
};
std::vector<NamedList> AllImageLists();

// Every picture and every image list on one sheet, each under its name.
QImage ContactSheet();

// The looks of the 10 x 10 minimise (false) or close (true) button.
ImageList ChromeLooks(bool close, double ratio = 1);

// The sizes of the program icon in the desktop's icon theme, in pixels.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// The program icon, size x size pixels, drawn for its size: a W of four
// strokes on a full tile up to 24 pixels, the lettered tile from 32, with a
// bevel, a shadow and the tile's points from 128.
QImage ProgramIcon(int size = 64);

// Every size of kIconSizes in one icon, for the windows.
QIcon ProgramIcons();

// The eleven pictures of the installed folder's "Fonds" folder, relative
// name (UTF-8, '/' separator) and picture, in the order the program loads them.
struct NamedPicture {
  QString relativeName;
  QImage image;
};
std::vector<NamedPicture> FondsPictures();

// Writes FondsPictures() as BMP files under folder; false with error set when
// a file cannot be written.
bool WriteFonds(const QString& folder, QString* error);

// Reads the BMP picture at path (UTF-8), as the program loads those of the
// installed folder. Ok with image filled, or an error naming the file:
// "Impossible d'ouvrir le fichier <path>" when it is not a regular file,
// "Image bitmap non valide : <path>" when it does not decode as a bitmap.
Status ReadFolderPicture(const std::string& path, QImage& image);

}  // namespace wl::art
