#include "platform/qt/picturecontrol.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/imagelist.h"

namespace wl {
namespace {

// A picture control for assistive technologies: while it has a click
// handler, a button with one action, press, which runs the handler; else a
// picture. Its role is read when asked: the interface is made (and kept by
// Qt) at the first question, which may come before the handler is set.
class PictureAccessible : public QAccessibleWidget {
 public:
  explicit PictureAccessible(PictureControl* control) : QAccessibleWidget(control, QAccessible::Graphic) {}
  QAccessible::Role role() const override { return Control()->onClick ? QAccessible::Button : QAccessible::Graphic; }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && Control()->describe) return Control()->describe(Control());
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return Control()->onClick ? QStringList{pressAction()} : QStringList{}; }
  void doAction(const QString& action) override {
    PictureControl* control = Control();
    if (action == pressAction() && control->onClick && control->isEnabled()) control->onClick(control);
  }

 private:
  PictureControl* Control() const { return static_cast<PictureControl*>(widget()); }
};

QAccessibleInterface* PictureFactory(const QString&, QObject* object) {
  auto* control = dynamic_cast<PictureControl*>(object);
  return control ? new PictureAccessible(control) : nullptr;
}

bool IsPressKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

}  // namespace

void PictureControl::InstallAccessibility() { QAccessible::installFactory(PictureFactory); }

void PictureControl::RemoveAccessibility() { QAccessible::removeFactory(PictureFactory); }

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

namespace wl {

bool PictureControl::event(QEvent* event) {
  // The handlers are set after construction, before the control is first
  // shown (polished): only then is it known to be a button.
  if (event->type() == QEvent::Polish && onClick && focusPolicy() == Qt::NoFocus) setFocusPolicy(Qt::TabFocus);
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) update();
  return QLabel::event(event);
}

void PictureControl::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (!onClick || event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) {
    QLabel::keyPressEvent(event);
  } else if (IsPressKey(key)) {
    if (!event->isAutoRepeat()) onClick(this);
  } else if (key == Qt::Key_Down || key == Qt::Key_Right) {
    focusNextChild();
  } else if (key == Qt::Key_Up || key == Qt::Key_Left) {
    focusPreviousChild();
  } else {
    QLabel::keyPressEvent(event);
  }
}

void PictureControl::paintEvent(QPaintEvent* event) {
  FollowRatio();
  QLabel::paintEvent(event);
  // The ring: the window's own focus widget: without a window manager the window may
  // take keys without being the application's active window.
  if (window()->focusWidget() != this || !window()->property(kFocusRingShown).toBool()) return;
  QPainter painter(this);
  const QPalette& colours = window()->palette();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colours.color(QPalette::Highlight), 2));
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  painter.setPen(QPen(colours.color(QPalette::HighlightedText), 1));
  painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
}

}  // namespace wl
