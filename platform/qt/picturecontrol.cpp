#include "platform/qt/picturecontrol.h"

#include <QMouseEvent>

#include "platform/qt/imagelist.h"

namespace wl {

PictureControl::PictureControl(QWidget* parent, const QString& objectName) : QLabel(parent) {
  setObjectName(objectName);
  setMouseTracking(true);
  setScaledContents(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureControl::SetPicture(PicturePainter painter) {
  painter_ = std::move(painter);
  list_ = nullptr;
  paintedRatio_ = 0;
  FollowRatio();
}

void PictureControl::ShowListPicture(const ImageList& list, int index) {
  painter_ = nullptr;
  list_ = &list;
  listIndex_ = index;
  paintedRatio_ = 0;
  FollowRatio();
}

void PictureControl::setPixmap(const QPixmap& pixmap) {
  painter_ = nullptr;
  list_ = nullptr;
  paintedRatio_ = pixmap.devicePixelRatio();
  QLabel::setPixmap(pixmap);
}

void PictureControl::FollowRatio() {
  const double ratio = devicePixelRatioF();
  if (ratio == paintedRatio_ || (!painter_ && !list_)) return;
  const QPixmap picture = painter_ ? QPixmap::fromImage(painter_(ratio)) : list_->At(listIndex_, ratio);
  paintedRatio_ = ratio;
  if (!picture.isNull()) QLabel::setPixmap(picture);
}

void PictureControl::paintEvent(QPaintEvent* event) {
  FollowRatio();
  QLabel::paintEvent(event);
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
  if (onMouseDown) onMouseDown(this, event->button(), event->position().toPoint());
  event->accept();
}

void PictureControl::mouseMoveEvent(QMouseEvent* event) {
  if (onMouseMove) onMouseMove(this, Qt::NoButton, event->position().toPoint());
  event->accept();
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (event->button() == Qt::LeftButton && rect().contains(pos) && onClick) onClick(this);
  if (onMouseUp) onMouseUp(this, event->button(), pos);
  event->accept();
}

}  // namespace wl
