#include "shell/formplaybench.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include "artwork/artwork.h"
#include "dict/datasets.h"
#include "dict/loading.h"
#include "platform/fonts.h"
#include "platform/qtext.h"
#include "platform/singleinstance.h"
#include "platform/status.h"

namespace wl {

TFormPlaybench::TFormPlaybench() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window) {
  setObjectName(QStringLiteral("FormPlaybench"));
  setWindowTitle(QStringLiteral("Playbench"));
  setWindowIcon(QIcon(QPixmap::fromImage(art::ProgramIcon())));
  setFont(PixelFont(11, false));
  PaintImageLists();
  BuildComponents();
  BuildPanels();

  if (LoadDataSets() != kLoaded) {
    // The failing step has shown its message; the window is never shown.
    loadFailed_ = true;
    closed_ = true;
    return;
  }

  QPalette scorePalette = LblTTPoints->palette();
  scorePalette.setColor(QPalette::WindowText, art::ScoreColour());
  LblTTPoints->setPalette(scorePalette);
  LblScore->setPalette(scorePalette);

  MenuItems = {ImgRuviZoru, ImgZeravezErav, ImgCrypto, ImgVixoMots, ImgQuizz, ImgAnagrammes,
               ImgMotsCroises, ImgRimes, ImgPalmares, ImgAide, ImgQuitter};
  for (int tag = 0; tag < 11; ++tag) {
    MenuItems[static_cast<size_t>(tag)]->Tag = tag;
    ShowImageFromList(MenuItems[static_cast<size_t>(tag)], ILstMotsChoix, 3 * tag);
  }
  setFixedSize(640, 480);

  LoadPictureList(WelcomeBackgrounds, QSize(640, 480),
                  {"Fonds\\Fond-bienvenue-anonyme.bmp", "Fonds\\Fond-bienvenue-pseudo.bmp"});
  LoadPictureList(SectionBanners, QSize(481, 44),
                  {"Fonds\\RuviZoru.bmp", "Fonds\\ZeravezErav.bmp", "Fonds\\Zivedidedared.bmp",
                   "Fonds\\vixomots.bmp", "Fonds\\vizozirire.bmp", "Fonds\\vixoanagrammes.bmp",
                   "Fonds\\vixomotscrois\xe9s.bmp", "Fonds\\vixorimes.bmp", "Fonds\\palmar\xe8s.bmp"});

  instanceServer_ = new SingleInstanceServer([this](int message) { HandleMessage(message); }, this);
  instanceServer_->Listen();

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - 640) / 2, area.y() + (area.height() - 480) / 2);
  }
}

TFormPlaybench::~TFormPlaybench() { FormClose(); }

void TFormPlaybench::PaintImageLists() {
  const std::pair<const char*, ImageList*> lists[] = {
      {"ILstMin", &ILstMin},         {"ILstFermer", &ILstFermer}, {"ILstMotsChoix", &ILstMotsChoix},
      {"ImgLstPalmares", &ImgLstPalmares}, {"ILstOK", &ILstOK},   {"ILstPseudo", &ILstPseudo},
      {"ILstOuiNon", &ILstOuiNon}};
  for (art::NamedList& named : art::AllImageLists()) {
    for (const auto& [name, list] : lists) {
      if (named.name == QLatin1String(name)) *list = std::move(named.list);
    }
  }
}

PictureControl* TFormPlaybench::Picture(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* picture = new PictureControl(parent, QString::fromLatin1(name));
  picture->setGeometry(x, y, w, h);
  return picture;
}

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
  for (PictureControl* item : {ImgRuviZoru, ImgZeravezErav, ImgCrypto, ImgVixoMots, ImgQuizz, ImgAnagrammes,
                               ImgMotsCroises, ImgRimes, ImgPalmares, ImgAide, ImgQuitter}) {
    item->hide();
  }

  ImgReduire = Picture(this, "ImgReduire", 612, 4, 10, 10);
  ShowImageFromList(ImgReduire, ILstMin, 0);
  ImgReduire->onClick = [this](PictureControl* s) { ImgReduireClick(s); };
  ImgFermer = Picture(this, "ImgFermer", 625, 4, 10, 10);
  ShowImageFromList(ImgFermer, ILstFermer, 0);
  ImgFermer->onClick = [this](PictureControl* s) { ImgFermerClick(s); };

  LblPseudo = Label(this, "LblPseudo", QRect(13, 19, 113, 20), 11, true);
  LblTTPoints = Label(this, "LblTTPoints", QRect(13, 40, 113, 20), 16, true);

  ImgPseudo1 = Picture(this, "ImgPseudo1", 248, 225, 262, 25);
  ImgPseudo1->Tag = 0;
  ShowImageFromList(ImgPseudo1, ILstPseudo, 0);
  ImgPseudo2 = Picture(this, "ImgPseudo2", 248, 259, 262, 25);
  ImgPseudo2->Tag = 1;
  ShowImageFromList(ImgPseudo2, ILstPseudo, 3);

  EdtPseudo = new QLineEdit(this);
  EdtPseudo->setObjectName(QStringLiteral("EdtPseudo"));
  EdtPseudo->setGeometry(286, 242, 169, 21);
  EdtPseudo->hide();
  ImgPseudoOk = Picture(this, "ImgPseudoOk", 478, 240, 26, 25);
  ShowImageFromList(ImgPseudoOk, ILstOK, 0);
  ImgPseudoOk->hide();

  LblNewPseudo = Label(this, "LblNewPseudo", QRect(216, 216, 337, 41), 13, true);
  LblNewPseudo->setWordWrap(true);
  LblNewPseudo->hide();
  ImgPseudoOui = Picture(this, "ImgPseudoOui", 252, 259, 86, 25);
  ImgPseudoOui->Tag = 0;
  ShowImageFromList(ImgPseudoOui, ILstOuiNon, 0);
  ImgPseudoOui->hide();
  ImgPseudoNon = Picture(this, "ImgPseudoNon", 388, 259, 86, 25);
  ImgPseudoNon->Tag = 1;
  ShowImageFromList(ImgPseudoNon, ILstOuiNon, 3);
  ImgPseudoNon->hide();
  LblBonjourPseudo = Label(this, "LblBonjourPseudo", QRect(216, 104, 345, 33), 21, true);
  LblBonjourPseudo->hide();

  LblLicence = Label(this, "LblLicence", QRect(8, 448, 89, 25), 11, false);
  LblLicence->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  LblLicence->setCursor(Qt::PointingHandCursor);

  ImgTitres = Picture(this, "ImgTitres", 150, 20, 481, 43);
  LblScore = Label(this, "LblScore", QRect(456, 35, 145, 21), 13, true);

  Timer3 = new QTimer(this);
  Timer3->setObjectName(QStringLiteral("Timer3"));
  Timer3->setInterval(400);
}

QWidget* TFormPlaybench::Panel(const char* name, const char* backgroundName, PictureControl*& background,
                               int art) {
  auto* panel = new QWidget(this);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setGeometry(147, 86, 481, 348);
  background = Picture(panel, backgroundName, 0, 0, 481, 348);
  background->setPixmap(QPixmap::fromImage(art::PanelBackground(art)));
  background->onMouseDown = ImgFond->onMouseDown;
  background->onMouseMove = ImgFond->onMouseMove;
  background->onMouseUp = ImgFond->onMouseUp;
  panel->hide();
  return panel;
}

void TFormPlaybench::BuildPanels() {
  PnlRuviZoru = Panel("PnlRuviZoru", "ImgFondRuviZoru", ImgFondRuviZoru, 0);
  PnlZeravezErav = Panel("PnlZeravezErav", "ImgFondZeravezErav", ImgFondZeravezErav, 1);
  PnlCrypto = Panel("PnlCrypto", "ImgFondCrypto", ImgFondCrypto, 2);
  PnlVixoMots = Panel("PnlVixoMots", "ImgFondVixoMots", ImgFondVixoMots, 3);
  PnlQuizz = Panel("PnlQuizz", "ImgFondQuizz", ImgFondQuizz, 4);
  PnlAnagrammes = Panel("PnlAnagrammes", "ImgFondAnagrammes", ImgFondAnagrammes, 5);
  PnlPalmares = Panel("PnlPalmares", "ImgFondIdent", ImgFondIdent, 6);
}

void TFormPlaybench::LoadPictureList(ImageList& list, QSize size, const std::vector<const char*>& relativeNames) {
  list = ImageList{size, {}};
  for (const char* relativeName : relativeNames) {
    std::string path;
    MakeDataPath(path, relativeName);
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

void TFormPlaybench::ImgReduireClick(PictureControl*) {
  RememberedPosition = pos();
  showMinimized();
}

void TFormPlaybench::ImgFermerClick(PictureControl*) { close(); }

void TFormPlaybench::ImgFondMouseDown(PictureControl*, Qt::MouseButton, QPoint pos) {
  dragging_ = true;
  dragStart_ = pos;
}

void TFormPlaybench::ImgFondMouseMove(PictureControl*, Qt::MouseButton, QPoint pos) {
  if (dragging_) move(this->pos() + pos - dragStart_);
}

void TFormPlaybench::ImgFondMouseUp(PictureControl*, Qt::MouseButton, QPoint pos) {
  unsetCursor();
  if (dragging_) move(this->pos() + pos - dragStart_);
  dragging_ = false;
}

void TFormPlaybench::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TFormPlaybench::FormClose() {
  if (closed_) return;
  closed_ = true;
  CloseDataSets();
}

}  // namespace wl
