// The program's side of the channel by which the launcher reaches a running
// Wordlark: a local socket private to the user, named from "TFormPlaybench" and
// the user id. A client sends a message number as a decimal line and waits for
// the line "0" that answers once the message has been handled. Paths, lock and
// client: platform/instancechannel.h.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

namespace wl {

// "<runtime folder>/TFormPlaybench-<uid>".
QString SingleInstanceName();

class SingleInstanceServer : public QObject {
 public:
  // handler runs on the GUI thread for each message received.
  explicit SingleInstanceServer(std::function<void(int message)> handler, QObject* parent = nullptr);
  // Takes the single-instance lock and starts listening; false when another
  // program holds the lock or the socket cannot be created.
  bool Listen();

 private:
  void OnConnection();
  QLocalServer* server_;
  std::function<void(int)> handler_;
};

}  // namespace wl
