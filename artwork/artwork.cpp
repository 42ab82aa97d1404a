#include "artwork/artwork.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/fonts.h"

namespace wl::art {
namespace {

const QColor kPaperLight(250, 241, 222);
const QColor kPaperDark(236, 214, 176);
const QColor kWood(122, 59, 16);
const QColor kWoodDark(84, 38, 8);
const QColor kInk(70, 40, 20);
const QColor kGold(238, 188, 72);

const char* const kSectionTitles[9] = {"RuviZoru", "ZeravezErav", "ZivediDedared", "VixoMots", "VizoziRire",
                                       "Anagrammes", "Mots croisés", "Rimes", "Palmarès"};

QFont Font(int pixelSize, bool bold) {
  QFont font = PixelFont(pixelSize, bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// The largest font up to maxPixels at which text fits inside box.
QFont FittingFont(const QString& text, QRectF box, int maxPixels, bool bold) {
  for (int px = maxPixels; px > 6; --px) {
    QFont font = Font(px, bold);
    QFontMetricsF m(font);
    if (m.horizontalAdvance(text) <= box.width() && m.height() <= box.height() + 2) return font;
  }
  return Font(6, bold);
}

void DrawText(QPainter& p, QRectF box, const QString& text, int maxPixels, bool bold, QColor colour,
              Qt::Alignment align = Qt::AlignCenter) {
  p.setFont(FittingFont(text, box, maxPixels, bold));
  p.setPen(colour);
  p.drawText(box, align, text);
}

QImage Blank(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(kPaperLight);
  return image;
}

void Paper(QPainter& p, QRectF r) {
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, kPaperLight);
  g.setColorAt(1, kPaperDark);
  p.fillRect(r, g);
  // A faint ruled texture, like the lines of a notebook.
  p.setPen(QColor(226, 204, 166, 90));
  for (qreal y = r.top() + 12; y < r.bottom(); y += 16) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
}

void Plate(QPainter& p, QRectF r, QColor fill, QColor edge, qreal radius = 6) {
  QPainterPath path;
  path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  p.fillPath(path, fill);
  p.setPen(QPen(edge, 1));
  p.drawPath(path);
}

void Logo(QPainter& p, QRectF zone) {
  Plate(p, zone, kWoodDark, kGold, 4);
  DrawText(p, zone.adjusted(3, 1, -3, -1), QStringLiteral("Wordlark"), 13, true, kGold);
}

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

void Frame(QPainter& p, QRectF r) {
  p.setPen(QPen(kWood, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(1, 1, -1, -1));
}

QColor Tint(QColor c, int lighter) { return lighter >= 100 ? c.lighter(lighter) : c.darker(200 - lighter); }

QImage PaintButton(QSize size, const QString& label, ButtonStyle style, int look) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kWood);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF r(0, 0, size.width(), size.height());
  QColor face, text, edge;
  if (style == ButtonStyle::Menu) {
    // Menu items: grey normal, yellow selected, white hover, on the wood column.
    face = look == 0 ? QColor(150, 140, 130) : look == 1 ? QColor(246, 206, 72) : QColor(255, 255, 255);
    text = look == 0 ? QColor(40, 30, 25) : kWoodDark;
    edge = look == 1 ? kWoodDark : QColor(70, 50, 30);
  } else {
    face = look == 0 ? QColor(214, 120, 40) : look == 1 ? QColor(150, 66, 10) : QColor(246, 168, 72);
    text = look == 1 ? QColor(255, 236, 200) : QColor(255, 255, 255);
    edge = kWoodDark;
  }
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, look == 1 ? Tint(face, 90) : Tint(face, 115));
  g.setColorAt(1, look == 1 ? Tint(face, 110) : Tint(face, 85));
  QPainterPath path;
  const qreal radius = std::min<qreal>(size.height() / 2.5, 8);
  path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  p.fillPath(path, g);
  p.setPen(QPen(edge, 1));
  p.drawPath(path);
  const qreal shift = look == 1 ? 1 : 0;
  const int maxPixels = style == ButtonStyle::Small ? size.height() - 2 : std::min(14, size.height() - 8);
  DrawText(p, r.adjusted(4 + shift, 1 + shift, -4 + shift, -1 + shift), label, maxPixels, true, text);
  return image;
}

}  // namespace

QColor ScoreColour() { return QColor(180, 78, 0); }

QImage MainBackground() {
  QImage image = Blank(640, 480);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Paper(p, QRectF(140, 0, 500, 480));
  MenuColumn(p);
  // Banner band and the score plate beside it.
  Plate(p, QRectF(148, 18, 485, 47), QColor(255, 248, 232), kWood);
  Frame(p, QRectF(0, 0, 640, 480));
  return image;
}

QImage Splash() {
  QImage image = Blank(400, 300);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, 300);
  g.setColorAt(0, kWood);
  g.setColorAt(1, kWoodDark);
  p.fillRect(image.rect(), g);
  Plate(p, QRectF(30, 70, 340, 110), kPaperLight, kGold, 10);
  DrawText(p, QRectF(40, 80, 320, 60), QStringLiteral("Wordlark"), 48, true, ScoreColour());
  DrawText(p, QRectF(40, 140, 320, 30), QStringLiteral("Jeux de lettres et dictionnaire"), 18, false, kInk);
  DrawText(p, QRectF(20, 230, 360, 24), QStringLiteral("Bonne partie !"), 14, false, kGold);
  return image;
}

QImage WelcomeBackground(bool pseudonym) {
  QImage image = MainBackground();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawText(p, QRectF(150, 24, 481, 40), QStringLiteral("Bienvenue dans Wordlark"), 26, true, ScoreColour());
  const QString line = pseudonym ? QStringLiteral("Choisissez un jeu dans le menu : vos points seront gardés.")
                                 : QStringLiteral("Choisissez un jeu dans le menu pour commencer.");
  DrawText(p, QRectF(160, 420, 460, 24), line, 14, false, kInk);
  return image;
}

QImage SectionBanner(int section) {
  QImage image = Blank(481, 44);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Paper(p, QRectF(0, 0, 481, 44));
  const QString title = (section >= 0 && section < 9) ? QString::fromUtf8(kSectionTitles[section]) : QString();
  DrawText(p, QRectF(12, 2, 300, 40), title, 28, true, ScoreColour(), Qt::AlignLeft | Qt::AlignVCenter);
  p.setPen(QPen(kWood, 2));
  p.drawLine(QPointF(12, 40), QPointF(300, 40));
  return image;
}

QImage PanelBackground(int panel) {
  QImage image = Blank(481, 348);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Paper(p, QRectF(0, 0, 481, 348));
  // Each panel gets its own accent in the corner, in the same warm palette.
  static const QColor accents[7] = {QColor(214, 120, 40), QColor(190, 92, 30), QColor(160, 70, 40),
                                    QColor(200, 140, 40), QColor(170, 100, 20), QColor(130, 80, 30),
                                    QColor(180, 78, 0)};
  const QColor accent = accents[(panel >= 0 && panel < 7) ? panel : 0];
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(accent.red(), accent.green(), accent.blue(), 40));
  p.drawEllipse(QPointF(481, 348), 120, 90);
  Frame(p, QRectF(0, 0, 481, 348));
  return image;
}

ImageList ButtonLooks(QSize size, const QStringList& labels, ButtonStyle style) {
  ImageList list{size, {}};
  for (const QString& label : labels) {
    for (int look = 0; look < 3; ++look) {
      list.images.push_back(QPixmap::fromImage(PaintButton(size, label, style, look)));
    }
  }
  return list;
}

ImageList ChromeLooks(bool close) {
  ImageList list{QSize(10, 10), {}};
  for (int look = 0; look < 3; ++look) {
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(look == 0 ? kWood : look == 1 ? kWoodDark : QColor(214, 120, 40));
    QPainter p(&image);
    p.setPen(QPen(look == 1 ? kGold : QColor(255, 255, 255), 1.5));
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

QImage ProgramIcon() {
  QImage image(64, 64, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Plate(p, QRectF(4, 4, 56, 56), QColor(214, 120, 40), kWoodDark, 10);
  DrawText(p, QRectF(4, 4, 56, 56), QStringLiteral("W"), 44, true, QColor(255, 255, 255));
  return image;
}

std::vector<NamedPicture> FondsPictures() {
  std::vector<NamedPicture> pictures = {
      {QStringLiteral("Fonds/Fond-bienvenue-anonyme.bmp"), WelcomeBackground(false)},
      {QStringLiteral("Fonds/Fond-bienvenue-pseudo.bmp"), WelcomeBackground(true)},
  };
  static const char* const kBannerFiles[9] = {"RuviZoru.bmp", "ZeravezErav.bmp", "Zivedidedared.bmp",
                                              "vixomots.bmp", "vizozirire.bmp", "vixoanagrammes.bmp",
                                              "vixomotscroisés.bmp", "vixorimes.bmp", "palmarès.bmp"};
  for (int i = 0; i < 9; ++i) {
    pictures.push_back({QStringLiteral("Fonds/") + QString::fromUtf8(kBannerFiles[i]), SectionBanner(i)});
  }
  return pictures;
}

bool WriteFonds(const QString& folder, QString* error) {
  for (const NamedPicture& picture : FondsPictures()) {
    const QString path = QDir(folder).filePath(picture.relativeName);
    QDir().mkpath(QFileInfo(path).path());
    if (!picture.image.save(path, "BMP")) {
      if (error) *error = QStringLiteral("Écriture impossible : ") + path;
      return false;
    }
  }
  return true;
}

}  // namespace wl::art
