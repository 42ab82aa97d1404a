// The ZeravezErav game: words found in a letter grid, melted after a short
// flashing, the joker, and the end of the grid.
#include "grid/qt/pnlzeravezerav.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include "artwork/artwork.h"
#include "dict/qt/definitionview.h"
#include "grid/gridscore.h"
#include "platform/messages.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qtext.h"

namespace wl {
namespace {

constexpr int kRulesTopic = 2;
// With four ticks of 400 ms, a word melts about 1.6 seconds after its animation starts.
constexpr int kMeltInterval = 400;  // ms between two ticks of the animation
constexpr int kMeltTicks = 4;       // the word melts at the fourth tick

// Background and letter of the cells of the word being melted, by tick.
struct MeltColour {
  QColor background, letter;
};
// Timer3Tag runs from 0 to kMeltTicks inclusive, so the table needs one entry more than there are
// ticks.
const MeltColour kMeltColours[kMeltTicks + 1] = {
    {QColor(255, 0, 0), QColor(0, 0, 255)},      // red, blue letters
    {QColor(0, 0, 255), QColor(255, 0, 0)},      // blue, red letters
    {QColor(255, 255, 0), QColor(0, 128, 0)},    // yellow, green letters
    {QColor(0, 128, 0), QColor(255, 255, 0)},    // green, yellow letters
    {QColor(255, 255, 255), QColor(128, 0, 128)},  // window colour, purple letters
};
const QColor kWindowColour(255, 255, 255);
const QColor kSweepColour(255, 0, 255);  // fuchsia

QListWidget* MakeListBox(QWidget* parent, const char* name, QRect geometry) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setGeometry(geometry);
  list->setFont(PixelFont(13, false));
  // Promises Qt that all items have the same size. ListFoundWord keeps the promise by giving each
  // item the same size hint.
  list->setUniformItemSizes(true);
  return list;
}

// The grid for assistive technologies: a read-only static text, one line per
// row, without caret or selection. A cell is two characters of a line (its
// letter, then a space or the line's end).
class GrilleAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit GrilleAccessible(GrilleControl* grid) : QAccessibleWidget(grid, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The class has two bases, so the pointer must be converted to the text interface before it
    // becomes a void*. Without the cast the caller would read the wrong part of the object.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? Rows() : QAccessibleWidget::text(t);
  }

  QString text(int start, int end) const override { return Rows().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Rows().size()); }
  // Turns a text offset into a cell by counting the line ends before it for the row and halving
  // the distance from the last line end for the column. With lines of three cells ("A B C", 5
  // characters), offset 8 has one line end before it, at 5, and lies 2 characters into its line:
  // row 1, column 1. On the first line lastIndexOf gives -1, so the distance counts from 0.
  QRect characterRect(int offset) const override {
    const QString rows = Rows();
    const auto before = QStringView(rows).left(std::clamp(offset, 0, static_cast<int>(rows.size())));
    const int r = static_cast<int>(before.count(u'\n'));
    const int c = static_cast<int>(before.size() - (before.lastIndexOf(u'\n') + 1)) / 2;
    return QRect(widget()->mapToGlobal(GrilleControl::CellRect(c, r).topLeft()), GrilleControl::CellRect(c, r).size());
  }
  // The reverse of characterRect: two characters per cell passed, plus the length and line end of
  // each row above. With lines of 5 characters, column 1 of row 1 gives 2 + 5 + 1 = 8. The result
  // is -1 outside the text, including when the grid is hidden and its text empty.
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint at = widget()->mapFromGlobal(point);
    const int c = at.x() / GrilleControl::kCellWidth, r = at.y() / GrilleControl::kCellHeight;
    const QStringList lines = Rows().split(u'\n');
    // Negative coordinates need their own test because integer division rounds towards zero and
    // would place a point just left of or above the grid in cell 0.
    if (at.x() < 0 || at.y() < 0 || r >= lines.size() || 2 * c >= lines[r].size()) return -1;
    int offset = 2 * c;
    for (int k = 0; k < r; ++k) offset += static_cast<int>(lines[k].size()) + 1;
    return offset;
  }
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QString();
  }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void scrollToSubstring(int, int) override {}

 private:
  QString Rows() const { return static_cast<const GrilleControl*>(widget())->RowsText(); }
};

// Qt offers objects of other classes to this factory too; a null result tells it to look elsewhere
// for their interface.
QAccessibleInterface* GrilleAccessibleFactory(const QString&, QObject* object) {
  auto* grid = dynamic_cast<GrilleControl*>(object);
  return grid ? new GrilleAccessible(grid) : nullptr;
}

}  // namespace

GrilleControl::GrilleControl(PnlZeravezErav& panel, QWidget* parent) : QWidget(parent), panel_(panel) {
  QAccessible::installFactory(GrilleAccessibleFactory);
  setObjectName(QStringLiteral("Grille"));
  // A click in the grid leaves the keyboard focus where it is, so a swept word can be confirmed
  // with Enter from Edit3.
  setFocusPolicy(Qt::NoFocus);
  setFont(PixelFont(16, true));  // 12 points
  // Qt no longer erases the background before painting, so paintEvent has to fill the whole
  // exposed area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Draws only the cells that touch the exposed region, so the single-cell updates asked for during
// a mouse sweep stay cheap. The letters and colours come from the panel.
void GrilleControl::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), kWindowColour);
  painter.setFont(font());
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      const QRect cell = CellRect(c, r);
      if (event->region().intersects(cell)) panel_.GrilleDrawCell(painter, c, r, cell);
    }
  }
}

void GrilleControl::mousePressEvent(QMouseEvent* event) {
  panel_.GrilleMouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void GrilleControl::mouseMoveEvent(QMouseEvent* event) {
  panel_.GrilleMouseMove(event->position().toPoint().x(), event->position().toPoint().y());
}

void GrilleControl::mouseReleaseEvent(QMouseEvent*) { panel_.GrilleMouseUp(); }

QString GrilleControl::RowsText() const { return panel_.GrilleRowsText(); }

// Reports a new grid text to assistive technologies as the removal of the old text followed by the
// insertion of the new one. announcedRows_ holds what was last reported, so an unchanged grid
// sends nothing. While accessibility is inactive it is left as it was, and the next active call
// reports from there.
void GrilleControl::RowsChanged() {
  if (!QAccessible::isActive()) return;
  const QString rows = RowsText();
  if (rows == announcedRows_) return;
  if (!announcedRows_.isEmpty()) {
    QAccessibleTextRemoveEvent removed(this, 0, announcedRows_);
    QAccessible::updateAccessibility(&removed);
  }
  announcedRows_ = rows;
  if (!rows.isEmpty()) {
    QAccessibleTextInsertEvent inserted(this, 0, rows);
    QAccessible::updateAccessibility(&inserted);
  }
}

// Builds the controls at fixed pixel positions and connects them to the handlers below. The words
// typed in Edit3 or swept in Grille go through the same OK handler, and Timer3 drives the
// flashing. No grid is started here; that happens through ShowSection, PlayListGrids, StartDaily
// or the new game button.
PnlZeravezErav::PnlZeravezErav(PanelHost& host, QWidget* parent, DefinitionStore& definitions, GridFiles& grids,
                               RandomGenerator& random)
    : GamePanel(host, parent, "PnlZeravezErav"), definitions_(definitions), game_(grids, random) {
  ImgFondZeravezErav = AddBackground("ImgFondZeravezErav", [](double ratio) { return art::PanelBackground(1, ratio); });
  ImgZeravezEravJoker = Picture("ImgZeravezEravJoker", 6, 5, 150, 26);
  host.WireButton(ImgZeravezEravJoker, ImageListId::ILstJoker, ButtonFamily::Joker);
  ImgZeravezEravJoker->onClick = [this](PictureControl*) { ImgZeravezEravJokerClick(); };
  ImgZeravezEravNouvellePartie = Picture("ImgZeravezEravNouvellePartie", 163, 5, 150, 26);
  host.WireButton(ImgZeravezEravNouvellePartie, ImageListId::ILstNouvellePartie, ButtonFamily::NewGame);
  ImgZeravezEravNouvellePartie->onClick = [this](PictureControl*) { ImgZeravezEravNouvellePartieClick(); };
  ImgZeravezEravAide = Picture("ImgZeravezEravAide", 319, 5, 150, 26);
  host.WireButton(ImgZeravezEravAide, ImageListId::ILstRegle, ButtonFamily::Rules);
  ImgZeravezEravAide->onClick = [this](PictureControl*) { Host().ShowRules(kRulesTopic); };

  Edit3 = new QLineEdit(this);
  Edit3->setObjectName(QStringLiteral("Edit3"));
  Edit3->setGeometry(20, 65, 194, 24);
  Edit3->setFont(PixelFont(13, false));
  ImgZeravezEravOK = Picture("ImgZeravezEravOK", 216, 64, 26, 25);
  host.WireButton(ImgZeravezEravOK, ImageListId::ILstOK, ButtonFamily::OK);
  ImgZeravezEravOK->onClick = [this](PictureControl*) { ImgZeravezEravOKClick(); };
  LblZeravezEravErr = Label("LblZeravezEravErr", QRect(20, 95, 185, 25), 12, true);
  LblZeravezEravErr->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  art::SetScoreColour(LblZeravezEravErr);

  Grille = new GrilleControl(*this, this);
  Grille->setGeometry(20, 120, 202, 184);
  // Lies over the area of the grid and stays hidden until ShowGridEnd swaps the two; StartGame
  // swaps them back.
  LblGrilleTerminee = Label("LblGrilleTerminee", QRect(20, 184, 203, 41), 11, true);
  LblGrilleTerminee->setWordWrap(true);
  SetTextColour(LblGrilleTerminee, QColor(255, 0, 0));
  LblGrilleTerminee->hide();

  ListBox2 = MakeListBox(this, "ListBox2", QRect(270, 82, 180, 97));
  connect(ListBox2, &QListWidget::itemClicked, this, [this] { ListBox2Click(); });
  RichEdit2 = new QTextEdit(this);
  RichEdit2->setObjectName(QStringLiteral("RichEdit2"));
  RichEdit2->setGeometry(270, 205, 180, 97);
  RichEdit2->setReadOnly(true);
  RichEdit2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  RichEdit2->setFont(PixelFont(13, false));

  BtnImprimer = GameButton("BtnImprimer", "Imprimer", QRect(270, 311, 86, 24));
  BtnImprimer->setToolTip(QStringLiteral("Imprimer cette grille ou d'autres, avec leurs solutions"));
  connect(BtnImprimer, &QPushButton::clicked, this, [this] { Host().PrintGame(kGame); });
  BtnMaListe = GameButton("BtnMaListe", "Ma liste", QRect(364, 311, 86, 24));
  BtnMaListe->setToolTip(QStringLiteral("Jouer sur des grilles faites de votre liste de mots"));
  connect(BtnMaListe, &QPushButton::clicked, this, [this] { Host().PlayWordList(kGame); });
  LblMaListe = Label("LblMaListe", QRect(20, 310, 240, 24), 12, true);
  LblMaListe->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  art::SetScoreColour(LblMaListe);

  Timer3 = new QTimer(this);
  Timer3->setObjectName(QStringLiteral("Timer3"));
  Timer3->setInterval(kMeltInterval);
  connect(Timer3, &QTimer::timeout, this, [this] { Timer3Timer(); });

  Edit3->setAccessibleName(QStringLiteral("Mot proposé"));
  ListBox2->setAccessibleName(QStringLiteral("Mots trouvés"));
  RichEdit2->setAccessibleName(QStringLiteral("Définition"));
  Grille->setAccessibleName(QStringLiteral("Grille"));
}

// Emptying the list first makes StartNextGrid choose a random grid.
void PnlZeravezErav::ShowSection(int) {
  listGrids_.clear();
  nextListGrid_ = 0;
  ImgZeravezEravNouvellePartieClick();
}

// Replaces the current list and starts its first grid. While a word is melting the call does
// nothing and the records are dropped, since StartGame would refuse to start anyway.
void PnlZeravezErav::PlayListGrids(std::vector<std::string> records) {
  if (Timer3->isActive()) return;
  listGrids_ = std::move(records);
  nextListGrid_ = 0;
  ImgZeravezEravNouvellePartieClick();
}

// Takes the next grid of the player's list, or a random one when the list is empty or used up, in
// which case the list and its label are cleared too. The index moves on even if the grid fails to
// start, so the next attempt uses the following record. With three records and index 0, the label
// reads "grille 1 sur 3".
bool PnlZeravezErav::StartNextGrid(Status& failure) {
  if (nextListGrid_ >= listGrids_.size()) {
    listGrids_.clear();
    nextListGrid_ = 0;
    LblMaListe->clear();
    return game_.StartRandomGrid(&failure) == 0;
  }
  LblMaListe->setText(QStringLiteral("Ma liste : grille %1 sur %2").arg(nextListGrid_ + 1).arg(listGrids_.size()));
  failure = game_.StartGrid(listGrids_[nextListGrid_++]);
  return failure.ok();
}

void PnlZeravezErav::KeyUp(QObject* target, int key) {
  if (target == Edit3) Edit3KeyUp(key);
}

void PnlZeravezErav::Edit3KeyUp(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) ImgZeravezEravOKClick();
}

// Selecting the whole text lets the next word typed replace the previous one.
void PnlZeravezErav::FocusEdit3() {
  Edit3->setFocus();
  Edit3->selectAll();
}

void PnlZeravezErav::ClearMouseSelection() {
  for (auto& row : MouseSelection) std::fill(std::begin(row), std::end(row), false);
}

void PnlZeravezErav::ImgZeravezEravNouvellePartieClick() { StartGame(nullptr); }

bool PnlZeravezErav::StartDaily(std::uint32_t seed) { return StartGame(&seed); }

// Starts the day's grid when a seed is given, otherwise the next list or random grid. False means
// that a word is still melting and nothing was changed; a grid that cannot start is reported in a
// message box and still returns true.
bool PnlZeravezErav::StartGame(const std::uint32_t* dailySeed) {
  if (Timer3->isActive()) return false;
  // Must come before the resets below: it reads the word list, GridPoints, jokers_ and the grid
  // number of the game being left.
  RecordGrid(false);
  Host().SetGameInProgress(false);
  ClearMouseSelection();
  DragActive = false;
  ListBox2->clear();
  RichEdit2->clear();
  Grille->show();
  LblGrilleTerminee->hide();
  GridPoints = 0;
  Host().ShowScore(0, nullptr);
  Edit3->clear();
  LblZeravezEravErr->clear();
  jokers_ = 0;
  Status failure;
  bool started = false;
  if (dailySeed) {
    // The day's grid is the same for everyone: it leaves the word list.
    listGrids_.clear();
    nextListGrid_ = 0;
    LblMaListe->clear();
    // A generator of its own, seeded for this grid, makes the choice depend on the seed and not on
    // the grids drawn earlier in the run.
    RandomGenerator daily(*dailySeed);
    started = game_.StartRandomGrid(daily, &failure) == 0;
  } else {
    started = StartNextGrid(failure);
  }
  // Every row is read once before the grid is drawn: its blank cells, small
  // letters in the file, become spaces.
  for (int r = 0, rows = game_.DisplayRows(); r < rows; ++r) (void)game_.RowText(r);
  Grille->update();
  // Grille has to be shown by now, because GrilleRowsText gives an empty text for a hidden grid.
  Grille->RowsChanged();
  if (!started) {
    AppMessageBox("Jeu impossible : " + failure.message());
    return true;
  }
  // Cleared only once a grid has really started, which allows RecordGrid to record this new grid
  // once.
  gridRecorded_ = false;
  Edit3->setFocus();
  return true;
}

// A running Timer3 also serves as the lock of the panel: the OK, joker, new game and PlayListGrids
// paths return at once while it is active, so the word being melted cannot be replaced halfway.
void PnlZeravezErav::StartAnimation() {
  Timer3Tag = 0;
  Timer3->start();
}

// Puts the newest word at row 0, in step with game_, whose found word 0 is the latest one.
// ListBox2Click relies on the two orders being equal. Call it only after game_ has taken the word,
// or the definition shown would belong to another one. Selecting the row does not emit
// itemClicked, so the definition is shown here.
void PnlZeravezErav::ListFoundWord(const std::string& word) {
  auto* item = new QListWidgetItem(FromText1252(word));
  item->setSizeHint(QSize(0, 16));  // items 16 pixels high
  ListBox2->insertItem(0, item);
  ListBox2->setCurrentRow(0);
  if (const auto numot = game_.FoundWordNumot(0); numot && !numot->empty()) ShowDefinition(definitions_, *numot, RichEdit2);
}

// Checks the word in Edit3, whether typed or swept with the mouse. An accepted word starts the
// flashing and earns its points at once; the letters leave the grid later, in Timer3Timer. The
// other results only set the error label.
void PnlZeravezErav::ImgZeravezEravOKClick() {
  if (Timer3->isActive()) return;
  Host().SetGameInProgress(true);
  LblZeravezEravErr->clear();
  ClearMouseSelection();
  const std::string typed = ToText1252(Edit3->text());
  switch (game_.CheckWord(typed)) {
    case WordAccepted: {
      StartAnimation();
      ListFoundWord(typed);
      // The typed text is in a single-byte encoding, so its size is its number of characters:
      // "élève" gives 5 × 4 = 20, where its 7 UTF-8 bytes would give 28.
      const std::int32_t points = GridWordPoints(typed);
      Host().AddPoints(kGame, points);
      GridPoints += points;
      Host().ShowScore(points, &typed);
      break;
    }
    case WordAlreadyFound: LblZeravezEravErr->setText(QStringLiteral("Mot déjà donné")); break;
    case WordNotInGrid: LblZeravezEravErr->setText(QStringLiteral("Mot incorrect")); break;
    case WordTooShort: LblZeravezEravErr->setText(QStringLiteral("Mot trop petit")); break;
    case NoGridInPlay: LblZeravezEravErr->setText(QStringLiteral("Grille terminée")); break;
  }
  // After an accepted word the timer ticks repaint the grid; otherwise the cleared mouse selection
  // has to be repainted here.
  if (!Timer3->isActive()) Grille->update();
  FocusEdit3();
}

// Reveals a word, which then flashes, melts and enters the list like a found one, but costs
// points. jokers_ counts these words so that RecordGrid can tell them from the player's own.
void PnlZeravezErav::ImgZeravezEravJokerClick() {
  if (Timer3->isActive()) return;
  const std::optional<std::string_view> revealed = game_.RevealNextWord();
  Host().SetGameInProgress(true);
  if (revealed) {
    ++jokers_;
    StartAnimation();
    ListFoundWord(std::string(*revealed));
    // The cost must be worked out before AddPoints changes the pending points it is limited by.
    // The limit covers the whole run, not this grid: with 60 points from earlier grids, a
    // 5-character Numot revealed first costs 50 and leaves GridPoints at -50. A missing Numot
    // counts as empty and costs 0.
    const std::int32_t cost = JokerCost(game_.FoundWordNumot(0).value_or(""), Host().PendingPointsOf(kGame));
    Host().AddPoints(kGame, -cost);
    GridPoints -= cost;
    Host().ShowScore(-cost, nullptr);
  } else {
    AppMessageBox("Plus de Joker");
  }
  if (game_.State() == GridFinished) {
    ShowGridEnd();
    return;
  }
  FocusEdit3();
}

// The first three ticks only change the colours; the fourth stops the timer, melts the word and
// checks whether the grid is finished.
void PnlZeravezErav::Timer3Timer() {
  ++Timer3Tag;
  // update() only schedules a paint, so the one asked for at the fourth tick runs after the melt
  // and shows the new rows.
  Grille->update();
  if (Timer3Tag < kMeltTicks) return;
  Timer3->stop();
  game_.MeltCurrentWord();
  // Comes before ShowGridEnd, which hides the grid and so empties the text that would be
  // announced.
  Grille->RowsChanged();
  if (game_.State() == GridFinished) ShowGridEnd();
}

// Hands the grid's result to the host at most once, as gridRecorded_ blocks repeated calls, for
// example when a new game follows a finished grid. A grid left unfinished without a single listed
// word is not recorded.
void PnlZeravezErav::RecordGrid(bool finished) {
  if (gridRecorded_ || (!finished && ListBox2->count() == 0)) return;
  gridRecorded_ = true;
  PlayedGame played;
  played.finished = finished;
  played.points = GridPoints;
  // The hex escape stands for the degree sign in Windows-1252, the encoding of the words below,
  // and ends at the space.
  played.played = "grille n\xb0 " + std::to_string(game_.GridNumber());
  // The list has the newest word on top, so reading it from the bottom gives the words in the
  // order they were found.
  for (int i = ListBox2->count() - 1; i >= 0; --i) played.words.push_back(ToText1252(ListBox2->item(i)->text()));
  // Revealed words are in the list as well and are subtracted: 12 listed words with 2 jokers count
  // as 10 found.
  played.detail = GridShareDetail(static_cast<int>(played.words.size()) - jokers_, game_.Model().wordCount, jokers_);
  Host().RecordGame(kGame, played);
}

// May run twice for one grid, from the joker and from the timer; RecordGrid ignores the second
// call and the rest gives the same display.
void PnlZeravezErav::ShowGridEnd() {
  RecordGrid(true);
  Grille->hide();
  LblGrilleTerminee->setText(FromUtf8(GridEndText(GridPoints)));
  LblGrilleTerminee->show();
}

// Paints one cell, background first, so that blank cells get their colour too. The flashing
// colours take precedence over the mouse selection. A missing row or one shorter than the column
// counts as blank.
void PnlZeravezErav::GrilleDrawCell(QPainter& painter, int c, int r, const QRect& rect) {
  const std::optional<std::string_view> text = game_.RowText(r);
  QColor background = MouseSelection[r][c] ? kSweepColour : kWindowColour;
  QColor letter = art::ScoreColour();
  if (game_.IsMeltCell(r, c)) {
    const MeltColour& melt = kMeltColours[std::clamp(Timer3Tag, 0, kMeltTicks)];
    background = melt.background;
    letter = melt.letter;
  }
  painter.fillRect(rect, background);
  if (!text || static_cast<size_t>(c) >= text->size() || (*text)[size_t(c)] == ' ') return;
  const QString character = FromText1252(text->substr(size_t(c), 1));
  const QFontMetrics metrics(painter.font());
  const int w = metrics.horizontalAdvance(character);
  painter.setPen(letter);
  painter.drawText(rect.left() + (GrilleControl::kCellWidth - w) / 2, rect.top() + 1 + metrics.ascent(), character);
}

// Gives the visible grid as text, one line per row with the cells separated by spaces. Blank cells
// become a middle dot, so "A", blank, "C" reads "A · C" and each cell keeps the two-character step
// that GrilleAccessible computes with. Changing this layout means changing characterRect and
// offsetAtPoint as well.
QString PnlZeravezErav::GrilleRowsText() {
  QStringList lines;
  // isHidden() is true only after an explicit hide, so the text is still given while the panel
  // around the grid is not on screen.
  if (Grille->isHidden()) return QString();
  for (int r = 0; r < GrilleControl::kRows; ++r) {
    const std::optional<std::string_view> text = game_.RowText(r);
    if (!text) break;
    QStringList cells;
    for (size_t c = 0; c < std::min<size_t>(GrilleControl::kColumns, text->size()); ++c) {
      cells << ((*text)[c] == ' ' ? QStringLiteral("·") : FromText1252(text->substr(c, 1)));
    }
    lines << cells.join(u' ');
  }
  return lines.join(u'\n');
}

// A blank cell gives a space, while a position outside the row's text gives an empty string.
QString PnlZeravezErav::CellLetter(int c, int r) {
  const std::optional<std::string_view> text = game_.RowText(r);
  if (!text || static_cast<size_t>(c) >= text->size()) return QString();
  return FromText1252(text->substr(size_t(c), 1));
}

// Starts a sweep: the old selection is dropped and Edit3 restarts with the letter pressed. A press
// outside the cells clears the selection but starts no drag.
void PnlZeravezErav::GrilleMouseDown(int x, int y) {
  ClearMouseSelection();
  Grille->update();
  const int c = x / GrilleControl::kCellWidth, r = y / GrilleControl::kCellHeight;
  if (x < 0 || y < 0 || c >= GrilleControl::kColumns || r >= GrilleControl::kRows) return;
  DragActive = true;
  DragStartColumn = c;
  DragStartRow = r;
  MouseSelection[r][c] = true;
  Edit3->setText(CellLetter(c, r));
}

// Extends the sweep by the cell under the mouse. Positions outside the grid are ignored and the
// drag goes on. A cell that shares neither column nor row with the starting cell cancels it: from
// column 2, row 3, moving to column 5, row 3 is accepted, but column 3, row 4 clears the selection
// and the text.
void PnlZeravezErav::GrilleMouseMove(int x, int y) {
  if (!DragActive) return;
  const int c = x / GrilleControl::kCellWidth, r = y / GrilleControl::kCellHeight;
  if (x < 0 || y < 0 || c >= GrilleControl::kColumns || r >= GrilleControl::kRows) return;
  if (c != DragStartColumn && r != DragStartRow) {
    DragActive = false;
    ClearMouseSelection();
    Grille->update();
    Edit3->clear();
    return;
  }
  // The test must precede the marking below: a cell adds its letter only the first time, however
  // many mouse moves it receives.
  if (!MouseSelection[r][c]) Edit3->setText(Edit3->text() + CellLetter(c, r));
  MouseSelection[r][c] = true;
  Grille->update(GrilleControl::CellRect(c, r));
}

// The selected cells and the text in Edit3 stay, ready to be submitted with OK.
void PnlZeravezErav::GrilleMouseUp() { DragActive = false; }

// Shows the definition of the clicked word again, using the list row directly as the index of the
// found word in game_.
void PnlZeravezErav::ListBox2Click() {
  const int row = ListBox2->currentRow();
  if (row < 0) return;
  if (const auto numot = game_.FoundWordNumot(row); numot && !numot->empty()) ShowDefinition(definitions_, *numot, RichEdit2);
}

}  // namespace wl
