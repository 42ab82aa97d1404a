// A panel that shows only its background: the place of a game whose panel is
// not built yet.
#pragma once

#include "platform/qt/gamepanel.h"

namespace wl {

class BackgroundPanel : public GamePanel {
 public:
  // art: the panel background's number (see art::PanelBackground).
  BackgroundPanel(PanelHost& host, QWidget* parent, const char* objectName, const char* backgroundName, int art);
};

}  // namespace wl
