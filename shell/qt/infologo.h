// The licence dialog: the product's licence text and the licence picture.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTextEdit>

#include "platform/qt/picturecontrol.h"

namespace wl {

class TInfoLogo : public QDialog {
 public:
  explicit TInfoLogo(QWidget* parent = nullptr);

  QTextEdit* RichEdit1;   // the licence text (editable; edits are not kept)
  PictureControl* Image1;
  QPushButton* Button1;   // hidden; closes with OK

  void Button1Click();
};

// The licence of the program and the credits of the data it builds from, in
// French (HTML).
QString LicenceText();

}  // namespace wl
