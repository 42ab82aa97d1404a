// How the program's text looks: DejaVu Sans at a height given in pixels (the
// window is drawn at a fixed 640 x 480, so sizes are pixels, not points), and
// the colour of a widget's text.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace wl {

inline QFont PixelFont(int pixelHeight, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

// Sets the colour of a widget's text.
inline void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

}  // namespace wl
