// The program's fonts: DejaVu Sans at a height in pixels, standing in for the
// sans-serif faces of the original design.
#pragma once

#include <QFont>

namespace wl {

inline QFont PixelFont(int pixelHeight, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

}  // namespace wl
