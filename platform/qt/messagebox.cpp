/*
 * Builds a QMessageBox from a MessageRequest, runs it until the player answers and turns the
 * button pressed into a MsgAnswer. InstallQtMessageHandlers registers this path, and the beep,
 * with the platform's message layer.
 */
#include "platform/qt/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/messages.h"
#include "platform/qt/qtext.h"

namespace wl {
namespace {

QMessageBox::Icon IconOf(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Stop: return QMessageBox::Critical;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

MsgAnswer ShowQtMessage(const MessageRequest& request) {
  std::unique_ptr<QMessageBox> box = NewMessageBox(request);
  box->exec();
  if (request.buttons == MsgButtons::Ok) return MsgAnswer::Ok;
  // The role decides, not the label. A box that closed with no clicked button also counts as No.
  return box->clickedButton() && box->buttonRole(box->clickedButton()) == QMessageBox::YesRole ? MsgAnswer::Yes
                                                                                               : MsgAnswer::No;
}

}  // namespace

std::unique_ptr<QMessageBox> NewMessageBox(const MessageRequest& request) {
  auto box = std::make_unique<QMessageBox>(IconOf(request.icon), FromUtf8(request.title), FromUtf8(request.text));
  box->setWindowModality(Qt::ApplicationModal);
  if (request.buttons == MsgButtons::YesNo) {
    QPushButton* yes = box->addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton* no = box->addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    box->setDefaultButton(request.defaultAnswer == MsgAnswer::Yes ? yes : no);
    // With added buttons Qt cannot be relied on to guess which one Escape means; naming it makes
    // Escape answer Non even when Oui is the default.
    box->setEscapeButton(no);
  } else {
    box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  }
  return box;
}

void InstallQtMessageHandlers() {
  SetMessageHandler(ShowQtMessage);
  SetBeepHandler([] { QApplication::beep(); });
}

}  // namespace wl
