// The window from the keyboard: keys reach only the section on screen, and a
// key pressed in a message box does nothing in the panel shown after it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <set>

#include "platform/messages.h"
#include "platform/qt/messagebox.h"
#include "shell/qt/formplaybench.h"
#include "tests/support/qt/windowfixture.h"

namespace wl {
namespace {

class KeyboardTest : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    form->show();  // key events reach the panels through the focus widget
    QApplication::setActiveWindow(form.get());
  }
  void PlayAnonymously() { form->ImgPseudoClick(ui().ImgPseudo2); }

  // Sends a key event of type to the window's focus widget, as the keyboard would.
  void Send(QEvent::Type type, int key, const QString& text = {}) {
    QWidget* target = form->focusWidget() ? form->focusWidget() : form.get();
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &event);
  }
  void Type(int key, const QString& text = {}) {
    Send(QEvent::KeyPress, key, text);
    Send(QEvent::KeyRelease, key, text);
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

TEST_F(KeyboardTest, EnterThatAnswersTheAbandonQuestionDoesNotReachTheNextGame) {
  // The questions are real message boxes, answered by Enter pressed on them;
  // the release comes to the window once the box is gone.
  SetMessageHandler([this](const MessageRequest& request) {
    shown.push_back(request.text);
    std::unique_ptr<QMessageBox> box = NewMessageBox(request);
    box->show();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(box.get(), &enter);
    const bool yes = box->clickedButton() && box->buttonRole(box->clickedButton()) == QMessageBox::YesRole;
    return yes ? MsgAnswer::Yes : MsgAnswer::No;
  });
  PlayAnonymously();
  for (int section : {kSectionRuviZoru, kSectionZeravezErav, kSectionCrypto, kSectionAnagrammes}) {
    SCOPED_TRACE(section);
    form->ChooseSection(kSectionVixoMots);
    form->SetGameInProgress(true);
    shown.clear();
    form->ChooseSection(section);
    ASSERT_EQ(shown, std::vector<std::string>{"Voulez-vous abandonner cette partie ?"});
    ASSERT_EQ(form->session().currentSection(), section) << "Enter answers Oui, the default";
    const QStringList before = Labels(section);
    Send(QEvent::KeyRelease, Qt::Key_Return, "\r");
    EXPECT_EQ(Labels(section), before) << "the new game shows no message";
    EXPECT_FALSE(form->session().gameInProgress());
    EXPECT_EQ(beeps, 0);
  }
}

TEST_F(KeyboardTest, QuestionsAnswerToEnterAndEscape) {
  struct Case { int key; const char* text; MsgAnswer byDefault; QMessageBox::ButtonRole role; };
  const Case cases[] = {
      {Qt::Key_Return, "\r", MsgAnswer::Yes, QMessageBox::YesRole}, {Qt::Key_Return, "\r", MsgAnswer::No, QMessageBox::NoRole},
      {Qt::Key_Escape, "", MsgAnswer::Yes, QMessageBox::NoRole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    std::unique_ptr<QMessageBox> box =
        NewMessageBox({"Playbench", "Voulez-vous abandonner cette partie ?", MsgButtons::YesNo, MsgIcon::None, c.byDefault});
    box->show();
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromLatin1(c.text));
    QApplication::sendEvent(box.get(), &press);
    ASSERT_NE(box->clickedButton(), nullptr);
    EXPECT_EQ(box->buttonRole(box->clickedButton()), c.role);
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

// Every control on screen has a role and a name for assistive technologies.
TEST_F(KeyboardTest, EveryControlOnEveryScreenHasANameAndARole) {
  const std::set<QAccessible::Role> controls = {QAccessible::Button, QAccessible::EditableText, QAccessible::List,
                                                QAccessible::Tree, QAccessible::ComboBox};
  const auto check = [&](const char* screen) {
    SCOPED_TRACE(screen);
    int seen = 0;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
      if (!widget->isVisibleTo(form.get()) || widget->parentWidget()->inherits("QAbstractScrollArea")) continue;
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
      ASSERT_NE(iface, nullptr);
      if (!controls.count(iface->role())) continue;
      ++seen;
      EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << widget->objectName().toStdString();
    }
    EXPECT_GT(seen, 0);
  };
  check("accueil");
  PlayAnonymously();
  check("menu");
  for (int section = 0; section < kSectionPalmares; ++section) {
    form->ChooseSection(section);
    check(QString::number(section).toLatin1().constData());
  }
  QAccessibleInterface* tile = QAccessible::queryAccessibleInterface(form->findChild<QWidget*>("ImgA"));
  EXPECT_EQ(tile->role(), QAccessible::Button);
  EXPECT_EQ(tile->text(QAccessible::Name), "Lettre A");
}

}  // namespace
}  // namespace wl
