/*
 * Passes numbers between programs of one user over a local socket, one decimal line at a time,
 * each answered by a line "0". The server side listens and calls the handler; the client side
 * sends and waits, and Listen also uses it to find out whether a live program holds the name.
 */
#include "platform/qt/singleinstance.h"

#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>

namespace wl {

QString SingleInstanceName() {
  return QStringLiteral("TFormPlaybench-%1").arg(static_cast<qulonglong>(::getuid()));
}

SingleInstanceServer::SingleInstanceServer(std::function<void(int)> handler, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), handler_(std::move(handler)) {
  // Has to be set before listen, which creates the socket with these access rights.
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &SingleInstanceServer::OnConnection);
}

bool SingleInstanceServer::Listen() {
  if (server_->listen(SingleInstanceName())) return true;
  // A socket left behind by a program that crashed: nobody answers on it.
  if (server_->serverError() == QAbstractSocket::AddressInUseError && !SendToRunningInstance(0, 200)) {
    QLocalServer::removeServer(SingleInstanceName());
    return server_->listen(SingleInstanceName());
  }
  return false;
}

void SingleInstanceServer::OnConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      // One readyRead may bring several lines, or part of one, which then waits for the next
      // signal.
      while (socket->canReadLine()) {
        bool ok = false;
        const int message = socket->readLine(32).trimmed().toInt(&ok);
        // The 0 that Listen sends as a probe is answered without reaching the handler.
        if (ok && message != 0 && handler_) handler_(message);
        socket->write("0\n");
        socket->flush();
      }
    });
  }
}

bool SendToRunningInstance(int message, int timeoutMs) {
  QLocalSocket socket;
  // Each wait below has the full timeoutMs to itself.
  socket.connectToServer(SingleInstanceName());
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(QByteArray::number(message) + "\n");
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(timeoutMs)) return false;
  }
  return socket.readLine(32).trimmed() == "0";
}

}  // namespace wl
