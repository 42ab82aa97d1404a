// The main window: one borderless 640 x 480 picture on which every component
// of the program lies. It owns the components, the picture lists and the image
// lists for the life of the process.
//
// Construction runs the loading sequence of the data sets; when that fails the
// window is not to be shown (loadFailed()), the failing step having already
// shown its own message. A picture of the installed folder that cannot be
// loaded throws PlatformError, which the entry point shows before ending.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <array>
#include <vector>

#include "platform/imagelist.h"
#include "platform/picturecontrol.h"

namespace wl {

class SingleInstanceServer;

class TFormPlaybench : public QWidget {
 public:
  TFormPlaybench();
  ~TFormPlaybench() override;

  bool loadFailed() const { return loadFailed_; }

  // Messages from outside: 1224 brings a minimised program back.
  static constexpr int kRestoreMessage = 1224;
  void HandleMessage(int message);

  // Window chrome.
  void ImgReduireClick(PictureControl* sender);
  void ImgFermerClick(PictureControl* sender);
  void ImgFondMouseDown(PictureControl* sender, Qt::MouseButton button, QPoint pos);
  void ImgFondMouseMove(PictureControl* sender, Qt::MouseButton button, QPoint pos);
  void ImgFondMouseUp(PictureControl* sender, Qt::MouseButton button, QPoint pos);
  void FormClose();

  // Top-level components.
  PictureControl* ImgFond;
  PictureControl *ImgRuviZoru, *ImgZeravezErav, *ImgCrypto, *ImgVixoMots, *ImgQuizz;
  PictureControl *ImgAnagrammes, *ImgMotsCroises, *ImgRimes;
  PictureControl *ImgPalmares, *ImgAide, *ImgQuitter;
  PictureControl *ImgReduire, *ImgFermer;
  QLabel *LblPseudo, *LblTTPoints;
  PictureControl *ImgPseudo1, *ImgPseudo2;
  QLineEdit* EdtPseudo;
  PictureControl* ImgPseudoOk;
  QLabel* LblNewPseudo;
  PictureControl *ImgPseudoOui, *ImgPseudoNon;
  QLabel* LblBonjourPseudo;
  QLabel* LblLicence;
  PictureControl* ImgTitres;
  QLabel* LblScore;
  QWidget *PnlRuviZoru, *PnlZeravezErav, *PnlCrypto, *PnlVixoMots, *PnlQuizz, *PnlAnagrammes, *PnlPalmares;
  PictureControl *ImgFondRuviZoru, *ImgFondZeravezErav, *ImgFondCrypto, *ImgFondVixoMots, *ImgFondQuizz,
      *ImgFondAnagrammes, *ImgFondIdent;
  QTimer* Timer3;

  // Tables built during construction.
  std::array<PictureControl*, 11> MenuItems{};
  std::vector<PictureControl*> VixoMotsLetterButtons;  // ImgA..ImgZ
  std::vector<PictureControl*> VixoMotsSlots;          // ImgVixoMots1..17
  std::vector<QLabel*> CryptoLabels;                   // LblCrypto1..7, LblCryptoAuteur1..2
  std::vector<QLabel*> BoardLabels;                    // LblPalmaresNom1..6, LblPalmaresScore1..6

  // Picture lists loaded from the installed folder.
  ImageList WelcomeBackgrounds;  // 640 x 480: 0 anonymous, 1 pseudonym
  ImageList SectionBanners;      // 481 x 44: index = menu tag

  // Image lists of the button looks.
  ImageList ILstMin, ILstFermer, ILstMotsChoix, ImgLstPalmares, ILstOK, ILstPseudo, ILstOuiNon;

  // Left and top of the window when it was last minimised; (0, 0) before.
  QPoint RememberedPosition;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildComponents();
  void BuildPanels();
  void PaintImageLists();
  void LoadPictureList(ImageList& list, QSize size, const std::vector<const char*>& relativeNames);
  PictureControl* Picture(QWidget* parent, const char* name, int x, int y, int w, int h);
  QLabel* Label(QWidget* parent, const char* name, QRect geometry, int pixelHeight, bool bold);
  QWidget* Panel(const char* name, const char* backgroundName, PictureControl*& background, int art);

  bool loadFailed_ = false;
  bool closed_ = false;
  bool dragging_ = false;
  QPoint dragStart_;
  SingleInstanceServer* instanceServer_ = nullptr;
};

}  // namespace wl
