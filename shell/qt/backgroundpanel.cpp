/*
 * Builds a game panel by adding one background picture, selected by art number, to the GamePanel
 * base.
 */
#include "shell/qt/backgroundpanel.h"

#include "artwork/artwork.h"

namespace wl {

BackgroundPanel::BackgroundPanel(PanelHost& host, QWidget* parent, const char* objectName, const char* backgroundName,
                                 int art)
    : GamePanel(host, parent, objectName) {
  AddBackground(backgroundName, art::PanelBackground(art));
}

}  // namespace wl
