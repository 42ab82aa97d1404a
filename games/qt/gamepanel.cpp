/*
 * Builds the widgets that panels share, each given a Qt parent. The member functions put them on
 * the panel, and those for pictures and labels pass on to free functions that serve any parent.
 * Whatever depends on the window, such as dragging it or opening a history door, goes through the
 * host.
 */
#include "games/qt/gamepanel.h"

#include <utility>

#include "platform/qt/fonts.h"

namespace wl {

GamePanel::GamePanel(PanelHost& host, QWidget* parent, const char* objectName) : QWidget(parent), host_(host) {
  setObjectName(QString::fromLatin1(objectName));
  setGeometry(147, 86, 481, 348);
  // Hidden explicitly, so that showing the parent does not show the panel with it.
  hide();
}

PictureControl* GamePanel::AddBackground(const char* backgroundName, PictureControl::PicturePainter painter) {
  // Qt stacks later siblings on top, so controls created before the background would lie beneath
  // it.
  PictureControl* background = Picture(backgroundName, 0, 0, 481, 348);
  background->SetPicture(std::move(painter));
  host_.WireBackground(background);
  return background;
}

PictureControl* GamePanel::Picture(const char* name, int x, int y, int w, int h) {
  return MakePicture(this, name, QRect(x, y, w, h));
}

QPushButton* GamePanel::GameButton(const char* name, const char* text, QRect geometry) {
  auto* button = new QPushButton(QString::fromUtf8(text), this);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  button->setProperty("wlGameButton", true);
  // A click then leaves the keyboard focus on the widget that had it.
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

QLabel* GamePanel::Label(const char* name, QRect geometry, int pixelHeight, bool bold) {
  return MakeLabel(this, name, geometry, pixelHeight, bold);
}

PictureControl* MakePicture(QWidget* parent, const char* name, QRect geometry) {
  auto* picture = new PictureControl(parent, QString::fromLatin1(name));
  picture->setGeometry(geometry);
  return picture;
}

QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry, int pixelHeight, bool bold) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->setFont(PixelFont(pixelHeight, bold));
  label->setAlignment(Qt::AlignCenter);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

void OpenHistoryDoor(PanelHost& host, int door) {
  const int game = host.LastGameChosen();
  if (game < 0) return;
  // Any door other than 0 opens the statistics.
  if (door == 0) {
    host.StartDailyChallenge(game);
  } else {
    host.ShowStatistics(game);
  }
}

}  // namespace wl
