// The ZeravezErav game: words found in a letter grid, melted after a short
// flashing, the joker, and the end of the grid.
#include "grid/qt/pnlzeravezerav.h"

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
constexpr int kMeltInterval = 400;  // ms between two ticks of the animation
constexpr int kMeltTicks = 4;       // the word melts at the fourth tick

// Background and letter of the cells of the word being melted, by tick.
struct MeltColour {
  QColor background, letter;
};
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
  list->setUniformItemSizes(true);
  return list;
}

}  // namespace

GrilleControl::GrilleControl(PnlZeravezErav& panel, QWidget* parent) : QWidget(parent), panel_(panel) {
  setObjectName(QStringLiteral("Grille"));
  setFocusPolicy(Qt::NoFocus);
  setFont(PixelFont(16, true));  // 12 points
  setAttribute(Qt::WA_OpaquePaintEvent);
}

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

  Timer3 = new QTimer(this);
  Timer3->setObjectName(QStringLiteral("Timer3"));
  Timer3->setInterval(kMeltInterval);
  connect(Timer3, &QTimer::timeout, this, [this] { Timer3Timer(); });

  Edit3->setAccessibleName(QStringLiteral("Mot proposé"));
  ListBox2->setAccessibleName(QStringLiteral("Mots trouvés"));
  RichEdit2->setAccessibleName(QStringLiteral("Définition"));
  Grille->setAccessibleName(QStringLiteral("Grille"));
}

void PnlZeravezErav::ShowSection(int) { ImgZeravezEravNouvellePartieClick(); }

void PnlZeravezErav::KeyUp(QObject* target, int key) {
  if (target == Edit3) Edit3KeyUp(key);
}

void PnlZeravezErav::Edit3KeyUp(int key) {
  if (key == Qt::Key_Return || key == Qt::Key_Enter) ImgZeravezEravOKClick();
}

void PnlZeravezErav::FocusEdit3() {
  Edit3->setFocus();
  Edit3->selectAll();
}

void PnlZeravezErav::ClearMouseSelection() {
  for (auto& row : MouseSelection) std::fill(std::begin(row), std::end(row), false);
}

void PnlZeravezErav::ImgZeravezEravNouvellePartieClick() {
  if (Timer3->isActive()) return;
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
  Status failure;
  const bool started = game_.StartRandomGrid(&failure) == 0;
  // Every row is read once before the grid is drawn: its blank cells, small
  // letters in the file, become spaces.
  for (int r = 0, rows = game_.DisplayRows(); r < rows; ++r) (void)game_.RowText(r);
  Grille->update();
  if (!started) {
    AppMessageBox("Jeu impossible : " + failure.message());
    return;
  }
  gridRecorded_ = false;
  Edit3->setFocus();
}

void PnlZeravezErav::StartAnimation() {
  Timer3Tag = 0;
  Timer3->start();
}

void PnlZeravezErav::ListFoundWord(const std::string& word) {
  auto* item = new QListWidgetItem(FromText1252(word));
  item->setSizeHint(QSize(0, 16));  // items 16 pixels high
  ListBox2->insertItem(0, item);
  ListBox2->setCurrentRow(0);
  if (const auto numot = game_.FoundWordNumot(0); numot && !numot->empty()) ShowDefinition(definitions_, *numot, RichEdit2);
}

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
  if (!Timer3->isActive()) Grille->update();
  FocusEdit3();
}

void PnlZeravezErav::ImgZeravezEravJokerClick() {
  if (Timer3->isActive()) return;
  const std::optional<std::string_view> revealed = game_.RevealNextWord();
  Host().SetGameInProgress(true);
  if (revealed) {
    StartAnimation();
    ListFoundWord(std::string(*revealed));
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

void PnlZeravezErav::Timer3Timer() {
  ++Timer3Tag;
  Grille->update();
  if (Timer3Tag < kMeltTicks) return;
  Timer3->stop();
  game_.MeltCurrentWord();
  if (game_.State() == GridFinished) ShowGridEnd();
}

void PnlZeravezErav::RecordGrid(bool finished) {
  if (gridRecorded_ || (!finished && ListBox2->count() == 0)) return;
  gridRecorded_ = true;
  PlayedGame played;
  played.finished = finished;
  played.points = GridPoints;
  for (int i = ListBox2->count() - 1; i >= 0; --i) played.words.push_back(ToText1252(ListBox2->item(i)->text()));
  played.detail = std::to_string(played.words.size()) + " mots";
  Host().RecordGame(kGame, played);
}

void PnlZeravezErav::ShowGridEnd() {
  RecordGrid(true);
  Grille->hide();
  LblGrilleTerminee->setText(FromUtf8(GridEndText(GridPoints)));
  LblGrilleTerminee->show();
}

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

QString PnlZeravezErav::CellLetter(int c, int r) {
  const std::optional<std::string_view> text = game_.RowText(r);
  if (!text || static_cast<size_t>(c) >= text->size()) return QString();
  return FromText1252(text->substr(size_t(c), 1));
}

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
  if (!MouseSelection[r][c]) Edit3->setText(Edit3->text() + CellLetter(c, r));
  MouseSelection[r][c] = true;
  Grille->update(GrilleControl::CellRect(c, r));
}

void PnlZeravezErav::GrilleMouseUp() { DragActive = false; }

void PnlZeravezErav::ListBox2Click() {
  const int row = ListBox2->currentRow();
  if (row < 0) return;
  if (const auto numot = game_.FoundWordNumot(row); numot && !numot->empty()) ShowDefinition(definitions_, *numot, RichEdit2);
}

}  // namespace wl
