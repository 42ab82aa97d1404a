#include "platform/qt/picturecontrol.h"

#include <QMouseEvent>

namespace wl {

PictureControl::PictureControl(QWidget* parent, const QString& objectName) : QLabel(parent) {
  setObjectName(objectName);
  setMouseTracking(true);
  setScaledContents(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
