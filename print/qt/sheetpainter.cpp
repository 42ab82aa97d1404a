/*
 * Draws sheets given in millimetres on a paged Qt device. PaintSheet derives one scale from the
 * device width and passes it to the box and text painters, so PrepareA4 must have made the paint
 * area the full page first. Boxes go before texts on each page, which keeps fills behind the
 * letters.
 */
#include "print/qt/sheetpainter.h"

#include <algorithm>

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>

#include "platform/cp1252.h"

namespace wl {
namespace {

QColor ToColour(const SheetColour& c) { return QColor(c.r, c.g, c.b); }

QString ToText(const std::string& text1252) { return QString::fromStdString(Cp1252ToUtf8(text1252)); }

// Millimetres and points in device pixels.
struct Scale {
  double dotsPerMm;
  double Mm(double mm) const { return mm * dotsPerMm; }
  // A point is 25.4 / 72 mm. At 600 dots per inch, 12 points are 4.233 mm and give 100 pixels. The
  // minimum of 1 is there because Qt rejects a pixel size of 0.
  int FontPixels(double points) const { return std::max(1, static_cast<int>(points * 25.4 / 72 * dotsPerMm + 0.5)); }
};

void PaintBox(QPainter& painter, const SheetBox& b, const Scale& scale) {
  const QRectF rect(scale.Mm(b.x), scale.Mm(b.y), scale.Mm(b.width), scale.Mm(b.height));
  if (b.filled) painter.fillRect(rect, ToColour(b.fill));
  if (b.stroke > 0) {
    painter.setPen(QPen(ToColour(b.line), scale.Mm(b.stroke)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
  }
}

void PaintText(QPainter& painter, const SheetText& t, const Scale& scale) {
  QFont font(t.font == SheetFont::Letters ? "DejaVu Sans Mono" : "DejaVu Sans");
  font.setBold(t.font != SheetFont::Text);
  font.setPixelSize(scale.FontPixels(t.size));
  painter.setFont(font);
  painter.setPen(ToColour(t.colour));
  const QString text = ToText(t.text);
  if (t.pitch <= 0) {
    painter.drawText(QPointF(scale.Mm(t.x), scale.Mm(t.baseline)), text);
    return;
  }
  const QFontMetricsF metrics(font, painter.device());
  for (qsizetype k = 0; k < text.size(); ++k) {
    const QString letter(text[k]);
    // Half the room left in the cell goes before the letter. With a pitch of 4.2, the third cell
    // starts 8.4 mm after x.
    const double left = scale.Mm(t.x + t.pitch * double(k)) + (scale.Mm(t.pitch) - metrics.horizontalAdvance(letter)) / 2;
    painter.drawText(QPointF(left, scale.Mm(t.baseline)), letter);
  }
}

}  // namespace

void PrepareA4(QPrinter& printer, const std::string& title) {
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  printer.setDocName(QString::fromStdString(title));
}

void PaintSheet(const Sheet& sheet, QPagedPaintDevice& device) {
  QPainter painter(&device);
  if (!painter.isActive()) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const Scale scale{device.width() / kPageWidthMm};
  for (size_t p = 0; p < sheet.pages.size(); ++p) {
    // The first page uses the device's current one; breaking only before later pages leaves no
    // blank page at the end.
    if (p > 0) device.newPage();
    for (const SheetBox& b : sheet.pages[p].boxes) PaintBox(painter, b, scale);
    for (const SheetText& t : sheet.pages[p].texts) PaintText(painter, t, scale);
  }
}

}  // namespace wl
