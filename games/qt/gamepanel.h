// The panels of the main window and the narrow interface through which they
// reach the window that owns them: the widgets that every game shares. This
// folder sits below the games (and the search panel) and above platform/qt.
//
// A panel is a 481 x 348 widget at (147, 86) of the main window, hidden until
// the menu shows it. It owns its components and their handlers. It never
// reaches the window's members: it asks its PanelHost to show a score, add
// points, mark the game in progress, open a help topic, give a picture button
// its looks, or hand over an image list. The window calls a panel through the
// virtual hooks below, from its table of sections, never by its type.
//
// Games and sections are plain ints here: a panel that needs its own number
// holds it as a constant of its game; the session model (shell/session.h)
// names them all.
#pragma once

#include <QImage>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/qt/imagelist.h"
#include "platform/qt/picturecontrol.h"

namespace wl {

// Button families: how a picture button's looks follow the mouse.
enum class ButtonFamily {
  Chrome,         // minimise, close
  OK,             // the OK buttons
  Joker,          // jokers of ZeravezErav and ZivediDedared
  RuviZoruJoker,  // the Solution button of RuviZoru
  NewGame,
  Rules,
  NewQuestion,    // the quiz's new-question button
  Card,           // the quiz's cards: looks 3k to 3k + 2 with k = Tag - 1
  Tagged,         // search button, identity choice, yes and no, board buttons: k = Tag
  PlusMinus,
};

// Added to a letter tile's Tag while it is spent (its letter used in the
// word being typed, or the game over): the tile then ignores the mouse.
constexpr int kSpentTileTag = 2000;

// What a game ended with, as its panel describes it for the history of games
// played. Texts are Windows-1252, as the panels hold them, but detail, which
// the program writes itself, is UTF-8.
struct PlayedGame {
  bool finished = true;            // false: left before its end
  std::int32_t points = 0;         // won (or lost) in that game
  std::string played;              // what was drawn or asked: the draw, the grid, the question
  std::vector<std::string> words;  // what the player found or answered, in order
  std::string detail;              // how it went without telling what: "mot de 9 lettres"
};

class PanelHost {
 public:
  virtual ~PanelHost() = default;

  // The window's image list of that identifier.
  virtual const ImageList& Images(ImageListId id) const = 0;
  // Gives a picture button the looks of its family from the list, and the
  // family's answers to the mouse.
  virtual void WireButton(PictureControl* button, ImageListId list, ButtonFamily family) = 0;
  // A letter tile whose look follows the mouse (normal, hover) from the
  // letter-tile lists; its Tag holds 100 x position + letter (0 = A).
  virtual void WireLetterTile(PictureControl* tile) = 0;
  // A background picture on which a press drags the whole window.
  virtual void WireBackground(PictureControl* picture) = 0;

  // The score label: " <value>" or " <word> : <value>" (word in Windows-1252),
  // then the total points.
  virtual void ShowScore(std::int32_t value, const std::string* word) = 0;
  // The score label as "Crédit : <value>", then the total points.
  virtual void ShowCredit(std::int32_t value) = 0;
  // Adds points (possibly negative) to the game's pending points and to the
  // total, saturating at the limits of their 32-bit types.
  virtual void AddPoints(int game, std::int32_t points) = 0;
  virtual std::int32_t PendingPointsOf(int game) const = 0;
  // Sets the game's pending points to 0; the total keeps its value.
  virtual void ClearPendingPoints(int game) = 0;
  // Marks whether the game shown is in progress (the menu then asks before
  // abandoning it).
  virtual void SetGameInProgress(bool inProgress) = 0;
  // Opens the help window on a topic (1 to 5).
  virtual void ShowRules(int topic) = 0;
  // Switches to a section as the menu item of that tag would.
  virtual void ChooseSection(int section) = 0;
  // The last game chosen (0 to 4), or -1.
  virtual int LastGameChosen() const = 0;
  // The player's pseudonym (Windows-1252), empty when anonymous.
  virtual const std::string& PlayerPseudo() const = 0;
  // The name of game's board (0 to 4), as the score board and its registry
  // key know it.
  virtual const std::string& BoardName(int game) const = 0;
  // A game of game (0 to 4) ended or was left: the host keeps it in the
  // history of games played (a host without a history ignores it).
  virtual void RecordGame(int /*game*/, const PlayedGame& /*played*/) {}
  // Shows game (0 to 4) on the day's challenge rather than a free game.
  virtual void StartDailyChallenge(int /*game*/) {}
  // Opens the statistics of game (0 to 4) from the history.
  virtual void ShowStatistics(int /*game*/) {}
  // Opens the printing of game (0 to 4): its puzzle on screen, new ones or
  // those of a word list, on A4 pages with their solutions (a host or a game
  // without printing ignores it).
  virtual void PrintGame(int /*game*/) {}
  // Asks the player for a word list and starts game (0 to 4) on puzzles made
  // from it (a host or a game without word lists ignores it).
  virtual void PlayWordList(int /*game*/) {}
};

// The doors to the history, as the buttons of ILstHistorique are tagged: 0
// starts the day's challenge of host's last game chosen, 1 opens its
// statistics; nothing before a game was chosen.
void OpenHistoryDoor(PanelHost& host, int door);

class GamePanel : public QWidget {
 public:
  // A hidden panel named objectName on parent, at the panels' place.
  GamePanel(PanelHost& host, QWidget* parent, const char* objectName);

  // The menu brought the panel to the front for section (the window has set
  // its state first): a game starts a new game, a tool resets itself.
  virtual void ShowSection(int /*section*/) {}
  // A key was released on target, one of the panel's widgets, first in line,
  // while the panel is shown; its press went to that same widget.
  virtual void KeyUp(QObject* /*target*/, int /*key*/) {}
  // A key released anywhere in the window while the panel's game is the
  // section shown (after the panel's own widgets had it).
  virtual void FormKeyUp(int /*key*/) {}
  // True while an animation runs that blocks the game buttons' looks.
  virtual bool Animating() const { return false; }
  // Starts the day's challenge: a new game whose draw comes from a generator
  // of its own seeded with seed, leaving the run's generator untouched. False
  // when the panel has no challenge (a tool, a game without one yet).
  virtual bool StartDaily(std::uint32_t /*seed*/) { return false; }
  // The program closes: a game under way goes to the history as left.
  virtual void RecordUnfinished() {}

 protected:
  PanelHost& Host() const { return host_; }
  // The panel's background picture (481 x 348) as painter paints it at the
  // screen's ratio, on which a press drags the window; backgroundName is its
  // component name.
  PictureControl* AddBackground(const char* backgroundName, PictureControl::PicturePainter painter);
  // A picture or picture button named name at (x, y), w x h, on the panel.
  PictureControl* Picture(const char* name, int x, int y, int w, int h);
  // A transparent centred label that lets the mouse through.
  QLabel* Label(const char* name, QRect geometry, int pixelHeight, bool bold);
  // A small text button named name, in the orange of the game buttons (the
  // window's style sheet), that never takes the keyboard focus.
  QPushButton* GameButton(const char* name, const char* text, QRect geometry);

 private:
  PanelHost& host_;
};

// A picture control named name on parent at geometry.
PictureControl* MakePicture(QWidget* parent, const char* name, QRect geometry);
// A label named name on parent at geometry, DejaVu Sans of pixelHeight,
// centred, transparent, letting the mouse through.
QLabel* MakeLabel(QWidget* parent, const char* name, QRect geometry, int pixelHeight, bool bold);

}  // namespace wl
