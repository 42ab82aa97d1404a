// The game menu, the score labels, help, the licence dialog, the keyboard
// shortcuts and the close sequence: the session decides, the window draws.
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScreen>

#include <limits>

#include "dict/datafolder.h"
#include "platform/messages.h"
#include "platform/qt/helpwindow.h"
#include "platform/qt/qtext.h"
#include "platform/status.h"
#include "shell/qt/formplaybench.h"
#include "shell/qt/infologo.h"
#include "shell/scoreboard.h"
#include "shell/windowsize.h"
#include "search/qt/resultlist.h"

namespace wl {
namespace {

// The full path of the help file, built on first use; empty (after its
// message) when the installed folder is not known.
const std::string& HelpFile(DataFolder& folder, std::string& path) {
  // A failed build leaves path empty, so the next request tries again and shows its message again.
  if (path.empty()) {
    if (Status built = folder.MakePath(path, "Verbatoria.html"); !built.ok()) AppMessageBox(built.message());
  }
  return path;
}

}  // namespace

void TFormPlaybench::RefreshTotalPoints() { ui_.LblTTPoints->setText(QString::number(session_.totalPoints())); }

// word may be null, and then the number stands alone. The word is held as Windows-1252 bytes and
// converted for the label: "élan" with 7 gives " élan : 7", while -2 without a word gives " -2".
void TFormPlaybench::ShowScore(std::int32_t value, const std::string* word) {
  ui_.LblScore->setText(word ? QStringLiteral(" %1 : %2").arg(FromText1252(*word)).arg(value)
                         : QStringLiteral(" %1").arg(value));
  RefreshTotalPoints();
}

void TFormPlaybench::ShowCredit(std::int32_t value) {
  ui_.LblScore->setText(QStringLiteral("Crédit : %1").arg(value));
  RefreshTotalPoints();
}

void TFormPlaybench::ShowSectionBanner(int index) {
  if (index >= 0 && index < kSectionCount) ShowImageFromList(ui_.ImgTitres, sectionBanners_, index);
}

void TFormPlaybench::SavePendingPoints() {
  for (const PendingSave& pending : session_.TakePendingPoints()) {
    try {
      // The try stands inside the loop because a save can fail in two ways, by a returned Status
      // or by a thrown PlatformError, and neither may end the loop.
      const std::string& game = BoardName(pending.game);
      if (Status saved = SavePoints(session_.pseudo(), game, pending.points); !saved.ok()) {
        AppMessageBox(saved.message());
      }
    } catch (const PlatformError& error) {
      ShowErrorBox(error.what());  // this game's points cannot be added; the others still are
    }
  }
}

bool TFormPlaybench::AskAbandon() {
  const MessageRequest question{"Playbench", "Voulez-vous abandonner cette partie ?", MsgButtons::YesNo,
                                MsgIcon::None, MsgAnswer::Yes};
  return ShowMessage(question) == MsgAnswer::Yes;
}

// Mouse clicks, F1 and ChooseSection all come through here. The pictures of item t go in threes: 3
// * t is normal, 3 * t + 1 selected or pressed, 3 * t + 2 under the pointer, so item 4 uses 12, 13
// and 14. Nothing of the game or the panels may change before the abandon question is answered,
// since a No must leave them as they were.
void TFormPlaybench::ImgChoixClick(PictureControl* sender) {
  const int t = sender->Tag;
  if (!session_.Answers(t)) return;
  const ImageList& menu = Images(ImageListId::ILstMotsChoix);
  // Read before Choose, which can change the current section: the old item must still be known so
  // that it can lose its highlight.
  const int shown = session_.currentSection();
  if (session_.AsksAbandon(t) && !AskAbandon()) {
    // Refused: the section shown keeps its highlight, the item clicked its normal look.
    if (t != shown) ShowImageFromList(sender, menu, 3 * t);
    // The press has already taken this highlight away in ImgChoixDown, so a refusal has to put it
    // back. With no section chosen yet, shown is -1 and there is nothing to restore.
    if (shown >= 0) ShowImageFromList(ui_.MenuItems[size_t(shown)], menu, 3 * shown + 1);
    return;
  }
  // Help opens beside the current section and does not replace it, so the highlight, banner, score
  // label and focus stay with that section.
  if (t != kSectionAide) {
    if (shown >= 0 && shown != t) ShowImageFromList(ui_.MenuItems[size_t(shown)], menu, 3 * shown);
    ShowSectionBanner(t);
    ui_.LblScore->setVisible(IsGameSection(t));
  }
  session_.Choose(t);
  HidePanelsBut(t);
  if (t != kSectionAide) {
    ui_.ImgDefiDuJour->setVisible(IsGameSection(t));
    ui_.ImgStatistiques->setVisible(IsGameSection(t));
  }
  const bool named = !session_.pseudo().empty();
  if (IsGameSection(t)) {
    // A game gives the score board something to show, so a named player's board item takes its
    // normal look again.
    if (named) ShowImageFromList(ui_.ImgPalmares, Images(ImageListId::ILstMotsChoix), 3 * kSectionPalmares);
    GamePanel* panel = sectionPanels_[static_cast<size_t>(t)];
    ShowGamePanel(t, panel);
  } else if (IsSearchSection(t)) {
    // After a search tool there is no last game, hence no board to open: the item takes the
    // inactive look from its own list.
    if (named) ShowImageFromList(ui_.ImgPalmares, Images(ImageListId::ImgLstPalmares), 0);
    sectionPanels_[static_cast<size_t>(t)]->ShowSection(t);
  } else if (t == kSectionPalmares) {
    sectionPanels_[kSectionPalmares]->ShowSection(t);
  } else if (t == kSectionAide) {
    if (!HelpFile(folder_, helpFilePath_).empty()) WinHelp(this, helpFilePath_, HELP_FORCEFILE, 0);
  }
  // The section shown is highlighted, however it was chosen (a click, a key,
  // "Retour au jeu").
  if (t == session_.currentSection()) ShowImageFromList(sender, menu, 3 * t + 1);
  if (t != kSectionAide) FocusPanel(t);
  // Reached only when no question was needed or the player agreed to abandon the game.
  if (sender == ui_.ImgQuitter) close();
}

void TFormPlaybench::HidePanelsBut(int section) {
  if (section < 0 || section >= kSectionCount) return;
  for (GamePanel* panel : panels_) {
    // Panels are compared, not section numbers, because sections can share a panel: anagrams and
    // rhymes do, and going from one to the other must not hide it.
    if (panel != sectionPanels_[static_cast<size_t>(section)]) panel->hide();
  }
}

void TFormPlaybench::FocusPanel(int section) {
  GamePanel* panel = PanelOf(section);
  // Focus already inside the panel is left where it is, so choosing a section again does not move
  // the player's cursor.
  if (!panel || panel->isAncestorOf(focusWidget())) return;
  for (QWidget* child : panel->findChildren<QWidget*>()) {
    // The first match in the order of the child tree wins, which need not be the tab order.
    // Hidden, disabled and click-only children are passed over.
    if ((child->focusPolicy() & Qt::TabFocus) && child->isVisibleTo(panel) && child->isEnabled()) {
      child->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void TFormPlaybench::ImgChoixDown(PictureControl* sender, Qt::MouseButton, QPoint) {
  const int t = sender->Tag;
  if (t == kSectionPalmares && !session_.ScoreBoardItemLive()) return;
  ResetButtonHover();
  const ImageList& menu = Images(ImageListId::ILstMotsChoix);
  const int shown = session_.currentSection();
  // The current item gives up its highlight for the length of the press. ImgChoixClick then
  // highlights the new section, or this one again after a refusal.
  if (shown != -1 && t != kSectionAide) ShowImageFromList(ui_.MenuItems[static_cast<size_t>(shown)], menu, 3 * shown);
  ShowImageFromList(sender, menu, 3 * t + 1);
}

void TFormPlaybench::ImgChoixMove(PictureControl* sender, Qt::MouseButton, QPoint) {
  const int t = sender->Tag;
  if (t == kSectionPalmares && !session_.ScoreBoardItemLive()) return;
  if (t == session_.currentSection()) return;
  // Move events keep coming while the pointer stays on an item; the remembered index stops a
  // repaint for each. On item 4 the hover picture is 14, and 12 is stored as the picture to go
  // back to.
  if (buttonHover_.hoverIndex != 3 * t + 2) {
    ResetButtonHover();
    ShowImageFromList(sender, Images(ImageListId::ILstMotsChoix), 3 * t + 2);
    buttonHover_ = {sender, 3 * t + 2, &Images(ImageListId::ILstMotsChoix), 3 * t};
  }
}

void TFormPlaybench::ImgChoixUp(PictureControl* sender, Qt::MouseButton, QPoint) {
  const int t = sender->Tag;
  if (t == kSectionPalmares && !session_.ScoreBoardItemLive()) return;
  ResetButtonHover();
  // This runs after the click has been handled, so a newly chosen item is already the current
  // section and stays highlighted. An item whose click was refused returns to normal.
  if (t != session_.currentSection() && t != kSectionAide) {
    ShowImageFromList(sender, Images(ImageListId::ILstMotsChoix), 3 * t);
  }
}

void TFormPlaybench::ShowRules(int topic) {
  if (!HelpFile(folder_, helpFilePath_).empty()) WinHelp(this, helpFilePath_, HELP_CONTEXT, topic);
}

void TFormPlaybench::ChooseSection(int section) {
  if (section >= 0 && section < kMenuItemCount) ImgChoixClick(ui_.MenuItems[static_cast<size_t>(section)]);
}

void TFormPlaybench::LblLicenceClick(PictureControl*) {
  hide();
  {
    // The inner block destroys the dialog before the main window comes back.
    TInfoLogo dialog;
    dialog.exec();
  }
  show();
}

void TFormPlaybench::FocusMenu() {
  const int shown = session_.currentSection();
  // The current section is -1 until a first choice, and the first menu item then takes the focus.
  PictureControl* item = ui_.MenuItems[static_cast<size_t>(shown >= 0 ? shown : 0)];
  if (item->isVisibleTo(this)) item->setFocus(Qt::ShortcutFocusReason);
}

void TFormPlaybench::FormKeyUp(int key) {
  // Tested first, so that O and N reach the question and not a game panel. Once the question is
  // hidden they are ordinary keys again.
  if ((key == Qt::Key_O || key == Qt::Key_N) && ui_.ImgPseudoOui->isVisible()) {
    // The new-pseudonym question answers its underlined letters too.
    ImgPseudoOuiClick(key == Qt::Key_O ? ui_.ImgPseudoOui : ui_.ImgPseudoNon);
  } else if (key == Qt::Key_F1) {
    ImgChoixClick(ui_.ImgAide);
  } else if (key == Qt::Key_F2) {
    FocusMenu();
  } else if (key == Qt::Key_Escape) {
    // Back: from the score board to the game it shows, from anywhere else to
    // the menu.
    if (session_.currentSection() == kSectionPalmares && IsGameSection(session_.lastGame())) {
      ChooseSection(session_.lastGame());
    } else {
      FocusMenu();
    }
  } else if (IsGameSection(session_.lastGame()) && session_.lastGame() == session_.currentSection()) {
    sectionPanels_[static_cast<size_t>(session_.lastGame())]->FormKeyUp(key);
  }
}

int TFormPlaybench::LargestWindowSize() const {
  const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!shownOn) return kWindowSizes.front();
  // The area in the logical pixels of the desktop's own scale, the opened
  // size taken out.
  const QRect area = shownOn->availableGeometry();
  // The running scale shrinks the logical area, so it is multiplied back: opened at 150, an area
  // 1280 wide counts as 1280 * 150 / 100 = 1920. The window's own size is already the unscaled
  // one.
  return LargestFittingSize(width(), height(), area.width() * openedWindowSize_ / 100,
                            area.height() * openedWindowSize_ / 100);
}

void TFormPlaybench::ChooseWindowSize(int size) {
  if (size == chosenWindowSize_ || size > LargestWindowSize()) return;
  if (Status saved = SaveWindowSize(reg::RegistryFile::CurrentUser(), size); !saved.ok()) {
    AppMessageBox(saved.message());
    return;
  }
  // Changed only after a successful save, so the menu's check mark agrees with the registry.
  // openedWindowSize_ keeps the scale in use, which LargestWindowSize still needs.
  chosenWindowSize_ = size;
  AppMessageBox("La fenêtre s'ouvrira à " + std::to_string(size) + " % au prochain démarrage de Wordlark.");
}

void TFormPlaybench::StepWindowSize(int step) {
  // The qualified name is needed: inside the class, the plain one would find this member and hide
  // the free function that computes the size.
  ChooseWindowSize(::wl::StepWindowSize(chosenWindowSize_, step, LargestWindowSize()));
}

void TFormPlaybench::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addSection(QStringLiteral("Taille de la fenêtre"));
  const int largest = LargestWindowSize();
  for (int size : kWindowSizes) {
    QAction* action = menu.addAction(QStringLiteral("%1 %").arg(size));
    action->setCheckable(true);
    action->setChecked(size == chosenWindowSize_);
    action->setEnabled(size <= largest);
    // size is captured by value because the loop variable is gone by the time the action is
    // triggered. The menu itself lives until exec returns.
    connect(action, &QAction::triggered, this, [this, size] { ChooseWindowSize(size); });
  }
  menu.exec(event->globalPos());
}

void TFormPlaybench::FormClose() {
  // Closing can be asked for more than once; the flag keeps points from being saved and games from
  // being recorded a second time.
  if (closed_) return;
  closed_ = true;
  sectionBanners_.images.clear();
  if (!helpFilePath_.empty()) WinHelp(this, helpFilePath_, HELP_QUIT, 0);
  // Keep this order: the panels record their unfinished games first, then the points are saved,
  // and the data sets are closed after both.
  for (GamePanel* panel : panels_) panel->RecordUnfinished();
  SavePendingPoints();
  dataSets_.close();
  QCoreApplication::quit();
}

}  // namespace wl
