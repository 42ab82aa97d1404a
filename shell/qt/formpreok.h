// The splash window: the splash picture for about two seconds, then it closes
// by itself. No button, no reaction to clicks.
#pragma once

#include <QDialog>
#include <QTimer>

#include "platform/qt/picturecontrol.h"

namespace wl {

class TFormPreOk : public QDialog {
 public:
  explicit TFormPreOk(QWidget* parent = nullptr);

  PictureControl* Image1;
  QTimer* Timer1;

  // Ticks of Timer1 since the splash opened.
  int TickCount = 0;

 private:
  void Timer1Timer();
};

}  // namespace wl
