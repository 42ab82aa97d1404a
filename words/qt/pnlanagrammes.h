// The search panel serving the three dictionary tools: anagrams, crosswords
// and rhymes. Each tool has its own combo box (and history) and background;
// they share the result list, the definition box and the labels.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QTextEdit>
#include <QTreeWidget>

#include "platform/qt/gamepanel.h"

namespace wl {

class PnlAnagrammes : public GamePanel {
 public:
  PnlAnagrammes(PanelHost& host, QWidget* parent);

  // Resets the panel for the tool of section (5 anagrams, 6 crosswords,
  // 7 rhymes): its background, its combo box emptied and focused, the plus
  // and minus buttons for anagrams only, lists and labels cleared.
  void ShowSection(int section) override;

  PictureControl* ImgFondAnagrammes;
  QComboBox *CbBoxAnagrammes, *CbBoxMotsCroises, *CbBoxRimes;
  PictureControl* ImgAnagrammesChercher;
  QLabel *LblAnagrammesMessages, *LblAnagrammesUpDown, *LblAnagrammesMotsTrouves;
  PictureControl *ImgAnagrammesPlus, *ImgAnagrammesMoins;
  QTreeWidget* LstViewAnagrammes;
  QTextEdit* REdtAnagrammes;

 private:
  QComboBox* Combo(const char* name);
};

}  // namespace wl
