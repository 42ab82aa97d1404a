#include "shell/qt/formplaybench.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <utility>

#include "artwork/artwork.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qtext.h"
#include "platform/qt/singleinstance.h"
#include "platform/status.h"
#include "shell/windowsize.h"

namespace wl {
TFormPlaybench::TFormPlaybench(DataSetSequence dataSets, const PanelTable& panels, DataFolder& folder)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), dataSets_(std::move(dataSets)), folder_(folder) {
  setObjectName(QStringLiteral("FormPlaybench"));
  setWindowTitle(QStringLiteral("Wordlark"));
  setWindowIcon(art::ProgramIcons());
  setFont(PixelFont(11, false));
  setStyleSheet(art::WidgetStyleSheet());
  QPalette focusPalette = palette();
  focusPalette.setColor(QPalette::Highlight, art::FocusColour());  // the picture buttons' focus ring
  focusPalette.setColor(QPalette::HighlightedText, art::FocusLiningColour());  // and its lining
  setPalette(focusPalette);
  PictureControl::InstallAccessibility();
  setAccessibleName(QStringLiteral("Playbench"));
  PaintImageLists();
  BuildComponents();
  BuildPanels(panels);

  if (dataSets_.load() != 0) {
    // The failing step has shown its message; the window is never shown.
    loadFailed_ = true;
    closed_ = true;
    return;
  }

  for (QWidget* label : {static_cast<QWidget*>(ui_.LblTTPoints), static_cast<QWidget*>(ui_.LblScore)}) {
    art::SetScoreColour(label);
  }

  static constexpr const char* kMenuNames[kMenuItemCount] = {
      "RuviZoru", "ZeravezErav", "ZivediDedared", "VixoMots", "VizoziRire", "Anagrammes",
      "Mots croisés", "Rimes", "Palmarès", "Aide", "Quitter"};
  for (int tag = 0; tag < kMenuItemCount; ++tag) {
    PictureControl* item = ui_.MenuItems[static_cast<size_t>(tag)];
    item->Tag = tag;
    item->setAccessibleName(QString::fromUtf8(kMenuNames[tag]));
    item->setAccessibleDescription(QStringLiteral("Menu"));
    item->setToolTip(tag == kSectionAide ? QStringLiteral("Aide (F1)")
                                         : QStringLiteral("%1 (menu : F2 ou Échap, puis les flèches)").arg(item->accessibleName()));
    ShowImageFromList(item, Images(ImageListId::ILstMotsChoix), 3 * tag);
    item->onClick = [this](PictureControl* s) { ImgChoixClick(s); };
    item->onMouseDown = [this](auto* s, auto b, auto p) { ImgChoixDown(s, b, p); };
    item->onMouseMove = [this](auto* s, auto b, auto p) { ImgChoixMove(s, b, p); };
    item->onMouseUp = [this](auto* s, auto b, auto p) { ImgChoixUp(s, b, p); };
  }
  setFixedSize(640, 480);
  // Qt's high-DPI scaling has applied the size the player chose at start-up.
  openedWindowSize_ = chosenWindowSize_ = ReadWindowSize(reg::RegistryFile::CurrentUser());
  // Ctrl and + (or =, the same key unshifted) chooses a larger size, Ctrl and -
  // a smaller one.
  const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Plus, +1}, {Qt::Key_Equal, +1}, {Qt::Key_Minus, -1}};
  for (const auto& [key, step] : steps) {
    auto* shortcut = new QShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, key)), this);
    connect(shortcut, &QShortcut::activated, this, [this, step = step] { StepWindowSize(step); });
  }

  LoadPictureList(welcomeBackgrounds_, QSize(640, 480),
                  {"Fonds\\Fond-bienvenue-anonyme.bmp", "Fonds\\Fond-bienvenue-pseudo.bmp"});
  // The folder's pictures are those of the artwork at ratio 1: on a scaled
  // screen the artwork paints them at the screen's ratio.
  welcomeBackgrounds_.painter = [](double ratio) {
    return std::vector<QPixmap>{QPixmap::fromImage(art::WelcomeBackground(false, ratio)),
                                QPixmap::fromImage(art::WelcomeBackground(true, ratio))};
  };
  LoadPictureList(sectionBanners_, QSize(481, 44),
                  {"Fonds\\RuviZoru.bmp", "Fonds\\ZeravezErav.bmp", "Fonds\\Zivedidedared.bmp",
                   "Fonds\\vixomots.bmp", "Fonds\\vizozirire.bmp", "Fonds\\vixoanagrammes.bmp",
                   "Fonds\\vixomotscrois\xe9s.bmp", "Fonds\\vixorimes.bmp", "Fonds\\palmar\xe8s.bmp"});
  sectionBanners_.painter = [](double ratio) {
    std::vector<QPixmap> banners;
    for (int section = 0; section < kSectionCount; ++section) {
      banners.push_back(QPixmap::fromImage(art::SectionBanner(section, ratio)));
    }
    return banners;
  };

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
  PictureControl::RemoveAccessibility();
  FormClose();
  // The panels go before the data they were built on (dataSets_.data).
  qDeleteAll(panels_);
  panels_.clear();
  sectionPanels_.fill(nullptr);
}

void TFormPlaybench::PaintImageLists() {
  // At the ratio of the screen the window opens on; each list paints itself
  // again for a screen of another scale.
  const double ratio = devicePixelRatioF();
  for (int i = 0; i < kImageListCount; ++i) {
    imageLists_[size_t(i)] = art::PaintImageList(static_cast<ImageListId>(i), ratio);
  }
}

PictureControl* TFormPlaybench::Picture(const char* name, int x, int y, int w, int h) {
  return MakePicture(this, name, QRect(x, y, w, h));
}

QLabel* TFormPlaybench::Label(const char* name, QRect geometry, int pixelHeight, bool bold) {
  return MakeLabel(this, name, geometry, pixelHeight, bold);
}

void TFormPlaybench::BuildComponents() {
  ui_.ImgFond = Picture("ImgFond", 0, 0, 640, 480);
  ui_.ImgFond->SetPicture([](double ratio) { return art::MainBackground(ratio); });
  WireBackground(ui_.ImgFond);

  ui_.ImgRuviZoru = Picture("ImgRuviZoru", 8, 85, 122, 24);
  ui_.ImgZeravezErav = Picture("ImgZeravezErav", 8, 115, 122, 24);
  ui_.ImgCrypto = Picture("ImgCrypto", 8, 141, 122, 24);
  ui_.ImgVixoMots = Picture("ImgVixoMots", 10, 167, 122, 24);
  ui_.ImgQuizz = Picture("ImgQuizz", 10, 195, 122, 24);
  ui_.ImgAnagrammes = Picture("ImgAnagrammes", 8, 247, 122, 24);
  ui_.ImgMotsCroises = Picture("ImgMotsCroises", 9, 274, 122, 24);
  ui_.ImgRimes = Picture("ImgRimes", 9, 300, 122, 24);
  ui_.ImgPalmares = Picture("ImgPalmares", 8, 353, 122, 24);
  ui_.ImgAide = Picture("ImgAide", 8, 379, 122, 24);
  ui_.ImgQuitter = Picture("ImgQuitter", 8, 407, 122, 24);
  ui_.MenuItems = {ui_.ImgRuviZoru, ui_.ImgZeravezErav, ui_.ImgCrypto,   ui_.ImgVixoMots,
                   ui_.ImgQuizz,    ui_.ImgAnagrammes,  ui_.ImgMotsCroises, ui_.ImgRimes,
                   ui_.ImgPalmares, ui_.ImgAide,        ui_.ImgQuitter};
  for (PictureControl* item : ui_.MenuItems) item->hide();

  ui_.ImgReduire = Picture("ImgReduire", 612, 4, 10, 10);
  WireButton(ui_.ImgReduire, ImageListId::ILstMin, ButtonFamily::Chrome);
  ui_.ImgReduire->onClick = [this](PictureControl* s) { ImgReduireClick(s); };
  ui_.ImgFermer = Picture("ImgFermer", 625, 4, 10, 10);
  WireButton(ui_.ImgFermer, ImageListId::ILstFermer, ButtonFamily::Chrome);
  ui_.ImgFermer->onClick = [this](PictureControl* s) { ImgFermerClick(s); };

  ui_.LblPseudo = Label("LblPseudo", QRect(13, 19, 113, 20), 11, true);
  ui_.LblTTPoints = Label("LblTTPoints", QRect(13, 40, 113, 20), 16, true);

  ui_.ImgPseudo1 = Picture("ImgPseudo1", 248, 225, 262, 25);
  ui_.ImgPseudo1->Tag = 0;
  ui_.ImgPseudo2 = Picture("ImgPseudo2", 248, 259, 262, 25);
  ui_.ImgPseudo2->Tag = 1;
  for (PictureControl* choice : {ui_.ImgPseudo1, ui_.ImgPseudo2}) {
    WireButton(choice, ImageListId::ILstPseudo, ButtonFamily::Tagged);
    choice->onClick = [this](PictureControl* s) { ImgPseudoClick(s); };
  }

  ui_.LblPseudoSaisie = Label("LblPseudoSaisie", QRect(248, 220, 262, 18), 12, true);
  ui_.LblPseudoSaisie->setText(QStringLiteral("Votre pseudo (10 caractères au plus) :"));
  art::SetScoreColour(ui_.LblPseudoSaisie);
  ui_.LblPseudoSaisie->hide();
  ui_.EdtPseudo = new QLineEdit(this);
  ui_.EdtPseudo->setObjectName(QStringLiteral("EdtPseudo"));
  ui_.EdtPseudo->setGeometry(286, 242, 169, 21);
  ui_.EdtPseudo->setFont(PixelFont(13, false));
  ui_.EdtPseudo->hide();
  ui_.ImgPseudoOk = Picture("ImgPseudoOk", 478, 240, 26, 25);
  WireButton(ui_.ImgPseudoOk, ImageListId::ILstOK, ButtonFamily::OK);
  ui_.ImgPseudoOk->onClick = [this](PictureControl* s) { ImgPseudoOkClick(s); };
  ui_.ImgPseudoOk->hide();

  ui_.LblNewPseudo = Label("LblNewPseudo", QRect(216, 216, 337, 41), 13, true);
  ui_.LblNewPseudo->setWordWrap(true);
  art::SetScoreColour(ui_.LblNewPseudo);
  ui_.LblNewPseudo->hide();
  ui_.ImgPseudoOui = Picture("ImgPseudoOui", 252, 259, 86, 25);
  ui_.ImgPseudoOui->Tag = 0;
  ui_.ImgPseudoNon = Picture("ImgPseudoNon", 388, 259, 86, 25);
  ui_.ImgPseudoNon->Tag = 1;
  for (PictureControl* answer : {ui_.ImgPseudoOui, ui_.ImgPseudoNon}) {
    WireButton(answer, ImageListId::ILstOuiNon, ButtonFamily::Tagged);
    answer->setScaledContents(true);  // the looks are a pixel taller than the button
    answer->onClick = [this](PictureControl* s) { ImgPseudoOuiClick(s); };
    answer->hide();
  }
  ui_.LblBonjourPseudo = Label("LblBonjourPseudo", QRect(216, 104, 345, 33), 21, true);
  art::SetScoreColour(ui_.LblBonjourPseudo);
  ui_.LblBonjourPseudo->hide();

  ui_.LblLicence = Picture("LblLicence", 8, 448, 89, 25);
  ui_.LblLicence->setCursor(Qt::PointingHandCursor);
  ui_.LblLicence->setAttribute(Qt::WA_TranslucentBackground);
  ui_.LblLicence->onClick = [this](PictureControl* s) { LblLicenceClick(s); };

  ui_.ImgTitres = Picture("ImgTitres", 150, 20, 481, 43);
  ui_.LblScore = Label("LblScore", QRect(456, 35, 145, 21), 13, true);
  BuildHistoryButtons();
  NameControls();
  ui_.ImgPseudo1->setFocus();  // the keyboard starts on the welcome screen's first choice
}

void TFormPlaybench::NameControls() {
  const std::pair<QWidget*, const char*> names[] = {
      {ui_.ImgReduire, "Réduire"},
      {ui_.ImgFermer, "Fermer"},
      {ui_.ImgPseudo1, "Jouer avec un pseudo"},
      {ui_.ImgPseudo2, "Jouer en anonyme"},
      {ui_.EdtPseudo, "Votre pseudo"},
      {ui_.ImgPseudoOk, "Valider le pseudo"},
      {ui_.ImgPseudoOui, "Oui"},
      {ui_.ImgPseudoNon, "Non"},
      {ui_.LblLicence, "Licence"},
      {ui_.ImgTitres, "Titre de la section"},
      {ui_.ImgDefiDuJour, "Défi du jour"},
      {ui_.ImgStatistiques, "Statistiques"},
  };
  for (const auto& [control, name] : names) control->setAccessibleName(QString::fromUtf8(name));
  ui_.ImgPseudoOui->setToolTip(QStringLiteral("Oui (O)"));
  ui_.ImgPseudoNon->setToolTip(QStringLiteral("Non (N)"));
  // Labels are named by their text, announced as it changes: they get a
  // description only.
  ui_.LblPseudo->setAccessibleDescription(QStringLiteral("Pseudo"));
  ui_.LblTTPoints->setAccessibleDescription(QStringLiteral("Total des points"));
  ui_.LblScore->setAccessibleDescription(QStringLiteral("Score"));
  ui_.ImgFond->setAccessibleName(QStringLiteral("Fond"));
}

void TFormPlaybench::AddPanel(GamePanel* panel, const std::vector<int>& sections) {
  panels_.push_back(panel);
  for (int section : sections) sectionPanels_.at(static_cast<size_t>(section)) = panel;
}

GamePanel* TFormPlaybench::PanelOf(int section) const {
  return section >= 0 && section < kSectionCount ? sectionPanels_[static_cast<size_t>(section)] : nullptr;
}

void TFormPlaybench::PrintGame(int game) {
  if (GamePanel* panel = PanelOf(game); panel && printers_[size_t(game)]) printers_[size_t(game)](*panel, this);
}

void TFormPlaybench::PlayWordList(int game) {
  if (GamePanel* panel = PanelOf(game); panel && wordLists_[size_t(game)]) wordLists_[size_t(game)](*panel, this);
}

void TFormPlaybench::BuildPanels(const PanelTable& panels) {
  for (const PanelEntry& entry : panels) {
    AddPanel(entry.make(*this, this), entry.sections);
    for (int section : entry.sections) {
      printers_.at(static_cast<size_t>(section)) = entry.print;
      wordLists_.at(static_cast<size_t>(section)) = entry.wordList;
    }
    if (!entry.boardName.empty()) boardNames_.at(static_cast<size_t>(entry.sections.at(0))) = entry.boardName;
  }
}

void TFormPlaybench::LoadPictureList(ImageList& list, QSize size, const std::vector<const char*>& relativeNames) {
  list = ImageList{size, {}};
  for (const char* relativeName : relativeNames) {
    std::string path;
    if (Status built = folder_.MakePath(path, relativeName); !built.ok()) throw PlatformError(built.message());
    const QString file = FromUtf8(path);
    if (file.isEmpty()) throw PlatformError("Extension de fichier graphique inconnue (.)");
    QImage image;
    if (Status read = art::ReadFolderPicture(path, image); !read.ok()) throw PlatformError(read.message());
    if (image.size() != size) image = image.scaled(size);
    list.images.push_back(QPixmap::fromImage(image));
  }
}

void TFormPlaybench::HandleMessage(int message) {
  if (message != kRestoreMessage) return;
  if (rememberedPosition_) move(*std::exchange(rememberedPosition_, std::nullopt));
  if (isMinimized()) {
    showNormal();
    raise();
    activateWindow();
  }
}

void TFormPlaybench::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && !isMinimized() &&
      (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) && rememberedPosition_) {
    move(*std::exchange(rememberedPosition_, std::nullopt));
  }
  QWidget::changeEvent(event);
}

bool TFormPlaybench::eventFilter(QObject* watched, QEvent* event) {
  // A key event goes first to the window's focus widget (or to the form when
  // nothing has had the focus), then up to its parents: handle it once, at its
  // first stop. The window's own focus widget is known even while the window
  // is not the active one (no window manager, or a dialog just dismissed),
  // when the application's focus widget is null.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress ||
      event->type() == QEvent::KeyRelease) {
    ShowFocusRing(event->type() != QEvent::MouseButtonPress);
  }
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
    return QWidget::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || key->isAutoRepeat()) return QWidget::eventFilter(watched, event);
  if (widget->window() != this) {
    // Pressed in a dialog: its release, which may come here once the dialog
    // closed, belongs to no widget of the window.
    if (event->type() == QEvent::KeyPress) keyPressTargets_[key->key()] = nullptr;
    return QWidget::eventFilter(watched, event);
  }
  QWidget* first = focusWidget() ? focusWidget() : this;
  if (watched != first) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    // A shortcut's key is spent on it: its release plays nothing.
    const bool shortcut = PressShortcut(*key);
    keyPressTargets_[key->key()] = shortcut ? nullptr : first;
    return shortcut || QWidget::eventFilter(watched, event);
  }
  // A release whose press went elsewhere (a message box closed by that press,
  // or a button whose press moved the focus) is not the player's key here.
  const auto pressed = keyPressTargets_.find(key->key());
  const bool pressedHere = pressed == keyPressTargets_.end() || pressed->second == first;
  if (pressed != keyPressTargets_.end()) keyPressTargets_.erase(pressed);
  if (!pressedHere) return true;
  if (watched == ui_.EdtPseudo) EdtPseudoKeyUp(key->key());
  for (GamePanel* panel : panels_) {
    if (panel->isVisible() && panel->isAncestorOf(first)) panel->KeyUp(watched, key->key());
  }
  FormKeyUp(key->key());
  return QWidget::eventFilter(watched, event);
}

namespace {

// Marks widget as showing the keyboard focus or not: the style sheet frames a
// marked list or text box, a picture button draws its own ring.
void MarkFocusRing(QWidget* widget, bool shown) {
  if (widget->property(PictureControl::kFocusRingShown).toBool() != shown) {
    widget->setProperty(PictureControl::kFocusRingShown, shown);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
  }
  widget->update();
}

}  // namespace

void TFormPlaybench::ShowFocusRing(bool shown) {
  setProperty(PictureControl::kFocusRingShown, shown);
  // The focus may have moved since the last key (a press moves it before its
  // release): the widget that had the ring and the one that has it redraw.
  QWidget* focused = focusWidget();
  if (ringWidget_ && ringWidget_ != focused) MarkFocusRing(ringWidget_, false);
  if (focused && focused != this) MarkFocusRing(focused, shown);
  ringWidget_ = focused;
}

void TFormPlaybench::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

}  // namespace wl
