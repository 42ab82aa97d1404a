// The ZeravezErav panel: a letter grid of hidden words found by typing them
// or sweeping them with the mouse along a row or a column; each word found
// flashes for 1.6 s (Timer3, four ticks of 400 ms) and then melts out of the
// grid; the joker reveals a word at a cost; the end of the grid shows its
// result. The grid itself is the panel's GridGame (grid/gridmodel.h).
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "dict/definitions.h"
#include "dict/random.h"
#include "grid/gridfile.h"
#include "grid/gridfiles.h"
#include "grid/gridmodel.h"
#include "games/qt/gamepanel.h"

namespace wl {

class PnlZeravezErav;

// Grille: 11 columns of 18 pixels and 9 rows of 20 pixels on a 202 x 184
// control, each cell painted by the panel's GrilleDrawCell; mouse presses,
// moves and releases go to the panel in the grid's pixels. Never takes the
// keyboard focus.
//
// Assistive technologies see it as a static text named « Grille » whose text
// is the grid's rows (PnlZeravezErav::GrilleRowsText), one line per row; a
// change of the rows (a new grid, a word melted) is sent to them as the old
// text removed and the new one inserted.
class GrilleControl : public QWidget {
 public:
  static constexpr int kColumns = 11, kRows = 9, kCellWidth = 18, kCellHeight = 20;

  GrilleControl(PnlZeravezErav& panel, QWidget* parent);
  // The rectangle of cell (column c, row r) in the grid's pixels.
  static QRect CellRect(int c, int r) { return QRect(kCellWidth * c, kCellHeight * r, kCellWidth, kCellHeight); }
  // The rows as assistive technologies read them.
  QString RowsText() const;
  // Tells assistive technologies that the rows may have changed.
  void RowsChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  PnlZeravezErav& panel_;
  QString announcedRows_;  // the rows last sent to assistive technologies
};

class PnlZeravezErav : public GamePanel {
 public:
  // The game's number: its menu tag, its line of the score board and the
  // index of its pending points.
  static constexpr int kGame = 1;

  // The panel keeps the references it is given for its whole life; its game
  // loads from grids and draws from random.
  PnlZeravezErav(PanelHost& host, QWidget* parent, DefinitionStore& definitions, GridFiles& grids,
                 RandomGenerator& random);

  void ShowSection(int section) override;
  void KeyUp(QObject* target, int key) override;
  bool Animating() const override { return Timer3->isActive(); }
  void RecordUnfinished() override { RecordGrid(false); }
  // The day's grid, drawn from a generator seeded with seed.
  bool StartDaily(std::uint32_t seed) override;

  // The game the panel shows.
  GridGame& Game() { return game_; }

  // Plays the grids of a word list (plain records, as GridGame::StartGrid
  // reads them): the first now, the next at each « Nouvelle partie », then
  // random grids again once they are all played. Leaving the game ends the
  // list.
  void PlayListGrids(std::vector<std::string> records);
  // The number of list grids still to play after the one shown.
  size_t ListGridsLeft() const { return listGrids_.size() - std::min(listGrids_.size(), nextListGrid_); }

  void ImgZeravezEravNouvellePartieClick();
  void ImgZeravezEravOKClick();
  void ImgZeravezEravJokerClick();
  void Edit3KeyUp(int key);
  void Timer3Timer();
  void GrilleDrawCell(QPainter& painter, int c, int r, const QRect& rect);
  void GrilleMouseDown(int x, int y);
  void GrilleMouseMove(int x, int y);
  void GrilleMouseUp();
  void ListBox2Click();
  // The grid's rows as text: one line per row, its cells separated by
  // spaces, a letter or "·" for a cell without one; empty once the grid has
  // given way to its result.
  QString GrilleRowsText();

  // The game's state.
  std::int32_t GridPoints = 0;
  bool MouseSelection[kMaxGridSide][kMaxGridSide] = {};
  bool DragActive = false;
  int DragStartColumn = 0, DragStartRow = 0;
  int Timer3Tag = 0;  // ticks of the current animation, 0 to 4

  PictureControl* ImgFondZeravezErav;
  PictureControl *ImgZeravezEravJoker, *ImgZeravezEravNouvellePartie, *ImgZeravezEravAide, *ImgZeravezEravOK;
  QLineEdit* Edit3;
  QLabel *LblZeravezEravErr, *LblGrilleTerminee;
  GrilleControl* Grille;
  QListWidget* ListBox2;
  QTextEdit* RichEdit2;
  QTimer* Timer3;
  // Imprimer (PanelHost::PrintGame), Ma liste (PanelHost::PlayWordList) and
  // the caption of the list grid shown.
  QPushButton *BtnImprimer, *BtnMaListe;
  QLabel* LblMaListe;

 private:
  DefinitionStore& definitions_;
  GridGame game_;
  // True once the grid shown went to the history (or has nothing to record).
  bool gridRecorded_ = true;
  // Jokers played on the grid shown.
  int jokers_ = 0;
  // The grids of the word list being played, and the next one to play.
  std::vector<std::string> listGrids_;
  size_t nextListGrid_ = 0;
  // Starts the next grid: the list's next one while there is one, else a
  // random grid. True when a grid is in play; else failure says why.
  bool StartNextGrid(Status& failure);
  // Hands the grid shown to the history, once, with the words found.
  void RecordGrid(bool finished);
  // Starts a new grid, the day's grid of dailySeed when given; false when the
  // melting of a word holds the grid.
  bool StartGame(const std::uint32_t* dailySeed);
  void StartAnimation();
  // Puts a found word (Windows-1252) on top of the list, selected, with the
  // definition of the newest word found.
  void ListFoundWord(const std::string& word);
  void ShowGridEnd();
  void ClearMouseSelection();
  void FocusEdit3();
  // The letter of a cell as a text: empty for a cell without a letter.
  QString CellLetter(int c, int r);
};

}  // namespace wl
