/*
 * Puts the painted pictures into a test folder, and saves screenshots while checking them. The
 * screenshot check stops at the first problem and returns it as text, so a wrong size or a nearly
 * plain image leaves no file behind.
 */
#include "tests/support/qt/pictures.h"

#include <QSet>
#include <QString>
#include <stdexcept>

#include "artwork/artwork.h"

namespace wl::test {

void WritePictures(const Installation& installation) {
  QString error;
  if (!art::WriteFonds(QString::fromStdString(installation.folder()), &error)) {
    throw std::runtime_error(error.toStdString());
  }
}

std::string SaveAndCheckShot(const QImage& image, const QSize& size, const std::string& name, int minColours) {
  const double ratio = image.devicePixelRatio();
  // An image of 1600 x 1200 pixels at ratio 2 counts as 800 x 600 here.
  const QSize logical = (QSizeF(image.size()) / ratio).toSize();
  if (logical != size) {
    return name + " : " + std::to_string(logical.width()) + "x" + std::to_string(logical.height()) + " au lieu de " +
           std::to_string(size.width()) + "x" + std::to_string(size.height());
  }
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  QSet<QRgb> colours;
  // Only every third pixel of every third row is sampled, and rows stop once enough colours are
  // found.
  for (int y = 0; y < rgb.height() && colours.size() < minColours; y += 3) {
    for (int x = 0; x < rgb.width(); x += 3) colours.insert(rgb.pixel(x, y));
  }
  if (colours.size() < minColours) return name + " : image presque unie (" + std::to_string(colours.size()) + " couleurs)";
  std::string file = name;
  // Ratio 1.25 puts "-125" before the last dot, so name needs an extension.
  if (ratio != 1) file.insert(file.rfind('.'), "-" + std::to_string(int(ratio * 100 + 0.5)));
  const QString path = QString::fromStdString(ArtifactsFolder() + "/" + file);
  if (!rgb.save(path, "PNG")) return name + " : enregistrement impossible";
  if (QImage(path).convertToFormat(QImage::Format_RGB32) != rgb) return name + " : relu différent de l'image";
  return "";
}

}  // namespace wl::test
