/*
 * Builds a fixed 400 by 300 frameless dialog and starts a one-second timer, whose second tick ends
 * the dialog with accept().
 */
#include "shell/qt/formpreok.h"

#include <QGuiApplication>
#include <QScreen>

#include "artwork/artwork.h"

namespace wl {

TFormPreOk::TFormPreOk(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog),
      Image1(new PictureControl(this, QStringLiteral("Image1"))),
      Timer1(new QTimer(this)) {
  setObjectName(QStringLiteral("FormPreOk"));
  setWindowTitle(QStringLiteral("MediaWordlark"));
  setFixedSize(400, 300);
  Image1->setGeometry(0, 0, 400, 300);
  Image1->setScaledContents(true);
  Image1->setPixmap(QPixmap::fromImage(art::Splash()));
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TFormPreOk::Timer1Timer);
  Timer1->start();
  // Adds the screen's origin, which need not be 0. On a screen 1920 wide starting at 0, x is (1920
  // - 400) / 2 = 760.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - 400) / 2, area.y() + (area.height() - 300) / 2);
  }
}

void TFormPreOk::Timer1Timer() {
  if (++TickCount == 2) accept();
}

}  // namespace wl
