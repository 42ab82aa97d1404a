// The RuviZoru game: ten drawn letters, words of three letters or more scored
// by their length, the joker that lists the longest solutions, and the
// definitions of the words given and found.
#include <QApplication>
#include <QHeaderView>

#include "dict/definitionview.h"
#include "platform/fonts.h"
#include "platform/qtext.h"
#include "shell/formplaybench.h"
#include "words/anagram.h"
#include "words/draw.h"

namespace wl {
namespace {

// Added to a tile's Tag once its letter is used. Unused tags run from 100 to 1025, so a tag above
// 2000 is a used tile, and as 2000 is a multiple of 100, Tag % 100 gives the letter in both
// states.
constexpr int kSpent = 2000;

}  // namespace

// The table starts at length 3: a word of 3 letters earns points[0] = 1, one of 7 earns points[4]
// = 32 and one of 10 earns 96. Lengths outside 3 to 10 earn 0 and never reach the table.
std::int32_t TFormPlaybench::MaxiPoints(int length) {
  static constexpr std::int32_t points[] = {1, 4, 8, 16, 32, 48, 72, 96};
  return length >= 3 && length <= 10 ? points[length - 3] : 0;
}

// Creates the widgets of both phases of the game. The entry line and the length buttons share one
// strip of the panel, and the two lists share one rectangle, so the click handlers must show one
// set and hide the other.
void TFormPlaybench::BuildRuviZoruPanel() {
  QWidget* panel = PnlRuviZoru;
  ImgRuviZoruJoker = Picture(panel, "ImgRuviZoruJoker", 6, 5, 150, 26);
  WireButton(ImgRuviZoruJoker, ILstJoker, ButtonFamily::RuviZoruJoker);
  ImgRuviZoruJoker->onClick = [this](PictureControl*) { ImgRuviZoruJokerClick(); };
  ImgRuviZoruNouvellePartie = Picture(panel, "ImgRuviZoruNouvellePartie", 163, 5, 150, 26);
  WireButton(ImgRuviZoruNouvellePartie, ILstNouvellePartie, ButtonFamily::NewGame);
  ImgRuviZoruNouvellePartie->onClick = [this](PictureControl*) { ImgRuviZoruNouvellePartieClick(); };
  ImgRuviZoruRegle = Picture(panel, "ImgRuviZoruRegle", 319, 5, 150, 26);
  WireButton(ImgRuviZoruRegle, ILstRegle, ButtonFamily::Rules);
  ImgRuviZoruRegle->onClick = [this](PictureControl*) { ImgRuviZoruRegleClick(); };

  for (int k = 1; k <= 10; ++k) {
    const std::string name = "ImgL" + std::to_string(k);
    // Tiles are 32 wide and 40 apart: the first starts at 44, the tenth at 404.
    PictureControl* tile = Picture(panel, name.c_str(), 44 + 40 * (k - 1), 50, 32, 44);
    tile->onMouseDown = [this](auto* s, auto b, auto p) { ImgLMouseDown(s, b, p); };
    tile->onMouseMove = [this](auto* s, auto b, auto p) { ImgLMouseMove(s, b, p); };
    tile->onMouseUp = [this](auto* s, auto b, auto p) { ImgLMouseUp(s, b, p); };
    tile->onClick = [this](PictureControl* s) { ImgLClick(s); };
    ImgL[size_t(k - 1)] = tile;
  }
  LblRuviZoruTrouves = Label(panel, "LblRuviZoruTrouves", QRect(56, 99, 369, 25), 12, true);
  SetScoreColour(LblRuviZoruTrouves);
  LblRuviZoruTrouves->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LblRuviZoruTrouves->setText(QStringLiteral("Solutions :"));
  LblRuviZoruTrouves->hide();
  static constexpr int kLeft[8] = {104, 138, 172, 206, 240, 274, 308, 340};
  for (int i = 0; i < 8; ++i) {
    // Buttons run from 10 letters down to 3. The Tag keeps the length for ImgLenClick, while the
    // picture index counts from length 3, so the button for 10 shows picture 7.
    const int length = 10 - i;
    const std::string name = "Img" + std::to_string(length) + "L";
    PictureControl* button = Picture(panel, name.c_str(), kLeft[i], 115, 24, 31);
    button->Tag = length;
    ShowImageFromList(button, ILstLongueurs, length - 3);
    button->setCursor(Qt::PointingHandCursor);
    button->onClick = [this](PictureControl* s) { ImgLenClick(s); };
    button->hide();
    LengthButtons[size_t(i)] = button;
  }
  Edit1 = new QLineEdit(panel);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(100, 115, 280, 24);
  Edit1->setFont(PixelFont(13, false));
  ImgRuviZoruOK = Picture(panel, "ImgRuviZoruOK", 385, 113, 26, 25);
  WireButton(ImgRuviZoruOK, ILstOK, ButtonFamily::OK);
  ImgRuviZoruOK->onClick = [this](PictureControl*) { ImgRuviZoruOKClick(); };
  MessageRuviZoru = Label(panel, "MessageRuviZoru", QRect(64, 143, 281, 17), 12, true);
  MessageRuviZoru->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SetScoreColour(MessageRuviZoru);

  ListBox1 = new QListWidget(panel);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(32, 177, 185, 142);
  ListBox1->setFont(PixelFont(13, false));
  connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
  LstViewRuviZoru = MakeResultListView(panel, QStringLiteral("LstViewRuviZoru"));
  LstViewRuviZoru->setGeometry(32, 177, 185, 142);
  LstViewRuviZoru->setColumnWidth(0, 100);
  LstViewRuviZoru->setFont(PixelFont(16, false));
  LstViewRuviZoru->hide();
  connect(LstViewRuviZoru, &QTreeWidget::itemClicked, this, [this] { LstViewRuviZoruClick(); });
  RichEdit1 = new QTextEdit(panel);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setGeometry(261, 175, 185, 142);
  RichEdit1->setReadOnly(true);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit1->setFont(PixelFont(12, false));
  // SearchDrawInto hands Results to AddResultWord, then counts the rows of this list, so the
  // pointer must be set before the first search.
  Results.LstViewRuviZoru = LstViewRuviZoru;
}

// Undoes everything the joker changed: entry line, OK button, message and list of given words come
// back, length buttons and solutions go. NewDraw must run before ShowDrawnTiles, which reads the
// letters drawn.
void TFormPlaybench::ImgRuviZoruNouvellePartieClick() {
  GameInProgress = false;
  MessageRuviZoru->clear();
  MessageRuviZoru->show();
  Edit1->show();
  for (PictureControl* button : LengthButtons) button->hide();
  LblRuviZoruTrouves->hide();
  MaxiGame().SolutionsShown = false;
  ShowScore(0, nullptr);
  ImgRuviZoruOK->show();
  LstViewRuviZoru->hide();
  ListBox1->show();
  ListBox1->clear();
  RichEdit1->clear();
  Edit1->clear();
  NewDraw();
  ShowDrawnTiles();
  Edit1->setFocus();
}

void TFormPlaybench::ShowDrawnTiles() {
  for (int k = 1; k <= 10; ++k) {
    const int letter = MaxiGame().DrawnLetters[k - 1] - 'A';
    // Packs position and letter into one number: an E (4) on the third tile gives 304. Assigning
    // the Tag afresh also frees tiles that were marked as used.
    ImgL[size_t(k - 1)]->Tag = 100 * k + letter;
    ShowImageFromList(ImgL[size_t(k - 1)], ILstLettres, letter);
  }
}

// Adds the tile's letter to the end of the entry and marks the tile as used, so that a second
// click does nothing until the word is submitted or a new game starts.
void TFormPlaybench::ImgLClick(PictureControl* sender) {
  if (sender->Tag > kSpent) return;
  GameInProgress = true;
  const int letter = sender->Tag % 100;
  Edit1->setText(Edit1->text() + QChar('A' + letter));
  sender->Tag += kSpent;
  ShowImageFromList(sender, ILstLettresInactif, letter);
}

// Keeps the tiles in step with typing. The letter itself is already in Edit1, so only a tile is
// marked here; Return and Enter submit the word instead.
void TFormPlaybench::Edit1KeyUp(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    ImgRuviZoruOKClick();
    return;
  }
  for (PictureControl* tile : ImgL) {
    // Key_E minus Key_A is 4, the same number as the tile's letter. Keys other than A to Z fall
    // outside 0 to 25 and match no tile. With a double letter, the first free tile is taken and
    // the return leaves its twin for the next keystroke.
    if (tile->Tag < kSpent && tile->Tag % 100 == key - Qt::Key_A) {
      tile->Tag += kSpent;
      ShowImageFromList(tile, ILstLettresInactif, tile->Tag % 100);
      return;
    }
  }
}

void TFormPlaybench::ImgRuviZoruOKClick() {
  GameInProgress = true;
  MessageRuviZoru->clear();
  const QString typed = Edit1->text();
  const std::string text = ToText1252(typed);
  switch (ProposeWord(text)) {
    case kAccepted: {
      // A row number in ListBox1 is also the index passed to GivenWordNumot, so the newest word
      // has to be row 0 in both.
      ListBox1->insertItem(0, typed);
      ListBox1->setCurrentRow(0);
      ShowDefinition(GivenWordNumot(0), RichEdit1);
      // The length is taken from the Windows-1252 text, where each character is one byte, so an
      // accented letter counts once.
      LastWordPoints = MaxiPoints(static_cast<int>(text.size()));
      PendingPoints[0] += LastWordPoints;
      TotalPoints += static_cast<std::uint32_t>(LastWordPoints);
      ShowScore(LastWordPoints, &text);
      break;
    }
    case kAlreadyGiven: MessageRuviZoru->setText(QStringLiteral("Mot déjà donné")); break;
    case kWrongLetters: MessageRuviZoru->setText(QStringLiteral("Lettres incorrectes")); break;
    case kNotAWord: MessageRuviZoru->setText(QStringLiteral("Mot incorrect")); break;
    case kTooShort: MessageRuviZoru->setText(QStringLiteral("Mot trop court")); break;
    case kGameClosed:
      // After the joker the entry is hidden; a full list of a hundred words
      // gets words of its own rather than a misleading "too short".
      MessageRuviZoru->setText(MaxiGame().GivenCount >= kMaxGivenWords ? QStringLiteral("Cent mots donnés : partie finie")
                                                                        : QStringLiteral("Mot trop court"));
      break;
  }
  // Whatever the verdict, the used tiles are freed for the next word: 2304 becomes 304 again and
  // the normal picture returns.
  for (PictureControl* tile : ImgL) {
    if (tile->Tag > kSpent) {
      tile->Tag -= kSpent;
      ShowImageFromList(tile, ILstLettres, tile->Tag % 100);
    }
  }
  Edit1->setFocus();
  Edit1->clear();
}

// Adds the words of one length to the solution list and tells whether the list holds any. The
// answer counts all rows, not just new ones, so callers clear the list before searching. Each
// override cursor set must be matched by one restore, as Qt stacks them.
bool TFormPlaybench::SearchDrawInto(int length) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SearchWordsFromDraw(length, [this](std::string_view word, std::string_view numot) {
    return AddResultWord(Results, word, numot);
  });
  QApplication::restoreOverrideCursor();
  return LstViewRuviZoru->topLevelItemCount() > 0;
}

void TFormPlaybench::ImgRuviZoruJokerClick() {
  GameInProgress = true;
  MaxiGame().SolutionsShown = true;
  ListBox1->hide();
  LstViewRuviZoru->clear();
  LstViewRuviZoru->show();
  // Marking all tiles as used makes ImgLClick ignore them. ShowDrawnTiles lifts this at the next
  // game.
  for (PictureControl* tile : ImgL) {
    if (tile->Tag < kSpent) tile->Tag += kSpent;
  }
  // Lengths 10 down to 4, until one gives words; n ends at 3 when none does.
  int n = 10;
  // The && stops before --n once words are found, so n stays at the length that gave them. If 10
  // and 9 give nothing and 8 does, n is 8 and the buttons 8 to 3 appear.
  for (bool found = SearchDrawInto(n); !found && --n >= 4;) found = SearchDrawInto(n);
  Edit1->hide();
  ImgRuviZoruOK->hide();
  MessageRuviZoru->hide();
  LblRuviZoruTrouves->show();
  for (PictureControl* button : LengthButtons) button->setVisible(button->Tag <= n);
  if (LstViewRuviZoru->topLevelItemCount() > 0) {
    LstViewRuviZoru->setCurrentItem(LstViewRuviZoru->topLevelItem(0));
    // Called directly because setCurrentItem does not emit itemClicked, which would otherwise show
    // the definition.
    LstViewRuviZoruClick();
  }
}

// Replaces the solutions with those of the length in the button's Tag. The old definition is
// cleared too, so a length without words leaves both boxes empty.
void TFormPlaybench::ImgLenClick(PictureControl* sender) {
  LstViewRuviZoru->clear();
  RichEdit1->clear();
  if (SearchDrawInto(sender->Tag)) {
    LstViewRuviZoru->setCurrentItem(LstViewRuviZoru->topLevelItem(0));
    LstViewRuviZoruClick();
  }
}

void TFormPlaybench::ListBox1Click() {
  const int row = ListBox1->currentRow();
  // currentRow is -1 when no row is selected.
  if (row < 0) return;
  const std::string numot = GivenWordNumot(row);
  if (!numot.empty()) ShowDefinition(numot, RichEdit1);
}

void TFormPlaybench::LstViewRuviZoruClick() {
  const QTreeWidgetItem* item = LstViewRuviZoru->currentItem();
  // A Numot is five characters long, so anything after those in the item's text is cut off before
  // the lookup.
  if (item) ShowDefinition(NumotOf(item).substr(0, 5), RichEdit1);
}

// Arrow keys move the current row without a click signal, so the definition is refreshed here.
void TFormPlaybench::LstViewRuviZoruKeyUp(int key) {
  if (key == Qt::Key_Up || key == Qt::Key_Down) LstViewRuviZoruClick();
}

}  // namespace wl
