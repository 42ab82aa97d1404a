// The launcher's hand-off done the Qt way, for bench/launcher_handoff.sh: an
// application object and a QLocalSocket send 1224 to the running program and
// wait for its answer. Exit code 0 once answered.
#include <QCoreApplication>
#include <QLocalSocket>

#include "platform/instancechannel.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(wl::instance::SocketPath()));
  if (!socket.waitForConnected(10000)) return 1;
  socket.write("1224\n");
  if (!socket.waitForBytesWritten(10000)) return 1;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(10000)) return 1;
  }
  return socket.readLine(32).trimmed() == "0" ? 0 : 1;
}
