#include "platform/qt/singleinstance.h"

#include <QLocalServer>
#include <QLocalSocket>

#include "platform/instancechannel.h"

namespace wl {

QString SingleInstanceName() { return QString::fromStdString(instance::SocketPath()); }

SingleInstanceServer::SingleInstanceServer(std::function<void(int)> handler, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), handler_(std::move(handler)) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &SingleInstanceServer::OnConnection);
}

bool SingleInstanceServer::Listen() {
  // Whoever holds the lock owns the name; a socket file found then was left
  // behind by a program that ended without removing it.
  if (!instance::ClaimLock()) return false;
  if (server_->listen(SingleInstanceName())) return true;
  QLocalServer::removeServer(SingleInstanceName());
  return server_->listen(SingleInstanceName());
}

void SingleInstanceServer::OnConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      while (socket->canReadLine()) {
        bool ok = false;
        const int message = socket->readLine(32).trimmed().toInt(&ok);
        if (ok && message != 0 && handler_) handler_(message);
        socket->write("0\n");
        socket->flush();
      }
    });
  }
}

}  // namespace wl
