#include "shell/qt/formplaybench.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QScreen>

#include "artwork/artwork.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qtext.h"
#include "platform/qt/singleinstance.h"
#include "platform/status.h"

namespace wl {
TFormPlaybench::TFormPlaybench(DataSetSequence dataSets, const PanelTable& panels, DataFolder& folder)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), dataSets_(std::move(dataSets)), folder_(folder) {
  setObjectName(QStringLiteral("FormPlaybench"));
  setWindowTitle(QStringLiteral("Wordlark"));
  setWindowIcon(art::ProgramIcons());
  setFont(PixelFont(11, false));
  setStyleSheet(art::WidgetStyleSheet());
  PaintImageLists();
  BuildComponents();
  BuildPanels(panels);

  if (dataSets_.load() != 0) {
    // The failing step has shown its message; the window is never shown.
    loadFailed_ = true;
    closed_ = true;
    return;
  }

  for (QWidget* label : {static_cast<QWidget*>(LblTTPoints), static_cast<QWidget*>(LblScore)}) {
    art::SetScoreColour(label);
  }

  MenuItems = {ImgRuviZoru, ImgZeravezErav, ImgCrypto, ImgVixoMots, ImgQuizz, ImgAnagrammes,
               ImgMotsCroises, ImgRimes, ImgPalmares, ImgAide, ImgQuitter};
  for (int tag = 0; tag < static_cast<int>(MenuItems.size()); ++tag) {
    PictureControl* item = MenuItems[static_cast<size_t>(tag)];
    item->Tag = tag;
    ShowImageFromList(item, Images(ImageListId::ILstMotsChoix), 3 * tag);
    item->onClick = [this](PictureControl* s) { ImgChoixClick(s); };
    item->onMouseDown = [this](auto* s, auto b, auto p) { ImgChoixDown(s, b, p); };
    item->onMouseMove = [this](auto* s, auto b, auto p) { ImgChoixMove(s, b, p); };
    item->onMouseUp = [this](auto* s, auto b, auto p) { ImgChoixUp(s, b, p); };
  }
  setFixedSize(640, 480);

  LoadPictureList(WelcomeBackgrounds, QSize(640, 480),
                  {"Fonds\\Fond-bienvenue-anonyme.bmp", "Fonds\\Fond-bienvenue-pseudo.bmp"});
  LoadPictureList(SectionBanners, QSize(481, 44),
                  {"Fonds\\RuviZoru.bmp", "Fonds\\ZeravezErav.bmp", "Fonds\\Zivedidedared.bmp",
                   "Fonds\\vixomots.bmp", "Fonds\\vizozirire.bmp", "Fonds\\vixoanagrammes.bmp",
                   "Fonds\\vixomotscrois\xe9s.bmp", "Fonds\\vixorimes.bmp", "Fonds\\palmar\xe8s.bmp"});

  // The form sees every key release before its controls.
  qApp->installEventFilter(this);

  instanceServer_ = new SingleInstanceServer([this](int message) { HandleMessage(message); }, this);
  instanceServer_->Listen();

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - 640) / 2, area.y() + (area.height() - 480) / 2);
  }
}

TFormPlaybench::~TFormPlaybench() {
  qApp->removeEventFilter(this);
  FormClose();
  // The panels go before the data they were built on (dataSets_.data).
  qDeleteAll(Panels);
  Panels.clear();
  SectionPanels.fill(nullptr);
}

void TFormPlaybench::PaintImageLists() {
  for (int i = 0; i < kImageListCount; ++i) ImageLists[size_t(i)] = art::PaintImageList(static_cast<ImageListId>(i));
}

PictureControl* TFormPlaybench::Picture(const char* name, int x, int y, int w, int h) {
  return MakePicture(this, name, QRect(x, y, w, h));
}

QLabel* TFormPlaybench::Label(const char* name, QRect geometry, int pixelHeight, bool bold) {
  return MakeLabel(this, name, geometry, pixelHeight, bold);
}

void TFormPlaybench::BuildComponents() {
  ImgFond = Picture("ImgFond", 0, 0, 640, 480);
  ImgFond->setPixmap(QPixmap::fromImage(art::MainBackground()));
  WireBackground(ImgFond);

  ImgRuviZoru = Picture("ImgRuviZoru", 8, 85, 122, 24);
  ImgZeravezErav = Picture("ImgZeravezErav", 8, 115, 122, 24);
  ImgCrypto = Picture("ImgCrypto", 8, 141, 122, 24);
  ImgVixoMots = Picture("ImgVixoMots", 10, 167, 122, 24);
  ImgQuizz = Picture("ImgQuizz", 10, 195, 122, 24);
  ImgAnagrammes = Picture("ImgAnagrammes", 8, 247, 122, 24);
  ImgMotsCroises = Picture("ImgMotsCroises", 9, 274, 122, 24);
  ImgRimes = Picture("ImgRimes", 9, 300, 122, 24);
  ImgPalmares = Picture("ImgPalmares", 8, 353, 122, 24);
  ImgAide = Picture("ImgAide", 8, 379, 122, 24);
  ImgQuitter = Picture("ImgQuitter", 8, 407, 122, 24);
  for (PictureControl* item : {ImgRuviZoru, ImgZeravezErav, ImgCrypto, ImgVixoMots, ImgQuizz, ImgAnagrammes,
                               ImgMotsCroises, ImgRimes, ImgPalmares, ImgAide, ImgQuitter}) {
    item->hide();
  }

  ImgReduire = Picture("ImgReduire", 612, 4, 10, 10);
  WireButton(ImgReduire, ImageListId::ILstMin, ButtonFamily::Chrome);
  ImgReduire->onClick = [this](PictureControl* s) { ImgReduireClick(s); };
  ImgFermer = Picture("ImgFermer", 625, 4, 10, 10);
  WireButton(ImgFermer, ImageListId::ILstFermer, ButtonFamily::Chrome);
  ImgFermer->onClick = [this](PictureControl* s) { ImgFermerClick(s); };

  LblPseudo = Label("LblPseudo", QRect(13, 19, 113, 20), 11, true);
  LblTTPoints = Label("LblTTPoints", QRect(13, 40, 113, 20), 16, true);

  ImgPseudo1 = Picture("ImgPseudo1", 248, 225, 262, 25);
  ImgPseudo1->Tag = 0;
  ImgPseudo2 = Picture("ImgPseudo2", 248, 259, 262, 25);
  ImgPseudo2->Tag = 1;
  for (PictureControl* choice : {ImgPseudo1, ImgPseudo2}) {
    WireButton(choice, ImageListId::ILstPseudo, ButtonFamily::Tagged);
    choice->onClick = [this](PictureControl* s) { ImgPseudoClick(s); };
  }

  LblPseudoSaisie = Label("LblPseudoSaisie", QRect(248, 220, 262, 18), 12, true);
  LblPseudoSaisie->setText(QStringLiteral("Votre pseudo (10 caractères au plus) :"));
  art::SetScoreColour(LblPseudoSaisie);
  LblPseudoSaisie->hide();
  EdtPseudo = new QLineEdit(this);
  EdtPseudo->setObjectName(QStringLiteral("EdtPseudo"));
  EdtPseudo->setGeometry(286, 242, 169, 21);
  EdtPseudo->setFont(PixelFont(13, false));
  EdtPseudo->hide();
  ImgPseudoOk = Picture("ImgPseudoOk", 478, 240, 26, 25);
  WireButton(ImgPseudoOk, ImageListId::ILstOK, ButtonFamily::OK);
  ImgPseudoOk->onClick = [this](PictureControl* s) { ImgPseudoOkClick(s); };
  ImgPseudoOk->hide();

  LblNewPseudo = Label("LblNewPseudo", QRect(216, 216, 337, 41), 13, true);
  LblNewPseudo->setWordWrap(true);
  art::SetScoreColour(LblNewPseudo);
  LblNewPseudo->hide();
  ImgPseudoOui = Picture("ImgPseudoOui", 252, 259, 86, 25);
  ImgPseudoOui->Tag = 0;
  ImgPseudoNon = Picture("ImgPseudoNon", 388, 259, 86, 25);
  ImgPseudoNon->Tag = 1;
  for (PictureControl* answer : {ImgPseudoOui, ImgPseudoNon}) {
    WireButton(answer, ImageListId::ILstOuiNon, ButtonFamily::Tagged);
    answer->setScaledContents(true);  // the looks are a pixel taller than the button
    answer->onClick = [this](PictureControl* s) { ImgPseudoOuiClick(s); };
    answer->hide();
  }
  LblBonjourPseudo = Label("LblBonjourPseudo", QRect(216, 104, 345, 33), 21, true);
  art::SetScoreColour(LblBonjourPseudo);
  LblBonjourPseudo->hide();

  LblLicence = Picture("LblLicence", 8, 448, 89, 25);
  LblLicence->setCursor(Qt::PointingHandCursor);
  LblLicence->setAttribute(Qt::WA_TranslucentBackground);
  LblLicence->onClick = [this](PictureControl* s) { LblLicenceClick(s); };

  ImgTitres = Picture("ImgTitres", 150, 20, 481, 43);
  LblScore = Label("LblScore", QRect(456, 35, 145, 21), 13, true);
}

void TFormPlaybench::BuildPanels(const PanelTable& panels) {
  for (const PanelEntry& entry : panels) {
    GamePanel* panel = entry.make(*this, this);
    Panels.push_back(panel);
    for (int section : entry.sections) SectionPanels.at(static_cast<size_t>(section)) = panel;
  }
}

void TFormPlaybench::LoadPictureList(ImageList& list, QSize size, const std::vector<const char*>& relativeNames) {
  list = ImageList{size, {}};
  for (const char* relativeName : relativeNames) {
    std::string path;
    if (Status built = folder_.MakePath(path, relativeName); !built.ok()) throw PlatformError(built.message());
    const QString file = FromUtf8(path);
    if (file.isEmpty()) throw PlatformError("Extension de fichier graphique inconnue (.)");
    if (!QFileInfo(file).isFile()) throw PlatformError("Impossible d'ouvrir le fichier " + path);
    QImageReader reader(file, "BMP");
    QImage image = reader.read();
    if (image.isNull()) throw PlatformError("Image bitmap non valide : " + path);
    if (image.size() != size) image = image.scaled(size);
    list.images.push_back(QPixmap::fromImage(image));
  }
}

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
  // A key event goes first to the window's focus widget (or to the form when
  // nothing has had the focus), then up to its parents: handle it once, at its
  // first stop. The window's own focus widget is known even while the window
  // is not the active one (no window manager, or a dialog just dismissed),
  // when the application's focus widget is null.
  QWidget* first = focusWidget() ? focusWidget() : this;
  if (event->type() == QEvent::KeyRelease && watched == first && first->window() == this) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (!key->isAutoRepeat()) {
      if (watched == EdtPseudo) EdtPseudoKeyUp(key->key());
      for (GamePanel* panel : Panels) {
        if (panel->isAncestorOf(first)) panel->KeyUp(watched, key->key());
      }
      FormKeyUp(key->key());
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TFormPlaybench::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

}  // namespace wl
