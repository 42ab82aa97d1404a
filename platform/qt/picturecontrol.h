// A picture button or picture: a QLabel showing one pixmap, with an integer
// Tag, that hands its mouse press, move, release and click to callbacks.
//
// Moves arrive without a button held (hover). A press captures the mouse until
// the release, so moves keep coming outside the control. A left-button release
// over the control delivers the click before the release, so a click handler
// runs while the pressed look is still shown.
#pragma once

#include <QLabel>
#include <functional>

namespace wl {

struct ImageList;

class PictureControl : public QLabel {
 public:
  using MouseHandler = std::function<void(PictureControl* sender, Qt::MouseButton button, QPoint pos)>;
  using ClickHandler = std::function<void(PictureControl* sender)>;

  explicit PictureControl(QWidget* parent, const QString& objectName = {});

  int Tag = 0;
  // The image list of a picture button's looks; none for plain pictures.
  const ImageList* Looks = nullptr;
  MouseHandler onMouseDown;
  MouseHandler onMouseMove;
  MouseHandler onMouseUp;
  ClickHandler onClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace wl
