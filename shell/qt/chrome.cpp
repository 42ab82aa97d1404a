// Picture buttons' looks (normal, pressed, hover), letter tiles, and the
// window chrome that replaces the title bar: dragging, minimise, close.
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

#include "shell/qt/formplaybench.h"

namespace wl {
namespace {

// Positions in the button's own image list; the same number means a different picture in another
// family's list.
struct LookIndices {
  int normal, pressed, hover;
};

// Works out a button's three pictures from its family and Tag. Card tags count from 1, so card 3
// uses 6, 7 and 8. Tagged buttons use only the last digit, so Tag 12 also gives 6, 7 and 8.
// PlusMinus shows the same picture for pressed and hover.
LookIndices LooksOf(ButtonFamily family, int tag) {
  const int k = tag % 10;
  switch (family) {
    case ButtonFamily::RuviZoruJoker: return {3, 4, 5};
    case ButtonFamily::Card: return {3 * (tag - 1), 3 * (tag - 1) + 1, 3 * (tag - 1) + 2};
    case ButtonFamily::Tagged: return {3 * k, 3 * k + 1, 3 * k + 2};
    case ButtonFamily::PlusMinus: return {3 * k, 3 * k + 2, 3 * k + 2};
    default: return {0, 1, 2};
  }
}

// Families whose press (and move, except the quiz button) is ignored while
// the grid game's melting animation runs.
bool BlockedByAnimation(ButtonFamily family, bool press) {
  switch (family) {
    case ButtonFamily::OK:
    case ButtonFamily::Joker:
    case ButtonFamily::RuviZoruJoker:
    case ButtonFamily::NewGame: return true;
    case ButtonFamily::NewQuestion: return press;
    default: return false;
  }
}

// The accessible name of a button of family, for the families whose
// buttons all mean one thing; null for the others, named by their owners.
const char* FamilyName(ButtonFamily family) {
  switch (family) {
    case ButtonFamily::OK: return "Valider";
    case ButtonFamily::Joker: return "Joker";
    case ButtonFamily::RuviZoruJoker: return "Solution";
    case ButtonFamily::NewGame: return "Nouvelle partie";
    case ButtonFamily::Rules: return "Règles du jeu";
    case ButtonFamily::NewQuestion: return "Nouvelle question";
    default: return nullptr;
  }
}

// The keys that press a button of a family, wherever the focus is.
struct FamilyShortcut {
  ButtonFamily family;
  int key;             // with Ctrl
  const char* shown;   // as the tooltips and the help write it
};
// Families may share a key: PressShortcut goes through the rows in order and presses the first
// button that can take it.
constexpr FamilyShortcut kFamilyShortcuts[] = {
    {ButtonFamily::NewGame, Qt::Key_N, "Ctrl+N"},       {ButtonFamily::NewQuestion, Qt::Key_N, "Ctrl+N"},
    {ButtonFamily::Joker, Qt::Key_J, "Ctrl+J"},         {ButtonFamily::RuviZoruJoker, Qt::Key_J, "Ctrl+J"},
    {ButtonFamily::Rules, Qt::Key_R, "Ctrl+R"},
};

const FamilyShortcut* ShortcutOf(ButtonFamily family) {
  for (const FamilyShortcut& shortcut : kFamilyShortcuts) {
    if (shortcut.family == family) return &shortcut;
  }
  return nullptr;
}

// Reads the Tag at each call, so the description follows a button whose state changes. For
// PlusMinus the last digit gives the direction and 10 or more means greyed: Tag 10 reads "Plus de
// lettres, grisé".
QString DescribeButton(const PictureControl* button, ButtonFamily family) {
  if (family == ButtonFamily::Card) return QStringLiteral("Carte %1").arg(button->Tag);
  if (family != ButtonFamily::PlusMinus) return button->accessibleName();
  const QString name = button->Tag % 10 == 0 ? QStringLiteral("Plus de lettres") : QStringLiteral("Moins de lettres");
  return button->Tag >= 10 ? name + QStringLiteral(", grisé") : name;
}

}  // namespace

// The button's Tag must be set before this call, since it selects the first picture shown. The
// list is kept by pointer and has to outlive the button.
void TFormPlaybench::WireButton(PictureControl* button, ImageListId listId, ButtonFamily family) {
  const ImageList& list = Images(listId);
  button->Looks = &list;
  ShowImageFromList(button, list, LooksOf(family, button->Tag).normal);
  // A name the owner has already given is kept; the family name only fills a gap. This comes
  // before the tooltip, which quotes the name.
  if (const char* name = FamilyName(family); name && button->accessibleName().isEmpty()) {
    button->setAccessibleName(QString::fromUtf8(name));
  }
  if (const FamilyShortcut* shortcut = ShortcutOf(family)) {
    button->setToolTip(QStringLiteral("%1 (%2)").arg(button->accessibleName(), QLatin1String(shortcut->shown)));
  }
  // PressShortcut searches this list, so a button that is not wired here has no shortcut.
  wiredButtons_.emplace_back(button, family);
  button->describe = [family](const PictureControl* b) { return DescribeButton(b, family); };
  button->onMouseDown = [this, family](PictureControl* s, Qt::MouseButton, QPoint) { ButtonMouseDown(s, family); };
  button->onMouseMove = [this, family](PictureControl* s, Qt::MouseButton, QPoint) { ButtonMouseMove(s, family); };
  button->onMouseUp = [this, family](PictureControl* s, Qt::MouseButton, QPoint) { ButtonMouseUp(s, family); };
}

// Tag % 100 is the letter, counted from 0 for A, so 4 reads "Lettre E". A Tag of kSpentTileTag or
// more marks a tile already used.
void TFormPlaybench::WireLetterTile(PictureControl* tile) {
  tile->describe = [](const PictureControl* t) {
    const QString letter = QStringLiteral("Lettre %1").arg(QChar(u'A' + t->Tag % 100));
    return t->Tag >= kSpentTileTag ? letter + QStringLiteral(", utilisée") : letter;
  };
  tile->onMouseDown = [this](auto* s, auto b, auto p) { ImgLMouseDown(s, b, p); };
  tile->onMouseMove = [this](auto* s, auto b, auto p) { ImgLMouseMove(s, b, p); };
  tile->onMouseUp = [this](auto* s, auto b, auto p) { ImgLMouseUp(s, b, p); };
}

void TFormPlaybench::WireBackground(PictureControl* picture) {
  picture->onMouseDown = [this](auto* s, auto b, auto p) { ImgFondMouseDown(s, b, p); };
  picture->onMouseMove = [this](auto* s, auto b, auto p) { ImgFondMouseMove(s, b, p); };
  picture->onMouseUp = [this](auto* s, auto b, auto p) { ImgFondMouseUp(s, b, p); };
}

bool TFormPlaybench::PressShortcut(const QKeyEvent& key) {
  // Ctrl must be the only modifier, apart from the keypad flag, so Ctrl+Shift+N is not taken.
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
  bool known = false;
  for (const FamilyShortcut& shortcut : kFamilyShortcuts) {
    if (shortcut.key != key.key()) continue;
    known = true;
    for (const auto& [button, family] : wiredButtons_) {
      // Buttons of several panels are wired at once; the visibility test picks the one the player
      // can see.
      if (family == shortcut.family && button->isVisible() && button->isEnabled() && button->onClick) {
        button->onClick(button);
        return true;
      }
    }
  }
  // A shortcut key counts as known even when no button could be pressed, so true does not mean
  // that a click took place.
  return known;
}

bool TFormPlaybench::AnimationRunning() const {
  return std::any_of(panels_.begin(), panels_.end(), [](const GamePanel* panel) { return panel->Animating(); });
}

void TFormPlaybench::ResetButtonHover() {
  if (buttonHover_.picture) ShowImageFromList(buttonHover_.picture, *buttonHover_.list, buttonHover_.normalIndex);
  buttonHover_.picture = nullptr;
  // No look has index -1, so the next mouse move over a button is certain to highlight it. The
  // list pointer may stay, as it is read only while picture is set.
  buttonHover_.hoverIndex = -1;
}

void TFormPlaybench::ResetLetterHover() {
  // A tile spent while it was highlighted (its key typed) keeps its spent look.
  if (letterHover_.tile && letterHover_.tile->Tag < kSpentTileTag) {
    ShowImageFromList(letterHover_.tile, Images(ImageListId::ILstLettres), letterHover_.letter);
  }
  letterHover_.tile = nullptr;
  letterHover_.letter = -1;
}

void TFormPlaybench::ButtonMouseDown(PictureControl* sender, ButtonFamily family) {
  // A greyed plus or minus button still clears another button's highlight but never shows a
  // pressed look.
  if (family == ButtonFamily::PlusMinus && sender->Tag >= 10) {
    ResetButtonHover();
    return;
  }
  // Tested before the reset, so a blocked press changes no picture at all.
  if (AnimationRunning() && BlockedByAnimation(family, true)) return;
  ResetButtonHover();
  ShowImageFromList(sender, *sender->Looks, LooksOf(family, sender->Tag).pressed);
}

// Called for every mouse movement over the button, so it repaints only when the recorded highlight
// differs by the family's own test.
void TFormPlaybench::ButtonMouseMove(PictureControl* sender, ButtonFamily family) {
  if (family == ButtonFamily::PlusMinus && sender->Tag >= 10) return;
  if (AnimationRunning() && BlockedByAnimation(family, false)) return;
  const LookIndices looks = LooksOf(family, sender->Tag);
  bool highlighted = false;
  switch (family) {
    case ButtonFamily::RuviZoruJoker:
      highlighted = buttonHover_.picture == sender || buttonHover_.hoverIndex == looks.hover;
      break;
    case ButtonFamily::NewQuestion:
    case ButtonFamily::Card:
    case ButtonFamily::Tagged:
    case ButtonFamily::PlusMinus:
      highlighted = buttonHover_.hoverIndex == looks.hover;
      break;
    default:
      highlighted = buttonHover_.hoverIndex == looks.hover && buttonHover_.picture == sender;
  }
  if (highlighted) return;
  ResetButtonHover();
  ShowImageFromList(sender, *sender->Looks, looks.hover);
  // The normal index is stored with the list so that ResetButtonHover can restore the button
  // without knowing its family.
  buttonHover_ = {sender, looks.hover, sender->Looks, looks.normal};
}

// The button returns to its normal look even with the mouse still over it; the reset has cleared
// the record, so the next move highlights it again.
void TFormPlaybench::ButtonMouseUp(PictureControl* sender, ButtonFamily family) {
  ResetButtonHover();
  if (family == ButtonFamily::PlusMinus && sender->Tag >= 10) return;
  ShowImageFromList(sender, *sender->Looks, LooksOf(family, sender->Tag).normal);
}

// Pressing a tile shows its plain letter picture, which takes away the hover look; spent tiles
// ignore the mouse altogether.
void TFormPlaybench::ImgLMouseDown(PictureControl* sender, Qt::MouseButton, QPoint) {
  if (sender->Tag >= kSpentTileTag) return;
  ResetButtonHover();
  ResetLetterHover();
  ShowImageFromList(sender, Images(ImageListId::ILstLettres), sender->Tag % 100);
}

void TFormPlaybench::ImgLMouseMove(PictureControl* sender, Qt::MouseButton, QPoint) {
  if (sender->Tag >= kSpentTileTag) return;
  const int letter = sender->Tag % 100;
  if (letter == letterHover_.letter) return;
  ResetLetterHover();
  ShowImageFromList(sender, Images(ImageListId::ILstLettresRoll), letter);
  // Remembers the tile and its letter so that ResetLetterHover can put the plain picture back.
  letterHover_ = {sender, letter};
}

void TFormPlaybench::ImgLMouseUp(PictureControl* sender, Qt::MouseButton, QPoint) {
  if (sender->Tag >= kSpentTileTag) return;
  ResetButtonHover();
  ResetLetterHover();
  ShowImageFromList(sender, Images(ImageListId::ILstLettres), sender->Tag % 100);
}

// Starts a drag. dragStart_ is the point grabbed, in the picture's own coordinates.
void TFormPlaybench::ImgFondMouseDown(PictureControl*, Qt::MouseButton, QPoint pos) {
  ResetButtonHover();
  ResetLetterHover();
  dragging_ = true;
  dragStart_ = pos;
}

void TFormPlaybench::ImgFondMouseMove(PictureControl*, Qt::MouseButton, QPoint pos) {
  ResetButtonHover();
  ResetLetterHover();
  // The picture moves with the window, so pos - dragStart_ is only the distance still to cover.
  // Grabbed at (100, 20) with the pointer now at (110, 25), the window moves by (10, 5) and the
  // pointer is over (100, 20) again; dragStart_ therefore stays unchanged during the drag.
  if (dragging_) move(this->pos() + pos - dragStart_);
}

void TFormPlaybench::ImgFondMouseUp(PictureControl*, Qt::MouseButton, QPoint pos) {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();  // a search's wait cursor
  ResetButtonHover();
  ResetLetterHover();
  // Covers any distance left since the last move event before the drag ends.
  if (dragging_) move(this->pos() + pos - dragStart_);
  dragging_ = false;
}

void TFormPlaybench::ImgReduireClick(PictureControl*) {
  // Taken before minimising, while pos() still gives the place on the screen.
  rememberedPosition_ = pos();
  showMinimized();
}

// Uses close(), as the menu's quit item does, so both ways out go through closeEvent.
void TFormPlaybench::ImgFermerClick(PictureControl*) { close(); }

}  // namespace wl
