// The main window: one borderless 640 x 480 picture on which every component
// of the program lies. It owns the components, the picture lists, the image
// lists and the shell state for the life of the process.
//
// Construction runs the loading sequence of the data sets; when that fails the
// window is not to be shown (loadFailed()), the failing step having already
// shown its own message. A picture of the installed folder that cannot be
// loaded throws PlatformError, which the entry point shows before ending.
//
// The handlers of each subsystem are defined in that subsystem's folder:
// chrome.cpp (button looks, dragging), menu.cpp (menu, help, keys, close),
// identity.cpp (welcome screen), palmares.cpp (score board); words/ruvizoru.cpp
// (the RuviZoru game).
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/imagelist.h"
#include "platform/picturecontrol.h"
#include "words/resultlist.h"

namespace wl {

class SingleInstanceServer;

// Button families: how a picture button's looks follow the mouse.
enum class ButtonFamily {
  Chrome,         // minimise, close
  OK,             // the OK buttons
  Joker,          // jokers of ZeravezErav and ZivediDedared
  RuviZoruJoker,  // the Solution button of RuviZoru
  NewGame,
  Rules,
  NewQuestion,    // the quiz's new-question button
  Tagged,         // cards, search button, identity choice, yes and no, board buttons
  PlusMinus,
};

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

class TFormPlaybench : public QWidget {
 public:
  TFormPlaybench();
  ~TFormPlaybench() override;

  bool loadFailed() const { return loadFailed_; }

  // Messages from outside: 1224 brings a minimised program back.
  static constexpr int kRestoreMessage = 1224;
  void HandleMessage(int message);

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
  // Gives a picture button the looks of its family from list.
  void WireButton(PictureControl* button, const ImageList& list, ButtonFamily family);

  // ---- Menu, scores, help, keys, close (menu.cpp) ----
  void ImgChoixClick(PictureControl* sender);
  void ImgChoixDown(PictureControl* sender, Qt::MouseButton button, QPoint pos);
  void ImgChoixMove(PictureControl* sender, Qt::MouseButton button, QPoint pos);
  void ImgChoixUp(PictureControl* sender, Qt::MouseButton button, QPoint pos);
  void RefreshTotalPoints();
  void ShowScore(std::int32_t value, const std::string* word);
  void ShowCredit(std::int32_t value);
  void ShowSectionBanner(int index);
  void SavePendingPoints();
  void ShowRules(int topic);
  void ImgRuviZoruRegleClick() { ShowRules(1); }
  void ImgZeravezEravRegleClick() { ShowRules(2); }
  void ImgCryptoRegleClick() { ShowRules(3); }
  void ImgVixoMotsRegleClick() { ShowRules(4); }
  void ImgQuizzRegleClick() { ShowRules(5); }
  void LblLicenceClick(PictureControl* sender);
  void FormKeyUp(int key);
  void FormClose();

  // ---- Player identity (identity.cpp) ----
  void ImgPseudoClick(PictureControl* sender);
  void ImgPseudoOkClick(PictureControl* sender);
  void EdtPseudoKeyUp(int key);
  void ImgPseudoOuiClick(PictureControl* sender);
  void OpenMenu();

  // ---- Score board (palmares.cpp) ----
  void ShowBoard(int game, std::int32_t currentPoints);
  void ImgPalmaresRetourClick(PictureControl* sender);

  // ---- RuviZoru (words/ruvizoru.cpp) ----
  void ImgRuviZoruNouvellePartieClick();
  void ShowDrawnTiles();
  void ImgLClick(PictureControl* sender);
  void Edit1KeyUp(int key);
  void ImgRuviZoruOKClick();
  void ImgRuviZoruJokerClick();
  void ImgLenClick(PictureControl* sender);
  void ListBox1Click();
  void LstViewRuviZoruClick();
  void LstViewRuviZoruKeyUp(int key);
  // Points of an accepted word of length characters (3 to 10).
  static std::int32_t MaxiPoints(int length);
  std::int32_t LastWordPoints = 0;

  // ---- Shell state ----
  int CurrentSection = -1;
  int LastGame = -1;
  bool GameInProgress = false;
  bool MenuEnabled = false;
  std::array<std::int32_t, 5> PendingPoints{};
  std::uint32_t TotalPoints = 0;
  std::string Pseudo;        // Windows-1252; empty when anonymous
  std::string HelpFilePath;  // UTF-8 full path, empty until first needed
  ResultTargets Results;     // SearchMode and the lists every search fills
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
  QLineEdit* EdtPseudo;
  PictureControl* ImgPseudoOk;
  QLabel* LblNewPseudo;
  PictureControl *ImgPseudoOui, *ImgPseudoNon;
  QLabel* LblBonjourPseudo;
  PictureControl* LblLicence;
  PictureControl* ImgTitres;
  QLabel* LblScore;
  QWidget *PnlRuviZoru, *PnlZeravezErav, *PnlCrypto, *PnlVixoMots, *PnlQuizz, *PnlAnagrammes, *PnlPalmares;
  PictureControl *ImgFondRuviZoru, *ImgFondZeravezErav, *ImgFondCrypto, *ImgFondVixoMots, *ImgFondQuizz,
      *ImgFondAnagrammes, *ImgFondIdent;
  QTimer* Timer3;

  // RuviZoru panel.
  PictureControl *ImgRuviZoruJoker, *ImgRuviZoruNouvellePartie, *ImgRuviZoruRegle, *ImgRuviZoruOK;
  std::array<PictureControl*, 10> ImgL{};            // ImgL1..ImgL10
  std::array<PictureControl*, 8> LengthButtons{};    // Img10L, Img9L, ..., Img3L
  QLabel *LblRuviZoruTrouves, *MessageRuviZoru;
  QLineEdit* Edit1;
  QListWidget* ListBox1;
  QTreeWidget* LstViewRuviZoru;
  QTextEdit* RichEdit1;

  // Score board panel.
  QLabel* LblPalmares;
  PictureControl *ImgPalmaresRetour, *ImgPalmaresRAZ;

  // Search panel.
  QComboBox *CbBoxAnagrammes, *CbBoxMotsCroises, *CbBoxRimes;
  PictureControl* ImgAnagrammesChercher;
  QLabel *LblAnagrammesMessages, *LblAnagrammesUpDown, *LblAnagrammesMotsTrouves;
  PictureControl *ImgAnagrammesPlus, *ImgAnagrammesMoins;
  QTreeWidget* LstViewAnagrammes;
  QTextEdit* REdtAnagrammes;

  // ---- Tables built during construction ----
  std::array<PictureControl*, 11> MenuItems{};
  std::vector<PictureControl*> VixoMotsLetterButtons;  // ImgA..ImgZ
  std::vector<PictureControl*> VixoMotsSlots;          // ImgVixoMots1..17
  std::vector<QLabel*> CryptoLabels;                   // LblCrypto1..7, LblCryptoAuteur1..2
  std::vector<QLabel*> BoardLabels;                    // LblPalmaresNom1..6, LblPalmaresScore1..6

  // ---- Picture lists loaded from the installed folder ----
  ImageList WelcomeBackgrounds;  // 640 x 480: 0 anonymous, 1 pseudonym
  ImageList SectionBanners;      // 481 x 44: index = menu tag

  // ---- Image lists of the button looks ----
  ImageList ILstMin, ILstFermer, ILstMotsChoix, ImgLstPalmares, ILstOK, ILstJoker, ILstNouvellePartie, ILstRegle,
      ILstNouvelleQuestion, ILstCarte, ILstAnaRimes, ILstPlusMoins, ILstPseudo, ILstOuiNon, ILstPalmares,
      ILstLettres, ILstLettresRoll, ILstLettresInactif, ILstLettresMinuscules, ILstFondAnaRimes, ILstLongueurs;

  // Left and top of the window when it was last minimised; (0, 0) before.
  QPoint RememberedPosition;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildComponents();
  void BuildPanels();
  void BuildBoardPanel();
  void BuildRuviZoruPanel();
  // Runs search with the wait cursor; true when the list got words.
  bool SearchDrawInto(int length);
  void BuildSearchPanel();
  void PaintImageLists();
  void LoadPictureList(ImageList& list, QSize size, const std::vector<const char*>& relativeNames);
  PictureControl* Picture(QWidget* parent, const char* name, int x, int y, int w, int h);
  QLabel* Label(QWidget* parent, const char* name, QRect geometry, int pixelHeight, bool bold);
  // Red 180, green 78, blue 0: the colour of scores and titles.
  static void SetScoreColour(QWidget* widget);
  QWidget* Panel(const char* name, const char* backgroundName, PictureControl*& background, int art);
  void ResetSearchPanel(int background, bool plusMinus, QComboBox* combo);
  void StartNewGame(int game);
  bool AskAbandon();

  bool loadFailed_ = false;
  bool closed_ = false;
  bool dragging_ = false;
  QPoint dragStart_;
  SingleInstanceServer* instanceServer_ = nullptr;
};

}  // namespace wl
