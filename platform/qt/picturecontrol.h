// A picture button or picture: a QLabel showing one pixmap, with an integer
// Tag, that hands its mouse press, move, release and click to callbacks.
//
// Moves arrive without a button held (hover). A press captures the mouse until
// the release, so moves keep coming outside the control. A left-button release
// over the control delivers the click before the release, so a click handler
// runs while the pressed look is still shown.
//
// A control with a click handler is a button for the keyboard as well: Tab
// reaches it (a mouse click never moves the focus), Enter and Space press it,
// the arrows move the focus to the previous or next control, and it draws a
// ring in its window's highlight colour, lined inside with its highlighted
// text colour (the ring shows on a button of either), while it is its window's focus
// widget and that window's property kFocusRingShown is true (the window sets
// it while the player uses the keyboard, so that a mouse player sees no ring). The
// accessibility layer sees it as a button named by its accessible name.
//
// A picture shown from an image list or from a painter is painted at the ratio
// of device pixels to logical pixels of the screen the control is on, and
// painted again when that ratio changes (the window moved to a screen of
// another scale): it stays as sharp as the text beside it.
#pragma once

#include <QImage>
#include <QLabel>
#include <functional>

namespace wl {

struct ImageList;

class PictureControl : public QLabel {
 public:
  using MouseHandler = std::function<void(PictureControl* sender, Qt::MouseButton button, QPoint pos)>;
  using ClickHandler = std::function<void(PictureControl* sender)>;
  static constexpr const char* kFocusRingShown = "wlFocusRingShown";

  // Paints the control's picture at a ratio of device pixels to logical
  // pixels: an image of the logical size times ratio, of that devicePixelRatio.
  using PicturePainter = std::function<QImage(double ratio)>;

  explicit PictureControl(QWidget* parent, const QString& objectName = {});

  int Tag = 0;
  // The image list of a picture button's looks; none for plain pictures.
  const ImageList* Looks = nullptr;
  MouseHandler onMouseDown;
  MouseHandler onMouseMove;
  MouseHandler onMouseUp;
  ClickHandler onClick;
  // The accessible name computed when asked, for a control whose meaning
  // follows its Tag (a letter tile, a greyed button); unset, the accessible
  // name is the widget's accessibleName().
  std::function<QString(const PictureControl* control)> describe;

  // Lets the accessibility layer see the controls with a click handler as
  // buttons, the others as pictures, whenever the handler was set.
  // Installed once by the program's window, removed by it.
  static void InstallAccessibility();
  static void RemoveAccessibility();

  // Shows what painter paints, now and at every later change of ratio.
  void SetPicture(PicturePainter painter);
  // Shows picture index of list (see ShowImageFromList).
  void ShowListPicture(const ImageList& list, int index);
  // Shows pixmap as it is, at whatever ratio it has, from now on.
  void setPixmap(const QPixmap& pixmap);
  // The ratio the shown picture was painted for.
  double PaintedRatio() const { return paintedRatio_; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Paints the picture again when the control's ratio is not the one it was
  // painted for.
  void FollowRatio();

  PicturePainter painter_;
  const ImageList* list_ = nullptr;
  int listIndex_ = 0;
  double paintedRatio_ = 0;
};

}  // namespace wl
