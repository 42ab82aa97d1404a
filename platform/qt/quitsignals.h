// Turns the signals that ask a program to end (SIGTERM from a desktop session
// logging out, SIGINT from a terminal, SIGHUP from a closed terminal) into a
// call on the event loop, so that the program ends the way its own "Quitter"
// does instead of being cut short.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace wl {

class QuitSignals : public QObject {
 public:
  // Installs the handlers; onSignal runs on the event loop, once per signal
  // received. One instance per process.
  QuitSignals(std::function<void()> onSignal, QObject* parent = nullptr);
  ~QuitSignals() override;

 private:
  std::function<void()> onSignal_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace wl
