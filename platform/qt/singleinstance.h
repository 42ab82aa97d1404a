// The channel by which the launcher reaches a running Wordlark: a local socket
// private to the user, named from "TFormPlaybench" and the user id. A client
// sends a message number as a decimal line and waits for the line "0" that
// answers once the message has been handled.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

namespace wl {

// "TFormPlaybench-<uid>".
QString SingleInstanceName();

class SingleInstanceServer : public QObject {
 public:
  // handler runs on the GUI thread for each message received.
  explicit SingleInstanceServer(std::function<void(int message)> handler, QObject* parent = nullptr);
  // Starts listening; false when the socket cannot be created.
  bool Listen();

 private:
  void OnConnection();
  QLocalServer* server_;
  std::function<void(int)> handler_;
};

// Sends message to the running program; true once it answered, false when no
// program listens or it did not answer within timeoutMs.
bool SendToRunningInstance(int message, int timeoutMs);

}  // namespace wl
