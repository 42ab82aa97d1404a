// The main window: one borderless 640 x 480 picture on which the menu, the
// chrome, the identity screen, the score labels and the panels lie. It owns
// the session (shell/session.h), which it keeps to itself and draws, the
// picture lists and the image lists for the life of the process, and the
// panels, which reach it only through PanelHost.
//
// Construction runs the loading sequence of the data sets; when that fails the
// window is not to be shown (loadFailed()), the failing step having already
// shown its own message. A picture of the installed folder that cannot be
// loaded throws PlatformError, which the entry point shows before ending.
//
// Its handlers are spread by topic: chrome.cpp (button looks, dragging),
// menu.cpp (menu, help, keys, close), identity.cpp (welcome screen). Each
// panel is its own class in the folder of its subsystem, registered in the
// table of panels that the program hands to the window (app/panels.h).
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QKeyEvent>
#include <QWidget>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dict/datafolder.h"
#include "games/qt/gamepanel.h"
#include "history/historystore.h"
#include "platform/instancechannel.h"
#include "platform/qt/imagelist.h"
#include "platform/qt/picturecontrol.h"
#include "shell/session.h"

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
  // What the sequences and the panels work on: the window keeps it until its
  // panels are gone.
  std::shared_ptr<void> data;
};

// One line of the program's table of panels: how to build a panel on the
// window, the sections (menu tags) it serves, and for a game (a single section
// 0 to 4) the name of its score board.
struct PanelEntry {
  std::function<GamePanel*(PanelHost& host, QWidget* parent)> make;
  std::vector<int> sections;
  std::string boardName;
  // For a game that prints (PanelHost::PrintGame) and plays word lists
  // (PanelHost::PlayWordList): what each does on the game's panel, shown on
  // the window. Empty: the game has none.
  std::function<void(GamePanel& panel, QWidget* window)> print = {}, wordList = {};
};
using PanelTable = std::vector<PanelEntry>;

// The window's own components (each panel holds its own), named as the
// window's handlers and the tests know them.
struct PlaybenchComponents {
  PictureControl* ImgFond = nullptr;
  PictureControl *ImgRuviZoru = nullptr, *ImgZeravezErav = nullptr, *ImgCrypto = nullptr,
                 *ImgVixoMots = nullptr, *ImgQuizz = nullptr;
  PictureControl *ImgAnagrammes = nullptr, *ImgMotsCroises = nullptr, *ImgRimes = nullptr;
  PictureControl *ImgPalmares = nullptr, *ImgAide = nullptr, *ImgQuitter = nullptr;
  PictureControl *ImgReduire = nullptr, *ImgFermer = nullptr;
  QLabel *LblPseudo = nullptr, *LblTTPoints = nullptr;
  PictureControl *ImgPseudo1 = nullptr, *ImgPseudo2 = nullptr;
  QLabel* LblPseudoSaisie = nullptr;  // the caption above the entry field
  QLineEdit* EdtPseudo = nullptr;
  PictureControl* ImgPseudoOk = nullptr;
  QLabel* LblNewPseudo = nullptr;
  PictureControl *ImgPseudoOui = nullptr, *ImgPseudoNon = nullptr;
  QLabel* LblBonjourPseudo = nullptr;
  PictureControl* LblLicence = nullptr;
  PictureControl* ImgTitres = nullptr;
  QLabel* LblScore = nullptr;
  // Under the panel of a game, for every player (the score board has them
  // too, for a named player): the day's challenge and the statistics of the
  // game shown.
  PictureControl *ImgDefiDuJour = nullptr, *ImgStatistiques = nullptr;
  // The menu items, by tag (the sections of shell/session.h).
  std::array<PictureControl*, kMenuItemCount> MenuItems{};
};

class TFormPlaybench : public QWidget, public PanelHost {
 public:
  // The window on the installed folder, with the panels of the table; folder
  // must outlive the window.
  TFormPlaybench(DataSetSequence dataSets, const PanelTable& panels, DataFolder& folder);
  ~TFormPlaybench() override;

  bool loadFailed() const { return loadFailed_; }

  // The session that the window draws: section, last game, points, pseudonym.
  const Session& session() const { return session_; }
  // The window's components, for the tests that click them.
  const PlaybenchComponents& components() const { return ui_; }
  // The pictures of the welcome screen (640 x 480: 0 anonymous, 1 pseudonym),
  // let go once the menu opens; the section banners (481 x 44, by menu tag),
  // let go at the close.
  const ImageList& welcomeBackgrounds() const { return welcomeBackgrounds_; }
  const ImageList& sectionBanners() const { return sectionBanners_; }

  // Messages from outside: kRestoreMessage brings a minimised program back
  // where it was when minimised. A window that was never minimised (or that
  // came back already) stays where the player put it, whatever dialog is
  // open over it.
  static constexpr int kRestoreMessage = instance::kRestoreMessage;
  void HandleMessage(int message);

  // Registers panel, a child of the window, as the one serving sections (0 to
  // 8; none for a panel that no menu item shows). Its hooks are called from
  // then on.
  void AddPanel(GamePanel* panel, const std::vector<int>& sections);
  // Every panel, in the order registered.
  const std::vector<GamePanel*>& panels() const { return panels_; }
  // The panel serving section (0 to 8), or null.
  GamePanel* PanelOf(int section) const;
  // The panel of type P, or null.
  template <typename P>
  P* Panel() const {
    for (GamePanel* panel : panels_) {
      if (auto* typed = dynamic_cast<P*>(panel)) return typed;
    }
    return nullptr;
  }

  // The window's size in percent (shell/windowsize.h): the one it opened at,
  // and the one the player chose for the next start.
  int openedWindowSize() const { return openedWindowSize_; }
  int chosenWindowSize() const { return chosenWindowSize_; }
  // The largest size at which the window fits the available area of its
  // screen.
  int LargestWindowSize() const;
  // Remembers size (one of kWindowSizes, at most LargestWindowSize()) for the
  // next start and tells the player so; a refused size changes nothing.
  void ChooseWindowSize(int size);
  // Chooses the next larger (+1) or smaller (-1) size: Ctrl and + or -.
  void StepWindowSize(int step);

  // Hands the pending points of every game to the score board under the
  // player's pseudonym, each game's failure shown in a box; they are 0 after.
  void SavePendingPoints();

  // ---- PanelHost ----
  const ImageList& Images(ImageListId id) const override { return imageLists_[static_cast<size_t>(id)]; }
  void WireButton(PictureControl* button, ImageListId list, ButtonFamily family) override;
  void WireLetterTile(PictureControl* tile) override;
  void WireBackground(PictureControl* picture) override;
  void ShowScore(std::int32_t value, const std::string* word) override;
  void ShowCredit(std::int32_t value) override;
  void AddPoints(int game, std::int32_t points) override { session_.AddPoints(game, points); }
  std::int32_t PendingPointsOf(int game) const override { return session_.pendingPoints(game); }
  void ClearPendingPoints(int game) override { session_.ClearPendingPoints(game); }
  void SetGameInProgress(bool inProgress) override { session_.SetGameInProgress(inProgress); }
  void ShowRules(int topic) override;
  void ChooseSection(int section) override;
  int LastGameChosen() const override { return session_.lastGame(); }
  const std::string& PlayerPseudo() const override { return session_.pseudo(); }
  const std::string& BoardName(int game) const override { return boardNames_.at(static_cast<size_t>(game)); }
  // The history of games played (history.cpp): each game goes to the store
  // of HistoryStore::DefaultPath(), opened at the first game; a store that
  // cannot be opened is reported once and the games are not kept.
  void RecordGame(int game, const PlayedGame& played) override;
  void StartDailyChallenge(int game) override;
  void ShowStatistics(int game) override;
  void PrintGame(int game) override;
  void PlayWordList(int game) override;
  // The result line of the last day's challenge ended (counted, of any
  // game), empty before one.
  const std::string& LastShareLine() const { return lastShareLine_; }
  // The last counted day's challenge of game 0 to 4 ended in this run: its
  // result line and its rank in the player's own history of that game.
  struct DailyResult {
    std::string shareLine;  // empty before one
    std::string rankLine;   // "Rang du jour dans votre historique : ..."
  };
  const DailyResult& DailyResultOf(int game) const { return dailyResults_.at(static_cast<size_t>(game)); }

  // ---- What the mouse and the keys do: the components' handlers ----
  // Button looks and window chrome (chrome.cpp).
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
  // Menu, scores, help, keys (menu.cpp).
  void ImgChoixClick(PictureControl* sender);
  void ImgChoixDown(PictureControl* sender, Qt::MouseButton button, QPoint pos);
  void ImgChoixMove(PictureControl* sender, Qt::MouseButton button, QPoint pos);
  void ImgChoixUp(PictureControl* sender, Qt::MouseButton button, QPoint pos);
  // The banner of a section 0 to 8 above the panels; other indices change nothing.
  void ShowSectionBanner(int index);
  void LblLicenceClick(PictureControl* sender);
  void FormKeyUp(int key);
  // Player identity (identity.cpp).
  void ImgPseudoClick(PictureControl* sender);
  void ImgPseudoOkClick(PictureControl* sender);
  void EdtPseudoKeyUp(int key);
  void ImgPseudoOuiClick(PictureControl* sender);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Restored from the task bar: back to the place it was minimised at.
  void changeEvent(QEvent* event) override;
  // The window's own menu (a right click on the background): its sizes.
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildComponents();
  // The accessible names of the window's own controls, in French.
  void NameControls();
  // Shows the focus ring of the picture buttons while the player uses the
  // keyboard (shown true), hides it once the mouse is pressed.
  void ShowFocusRing(bool shown);
  // Moves the keyboard focus to the menu item of the section shown, or to
  // the first item; nothing while the menu is closed.
  void FocusMenu();
  // The game shortcuts: Ctrl+N (new game or question), Ctrl+J (joker or
  // solution) and Ctrl+R (rules) press the shown and enabled button of their
  // family, as Enter would. True when key is one of them, pressed or not.
  bool PressShortcut(const QKeyEvent& key);
  void BuildPanels(const PanelTable& panels);
  void PaintImageLists();
  void LoadPictureList(ImageList& list, QSize size, const std::vector<const char*>& relativeNames);
  PictureControl* Picture(const char* name, int x, int y, int w, int h);
  QLabel* Label(const char* name, QRect geometry, int pixelHeight, bool bold);
  void ResetButtonHover();
  void ResetLetterHover();
  // True while a panel runs an animation that blocks the game buttons.
  bool AnimationRunning() const;
  void RefreshTotalPoints();
  bool AskAbandon();
  void OpenMenu();
  // Hides every panel but the one serving section (0 to 8): a panel off
  // screen keeps neither the keyboard focus nor any key.
  void HidePanelsBut(int section);
  // Moves the keyboard focus into the panel of section, to its first control,
  // unless the panel's own choice (its entry field) already holds it.
  void FocusPanel(int section);
  void ShowPseudoEntry();
  void HidePseudoEntry();
  void FormClose();
  // The history, opened on first use; null when it cannot be.
  HistoryStore* History();
  // Shows the panel of game t, chosen from the menu: the day's challenge when
  // it was asked for, else a new game.
  void ShowGamePanel(int t, GamePanel* panel);
  // Builds the doors to the history under the panels (history.cpp).
  void BuildHistoryButtons();

  Session session_;
  PlaybenchComponents ui_;
  std::string helpFilePath_;  // UTF-8 full path, empty until first needed
  ButtonHoverState buttonHover_;
  LetterHoverState letterHover_;

  // Every panel, and the panel that serves each section 0 to 8.
  std::vector<GamePanel*> panels_;
  // The board of each game 0 to 4, from the table of panels.
  std::vector<std::string> boardNames_ = std::vector<std::string>(kGameCount);
  std::array<GamePanel*, kSectionCount> sectionPanels_{};
  // The printing and word lists of each section's panel (PanelEntry).
  std::array<std::function<void(GamePanel&, QWidget*)>, kSectionCount> printers_{}, wordLists_{};

  // Picture lists loaded from the installed folder.
  ImageList welcomeBackgrounds_;
  ImageList sectionBanners_;
  // Image lists of the button looks, by identifier.
  std::array<ImageList, kImageListCount> imageLists_;

  int openedWindowSize_ = 100;
  int chosenWindowSize_ = 100;

  // Left and top of the window when it was last minimised by its button,
  // until a restore message brings it back there; none before the first
  // minimise, and then the window stays where it is.
  std::optional<QPoint> rememberedPosition_;

  DataSetSequence dataSets_;
  DataFolder& folder_;

  HistoryStore history_;
  bool historyTried_ = false;
  // When the game shown started, for the duration of its record.
  std::chrono::steady_clock::time_point gameStarted_ = std::chrono::steady_clock::now();
  // The game asked for on the day's challenge, and the day; -1 when none.
  int dailyGame_ = -1;
  std::string dailyDay_;
  std::string lastShareLine_;
  std::array<DailyResult, kGameCount> dailyResults_{};
  bool loadFailed_ = false;
  bool closed_ = false;
  bool dragging_ = false;
  QPoint dragStart_;
  // For each key held, the widget its press went to: the window's first stop
  // for it, or null for a press in another window (a dialog).
  std::map<int, const QObject*> keyPressTargets_;
  // Every button wired with its family, for the shortcuts.
  std::vector<std::pair<PictureControl*, ButtonFamily>> wiredButtons_;
  // The focus widget when the last key or press came, drawn with or without
  // its focus ring.
  QPointer<QWidget> ringWidget_;
  SingleInstanceServer* instanceServer_ = nullptr;
};

}  // namespace wl
