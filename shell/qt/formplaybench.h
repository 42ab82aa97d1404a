// The main window: one borderless 640 x 480 picture on which the menu, the
// chrome, the identity screen, the score labels and the panels lie. It owns
// the shell state, the picture lists and the image lists for the life of the
// process, and the panels, which reach it only through PanelHost.
//
// Construction runs the loading sequence of the data sets; when that fails the
// window is not to be shown (loadFailed()), the failing step having already
// shown its own message. A picture of the installed folder that cannot be
// loaded throws PlatformError, which the entry point shows before ending.
//
// Its handlers are spread by topic: chrome.cpp (button looks, dragging),
// menu.cpp (menu, help, keys, close), identity.cpp (welcome screen). Each
// panel is its own class in the folder of its subsystem, registered in the
// section table (formplaybench.cpp, BuildPanels).
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/instancechannel.h"
#include "games/qt/gamepanel.h"
#include "platform/qt/imagelist.h"
#include "platform/qt/picturecontrol.h"

namespace wl {

class SingleInstanceServer;

// The button shown in its hover look.
struct ButtonHoverState {
  PictureControl* picture = nullptr;
  int hoverIndex = 0;
  const ImageList* list = nullptr;
  int normalIndex = 0;
};

// The letter tile shown in its hover look.
struct LetterHoverState {
  PictureControl* tile = nullptr;
  int letter = -1;
};

// The loading and close sequences of the data sets, handed to the window by
// the program's entry point, which sits above every engine.
struct DataSetSequence {
  std::function<int()> load;  // 0 when every data set opened, else the failed step
  std::function<void()> close;
};

class TFormPlaybench : public QWidget, public PanelHost {
 public:
  explicit TFormPlaybench(DataSetSequence dataSets);
  ~TFormPlaybench() override;

  bool loadFailed() const { return loadFailed_; }

  // Messages from outside: kRestoreMessage brings a minimised program back.
  static constexpr int kRestoreMessage = instance::kRestoreMessage;
  void HandleMessage(int message);

  // The panel of type P, or null.
  template <typename P>
  P* Panel() const {
    for (GamePanel* panel : Panels) {
      if (auto* typed = dynamic_cast<P*>(panel)) return typed;
    }
    return nullptr;
  }

  // ---- PanelHost ----
  const ImageList& Images(ImageListId id) const override { return ImageLists[static_cast<size_t>(id)]; }
  void WireButton(PictureControl* button, ImageListId list, ButtonFamily family) override;
  void WireLetterTile(PictureControl* tile) override;
  void WireBackground(PictureControl* picture) override;
  void ShowScore(std::int32_t value, const std::string* word) override;
  void ShowCredit(std::int32_t value) override;
  void AddPoints(int game, std::int32_t points) override;
  std::int32_t PendingPointsOf(int game) const override;
  void ClearPendingPoints(int game) override;
  void SetGameInProgress(bool inProgress) override { GameInProgress = inProgress; }
  void ShowRules(int topic) override;
  void ChooseSection(int section) override;
  int LastGameChosen() const override { return LastGame; }
  const std::string& PlayerPseudo() const override { return Pseudo; }

  // ---- Window chrome and button looks (chrome.cpp) ----
  void ResetButtonHover();
  void ResetLetterHover();
  void ButtonMouseDown(PictureControl* sender, ButtonFamily family);
  void ButtonMouseMove(PictureControl* sender, ButtonFamily family);
  void ButtonMouseUp(PictureControl* sender, ButtonFamily family);
  void ImgLMouseDown(PictureControl* sender, Qt::MouseButton button, QPoint pos);
  void ImgLMouseMove(PictureControl* sender, Qt::MouseButton button, QPoint pos);
  void ImgLMouseUp(PictureControl* sender, Qt::MouseButton button, QPoint pos);
  void ImgFondMouseDown(PictureControl* sender, Qt::MouseButton button, QPoint pos);
  void ImgFondMouseMove(PictureControl* sender, Qt::MouseButton button, QPoint pos);
  void ImgFondMouseUp(PictureControl* sender, Qt::MouseButton button, QPoint pos);
  void ImgReduireClick(PictureControl* sender);
  void ImgFermerClick(PictureControl* sender);

  // ---- Menu, scores, help, keys, close (menu.cpp) ----
  void ImgChoixClick(PictureControl* sender);
  void ImgChoixDown(PictureControl* sender, Qt::MouseButton button, QPoint pos);
  void ImgChoixMove(PictureControl* sender, Qt::MouseButton button, QPoint pos);
  void ImgChoixUp(PictureControl* sender, Qt::MouseButton button, QPoint pos);
  void RefreshTotalPoints();
  void ShowSectionBanner(int index);
  void SavePendingPoints();
  void LblLicenceClick(PictureControl* sender);
  void FormKeyUp(int key);
  void FormClose();

  // ---- Player identity (identity.cpp) ----
  void ImgPseudoClick(PictureControl* sender);
  void ImgPseudoOkClick(PictureControl* sender);
  void EdtPseudoKeyUp(int key);
  void ImgPseudoOuiClick(PictureControl* sender);
  void OpenMenu();
  void ShowPseudoEntry();
  void HidePseudoEntry();

  // ---- Shell state ----
  int CurrentSection = -1;
  int LastGame = -1;
  bool GameInProgress = false;
  bool MenuEnabled = false;
  std::array<std::int32_t, 5> PendingPoints{};
  std::uint32_t TotalPoints = 0;
  std::string Pseudo;        // Windows-1252; empty when anonymous
  std::string HelpFilePath;  // UTF-8 full path, empty until first needed
  ButtonHoverState ButtonHover;
  LetterHoverState LetterHover;

  // ---- Top-level components ----
  PictureControl* ImgFond;
  PictureControl *ImgRuviZoru, *ImgZeravezErav, *ImgCrypto, *ImgVixoMots, *ImgQuizz;
  PictureControl *ImgAnagrammes, *ImgMotsCroises, *ImgRimes;
  PictureControl *ImgPalmares, *ImgAide, *ImgQuitter;
  PictureControl *ImgReduire, *ImgFermer;
  QLabel *LblPseudo, *LblTTPoints;
  PictureControl *ImgPseudo1, *ImgPseudo2;
  QLabel* LblPseudoSaisie;  // the caption above the entry field
  QLineEdit* EdtPseudo;
  PictureControl* ImgPseudoOk;
  QLabel* LblNewPseudo;
  PictureControl *ImgPseudoOui, *ImgPseudoNon;
  QLabel* LblBonjourPseudo;
  PictureControl* LblLicence;
  PictureControl* ImgTitres;
  QLabel* LblScore;

  // ---- Tables built during construction ----
  std::array<PictureControl*, 11> MenuItems{};
  // Every panel, and the panel that serves each section 0 to 8.
  std::vector<GamePanel*> Panels;
  std::array<GamePanel*, kSectionCount> SectionPanels{};

  // ---- Picture lists loaded from the installed folder ----
  ImageList WelcomeBackgrounds;  // 640 x 480: 0 anonymous, 1 pseudonym
  ImageList SectionBanners;      // 481 x 44: index = menu tag

  // ---- Image lists of the button looks, by identifier ----
  std::array<ImageList, kImageListCount> ImageLists;

  // Left and top of the window when it was last minimised; (0, 0) before.
  QPoint RememberedPosition;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildComponents();
  void BuildPanels();
  // Adds a panel serving the given sections.
  void AddPanel(GamePanel* panel, std::initializer_list<int> sections);
  void PaintImageLists();
  void LoadPictureList(ImageList& list, QSize size, const std::vector<const char*>& relativeNames);
  PictureControl* Picture(const char* name, int x, int y, int w, int h);
  QLabel* Label(const char* name, QRect geometry, int pixelHeight, bool bold);
  bool AskAbandon();
  // True while a panel runs an animation that blocks the game buttons.
  bool AnimationRunning() const;

  DataSetSequence dataSets_;
  bool loadFailed_ = false;
  bool closed_ = false;
  bool dragging_ = false;
  QPoint dragStart_;
  SingleInstanceServer* instanceServer_ = nullptr;
};

}  // namespace wl
