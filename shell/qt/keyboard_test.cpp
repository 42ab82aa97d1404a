// The window from the keyboard: keys reach only the section on screen, and a
// key pressed in a message box does nothing in the panel shown after it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <set>

#include "artwork/artwork.h"
#include "platform/messages.h"
#include "platform/qt/helpwindow.h"
#include "platform/qt/messagebox.h"
#include "shell/qt/formplaybench.h"
#include "shell/qt/infologo.h"
#include "tests/support/qt/windowfixture.h"

namespace wl {
namespace {

// Presses key on box as the keyboard would, and lets the box's button (which
// an underlined letter presses with a short animation) answer; a box that
// did not answer within seconds has no clicked button.
void PressOnBox(QMessageBox& box, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&box, &press);
  QEventLoop answered;
  QObject::connect(&box, &QMessageBox::buttonClicked, &answered, &QEventLoop::quit);
  QTimer::singleShot(5000, &answered, &QEventLoop::quit);
  if (!box.clickedButton()) answered.exec();
}

class KeyboardTest : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    form->show();  // key events reach the panels through the focus widget
    QApplication::setActiveWindow(form.get());
  }
  void PlayAnonymously() { form->ImgPseudoClick(ui().ImgPseudo2); }

  // Sends a key event of type to the window's focus widget, as the keyboard would.
  void Send(QEvent::Type type, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = form->focusWidget() ? form->focusWidget() : form.get();
    QKeyEvent event(type, key, modifiers, text);
    QApplication::sendEvent(target, &event);
  }
  void Type(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Send(QEvent::KeyPress, key, text, modifiers);
    Send(QEvent::KeyRelease, key, text, modifiers);
  }
  void TypeText(const QString& text) {
    for (QChar c : text) Type(Qt::Key_A + (c.toUpper().unicode() - 'A'), QString(c));
  }
  QString Focused() const { return form->focusWidget() ? form->focusWidget()->objectName() : QString(); }
  // The text of every label of the panel shown for section.
  QStringList Labels(int section) const {
    QStringList texts;
    for (const QLabel* label : form->PanelOf(section)->findChildren<QLabel*>()) texts << label->text();
    return texts;
  }
};

TEST_F(KeyboardTest, TheKeyThatAnswersTheAbandonQuestionDoesNotReachTheNextGame) {
  // The questions are real message boxes, answered by a key pressed on them
  // (Enter on the default Oui, or O); the release comes to the window once
  // the box is gone.
  struct Answer { int key; const char* text; };
  for (const Answer answer : {Answer{Qt::Key_Return, "\r"}, Answer{Qt::Key_O, "o"}}) {
    SCOPED_TRACE(answer.text);
    SetMessageHandler([this, answer](const MessageRequest& request) {
      shown.push_back(request.text);
      std::unique_ptr<QMessageBox> box = NewMessageBox(request);
      box->show();
      PressOnBox(*box, answer.key, QString::fromLatin1(answer.text));
      const bool yes = box->clickedButton() && box->buttonRole(box->clickedButton()) == QMessageBox::YesRole;
      return yes ? MsgAnswer::Yes : MsgAnswer::No;
    });
    if (form->session().currentSection() < 0) PlayAnonymously();
    for (int section : {kSectionRuviZoru, kSectionZeravezErav, kSectionCrypto, kSectionVixoMots, kSectionAnagrammes}) {
      SCOPED_TRACE(section);
      form->ChooseSection(section == kSectionVixoMots ? kSectionZeravezErav : kSectionVixoMots);
      form->SetGameInProgress(true);
      shown.clear();
      form->ChooseSection(section);
      ASSERT_EQ(shown, std::vector<std::string>{"Voulez-vous abandonner cette partie ?"});
      ASSERT_EQ(form->session().currentSection(), section) << "the key answers Oui";
      const QStringList before = Labels(section);
      Send(QEvent::KeyRelease, answer.key, QString::fromLatin1(answer.text));
      EXPECT_EQ(Labels(section), before) << "the new game shows no message";
      EXPECT_FALSE(form->session().gameInProgress());
      EXPECT_EQ(beeps, 0);
    }
  }
}

TEST_F(KeyboardTest, QuestionsAnswerToEnterAndEscape) {
  struct Case { int key; const char* text; Qt::KeyboardModifiers modifiers; MsgAnswer byDefault; QMessageBox::ButtonRole role; };
  const Case cases[] = {
      {Qt::Key_Return, "\r", Qt::NoModifier, MsgAnswer::Yes, QMessageBox::YesRole},
      {Qt::Key_Return, "\r", Qt::NoModifier, MsgAnswer::No, QMessageBox::NoRole},
      {Qt::Key_Escape, "", Qt::NoModifier, MsgAnswer::Yes, QMessageBox::NoRole},
      {Qt::Key_O, "o", Qt::NoModifier, MsgAnswer::No, QMessageBox::YesRole},
      {Qt::Key_N, "n", Qt::NoModifier, MsgAnswer::Yes, QMessageBox::NoRole},
      {Qt::Key_O, "O", Qt::ShiftModifier, MsgAnswer::No, QMessageBox::YesRole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.key));
    std::unique_ptr<QMessageBox> box =
        NewMessageBox({"Playbench", "Voulez-vous abandonner cette partie ?", MsgButtons::YesNo, MsgIcon::None, c.byDefault});
    box->show();
    PressOnBox(*box, c.key, QString::fromLatin1(c.text), c.modifiers);
    ASSERT_NE(box->clickedButton(), nullptr);
    EXPECT_EQ(box->buttonRole(box->clickedButton()), c.role);
  }
  // The answers' letters are underlined: O for Oui, N for Non.
  std::unique_ptr<QMessageBox> box = NewMessageBox({"Playbench", "?", MsgButtons::YesNo, MsgIcon::None, MsgAnswer::Yes});
  QStringList captions;
  for (QAbstractButton* button : box->buttons()) captions << button->text();
  EXPECT_EQ(captions, (QStringList{"&Oui", "&Non"}));
  // A box with OK alone closes with Enter and with Escape.
  for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
    std::unique_ptr<QMessageBox> ok = NewMessageBox({"Playbench", "Mot incorrect", MsgButtons::Ok, MsgIcon::None, MsgAnswer::Ok});
    ok->show();
    PressOnBox(*ok, key, key == Qt::Key_Return ? QStringLiteral("\r") : QString());
    EXPECT_FALSE(ok->isVisible()) << key;
  }
}

TEST_F(KeyboardTest, AHiddenPanelKeepsNoFocusAndNoKey) {
  PlayAnonymously();
  form->ChooseSection(kSectionCrypto);
  GamePanel* crypto = form->PanelOf(kSectionCrypto);
  auto* pairField = crypto->findChild<QLineEdit*>("Edit2");
  ASSERT_EQ(form->focusWidget(), pairField);
  for (int section : {kSectionQuizz, kSectionVixoMots, kSectionAnagrammes}) {
    SCOPED_TRACE(section);
    form->ChooseSection(section);
    EXPECT_FALSE(crypto->isVisible());
    EXPECT_FALSE(crypto->isAncestorOf(form->focusWidget()));
    pairField->setText("zz");  // what the hidden field would have taken
    Send(QEvent::KeyPress, Qt::Key_Return, "\r");
    Send(QEvent::KeyRelease, Qt::Key_Return, "\r");
    EXPECT_NE(ui().LblScore->text(), QString::fromUtf8("Crédit : 1980")) << "the hidden quotation's credit is not spent";
    EXPECT_FALSE(form->session().gameInProgress()) << "leaving the section would ask nothing";
    form->ChooseSection(kSectionCrypto);
  }
}

TEST_F(KeyboardTest, SignInChooseAndPlayWithKeysOnly) {
  EXPECT_EQ(Focused(), "ImgPseudo1") << "the welcome screen starts on its first choice";
  Type(Qt::Key_Return, "\r");
  EXPECT_EQ(Focused(), "EdtPseudo");
  TypeText("ana");
  Type(Qt::Key_Return, "\r");
  EXPECT_EQ(Focused(), "ImgPseudoOui") << "the new-pseudonym question waits on Oui";
  Type(Qt::Key_N, "n");
  EXPECT_EQ(Focused(), "EdtPseudo") << "N answers Non: the pseudonym is asked again";
  EXPECT_TRUE(ui().EdtPseudo->text().isEmpty());
  TypeText("ana");
  Type(Qt::Key_Return, "\r");
  ASSERT_EQ(Focused(), "ImgPseudoOui");
  Type(Qt::Key_Space, " ");
  EXPECT_EQ(form->session().pseudo(), "ana");
  EXPECT_EQ(Focused(), "ImgRuviZoru") << "the menu opens under the keyboard";

  struct Step { int key; const char* focused; int section; };
  const Step steps[] = {
      {Qt::Key_Down, "ImgZeravezErav", -1}, {Qt::Key_Down, "ImgCrypto", -1}, {Qt::Key_Up, "ImgZeravezErav", -1},
      {Qt::Key_Return, "Edit3", kSectionZeravezErav}, {Qt::Key_F2, "ImgZeravezErav", kSectionZeravezErav},
      {Qt::Key_Up, "ImgRuviZoru", kSectionZeravezErav}, {Qt::Key_Space, "Edit1", kSectionRuviZoru},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.focused);
    Type(step.key, step.key == Qt::Key_Return ? "\r" : step.key == Qt::Key_Space ? " " : "");
    EXPECT_EQ(Focused(), step.focused);
    EXPECT_EQ(form->session().currentSection(), step.section);
  }
  EXPECT_TRUE(shown.empty()) << "no game was started: no question";
  EXPECT_FALSE(form->session().gameInProgress()) << "the Enter that chose a game does not play in it";

  // Tab reaches the picture buttons; Enter presses the one focused.
  Type(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "ImgRuviZoruOK");
  form->PanelOf(kSectionRuviZoru)->findChild<QWidget*>("ImgRuviZoruJoker")->setFocus(Qt::TabFocusReason);
  Type(Qt::Key_Return, "\r");
  EXPECT_TRUE(form->session().gameInProgress()) << "Solution was pressed";

  // The board, and Escape back to the game it shows.
  form->ChooseSection(kSectionPalmares);
  EXPECT_EQ(Focused(), "ImgPalmaresRetour");
  Type(Qt::Key_Escape);
  EXPECT_EQ(form->session().currentSection(), kSectionRuviZoru);
  Type(Qt::Key_Escape);
  EXPECT_EQ(Focused(), "ImgRuviZoru") << "Escape in a game goes to the menu";
}

// The ring of a focused picture button shows while the keyboard is in use,
// also on a button painted in the ring's own colour: it is lined inside.
TEST_F(KeyboardTest, TheFocusRingShowsOnEveryButton) {
  PictureControl* choice = ui().ImgPseudo1;
  ASSERT_EQ(Focused(), "ImgPseudo1");
  const QPoint edge(0, choice->height() / 2), lining(2, choice->height() / 2);
  const QImage before = choice->grab().toImage();
  Send(QEvent::KeyRelease, Qt::Key_Tab);  // a key: the keyboard is in use
  const QImage ring = choice->grab().toImage();
  EXPECT_EQ(ring.pixelColor(edge), art::FocusColour());
  EXPECT_EQ(ring.pixelColor(lining), art::FocusLiningColour());
  EXPECT_NE(before.pixelColor(lining), art::FocusLiningColour()) << "no ring before the first key";
  ring.save(QString::fromStdString(test::ArtifactsFolder() + "/keyboard-focus-ring.png"));
}

// Ctrl+N, Ctrl+J and Ctrl+R press the button of their family on the panel
// shown, whatever has the focus; their letter is never played.
TEST_F(KeyboardTest, ShortcutsPressTheGameButtons) {
  std::ofstream(install.Path("Verbatoria.html")) << "<html><body><h2><a name=\"sujet4\"></a>VixoMots</h2></body></html>";
  PlayAnonymously();
  form->ChooseSection(kSectionRuviZoru);
  ASSERT_EQ(Focused(), "Edit1");
  Type(Qt::Key_J, "\x0a", Qt::ControlModifier);
  EXPECT_TRUE(form->session().gameInProgress()) << "Solution was pressed";
  Type(Qt::Key_N, "\x0e", Qt::ControlModifier);
  EXPECT_FALSE(form->session().gameInProgress()) << "a new game";
  EXPECT_TRUE(shown.empty());

  form->ChooseSection(kSectionVixoMots);
  auto* tileN = form->PanelOf(kSectionVixoMots)->findChild<PictureControl*>("ImgN");
  // The control key let go before the letter: the letter is still not played.
  Send(QEvent::KeyPress, Qt::Key_N, "\x0e", Qt::ControlModifier);
  Send(QEvent::KeyRelease, Qt::Key_N, "n");
  EXPECT_LT(tileN->Tag, kSpentTileTag);
  EXPECT_FALSE(form->session().gameInProgress());
  Type(Qt::Key_R, "\x12", Qt::ControlModifier);
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_TRUE(HelpWindow()->isVisible()) << "the rules of VixoMots";
  HelpWindow()->close();
  EXPECT_EQ(form->session().currentSection(), kSectionVixoMots);
  Type(Qt::Key_N);
  EXPECT_GE(tileN->Tag, kSpentTileTag) << "N alone plays the letter";

  // Each button says its shortcut.
  const std::pair<const char*, const char*> tips[] = {
      {"ImgRuviZoruJoker", "Solution (Ctrl+J)"},          {"ImgZeravezEravJoker", "Joker (Ctrl+J)"},
      {"ImgCryptoNouvellePartie", "Nouvelle partie (Ctrl+N)"}, {"ImgQuizzNouvellePartie", "Nouvelle question (Ctrl+N)"},
      {"ImgVixoMotsRegle", "Règles du jeu (Ctrl+R)"},        {"ImgAide", "Aide (F1)"},
      {"ImgPalmaresRetour", "Retour au jeu (Échap)"},
  };
  for (const auto& [name, tip] : tips) {
    auto* button = form->findChild<QWidget*>(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(tip));
  }
  EXPECT_TRUE(ui().ImgRuviZoru->toolTip().contains("F2"));
}

// Every control on every screen, the window's and its dialogs', has a role
// and a French name for assistive technologies: each widget that takes the
// keyboard focus, and each button, list or text field.
TEST_F(KeyboardTest, EveryControlOnEveryScreenHasANameAndARole) {
  const std::set<QAccessible::Role> controls = {QAccessible::Button,   QAccessible::EditableText, QAccessible::List,
                                                QAccessible::Tree,     QAccessible::ComboBox,     QAccessible::Table,
                                                QAccessible::CheckBox, QAccessible::RadioButton,  QAccessible::PageTabList};
  const auto check = [&](QWidget* screen, const std::string& name) {
    SCOPED_TRACE(name);
    int seen = 0;
    QList<QWidget*> widgets = screen->findChildren<QWidget*>();
    widgets.prepend(screen);  // a window may be a control itself (the help)
    for (QWidget* widget : widgets) {
      if (!widget->isVisible() || (widget->parentWidget() && widget->parentWidget()->inherits("QAbstractScrollArea"))) {
        continue;
      }
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
      ASSERT_NE(iface, nullptr);
      const bool focusable = (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled();
      if (!focusable && !controls.count(iface->role())) continue;
      ++seen;
      const std::string what = widget->objectName().toStdString() + " (" + widget->metaObject()->className() + ")";
      EXPECT_TRUE(controls.count(iface->role()) || iface->role() == QAccessible::StaticText) << what << " role " << iface->role();
      EXPECT_FALSE(iface->text(QAccessible::Name).remove(u'&').trimmed().isEmpty()) << what;
    }
    EXPECT_GT(seen, 0);
  };
  check(form.get(), "accueil");
  form->ImgPseudoClick(ui().ImgPseudo1);
  check(form.get(), "pseudo");
  ui().EdtPseudo->setText("ana");
  form->ImgPseudoOkClick(ui().ImgPseudoOk);
  check(form.get(), "question du nouveau pseudo");
  form->ImgPseudoOuiClick(ui().ImgPseudoOui);
  check(form.get(), "menu");
  // The board opens after a game, not after a tool.
  for (int section : {0, 1, 2, 3, 4, int(kSectionPalmares), 5, 6, 7}) {
    form->ChooseSection(section);
    ASSERT_EQ(form->session().currentSection(), section);
    check(form.get(), "section " + std::to_string(section));
  }

  std::ofstream(install.Path("Verbatoria.html")) << "<html><body><h2><a name=\"sujet1\"></a>RuviZoru</h2></body></html>";
  form->ShowRules(1);
  ASSERT_NE(HelpWindow(), nullptr);
  check(HelpWindow(), "aide");
  HelpWindow()->close();
  form->ShowStatistics(0);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->inherits("QDialog") && window->isVisible()) check(window, "statistiques");
  }
  TInfoLogo licence;
  licence.show();
  check(&licence, "licence");
  std::unique_ptr<QMessageBox> box = NewMessageBox({"Playbench", "Voulez-vous abandonner cette partie ?", MsgButtons::YesNo,
                                                    MsgIcon::None, MsgAnswer::Yes});
  box->show();
  check(box.get(), "question");

  QAccessibleInterface* tile = QAccessible::queryAccessibleInterface(form->findChild<QWidget*>("ImgA"));
  EXPECT_EQ(tile->role(), QAccessible::Button);
  EXPECT_EQ(tile->text(QAccessible::Name), "Lettre A");
}

}  // namespace
}  // namespace wl
