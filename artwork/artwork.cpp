/*
 * Paints the program's pictures with QPainter: backgrounds, banners, buttons, letter tiles and
 * icons. Most are drawn in logical pixels on a Canvas image that carries the screen's pixel ratio,
 * so one set of coordinates serves every scale; ProgramIcon alone works from a size in real
 * pixels. PaintImageList turns a list id into its images and attaches a painter that redraws them
 * at another ratio. FondsPictures, WriteFonds and ReadFolderPicture deal with the pictures kept as
 * BMP files, and ContactSheet lays the artwork out on one image. Pictures are painted anew at each
 * call, and Qt's application object must exist first, for the fonts and pixmaps.
 */
#include "artwork/artwork.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImageReader>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/qt/fonts.h"
#include "platform/qt/qtext.h"

namespace wl::art {
namespace {

// The shared palette. WidgetStyleSheet takes its frame and ink colours from here too, so a change
// reaches the real widgets as well as the painted pictures.
const QColor kPaperLight(250, 241, 222);
const QColor kPaperDark(236, 214, 176);
const QColor kWood(122, 59, 16);
const QColor kWoodDark(84, 38, 8);
const QColor kInk(70, 40, 20);
const QColor kGold(238, 188, 72);

// Indexed by section number, 0 to 8. The file names in FondsPictures follow the same order, so
// both tables change together. The texts are UTF-8 and must be read with fromUtf8 for their
// accents.
const char* const kSectionTitles[9] = {"RuviZoru", "ZeravezErav", "ZivediDedared", "VixoMots", "VizoziRire",
                                       "Anagrammes", "Mots croisés", "Rimes", "Palmarès"};

// Sizes are in pixels and not points, since the text has to fit boxes given in the pictures' own
// coordinates.
QFont Font(int pixelSize, bool bold) {
  QFont font = PixelFont(pixelSize, bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// The largest font up to maxPixels at which text fits inside box.
QFont FittingFont(const QString& text, QRectF box, int maxPixels, bool bold) {
  // Tries one size after another downwards: a maximum of 48 tests 48, 47 and so on to 7. Size 6 is
  // the floor and is returned untested, so a very long text can still pass its box.
  for (int px = maxPixels; px > 6; --px) {
    QFont font = Font(px, bold);
    QFontMetricsF m(font);
    // The height may exceed the box by 2 pixels: a font's height counts room above and below the
    // letters that a short label hardly uses.
    if (m.horizontalAdvance(text) <= box.width() && m.height() <= box.height() + 2) return font;
  }
  return Font(6, bold);
}

// Leaves the painter with its own font and pen; whoever draws lines after it must set a pen again,
// as SectionBanner does.
void DrawText(QPainter& p, QRectF box, const QString& text, int maxPixels, bool bold, QColor colour,
              Qt::Alignment align = Qt::AlignCenter) {
  p.setFont(FittingFont(text, box, maxPixels, bold));
  p.setPen(colour);
  p.drawText(box, align, text);
}

// An image of w x h logical pixels at ratio device pixels per logical pixel,
// filled with fill; a painter on it works in logical pixels.
QImage Canvas(int w, int h, double ratio, QImage::Format format, QColor fill) {
  // Rounded up, so that a fractional size still covers the whole picture: 481 at 1.25 is 601.25
  // and gives 602. The small subtraction absorbs floating-point excess: 100 at 1.1 comes out just
  // above 110 and would otherwise give 111.
  QImage image(static_cast<int>(std::ceil(w * ratio - 1e-9)), static_cast<int>(std::ceil(h * ratio - 1e-9)), format);
  // Set before any painter is opened on the image, since the painter takes its scale from it.
  image.setDevicePixelRatio(ratio);
  image.fill(fill);
  return image;
}

// Opaque, for pictures that fill their whole rectangle; buttons and tiles use a Canvas with
// transparency instead.
QImage Blank(int w, int h, double ratio) { return Canvas(w, h, ratio, QImage::Format_RGB32, kPaperLight); }

// Fills r with a gradient from its top left to its bottom right corner, then rules lines over it.
void Paper(QPainter& p, QRectF r) {
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, kPaperLight);
  g.setColorAt(1, kPaperDark);
  p.fillRect(r, g);
  // A faint ruled texture, like the lines of a notebook.
  p.setPen(QColor(226, 204, 166, 90));
  // The lines start 12 pixels down and lie 16 apart: a banner 44 high gets them at 12 and 28, the
  // next one falling on its edge and being left out.
  for (qreal y = r.top() + 12; y < r.bottom(); y += 16) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
}

// A rounded rectangle with a one-pixel edge. Filling and outlining are separate steps, and the
// outline relies on the painter having no brush, which is a new painter's state.
void Plate(QPainter& p, QRectF r, QColor fill, QColor edge, qreal radius = 6) {
  QPainterPath path;
  // Half a pixel inwards, so that the one-pixel pen, centred on the path, covers whole pixels and
  // stays inside r.
  path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  p.fillPath(path, fill);
  p.setPen(QPen(edge, 1));
  p.drawPath(path);
}

void Logo(QPainter& p, QRectF zone) {
  Plate(p, zone, kWoodDark, kGold, 4);
  DrawText(p, zone.adjusted(3, 1, -3, -1), QStringLiteral("Wordlark"), 13, true, kGold);
}

// The left 140 pixels of MainBackground, at fixed coordinates. The headings' boxes are 122 pixels
// wide, like the menu buttons of ILstMotsChoix.
void MenuColumn(QPainter& p) {
  QRectF column(0, 0, 140, 480);
  QLinearGradient g(column.topLeft(), column.topRight());
  g.setColorAt(0, kWoodDark);
  g.setColorAt(1, kWood);
  p.fillRect(column, g);
  p.setPen(QPen(kGold, 2));
  p.drawLine(QPointF(139, 0), QPointF(139, 480));
  // Pseudonym and points plates.
  Plate(p, QRectF(10, 16, 119, 48), QColor(250, 236, 205), kGold);
  // Headings of the menu groups.
  DrawText(p, QRectF(8, 70, 122, 13), QStringLiteral("JEUX"), 10, true, kGold);
  DrawText(p, QRectF(8, 231, 122, 13), QStringLiteral("DICTIONNAIRE"), 10, true, kGold);
  DrawText(p, QRectF(8, 337, 122, 13), QStringLiteral("OUTILS"), 10, true, kGold);
  Logo(p, QRectF(8, 448, 89, 25));
}

// Drawn last by its callers, over the edges of what is already painted.
void Frame(QPainter& p, QRectF r) {
  p.setPen(QPen(kWood, 2));
  // drawRect fills with the current brush, and PanelBackground leaves its accent colour set:
  // without this line the frame would tint the whole panel.
  p.setBrush(Qt::NoBrush);
  // The two-pixel pen is centred on a line one pixel inside, so it covers exactly the outer two
  // pixels.
  p.drawRect(r.adjusted(1, 1, -1, -1));
}

// One scale for both directions, 100 leaving the colour as it is: 115 becomes lighter(115), and 85
// becomes darker(115), because Qt's darker() also counts upwards from 100.
QColor Tint(QColor c, int lighter) { return lighter >= 100 ? c.lighter(lighter) : c.darker(200 - lighter); }

// Paints one button in one look: 0 normal, 1 pressed or selected, 2 under the mouse, 3 muted.
// ButtonLooks asks for the first three; the muted look is used by ImgLstPalmares and
// PlusMinusLooks.
QImage PaintButton(QSize size, const QString& label, ButtonStyle style, int look, double ratio) {
  // Transparent outside the rounded face: the button sits on the wood of the
  // menu column and on the paper of the panels alike.
  QImage image = Canvas(size.width(), size.height(), ratio, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF r(0, 0, size.width(), size.height());
  QColor face, text, edge;
  if (style == ButtonStyle::Menu) {
    // Menu items: grey normal, yellow selected, white hover, on the wood column.
    face = look == 0 ? QColor(150, 140, 130) : look == 1 ? QColor(246, 206, 72)
         : look == 2 ? QColor(255, 255, 255) : QColor(104, 72, 48);
    text = look == 0 ? QColor(40, 30, 25) : look == 3 ? QColor(150, 120, 96) : kWoodDark;
    edge = look == 1 ? kWoodDark : QColor(70, 50, 30);
  } else {
    // Plate and Small share these colours; they differ only in the size of the label, further
    // down.
    face = look == 0 ? QColor(214, 120, 40) : look == 1 ? QColor(150, 66, 10)
         : look == 2 ? QColor(246, 168, 72) : QColor(190, 175, 160);
    text = look == 1 ? QColor(255, 236, 200) : look == 3 ? QColor(235, 228, 220) : QColor(255, 255, 255);
    edge = kWoodDark;
  }
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, look == 1 ? Tint(face, 90) : Tint(face, 115));  // pressed looks sunk
  g.setColorAt(1, look == 1 ? Tint(face, 110) : Tint(face, 85));
  QPainterPath path;
  // The corners stay at 8 pixels for buttons at least 20 high; below that they shrink with the
  // height, 15 giving 6.
  const qreal radius = std::min<qreal>(size.height() / 2.5, 8);
  path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  p.fillPath(path, g);
  p.setPen(QPen(edge, 1));
  p.drawPath(path);
  // The pressed label moves one pixel right and down. Both sides of its box move together, so the
  // box keeps its size and FittingFont picks the same font as for the other looks.
  const qreal shift = look == 1 ? 1 : 0;
  // A Small button gives nearly its whole height to its short label, 24 giving at most 22; the
  // other styles stop at 14, however tall the button.
  const int maxPixels = style == ButtonStyle::Small ? size.height() - 2 : std::min(14, size.height() - 8);
  DrawText(p, r.adjusted(4 + shift, 1 + shift, -4 + shift, -1 + shift), label, maxPixels, true, text);
  return image;
}

}  // namespace

// Also the colour of the titles, of the star tile and of selected items in WidgetStyleSheet.
QColor ScoreColour() { return QColor(180, 78, 0); }

void SetScoreColour(QWidget* widget) { SetTextColour(widget, ScoreColour()); }

// The style sheet uses it for the borders of focused fields and for the scroll bar's handle.
QColor FocusColour() { return QColor(214, 120, 40); }

// The same value as the background of the fields in WidgetStyleSheet, where it is written out
// again; the two have to agree.
QColor FocusLiningColour() { return QColor(255, 251, 242); }

// The rules depend on two dynamic properties, wlFocusRingShown and wlGameButton. Qt matches such
// selectors when it polishes a widget, so a property changed later takes effect only once the
// style is applied to the widget again.
QString WidgetStyleSheet() {
  // name() writes a colour as #rrggbb, the form a style sheet reads. The placeholders are 1 field
  // background, 2 frame, 3 text, 4 selection and 5 focus, in the order of the arg() call at the
  // end.
  const QString field = QColor(255, 251, 242).name(), frame = kWood.name(), ink = kInk.name();
  const QString selected = ScoreColour().name(), focus = FocusColour().name();
  return QStringLiteral(
             "QListWidget, QTreeWidget, QTextEdit, QTextBrowser, QLineEdit, QComboBox {"
             " background: %1; color: %3; border: 1px solid %2; border-radius: 3px;"
             " selection-background-color: %4; selection-color: #ffffff; }"
             "QLineEdit:focus, QComboBox:focus { border: 1px solid %5; }"
             "QListWidget:focus, QTreeWidget:focus, QTextEdit:focus, QTextBrowser:focus,"
             " QListWidget[wlFocusRingShown=\"true\"], QTreeWidget[wlFocusRingShown=\"true\"],"
             " QTextEdit[wlFocusRingShown=\"true\"] { border: 2px solid %5; }"
             "QListWidget::item:selected, QTreeWidget::item:selected { background: %4; color: #ffffff; }"
             "QScrollBar:vertical { background: %1; width: 12px; margin: 0; border-left: 1px solid %2; }"
             "QScrollBar::handle:vertical { background: %5; min-height: 20px; border-radius: 4px; margin: 2px; }"
             "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
             "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"
             // The small text buttons of a game panel (Imprimer, Ma liste), in
             // the orange of its picture buttons.
             "QPushButton[wlGameButton=\"true\"] { color: #ffffff; font-weight: bold; border: 1px solid %2;"
             " border-radius: 8px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f0a050, stop:1 %4); }"
             "QPushButton[wlGameButton=\"true\"]:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
             " stop:0 #f8b868, stop:1 %5); }"
             "QPushButton[wlGameButton=\"true\"]:pressed { background: %4; }")
      .arg(field, frame, ink, selected, focus);
}

// The whole 640 by 480 window: 140 pixels of menu column, then 500 of paper. The frame comes last,
// as it runs over the edges of both.
QImage MainBackground(double ratio) {
  QImage image = Blank(640, 480, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Paper(p, QRectF(140, 0, 500, 480));
  MenuColumn(p);
  // Banner band and the score plate beside it.
  Plate(p, QRectF(148, 18, 485, 47), QColor(255, 248, 232), kWood);
  Frame(p, QRectF(0, 0, 640, 480));
  return image;
}

// The sizes given for the texts are upper limits; DrawText goes lower if the font at hand is too
// wide for the box.
QImage Splash(double ratio) {
  QImage image = Blank(400, 300, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, 300);
  g.setColorAt(0, kWood);
  g.setColorAt(1, kWoodDark);
  p.fillRect(QRectF(0, 0, 400, 300), g);
  Plate(p, QRectF(30, 70, 340, 110), kPaperLight, kGold, 10);
  DrawText(p, QRectF(40, 80, 320, 60), QStringLiteral("Wordlark"), 48, true, ScoreColour());
  DrawText(p, QRectF(40, 140, 320, 30), QStringLiteral("Jeux de lettres et dictionnaire"), 18, false, kInk);
  DrawText(p, QRectF(20, 230, 360, 24), QStringLiteral("Bonne partie !"), 14, false, kGold);
  return image;
}

QImage WelcomeBackground(bool pseudonym, double ratio) {
  // Starts from the finished main background. The image keeps its pixel ratio, so the second
  // painter works in the same logical coordinates.
  QImage image = MainBackground(ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawText(p, QRectF(150, 24, 481, 40), QStringLiteral("Bienvenue dans Wordlark"), 26, true, ScoreColour());
  const QString line = pseudonym ? QStringLiteral("Choisissez un jeu dans le menu : vos points seront gardés.")
                                 : QStringLiteral("Choisissez un jeu dans le menu pour commencer.");
  // In the panels' place, under "Bonjour": the first panel shown covers it.
  DrawText(p, QRectF(150, 150, 478, 24), line, 13, false, kInk);
  return image;
}

QImage SectionBanner(int section, double ratio) {
  QImage image = Blank(481, 44, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Paper(p, QRectF(0, 0, 481, 44));
  // A number outside 0 to 8 gives an empty title: the banner is then painted with its paper and
  // rule alone.
  const QString title = (section >= 0 && section < 9) ? QString::fromUtf8(kSectionTitles[section]) : QString();
  DrawText(p, QRectF(12, 2, 300, 40), title, 28, true, ScoreColour(), Qt::AlignLeft | Qt::AlignVCenter);
  p.setPen(QPen(kWood, 2));
  p.drawLine(QPointF(12, 40), QPointF(300, 40));
  return image;
}

QImage PanelBackground(int panel, double ratio) {
  QImage image = Blank(481, 348, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Paper(p, QRectF(0, 0, 481, 348));
  // Each panel gets its own accent in the corner, in the same warm palette.
  static const QColor accents[7] = {QColor(214, 120, 40), QColor(190, 92, 30), QColor(160, 70, 40),
                                    QColor(200, 140, 40), QColor(170, 100, 20), QColor(130, 80, 30),
                                    QColor(180, 78, 0)};
  // A number outside 0 to 6 takes the first accent.
  const QColor accent = accents[(panel >= 0 && panel < 7) ? panel : 0];
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(accent.red(), accent.green(), accent.blue(), 40));
  // Centred on the bottom right corner, so only its upper left quarter falls inside the picture.
  // The alpha of 40 out of 255 lets the ruled paper show through.
  p.drawEllipse(QPointF(481, 348), 120, 90);
  Frame(p, QRectF(0, 0, 481, 348));
  return image;
}

// The images follow one another label by label, three looks each, so an image's index is label * 3
// + look: in ILstJoker, "Solution" under the mouse is 1 * 3 + 2 = 5. Changing the order of the
// labels changes these indexes.
ImageList ButtonLooks(QSize size, const QStringList& labels, ButtonStyle style, double ratio) {
  ImageList list{size, {}, ratio};
  for (const QString& label : labels) {
    for (int look = 0; look < 3; ++look) {
      list.images.push_back(QPixmap::fromImage(PaintButton(size, label, style, look, ratio)));
    }
  }
  return list;
}

// The small window buttons, a cross for close and a bar otherwise, in the same order of looks as
// ButtonLooks: normal, pressed, under the mouse.
ImageList ChromeLooks(bool close, double ratio) {
  ImageList list{QSize(10, 10), {}, ratio};
  for (int look = 0; look < 3; ++look) {
    QImage image = Canvas(10, 10, ratio, QImage::Format_RGB32,
                          look == 0 ? kWood : look == 1 ? kWoodDark : QColor(214, 120, 40));
    QPainter p(&image);
    p.setPen(QPen(look == 1 ? kGold : QColor(255, 255, 255), 1.5));
    // Only the cross is smoothed, since its strokes are diagonal; the bar is horizontal and does
    // without.
    if (close) {
      p.setRenderHint(QPainter::Antialiasing);
      p.drawLine(QPointF(2.5, 2.5), QPointF(7.5, 7.5));
      p.drawLine(QPointF(7.5, 2.5), QPointF(2.5, 7.5));
    } else {
      p.drawLine(QPointF(2, 7.5), QPointF(8, 7.5));
    }
    list.images.push_back(QPixmap::fromImage(image));
  }
  return list;
}

// Here size counts real pixels and no ratio is set, because an icon is stored as separate pictures
// of fixed sizes.
QImage ProgramIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor face(214, 120, 40);
  if (size <= 24) {
    // Small: the tile fills the square and the W is four strokes on whole
    // pixels, heavy enough to read at 16 pixels.
    Plate(p, QRectF(0, 0, size, size), face, kWoodDark, size / 5.0);
    // Fractions of the size, so that 16 to 24 pixels share one drawing. At 16 the W runs from
    // about 2.7 to 13.3 across and from 4 to 12.2 down.
    const qreal left = size * 0.17, right = size * 0.83, top = size * 0.25, bottom = size * 0.76;
    const qreal quarter = (right - left) / 4;
    const QPointF w[] = {{left, top},
                         {left + quarter, bottom},
                         {size / 2.0, top + (bottom - top) * 0.4},
                         {right - quarter, bottom},
                         {right, top}};
    // The stroke grows with the icon but never falls below 2 pixels: 2 at size 16, 3 at size 24.
    // Flat caps end the strokes at the top points and mitred joins keep the corners sharp.
    p.setPen(QPen(Qt::white, std::max(2.0, std::round(size / 8.0)), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(w, 5);
    return image;
  }
  // Larger: the 64-pixel tile drawn at the size asked, and from 128 pixels a
  // letter tile's details: a light bevel, a shadow under the W and its points.
  p.scale(size / 64.0, size / 64.0);
  // Painted before the tile so that only the part sticking out on the right and below remains
  // visible. The edge colour is fully transparent, which leaves the shadow without an outline.
  if (size >= 128) {
    Plate(p, QRectF(5, 6, 56, 56), QColor(0, 0, 0, 60), QColor(0, 0, 0, 0), 10);
  }
  Plate(p, QRectF(4, 4, 56, 56), face, kWoodDark, 10);
  if (size >= 128) {
    QLinearGradient bevel(QPointF(0, 5), QPointF(0, 30));
    bevel.setColorAt(0, QColor(255, 255, 255, 90));
    bevel.setColorAt(1, QColor(255, 255, 255, 0));
    QPainterPath top;
    top.addRoundedRect(QRectF(6, 6, 52, 26), 8, 8);
    p.fillPath(top, bevel);
    // The shadow of the W lies 1 unit right and 3 down from the white letter. It has to come
    // before that letter, which is painted over it at the end.
    DrawText(p, QRectF(5, 7, 56, 56), QStringLiteral("W"), 44, true, QColor(84, 38, 8, 110));
    DrawText(p, QRectF(44, 44, 13, 12), QStringLiteral("10"), 10, true, QColor(255, 240, 210));
  }
  DrawText(p, QRectF(4, 4, 56, 56), QStringLiteral("W"), 44, true, QColor(255, 255, 255));
  return image;
}

QIcon ProgramIcons() {
  QIcon icon;
  // Each size is drawn for itself rather than scaled from a larger one, so the small sizes get the
  // simplified drawing of ProgramIcon.
  for (int size : kIconSizes) icon.addPixmap(QPixmap::fromImage(ProgramIcon(size)));
  return icon;
}

// The texts start at 112, clear of the logo plate, which ends at 101.
QImage LicencePicture(double ratio) {
  QImage image = Blank(396, 80, ratio);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Paper(p, QRectF(0, 0, 396, 80));
  Logo(p, QRectF(12, 27, 89, 25));
  DrawText(p, QRectF(112, 10, 272, 30), QStringLiteral("Wordlark"), 24, true, ScoreColour(), Qt::AlignLeft | Qt::AlignVCenter);
  DrawText(p, QRectF(112, 42, 272, 28), QStringLiteral("Licence et crédits"), 14, false, kInk,
           Qt::AlignLeft | Qt::AlignVCenter);
  Frame(p, QRectF(0, 0, 396, 80));
  return image;
}

// One background for each search, in the order anagrams, crosswords, rhymes, so the index here is
// a search and not a look.
ImageList SearchBackgrounds(double ratio) {
  ImageList list{QSize(481, 348), {}, ratio};
  const char* const titles[3] = {"Anagrammes", "Mots croisés", "Rimes"};
  const char* const hints[3] = {"Tapez des lettres : les mots les plus longs qu'elles forment.",
                                "Tapez un modèle : ? remplace une lettre.",
                                "Tapez une fin de mot : les mots qui riment."};
  for (int i = 0; i < 3; ++i) {
    // All three stand on panel 5's background and differ only by the title at the top right and
    // the hint at the bottom.
    QImage image = PanelBackground(5, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawText(p, QRectF(16, 318, 449, 20), QString::fromUtf8(hints[i]), 12, false, kInk, Qt::AlignLeft | Qt::AlignVCenter);
    DrawText(p, QRectF(300, 8, 170, 22), QString::fromUtf8(titles[i]), 14, true, QColor(200, 150, 100),
             Qt::AlignRight | Qt::AlignVCenter);
    list.images.push_back(QPixmap::fromImage(image));
  }
  return list;
}

namespace {

// Paints one tile with its text. An empty text gives a bare tile, on which SmallTiles draws its
// star.
QImage PaintTile(QSize size, const QString& text, TileLook look, double ratio) {
  // Transparent: the paper of the panel shows round the tile.
  QImage image = Canvas(size.width(), size.height(), ratio, QImage::Format_ARGB32_Premultiplied, Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(0, 0, size.width(), size.height());
  // A wooden tile with a lighter face and a shadow on its lower edge.
  const QColor face = look == TileLook::Normal  ? QColor(246, 222, 172)
                      : look == TileLook::Hover ? QColor(255, 214, 120)
                                                : QColor(196, 190, 182);
  const QColor rim = look == TileLook::Spent ? QColor(150, 144, 138) : kWood;
  // The rim is painted first and the face over it, higher and narrower. On a 32 by 44 tile the rim
  // runs from 2 to 44 and the face from 0 to 41, which leaves the lower edge showing as the tile's
  // thickness.
  Plate(p, r.adjusted(0, 2, 0, 0), rim, rim.darker(130), 4);
  Plate(p, r.adjusted(1, 0, -1, -3), face, rim, 4);
  const QColor ink = look == TileLook::Spent ? QColor(160, 154, 148) : look == TileLook::Hover ? ScoreColour() : kInk;
  // Two figures ("10") get the whole face, so that they stay as tall as one.
  const qreal margin = text.size() > 1 ? 0.5 : 2;
  // The box ends 4 pixels above the bottom, to keep the text on the face. The largest size is two
  // thirds of the height in whole numbers: 29 for a tile 44 high, 20 for one 31 high.
  DrawText(p, r.adjusted(margin, 1, -margin, -4), text, size.height() * 2 / 3, true, ink);
  return image;
}

// A five-pointed star: ten corners 36 degrees apart, alternately on an outer and an inner circle.
void DrawStar(QPainter& p, QRectF box, QColor colour) {
  QPainterPath star;
  const QPointF c = box.center();
  // Half the shorter side, so that the star stays inside any box: a 16 by 16 box gives radii of 8
  // and 3.6.
  const qreal outer = std::min(box.width(), box.height()) / 2, inner = outer * 0.45;
  for (int i = 0; i < 10; ++i) {
    // Starts a quarter turn back, which is straight up because y grows downwards.
    const qreal angle = -M_PI / 2 + i * M_PI / 5;
    const qreal radius = i % 2 ? inner : outer;
    const QPointF point(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
    // The first corner must open the path; with lineTo alone it would start with a line from the
    // origin.
    i == 0 ? star.moveTo(point) : star.lineTo(point);
  }
  star.closeSubpath();
  p.fillPath(star, colour);
}

}  // namespace

// 26 tiles in alphabetical order, so the index is the letter minus 'A'. There are no accented
// letters.
ImageList LetterTiles(TileLook look, double ratio) {
  ImageList list{QSize(32, 44), {}, ratio};
  for (char c = 'A'; c <= 'Z'; ++c) {
    list.images.push_back(QPixmap::fromImage(PaintTile(list.size, QString(QChar(c)), look, ratio)));
  }
  return list;
}

QImage SmallTile(const QString& text, double ratio) { return PaintTile(QSize(24, 31), text, TileLook::Normal, ratio); }

// The index is again the letter minus 'A', and the star follows at 26.
ImageList SmallTiles(double ratio) {
  ImageList list{QSize(24, 31), {}, ratio};
  for (char c = 'A'; c <= 'Z'; ++c) list.images.push_back(QPixmap::fromImage(SmallTile(QString(QChar(c)), ratio)));
  QImage star = SmallTile(QString(), ratio);
  QPainter p(&star);
  p.setRenderHint(QPainter::Antialiasing);
  // Centred at 12, 14, the middle of the tile's face; the middle of the whole picture lies lower
  // because of the rim.
  DrawStar(p, QRectF(4, 6, 16, 16), ScoreColour());
  // The painter has to release the image before it is turned into a pixmap.
  p.end();
  list.images.push_back(QPixmap::fromImage(star));
  return list;
}

// Lengths 3 to 10, so the index is the length minus 3: the tile "10" is at 7.
ImageList LengthTiles(double ratio) {
  ImageList list{QSize(24, 31), {}, ratio};
  for (int length = 3; length <= 10; ++length) {
    list.images.push_back(QPixmap::fromImage(PaintTile(list.size, QString::number(length), TileLook::Normal, ratio)));
  }
  return list;
}

ImageList PlusMinusLooks(double ratio) {
  ImageList list{QSize(24, 24), {}, ratio};
  for (const QString& label : {QStringLiteral("+"), QStringLiteral("−")}) {
    // The middle place holds the muted look (3) where ButtonLooks puts the pressed one, so index 1
    // is "+" muted and index 4 is "−" muted.
    for (int look : {0, 3, 2}) {
      list.images.push_back(QPixmap::fromImage(PaintButton(list.size, label, ButtonStyle::Small, look, ratio)));
    }
  }
  return list;
}

namespace {

// The size, labels and style behind each list id. With no default branch, a compiler can warn
// about an id that has no case; a value outside the enumeration gives an empty list.
ImageList PaintListAt(ImageListId id, double ratio) {
  switch (id) {
    case ImageListId::ILstMin: return ChromeLooks(false, ratio);
    case ImageListId::ILstFermer: return ChromeLooks(true, ratio);
    case ImageListId::ILstMotsChoix:
      // The first nine labels follow the section numbers, so section * 3 is the first look of its
      // button; "Aide" starts at 27 and "Quitter" at 30.
      return ButtonLooks(QSize(122, 24),
                         {"RuviZoru", "ZeravezErav", "ZivediDedared", "VixoMots", "VizoziRire", "Anagrammes",
                          "Mots croisés", "Rimes", "Palmarès", "Aide", "Quitter"},
                         ButtonStyle::Menu, ratio);
    case ImageListId::ImgLstPalmares:
      // A single image, the muted look of the menu's "Palmarès" button, at the same size as in
      // ILstMotsChoix so that it can take the same place.
      return {QSize(122, 24), {QPixmap::fromImage(PaintButton(QSize(122, 24), "Palmarès", ButtonStyle::Menu, 3, ratio))}, ratio};
    case ImageListId::ILstOK: return ButtonLooks(QSize(26, 25), {"OK"}, ButtonStyle::Small, ratio);
    // Two labels in one list: "Joker" has the indexes 0 to 2 and "Solution" 3 to 5.
    case ImageListId::ILstJoker: return ButtonLooks(QSize(150, 26), {"Joker", "Solution"}, ButtonStyle::Plate, ratio);
    case ImageListId::ILstNouvellePartie: return ButtonLooks(QSize(150, 26), {"Nouvelle partie"}, ButtonStyle::Plate, ratio);
    case ImageListId::ILstRegle: return ButtonLooks(QSize(150, 26), {"Règle du jeu"}, ButtonStyle::Plate, ratio);
    case ImageListId::ILstNouvelleQuestion:
      return ButtonLooks(QSize(152, 27), {"Nouvelle question"}, ButtonStyle::Plate, ratio);
    case ImageListId::ILstCarte: return ButtonLooks(QSize(47, 27), {"1", "2", "3"}, ButtonStyle::Plate, ratio);
    case ImageListId::ILstAnaRimes: return ButtonLooks(QSize(87, 25), {"Chercher"}, ButtonStyle::Plate, ratio);
    case ImageListId::ILstPlusMoins: return PlusMinusLooks(ratio);
    case ImageListId::ILstPseudo:
      return ButtonLooks(QSize(262, 25), {"Jouer sous un pseudo", "Jouer en anonyme"}, ButtonStyle::Plate, ratio);
    case ImageListId::ILstOuiNon: return ButtonLooks(QSize(86, 26), {"Oui", "Non"}, ButtonStyle::Plate, ratio);
    case ImageListId::ILstPalmares:
      return ButtonLooks(QSize(130, 25), {"Retour au jeu", "Remise à zéro"}, ButtonStyle::Plate, ratio);
    case ImageListId::ILstLettres: return LetterTiles(TileLook::Normal, ratio);
    case ImageListId::ILstLettresRoll: return LetterTiles(TileLook::Hover, ratio);
    case ImageListId::ILstLettresInactif: return LetterTiles(TileLook::Spent, ratio);
    case ImageListId::ILstLettresMinuscules: return SmallTiles(ratio);
    case ImageListId::ILstFondAnaRimes: return SearchBackgrounds(ratio);
    case ImageListId::ILstLongueurs: return LengthTiles(ratio);
    case ImageListId::ILstHistorique:
      return ButtonLooks(QSize(130, 25), {"Défi du jour", "Statistiques"}, ButtonStyle::Plate, ratio);
  }
  return {};
}

}  // namespace

ImageList PaintImageList(ImageListId id, double ratio) {
  ImageList list = PaintListAt(id, ratio);
  // The painter holds only the id, by value, so the list can outlive this call and be redrawn when
  // the ratio changes. It returns the images in the same order, which keeps the indexes valid.
  list.painter = [id](double other) { return PaintListAt(id, other).images; };
  return list;
}

// Each name is spelled like its enumerator; an unknown value gives an empty string.
QString ImageListName(ImageListId id) {
  switch (id) {
    case ImageListId::ILstMin: return QStringLiteral("ILstMin");
    case ImageListId::ILstFermer: return QStringLiteral("ILstFermer");
    case ImageListId::ILstMotsChoix: return QStringLiteral("ILstMotsChoix");
    case ImageListId::ImgLstPalmares: return QStringLiteral("ImgLstPalmares");
    case ImageListId::ILstOK: return QStringLiteral("ILstOK");
    case ImageListId::ILstJoker: return QStringLiteral("ILstJoker");
    case ImageListId::ILstNouvellePartie: return QStringLiteral("ILstNouvellePartie");
    case ImageListId::ILstRegle: return QStringLiteral("ILstRegle");
    case ImageListId::ILstNouvelleQuestion: return QStringLiteral("ILstNouvelleQuestion");
    case ImageListId::ILstCarte: return QStringLiteral("ILstCarte");
    case ImageListId::ILstAnaRimes: return QStringLiteral("ILstAnaRimes");
    case ImageListId::ILstPlusMoins: return QStringLiteral("ILstPlusMoins");
    case ImageListId::ILstPseudo: return QStringLiteral("ILstPseudo");
    case ImageListId::ILstOuiNon: return QStringLiteral("ILstOuiNon");
    case ImageListId::ILstPalmares: return QStringLiteral("ILstPalmares");
    case ImageListId::ILstLettres: return QStringLiteral("ILstLettres");
    case ImageListId::ILstLettresRoll: return QStringLiteral("ILstLettresRoll");
    case ImageListId::ILstLettresInactif: return QStringLiteral("ILstLettresInactif");
    case ImageListId::ILstLettresMinuscules: return QStringLiteral("ILstLettresMinuscules");
    case ImageListId::ILstFondAnaRimes: return QStringLiteral("ILstFondAnaRimes");
    case ImageListId::ILstLongueurs: return QStringLiteral("ILstLongueurs");
    case ImageListId::ILstHistorique: return QStringLiteral("ILstHistorique");
  }
  return {};
}

std::vector<NamedList> AllImageLists() {
  std::vector<NamedList> lists;
  // Relies on the ids being numbered from 0 without gaps up to kImageListCount, so a new id needs
  // the count raised with it.
  for (int i = 0; i < kImageListCount; ++i) {
    const auto id = static_cast<ImageListId>(i);
    lists.push_back({id, ImageListName(id), PaintImageList(id)});
  }
  return lists;
}

// Collects the pictures with their names, joins the small lists into strips, then works in two
// passes: places are computed first, because the sheet's height is known only once the last row is
// filled.
QImage ContactSheet() {
  struct Item { QString name; QImage image; };
  std::vector<Item> items = {{"ImgFond", MainBackground()}, {"Splash", Splash()}, {"Licence", LicencePicture()},
                             {"Icône", ProgramIcon()}};
  for (int i = 0; i < 7; ++i) items.push_back({QStringLiteral("Panneau %1").arg(i), PanelBackground(i)});
  for (NamedPicture& picture : FondsPictures()) items.push_back({picture.relativeName, picture.image});
  for (const NamedList& named : AllImageLists()) {
    // Wide lists, such as the search backgrounds at 481 pixels, are not joined: each of their
    // images becomes an item of its own, numbered after the list's name.
    if (named.list.size.width() > 300) {
      for (int i = 0; i < named.list.count(); ++i) {
        items.push_back({QStringLiteral("%1 %2").arg(named.name).arg(i), named.list.images[size_t(i)].toImage()});
      }
      continue;
    }
    // Small lists: all looks in rows of three (or of the whole alphabet).
    const QSize cell = named.list.size + QSize(4, 4);
    // As many cells as fit in 1300 pixels, but at least one, which also keeps the division below
    // valid for an empty list. The 33 menu images have cells 126 wide: 10 fit, the next line
    // reduces that to 9, and they take 4 rows.
    int perRow = std::max(1, std::min(named.list.count(), 1300 / cell.width()));
    if (named.list.count() % 3 == 0 && perRow >= 3) perRow -= perRow % 3;  // keep a button's looks together
    // Rounded up, so that an incomplete last row gets its space.
    const int rows = (named.list.count() + perRow - 1) / perRow;
    QImage strip(cell.width() * perRow, cell.height() * rows, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter p(&strip);
    for (int i = 0; i < named.list.count(); ++i) {
      // The 2 pixels centre each image in its cell, which is 4 larger both ways.
      p.drawPixmap((i % perRow) * cell.width() + 2, (i / perRow) * cell.height() + 2, named.list.images[size_t(i)]);
    }
    // Ended before the strip is copied into items.
    p.end();
    items.push_back({named.name, strip});
  }
  // Lay the items out in rows 1320 pixels wide.
  const int width = 1320, gap = 10, caption = 16;
  int x = gap, y = gap, rowHeight = 0;
  std::vector<QPoint> places;
  for (const Item& item : items) {
    // Starts a new row when the item would pass the right margin. The 640 by 480 background leaves
    // x at 660 and the splash brings it to 1070; the licence picture, 396 wide, would reach 1476,
    // so it goes to x 10 and y 10 + 480 + 16 + 10 = 516. A strip of 1300 with a gap on both sides
    // fits exactly.
    if (x + item.image.width() + gap > width) {
      x = gap;
      y += rowHeight + caption + gap;
      rowHeight = 0;
    }
    places.push_back(QPoint(x, y));
    // A narrow picture still takes 140 pixels, to leave room for its caption.
    x += std::max(item.image.width(), 140) + gap;
    rowHeight = std::max(rowHeight, item.image.height());
  }
  // The loop adds a row's height only when the next row begins, so the last one is added here.
  QImage sheet(width, y + rowHeight + caption + gap, QImage::Format_RGB32);
  sheet.fill(QColor(60, 60, 60));
  QPainter p(&sheet);
  p.setFont(Font(11, false));
  p.setPen(Qt::white);
  for (size_t i = 0; i < items.size(); ++i) {
    p.drawText(QRect(places[i].x(), places[i].y(), 400, caption), Qt::AlignLeft | Qt::AlignVCenter, items[i].name);
    // The caption stands above its picture, which is drawn 16 pixels lower for it.
    p.drawImage(places[i] + QPoint(0, caption), items[i].image);
  }
  return sheet;
}

// The pictures stored as files, with paths relative to the folder given to WriteFonds: the two
// welcome backgrounds, then a banner for each section.
std::vector<NamedPicture> FondsPictures() {
  std::vector<NamedPicture> pictures = {
      {QStringLiteral("Fonds/Fond-bienvenue-anonyme.bmp"), WelcomeBackground(false)},
      {QStringLiteral("Fonds/Fond-bienvenue-pseudo.bmp"), WelcomeBackground(true)},
  };
  // In the order of the section numbers, like kSectionTitles. The mixed case and the accents
  // belong to the names: on a file system that distinguishes case, another spelling is another
  // file.
  static const char* const kBannerFiles[9] = {"RuviZoru.bmp", "ZeravezErav.bmp", "Zivedidedared.bmp",
                                              "vixomots.bmp", "vizozirire.bmp", "vixoanagrammes.bmp",
                                              "vixomotscroisés.bmp", "vixorimes.bmp", "palmarès.bmp"};
  for (int i = 0; i < 9; ++i) {
    pictures.push_back({QStringLiteral("Fonds/") + QString::fromUtf8(kBannerFiles[i]), SectionBanner(i)});
  }
  return pictures;
}

// Stops at the first picture that cannot be written and leaves the earlier ones in place. error
// may be null when the caller wants only the result.
bool WriteFonds(const QString& folder, QString* error) {
  for (const NamedPicture& picture : FondsPictures()) {
    const QString path = QDir(folder).filePath(picture.relativeName);
    // Creates the subfolder when needed and succeeds if it already exists. Its result is not read:
    // a folder that could not be made shows up as a failed save just below.
    QDir().mkpath(QFileInfo(path).path());
    if (!picture.image.save(path, "BMP")) {
      if (error) *error = QStringLiteral("Écriture impossible : ") + path;
      return false;
    }
  }
  return true;
}

// Tells a missing file from one that cannot be read as a bitmap, each with its own message.
Status ReadFolderPicture(const std::string& path, QImage& image) {
  const QString file = FromUtf8(path);
  // A folder at that path counts as missing too. On this error image is left as it was.
  if (!QFileInfo(file).isFile()) return Status::Error("Impossible d'ouvrir le fichier " + path);
  QImageReader reader(file, "BMP");
  // image is overwritten even when the reading fails; it is then a null image, which is what the
  // next line tests.
  image = reader.read();
  if (image.isNull()) return Status::Error("Image bitmap non valide : " + path);
  return Status::Ok();
}

}  // namespace wl::art
