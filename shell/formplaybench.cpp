/*
 * Builds the program's main window in code: it fills the image lists, creates the controls and
 * game panels over one background picture, and loads the data sets and bitmaps. The constructor
 * sets the order: lists, controls, panels, data, menu, pictures, then the key filter and the
 * single-instance server. A data load that fails cuts this short and leaves the menu unwired.
 * After that the code only routes: mouse actions go through callbacks stored on the picture
 * controls, key releases through an application-wide filter, and messages from the instance server
 * through HandleMessage. Closing and destruction both end in FormClose.
 */
#include "shell/formplaybench.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QScreen>

#include "artwork/artwork.h"
#include "dict/datasets.h"
#include "dict/loading.h"
#include "platform/fonts.h"
#include "platform/qtext.h"
#include "platform/singleinstance.h"
#include "platform/status.h"

namespace wl {
// Frameless means the system draws no title bar or buttons, so minimising and closing depend on
// ImgReduire and ImgFermer, drawn inside the window.
TFormPlaybench::TFormPlaybench() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window) {
  setObjectName(QStringLiteral("FormPlaybench"));
  setWindowTitle(QStringLiteral("Playbench"));
  setWindowIcon(QIcon(QPixmap::fromImage(art::ProgramIcon())));
  setFont(PixelFont(11, false));
  // Must run before BuildComponents and BuildPanels, whose WireButton calls take these lists; the
  // menu loop below also draws from ILstMotsChoix.
  PaintImageLists();
  BuildComponents();
  BuildPanels();

  // The controls already exist at this point, but an early return skips everything below:
  // MenuItems stays unset, the bitmaps are not read, no key filter is installed and no server
  // listens. The destructor still runs on such a form; removing a filter that was never installed
  // does nothing.
  if (LoadDataSets() != kLoaded) {
    // The failing step has shown its message; the window is never shown.
    loadFailed_ = true;
    closed_ = true;
    return;
  }

  for (QWidget* label : {static_cast<QWidget*>(LblTTPoints), static_cast<QWidget*>(LblScore)}) SetScoreColour(label);

  // The position here becomes the item's Tag, which picks its images and identifies it in the
  // shared handlers. Changing the order therefore means reordering ILstMotsChoix and whatever
  // reads the Tag.
  MenuItems = {ImgRuviZoru, ImgZeravezErav, ImgCrypto, ImgVixoMots, ImgQuizz, ImgAnagrammes,
               ImgMotsCroises, ImgRimes, ImgPalmares, ImgAide, ImgQuitter};
  for (int tag = 0; tag < 11; ++tag) {
    PictureControl* item = MenuItems[static_cast<size_t>(tag)];
    item->Tag = tag;
    // Images are laid out with a stride of three per item: ImgQuizz, tag 4, starts at image 12,
    // and ImgQuitter, tag 10, at image 30.
    ShowImageFromList(item, ILstMotsChoix, 3 * tag);
    item->onClick = [this](PictureControl* s) { ImgChoixClick(s); };
    item->onMouseDown = [this](auto* s, auto b, auto p) { ImgChoixDown(s, b, p); };
    item->onMouseMove = [this](auto* s, auto b, auto p) { ImgChoixMove(s, b, p); };
    item->onMouseUp = [this](auto* s, auto b, auto p) { ImgChoixUp(s, b, p); };
  }
  setFixedSize(640, 480);

  // LoadPictureList throws when a bitmap is missing or unreadable. An exception leaving the
  // constructor means ~TFormPlaybench, and so its FormClose, does not run; only the bases and
  // members already built are destroyed.
  LoadPictureList(WelcomeBackgrounds, QSize(640, 480),
                  {"Fonds\\Fond-bienvenue-anonyme.bmp", "Fonds\\Fond-bienvenue-pseudo.bmp"});
  // These names use backslashes and one byte per accented letter, and go through MakeDataPath
  // before a file is opened. The hex escapes end by themselves because the "s" that follows is not
  // a hexadecimal digit.
  LoadPictureList(SectionBanners, QSize(481, 44),
                  {"Fonds\\RuviZoru.bmp", "Fonds\\ZeravezErav.bmp", "Fonds\\Zivedidedared.bmp",
                   "Fonds\\vixomots.bmp", "Fonds\\vizozirire.bmp", "Fonds\\vixoanagrammes.bmp",
                   "Fonds\\vixomotscrois\xe9s.bmp", "Fonds\\vixorimes.bmp", "Fonds\\palmar\xe8s.bmp"});

  // The form sees every key release before its controls.
  qApp->installEventFilter(this);

  // Comes after the loading so that a restore message finds a complete window, and so that a start
  // that failed never listens.
  instanceServer_ = new SingleInstanceServer([this](int message) { HandleMessage(message); }, this);
  instanceServer_->Listen();

  // Centres on the whole primary screen, adding the screen's own origin because it need not be at
  // 0,0. On a 1920 by 1080 screen at the origin the window lands at (640, 300). Without a screen
  // the position is left to the system.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - 640) / 2, area.y() + (area.height() - 480) / 2);
  }
}

// The filter goes first, so no key release reaches the handlers while FormClose runs. After an
// ordinary close this is the second call of FormClose, closeEvent having made the first, so it
// must stand being repeated.
TFormPlaybench::~TFormPlaybench() {
  qApp->removeEventFilter(this);
  FormClose();
}

// Hands each painted list to the member of the same name. The match is exact and case-sensitive: a
// list whose name is absent from the table is dropped, and a member whose name is not painted
// keeps what it had. ILstPalmares and ImgLstPalmares are two different lists.
void TFormPlaybench::PaintImageLists() {
  const std::pair<const char*, ImageList*> lists[] = {
      {"ILstMin", &ILstMin},
      {"ILstFermer", &ILstFermer},
      {"ILstMotsChoix", &ILstMotsChoix},
      {"ImgLstPalmares", &ImgLstPalmares},
      {"ILstOK", &ILstOK},
      {"ILstJoker", &ILstJoker},
      {"ILstNouvellePartie", &ILstNouvellePartie},
      {"ILstRegle", &ILstRegle},
      {"ILstNouvelleQuestion", &ILstNouvelleQuestion},
      {"ILstCarte", &ILstCarte},
      {"ILstAnaRimes", &ILstAnaRimes},
      {"ILstPlusMoins", &ILstPlusMoins},
      {"ILstPseudo", &ILstPseudo},
      {"ILstOuiNon", &ILstOuiNon},
      {"ILstPalmares", &ILstPalmares},
      {"ILstLettres", &ILstLettres},
      {"ILstLettresRoll", &ILstLettresRoll},
      {"ILstLettresInactif", &ILstLettresInactif},
      {"ILstLettresMinuscules", &ILstLettresMinuscules},
      {"ILstFondAnaRimes", &ILstFondAnaRimes},
      {"ILstLongueurs", &ILstLongueurs},
  };
  for (art::NamedList& named : art::AllImageLists()) {
    for (const auto& [name, list] : lists) {
      // The list is moved, not copied, which is sound only while each name appears once in the
      // table: a second match would receive an emptied list.
      if (named.name == QLatin1String(name)) *list = std::move(named.list);
    }
  }
}

// Changes one role in a copy of the widget's palette, the one QLabel draws its text with, so the
// other colours stay as they were.
void TFormPlaybench::SetScoreColour(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, art::ScoreColour());
  widget->setPalette(palette);
}

// The parent owns the control, and x and y are relative to it: window coordinates for controls of
// the form, panel coordinates for those on a panel.
PictureControl* TFormPlaybench::Picture(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* picture = new PictureControl(parent, QString::fromLatin1(name));
  picture->setGeometry(x, y, w, h);
  return picture;
}

// Labels lie over pictures, so they paint no background and let the mouse through: a press on the
// text reaches the control beneath. A control made here can therefore never be clicked.
QLabel* TFormPlaybench::Label(QWidget* parent, const char* name, QRect geometry, int pixelHeight, bool bold) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->setFont(PixelFont(pixelHeight, bold));
  label->setAlignment(Qt::AlignCenter);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

void TFormPlaybench::BuildComponents() {
  // Created first because Qt stacks later siblings on top; created after the others, this
  // full-window picture would cover them and take their clicks.
  ImgFond = Picture(this, "ImgFond", 0, 0, 640, 480);
  ImgFond->setPixmap(QPixmap::fromImage(art::MainBackground()));
  ImgFond->onMouseDown = [this](auto* s, auto b, auto p) { ImgFondMouseDown(s, b, p); };
  ImgFond->onMouseMove = [this](auto* s, auto b, auto p) { ImgFondMouseMove(s, b, p); };
  ImgFond->onMouseUp = [this](auto* s, auto b, auto p) { ImgFondMouseUp(s, b, p); };

  ImgRuviZoru = Picture(this, "ImgRuviZoru", 8, 85, 122, 24);
  ImgZeravezErav = Picture(this, "ImgZeravezErav", 8, 115, 122, 24);
  ImgCrypto = Picture(this, "ImgCrypto", 8, 141, 122, 24);
  ImgVixoMots = Picture(this, "ImgVixoMots", 10, 167, 122, 24);
  ImgQuizz = Picture(this, "ImgQuizz", 10, 195, 122, 24);
  ImgAnagrammes = Picture(this, "ImgAnagrammes", 8, 247, 122, 24);
  ImgMotsCroises = Picture(this, "ImgMotsCroises", 9, 274, 122, 24);
  ImgRimes = Picture(this, "ImgRimes", 9, 300, 122, 24);
  ImgPalmares = Picture(this, "ImgPalmares", 8, 353, 122, 24);
  ImgAide = Picture(this, "ImgAide", 8, 379, 122, 24);
  ImgQuitter = Picture(this, "ImgQuitter", 8, 407, 122, 24);
  // The menu starts hidden. Its images and mouse handlers are attached by the constructor, only
  // once the data sets have loaded.
  for (PictureControl* item : {ImgRuviZoru, ImgZeravezErav, ImgCrypto, ImgVixoMots, ImgQuizz, ImgAnagrammes,
                               ImgMotsCroises, ImgRimes, ImgPalmares, ImgAide, ImgQuitter}) {
    item->hide();
  }

  ImgReduire = Picture(this, "ImgReduire", 612, 4, 10, 10);
  WireButton(ImgReduire, ILstMin, ButtonFamily::Chrome);
  ImgReduire->onClick = [this](PictureControl* s) { ImgReduireClick(s); };
  ImgFermer = Picture(this, "ImgFermer", 625, 4, 10, 10);
  WireButton(ImgFermer, ILstFermer, ButtonFamily::Chrome);
  ImgFermer->onClick = [this](PictureControl* s) { ImgFermerClick(s); };

  LblPseudo = Label(this, "LblPseudo", QRect(13, 19, 113, 20), 11, true);
  LblTTPoints = Label(this, "LblTTPoints", QRect(13, 40, 113, 20), 16, true);

  // These two choices start visible, whereas the name field, its OK button and the yes/no
  // question, which occupy the same area, start hidden. Showing one group means hiding the others.
  ImgPseudo1 = Picture(this, "ImgPseudo1", 248, 225, 262, 25);
  ImgPseudo1->Tag = 0;
  ImgPseudo2 = Picture(this, "ImgPseudo2", 248, 259, 262, 25);
  ImgPseudo2->Tag = 1;
  // Both share one image list and one click handler, so the Tag set above is what tells them
  // apart.
  for (PictureControl* choice : {ImgPseudo1, ImgPseudo2}) {
    WireButton(choice, ILstPseudo, ButtonFamily::Tagged);
    choice->onClick = [this](PictureControl* s) { ImgPseudoClick(s); };
  }

  EdtPseudo = new QLineEdit(this);
  EdtPseudo->setObjectName(QStringLiteral("EdtPseudo"));
  EdtPseudo->setGeometry(286, 242, 169, 21);
  EdtPseudo->setFont(PixelFont(13, false));
  EdtPseudo->hide();
  ImgPseudoOk = Picture(this, "ImgPseudoOk", 478, 240, 26, 25);
  WireButton(ImgPseudoOk, ILstOK, ButtonFamily::OK);
  ImgPseudoOk->onClick = [this](PictureControl* s) { ImgPseudoOkClick(s); };
  ImgPseudoOk->hide();

  LblNewPseudo = Label(this, "LblNewPseudo", QRect(216, 216, 337, 41), 13, true);
  LblNewPseudo->setWordWrap(true);
  SetScoreColour(LblNewPseudo);
  LblNewPseudo->hide();
  // As with the two choices above, the Tag separates the answers in a common handler: 0 for
  // ImgPseudoOui, 1 for ImgPseudoNon.
  ImgPseudoOui = Picture(this, "ImgPseudoOui", 252, 259, 86, 25);
  ImgPseudoOui->Tag = 0;
  ImgPseudoNon = Picture(this, "ImgPseudoNon", 388, 259, 86, 25);
  ImgPseudoNon->Tag = 1;
  for (PictureControl* answer : {ImgPseudoOui, ImgPseudoNon}) {
    WireButton(answer, ILstOuiNon, ButtonFamily::Tagged);
    answer->onClick = [this](PictureControl* s) { ImgPseudoOuiClick(s); };
    answer->hide();
  }
  LblBonjourPseudo = Label(this, "LblBonjourPseudo", QRect(216, 104, 345, 33), 21, true);
  SetScoreColour(LblBonjourPseudo);
  LblBonjourPseudo->hide();

  // A picture control despite its name, since a control from Label() would let the click pass
  // through.
  LblLicence = Picture(this, "LblLicence", 8, 448, 89, 25);
  LblLicence->setCursor(Qt::PointingHandCursor);
  LblLicence->setAttribute(Qt::WA_TranslucentBackground);
  LblLicence->onClick = [this](PictureControl* s) { LblLicenceClick(s); };

  ImgTitres = Picture(this, "ImgTitres", 150, 20, 481, 43);
  // Lies inside the rectangle of ImgTitres, so it has to be created after it to be drawn on top.
  LblScore = Label(this, "LblScore", QRect(456, 35, 145, 21), 13, true);

  // Only the interval, in milliseconds, is set here; the timer is not started.
  Timer3 = new QTimer(this);
  Timer3->setObjectName(QStringLiteral("Timer3"));
  Timer3->setInterval(400);
}

// Makes a hidden panel and returns its background picture through the reference parameter. All
// panels share one rectangle, so they cover each other and only one should be shown at a time. The
// art argument selects the painted background.
QWidget* TFormPlaybench::Panel(const char* name, const char* backgroundName, PictureControl*& background,
                               int art) {
  auto* panel = new QWidget(this);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setGeometry(147, 86, 481, 348);
  background = Picture(panel, backgroundName, 0, 0, 481, 348);
  background->setPixmap(QPixmap::fromImage(art::PanelBackground(art)));
  // The background hides ImgFond from the mouse, so it takes copies of its handlers and a press on
  // a panel acts like one on the window. BuildComponents must have run by now: ImgFond is
  // dereferenced here.
  background->onMouseDown = ImgFond->onMouseDown;
  background->onMouseMove = ImgFond->onMouseMove;
  background->onMouseUp = ImgFond->onMouseUp;
  panel->hide();
  return panel;
}

// The panels come first because the builders called at the end place their controls on them.
void TFormPlaybench::BuildPanels() {
  PnlRuviZoru = Panel("PnlRuviZoru", "ImgFondRuviZoru", ImgFondRuviZoru, 0);
  PnlZeravezErav = Panel("PnlZeravezErav", "ImgFondZeravezErav", ImgFondZeravezErav, 1);
  PnlCrypto = Panel("PnlCrypto", "ImgFondCrypto", ImgFondCrypto, 2);
  PnlVixoMots = Panel("PnlVixoMots", "ImgFondVixoMots", ImgFondVixoMots, 3);
  PnlQuizz = Panel("PnlQuizz", "ImgFondQuizz", ImgFondQuizz, 4);
  PnlAnagrammes = Panel("PnlAnagrammes", "ImgFondAnagrammes", ImgFondAnagrammes, 5);
  PnlPalmares = Panel("PnlPalmares", "ImgFondIdent", ImgFondIdent, 6);
  BuildBoardPanel();
  BuildSearchPanel();
  BuildRuviZoruPanel();
}

// BoardLabels ends up holding the six names followed by the six scores, so the row at index i has
// its name at i and its score at i + 6. The third row, for instance, uses 2 and 8 and sits at y =
// 64 + 40 * 2 = 144.
void TFormPlaybench::BuildBoardPanel() {
  LblPalmares = Label(PnlPalmares, "LblPalmares", QRect(24, 8, 417, 33), 19, true);
  SetScoreColour(LblPalmares);
  std::vector<QLabel*> scores;
  for (int i = 1; i <= 6; ++i) {
    const std::string name = "LblPalmaresNom" + std::to_string(i);
    const std::string score = "LblPalmaresScore" + std::to_string(i);
    BoardLabels.push_back(Label(PnlPalmares, name.c_str(), QRect(30, 64 + 40 * (i - 1), 217, 25), 13, true));
    scores.push_back(Label(PnlPalmares, score.c_str(), QRect(244, 64 + 40 * (i - 1), 217, 25), 13, true));
  }
  BoardLabels.insert(BoardLabels.end(), scores.begin(), scores.end());
  for (QLabel* label : BoardLabels) {
    SetScoreColour(label);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  ImgPalmaresRetour = Picture(PnlPalmares, "ImgPalmaresRetour", 80, 312, 129, 23);
  ImgPalmaresRetour->Tag = 0;
  ImgPalmaresRAZ = Picture(PnlPalmares, "ImgPalmaresRAZ", 232, 312, 129, 23);
  ImgPalmaresRAZ->Tag = 1;
  for (PictureControl* button : {ImgPalmaresRetour, ImgPalmaresRAZ}) {
    WireButton(button, ILstPalmares, ButtonFamily::Tagged);
    // Stretches the image to the control, so the button keeps its 129 by 23 size whatever the
    // bitmap measures.
    button->setScaledContents(true);
    button->onClick = [this](PictureControl* s) { ImgPalmaresRetourClick(s); };
  }
}

// One panel serves anagrams, crosswords and rhymes: the three combo boxes share the same place and
// start hidden, while the button, result list and text area exist once for all of them.
void TFormPlaybench::BuildSearchPanel() {
  auto combo = [this](const char* name) {
    auto* box = new QComboBox(PnlAnagrammes);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(28, 9, 205, 21);
    box->setEditable(true);
    // A newly entered word goes to the head of the box's list, so the latest search comes first.
    box->setInsertPolicy(QComboBox::InsertAtTop);
    box->setFont(PixelFont(13, false));
    box->hide();
    return box;
  };
  CbBoxAnagrammes = combo("CbBoxAnagrammes");
  CbBoxMotsCroises = combo("CbBoxMotsCroises");
  CbBoxRimes = combo("CbBoxRimes");
  ImgAnagrammesChercher = Picture(PnlAnagrammes, "ImgAnagrammesChercher", 245, 9, 87, 23);
  ImgAnagrammesChercher->setScaledContents(true);
  WireButton(ImgAnagrammesChercher, ILstAnaRimes, ButtonFamily::Tagged);
  LblAnagrammesMessages = Label(PnlAnagrammes, "LblAnagrammesMessages", QRect(28, 56, 479, 17), 12, true);
  LblAnagrammesMessages->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  LblAnagrammesMessages->hide();
  LblAnagrammesUpDown = Label(PnlAnagrammes, "LblAnagrammesUpDown", QRect(112, 85, 22, 21), 16, true);
  ImgAnagrammesPlus = Picture(PnlAnagrammes, "ImgAnagrammesPlus", 138, 83, 24, 23);
  ImgAnagrammesPlus->Tag = 0;
  ImgAnagrammesMoins = Picture(PnlAnagrammes, "ImgAnagrammesMoins", 165, 83, 24, 23);
  ImgAnagrammesMoins->Tag = 1;
  for (PictureControl* button : {ImgAnagrammesPlus, ImgAnagrammesMoins}) {
    WireButton(button, ILstPlusMoins, ButtonFamily::PlusMinus);
  }
  LblAnagrammesMotsTrouves = Label(PnlAnagrammes, "LblAnagrammesMotsTrouves", QRect(121, 111, 105, 15), 12, true);
  for (QLabel* label : {LblAnagrammesMessages, LblAnagrammesUpDown, LblAnagrammesMotsTrouves}) SetScoreColour(label);
  LstViewAnagrammes = MakeResultListView(PnlAnagrammes, QStringLiteral("LstViewAnagrammes"));
  LstViewAnagrammes->setGeometry(28, 129, 202, 188);
  LstViewAnagrammes->setColumnWidth(0, 150);
  LstViewAnagrammes->setFont(PixelFont(13, false));
  REdtAnagrammes = new QTextEdit(PnlAnagrammes);
  REdtAnagrammes->setObjectName(QStringLiteral("REdtAnagrammes"));
  REdtAnagrammes->setGeometry(245, 128, 202, 188);
  REdtAnagrammes->setReadOnly(true);
  REdtAnagrammes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Takes the focus on a click but is skipped by the Tab key.
  REdtAnagrammes->setFocusPolicy(Qt::ClickFocus);
  REdtAnagrammes->setFont(PixelFont(13, false));

  // Results receives pointers to controls that the panel owns, so it must not be used once the
  // form's widgets are gone.
  Results.LstViewAnagrammes = LstViewAnagrammes;
  Results.LblAnagrammesMotsTrouves = LblAnagrammesMotsTrouves;
  Results.PnlAnagrammes = PnlAnagrammes;
}

// Replaces the list with the named bitmaps in the order given, so a picture's index is its
// position in relativeNames. The first failure throws PlatformError and leaves in the list the
// pictures read before it.
void TFormPlaybench::LoadPictureList(ImageList& list, QSize size, const std::vector<const char*>& relativeNames) {
  list = ImageList{size, {}};
  for (const char* relativeName : relativeNames) {
    std::string path;
    MakeDataPath(path, relativeName);
    const QString file = FromUtf8(path);
    // An empty path would fail the next test too; checking it first gives it its own message.
    if (file.isEmpty()) throw PlatformError("Extension de fichier graphique inconnue (.)");
    if (!QFileInfo(file).isFile()) throw PlatformError("Impossible d'ouvrir le fichier " + path);
    QImageReader reader(file, "BMP");
    QImage image = reader.read();
    if (image.isNull()) throw PlatformError("Image bitmap non valide : " + path);
    // Stretches to the exact size without keeping the proportions: an 800 by 600 bitmap becomes
    // 640 by 480, and one of another shape is distorted.
    if (image.size() != size) image = image.scaled(size);
    list.images.push_back(QPixmap::fromImage(image));
  }
}

// Messages other than kRestoreMessage are ignored. The move comes first so that a minimised window
// reappears in its remembered position; a window that is not minimised is moved but neither raised
// nor activated.
void TFormPlaybench::HandleMessage(int message) {
  if (message != kRestoreMessage) return;
  move(RememberedPosition);
  if (isMinimized()) {
    showNormal();
    raise();
    activateWindow();
  }
}

bool TFormPlaybench::eventFilter(QObject* watched, QEvent* event) {
  // A key event goes first to the focus widget (or to the form when nothing
  // has the focus), then up to its parents: handle it once, at its first stop.
  QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
  // The filter sits on the application and so sees the events of every object. This keeps key
  // releases whose first stop is in this window, and passes over those of other windows and the
  // copies Qt offers to parent widgets.
  if (event->type() == QEvent::KeyRelease && watched == first && first->window() == this) {
    auto* key = static_cast<QKeyEvent*>(event);
    // A held key can produce repeated releases; only the real one, when the key comes up, counts.
    if (!key->isAutoRepeat()) {
      // The control's own handler runs before the form's, and both see the same key: a release in
      // EdtPseudo calls EdtPseudoKeyUp, then FormKeyUp.
      if (watched == EdtPseudo) EdtPseudoKeyUp(key->key());
      if (watched == Edit1) Edit1KeyUp(key->key());
      if (watched == LstViewRuviZoru) LstViewRuviZoruKeyUp(key->key());
      FormKeyUp(key->key());
    }
  }
  // The base class does not consume the event, so the control still receives its key release
  // normally.
  return QWidget::eventFilter(watched, event);
}

// The close is accepted unconditionally, after FormClose has run. By default Qt only hides a
// closed window, so the object lives on until it is destroyed.
void TFormPlaybench::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

}  // namespace wl
