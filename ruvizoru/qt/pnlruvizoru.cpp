// The RuviZoru game: ten drawn letters, words of three letters or more scored
// by their length, the joker that lists the longest solutions, and the
// definitions of the words given and found.
#include <QApplication>
#include <QHeaderView>
#include <algorithm>

#include "ruvizoru/qt/pnlruvizoru.h"

#include "artwork/artwork.h"
#include "dict/qt/definitionview.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qtext.h"
#include "search/qt/resultlist.h"

namespace wl {
namespace {

// Added to a tile's Tag while its letter is in the typed word (or once the
// solutions are shown): a spent tile answers no click.
constexpr int kSpent = kSpentTileTag;
constexpr int kRulesTopic = 1;

}  // namespace

// Builds the controls for both states of the panel. Those of the solutions (title, length buttons,
// bar and result list) start hidden; StartGame and the joker click then swap them with the entry
// controls.
PnlRuviZoru::PnlRuviZoru(PanelHost& host, QWidget* parent, AnagramIndex& dictionary, DefinitionStore& definitions, RandomGenerator& random)
    : GamePanel(host, parent, "PnlRuviZoru"), definitions_(definitions), game_(dictionary, random) {
  ImgFondRuviZoru = AddBackground("ImgFondRuviZoru", [](double ratio) { return art::PanelBackground(0, ratio); });
  ImgRuviZoruJoker = Picture("ImgRuviZoruJoker", 6, 5, 150, 26);
  host.WireButton(ImgRuviZoruJoker, ImageListId::ILstJoker, ButtonFamily::RuviZoruJoker);
  ImgRuviZoruJoker->onClick = [this](PictureControl*) { ImgRuviZoruJokerClick(); };
  ImgRuviZoruNouvellePartie = Picture("ImgRuviZoruNouvellePartie", 163, 5, 150, 26);
  host.WireButton(ImgRuviZoruNouvellePartie, ImageListId::ILstNouvellePartie, ButtonFamily::NewGame);
  ImgRuviZoruNouvellePartie->onClick = [this](PictureControl*) { ImgRuviZoruNouvellePartieClick(); };
  ImgRuviZoruRegle = Picture("ImgRuviZoruRegle", 319, 5, 150, 26);
  host.WireButton(ImgRuviZoruRegle, ImageListId::ILstRegle, ButtonFamily::Rules);
  ImgRuviZoruRegle->onClick = [this](PictureControl*) { Host().ShowRules(kRulesTopic); };

  for (int k = 1; k <= kDrawnLetterCount; ++k) {
    const std::string name = "ImgL" + std::to_string(k);
    // Tiles are 32 pixels wide and 40 apart: the first starts at 44, the tenth at 404.
    PictureControl* tile = Picture(name.c_str(), 44 + 40 * (k - 1), 50, 32, 44);
    host.WireLetterTile(tile);
    tile->onClick = [this](PictureControl* s) { ImgLClick(s); };
    ImgL[size_t(k - 1)] = tile;
  }
  LblRuviZoruTrouves = Label("LblRuviZoruTrouves", QRect(56, 99, 369, 25), 12, true);
  art::SetScoreColour(LblRuviZoruTrouves);
  LblRuviZoruTrouves->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LblRuviZoruTrouves->setText(QStringLiteral("Solutions :"));
  LblRuviZoruTrouves->hide();
  // A table, as the last step is 32 pixels where the others are 34.
  static constexpr int kLeft[8] = {104, 138, 172, 206, 240, 274, 308, 340};
  for (int i = 0; i < 8; ++i) {
    const int length = 10 - i;
    const std::string name = "Img" + std::to_string(length) + "L";
    PictureControl* button = Picture(name.c_str(), kLeft[i], 115, 24, 31);
    // The Tag holds the word length that ImgLenClick searches, and by which the joker and
    // MarkListedLength find the button.
    button->Tag = length;
    ShowImageFromList(button, host.Images(ImageListId::ILstLongueurs), length - kMinWordLength);
    button->setCursor(Qt::PointingHandCursor);
    button->onClick = [this](PictureControl* s) { ImgLenClick(s); };
    button->hide();
    LengthButtons[size_t(i)] = button;
  }
  LblLongueurListee = new QLabel(this);
  LblLongueurListee->setObjectName(QStringLiteral("LblLongueurListee"));
  LblLongueurListee->setStyleSheet(QStringLiteral("background: %1; border-radius: 1px;").arg(art::ScoreColour().name()));
  LblLongueurListee->hide();
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(100, 115, 280, 24);
  Edit1->setFont(PixelFont(13, false));
  ImgRuviZoruOK = Picture("ImgRuviZoruOK", 385, 113, 26, 25);
  host.WireButton(ImgRuviZoruOK, ImageListId::ILstOK, ButtonFamily::OK);
  ImgRuviZoruOK->onClick = [this](PictureControl*) { ImgRuviZoruOKClick(); };
  MessageRuviZoru = Label("MessageRuviZoru", QRect(64, 143, 281, 17), 12, true);
  MessageRuviZoru->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  art::SetScoreColour(MessageRuviZoru);

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(32, 177, 185, 142);
  ListBox1->setFont(PixelFont(13, false));
  connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
  LstViewRuviZoru = MakeResultListView(this, QStringLiteral("LstViewRuviZoru"));
  // Same place as ListBox1: the words given and the solutions take turns there, so one is hidden
  // whenever the other is shown.
  LstViewRuviZoru->setGeometry(32, 177, 185, 142);
  LstViewRuviZoru->setColumnWidth(0, 100);
  LstViewRuviZoru->setFont(PixelFont(16, false));
  LstViewRuviZoru->hide();
  connect(LstViewRuviZoru, &QTreeWidget::itemClicked, this, [this] { LstViewRuviZoruClick(); });
  RichEdit1 = new QTextEdit(this);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setGeometry(261, 175, 185, 142);
  RichEdit1->setReadOnly(true);
  RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit1->setFont(PixelFont(12, false));
  // SearchDrawInto adds its words through this target, so it must be set before the first search.
  Results.LstViewRuviZoru = LstViewRuviZoru;

  for (PictureControl* button : LengthButtons) {
    button->setAccessibleName(QStringLiteral("Solutions de %1 lettres").arg(button->Tag));
  }
  Edit1->setAccessibleName(QStringLiteral("Mot proposé"));
  ListBox1->setAccessibleName(QStringLiteral("Mots trouvés"));
  LstViewRuviZoru->setAccessibleName(QStringLiteral("Solutions"));
  RichEdit1->setAccessibleName(QStringLiteral("Définition"));
}

// The section number is not used: entering the panel starts a new game.
void PnlRuviZoru::ShowSection(int) { ImgRuviZoruNouvellePartieClick(); }

void PnlRuviZoru::KeyUp(QObject* target, int key) {
  if (target == Edit1) Edit1KeyUp(key);
  if (target == LstViewRuviZoru) LstViewRuviZoruKeyUp(key);
}

// A Tag is 100 * position + letter index, plus kSpent when spent. The remainder by 100 gives the
// letter in both states, as kSpent is a multiple of 100 above the largest free Tag, 1025.
void PnlRuviZoru::ShowTile(PictureControl* tile) {
  const bool spent = tile->Tag > kSpent;
  ShowImageFromList(tile, Host().Images(spent ? ImageListId::ILstLettresInactif : ImageListId::ILstLettres),
                    tile->Tag % 100);
}

void PnlRuviZoru::ImgRuviZoruNouvellePartieClick() { StartGame(nullptr); }

bool PnlRuviZoru::StartDaily(std::uint32_t seed) {
  StartGame(&seed);
  return true;
}

// The flag makes this safe to call from several places: after the joker has recorded a finished
// game, starting the next one records nothing more. An unfinished game without a word leaves the
// flag down, so it can still be recorded later.
void PnlRuviZoru::RecordPlayed(bool finished) {
  if (recorded_ || (!finished && game_.GivenWords().empty())) return;
  recorded_ = true;
  PlayedGame played;
  played.finished = finished;
  played.played = game_.DrawnLetters();
  std::size_t longest = 0;
  for (const GivenWord& given : game_.GivenWords()) {
    played.words.push_back(given.word);
    // Points are worked out again from the words, as LastWordPoints holds those of the latest word
    // alone.
    played.points += RuviZoruGame::Points(static_cast<int>(given.word.size()));
    longest = std::max(longest, given.word.size());
  }
  if (longest > 0) played.detail = "mot de " + std::to_string(longest) + " lettres";
  Host().RecordGame(kGame, played);
}

void PnlRuviZoru::StartGame(const std::uint32_t* dailySeed) {
  // Must come before the new draw, which replaces the letters and words that go to the history.
  RecordPlayed(false);
  Host().SetGameInProgress(false);
  MessageRuviZoru->clear();
  MessageRuviZoru->show();
  Edit1->show();
  for (PictureControl* button : LengthButtons) button->hide();
  MarkListedLength(0);
  LblRuviZoruTrouves->hide();
  Host().ShowScore(0, nullptr);
  ImgRuviZoruOK->show();
  LstViewRuviZoru->hide();
  ListBox1->show();
  ListBox1->clear();
  RichEdit1->clear();
  Edit1->clear();
  RandomGenerator daily(dailySeed ? *dailySeed : 0);
  // Without a day's seed the test stops at its first half and the daily generator goes unused. If
  // the game refuses the day's letters, an ordinary draw takes their place, so there is a draw in
  // either case.
  if (!dailySeed || !game_.StartOn(DrawLetters(daily)).ok()) game_.NewDraw();
  recorded_ = false;
  ShowDrawnTiles();
  Edit1->setFocus();
}

void PnlRuviZoru::ShowDrawnTiles() {
  for (int k = 1; k <= kDrawnLetterCount; ++k) {
    PictureControl* tile = ImgL[size_t(k - 1)];
    // An E on the first tile gives 104, an N on the tenth 1013.
    tile->Tag = 100 * k + (game_.DrawnLetters()[size_t(k - 1)] - 'A');
    ShowTile(tile);
  }
}

void PnlRuviZoru::ImgLClick(PictureControl* sender) {
  // A letter can be used once per tile, so a second click on the same tile adds nothing.
  if (sender->Tag > kSpent) return;
  Host().SetGameInProgress(true);
  Edit1->setText(Edit1->text() + QChar('A' + sender->Tag % 100));
  sender->Tag += kSpent;
  ShowTile(sender);
}

// The edit box has already taken the character when the key is released; this just marks the first
// free tile with that letter. A letter with no free tile changes nothing. Backspace matches no
// tile either, so spent tiles come back when the word is proposed.
void PnlRuviZoru::Edit1KeyUp(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    ImgRuviZoruOKClick();
    return;
  }
  for (PictureControl* tile : ImgL) {
    if (tile->Tag < kSpent && tile->Tag % 100 == key - Qt::Key_A) {
      tile->Tag += kSpent;
      ShowTile(tile);
      return;
    }
  }
}

void PnlRuviZoru::ImgRuviZoruOKClick() {
  Host().SetGameInProgress(true);
  MessageRuviZoru->clear();
  const QString typed = Edit1->text();
  // Windows-1252 holds one byte per character, so the size of text is the number of letters even
  // with accents; the points depend on it.
  const std::string text = ToText1252(typed);
  switch (game_.ProposeWord(text)) {
    case kAccepted: {
      // The newest word goes to the top, where the game puts it as well: row i of the list is
      // given word i, which GivenWordNumot(0) here and ListBox1Click rely on.
      ListBox1->insertItem(0, typed);
      ListBox1->setCurrentRow(0);
      ShowDefinition(definitions_, game_.GivenWordNumot(0), RichEdit1);
      LastWordPoints = RuviZoruGame::Points(static_cast<int>(text.size()));
      Host().AddPoints(kGame, LastWordPoints);
      Host().ShowScore(LastWordPoints, &text);
      break;
    }
    case kAlreadyGiven: MessageRuviZoru->setText(QStringLiteral("Mot déjà donné")); break;
    case kWrongLetters: MessageRuviZoru->setText(QStringLiteral("Lettres incorrectes")); break;
    case kNotAWord: MessageRuviZoru->setText(QStringLiteral("Mot incorrect")); break;
    case kTooShort: MessageRuviZoru->setText(QStringLiteral("Mot trop court")); break;
    case kGameClosed:
      // After the joker the entry is hidden; a full list of a hundred words
      // gets words of its own rather than a misleading "too short".
      MessageRuviZoru->setText(game_.GivenWords().size() >= size_t(kMaxGivenWords)
                                   ? QStringLiteral("Cent mots donnés : partie finie")
                                   : QStringLiteral("Mot trop court"));
      break;
  }
  // Whatever the verdict, the entry is emptied below, so its tiles become free again.
  for (PictureControl* tile : ImgL) {
    if (tile->Tag > kSpent) {
      tile->Tag -= kSpent;
      ShowTile(tile);
    }
  }
  Edit1->setFocus();
  Edit1->clear();
}

// Adds to the list without clearing it, and the result looks at the whole list. Callers must clear
// it first, or old words would count as found.
bool PnlRuviZoru::SearchDrawInto(int length) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  game_.SearchWordsFromDraw(length, [this](std::string_view word, std::string_view numot) {
    return AddResultWord(Results, word, numot);
  });
  QApplication::restoreOverrideCursor();
  return LstViewRuviZoru->topLevelItemCount() > 0;
}

void PnlRuviZoru::ImgRuviZoruJokerClick() {
  Host().SetGameInProgress(true);
  game_.ShowSolutions();
  // Recorded as finished even with no word given. On a second click the flag in RecordPlayed stops
  // a double entry.
  RecordPlayed(true);
  ListBox1->hide();
  LstViewRuviZoru->clear();
  LstViewRuviZoru->show();
  for (PictureControl* tile : ImgL) {
    // Tiles of a word typed but not proposed are already spent; adding the mark twice would spoil
    // their Tag.
    if (tile->Tag < kSpent) tile->Tag += kSpent;
  }
  // Lengths 10 down to 4, until one gives words; n ends at 3 when none does.
  int n = kDrawnLetterCount;
  // n goes down only after an empty search. With "bateaux" as the longest word, 10, 9 and 8 find
  // nothing and the loop stops with n at 7. If 4 is empty too, n becomes 3 and the loop ends
  // without searching that length.
  for (bool found = SearchDrawInto(n); !found && --n > kMinWordLength;) found = SearchDrawInto(n);
  Edit1->hide();
  ImgRuviZoruOK->hide();
  MessageRuviZoru->hide();
  LblRuviZoruTrouves->show();
  // Lengths above n are known to have no words, so their buttons stay hidden.
  for (PictureControl* button : LengthButtons) button->setVisible(button->Tag <= n);
  MarkListedLength(LstViewRuviZoru->topLevelItemCount() > 0 ? n : 0);
  if (LstViewRuviZoru->topLevelItemCount() > 0) {
    // The item must be made current first, because LstViewRuviZoruClick reads the current item.
    LstViewRuviZoru->setCurrentItem(LstViewRuviZoru->topLevelItem(0));
    LstViewRuviZoruClick();
  }
}

// No button has the Tag 0, so a length of 0 runs through the loop and hides the bar.
void PnlRuviZoru::MarkListedLength(int length) {
  for (PictureControl* button : LengthButtons) {
    if (button->Tag != length) continue;
    // The bar is inset by 3 pixels on both sides: 18 wide under a button of 24, and 2 below it.
    LblLongueurListee->setGeometry(button->x() + 3, button->y() + button->height() + 2, button->width() - 6, 3);
    LblLongueurListee->show();
    return;
  }
  LblLongueurListee->hide();
}

void PnlRuviZoru::ImgLenClick(PictureControl* sender) {
  MarkListedLength(sender->Tag);
  LstViewRuviZoru->clear();
  // If the length has no words, the definition of a word from the previous list would otherwise
  // stay on show.
  RichEdit1->clear();
  if (SearchDrawInto(sender->Tag)) {
    LstViewRuviZoru->setCurrentItem(LstViewRuviZoru->topLevelItem(0));
    LstViewRuviZoruClick();
  }
}

void PnlRuviZoru::ListBox1Click() {
  const int row = ListBox1->currentRow();
  // The row is -1 when nothing is selected.
  if (row < 0) return;
  const std::string numot = game_.GivenWordNumot(row);
  if (!numot.empty()) ShowDefinition(definitions_, numot, RichEdit1);
}

void PnlRuviZoru::LstViewRuviZoruClick() {
  const QTreeWidgetItem* item = LstViewRuviZoru->currentItem();
  // The definition is looked up with the first five characters; on a shorter text substr gives
  // what there is.
  if (item) ShowDefinition(definitions_, NumotOf(item).substr(0, 5), RichEdit1);
}

void PnlRuviZoru::LstViewRuviZoruKeyUp(int key) {
  // When the key is released the list has already moved its current item, so the definition is
  // that of the new one.
  if (key == Qt::Key_Up || key == Qt::Key_Down) LstViewRuviZoruClick();
}

}  // namespace wl
