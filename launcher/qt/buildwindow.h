// The window that builds the installed folder on a first start: it runs
// "wordlark-setup install --progress" and shows each of its steps, a bar for
// the whole build and the time left; Annuler (or closing the window, or
// Escape) stops the setup program, which then leaves nothing behind.
//
// The setup program's error stream is copied to the launcher's own, so that a
// terminal that started the launcher shows the build's progress too.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

class QLabel;
class QProgressBar;
class QPushButton;

namespace wl {

class BuildWindow : public QDialog {
 public:
  // setupProgram: the setup program's path; folder: the folder to build
  // (empty: the setup program's default).
  BuildWindow(const QString& setupProgram, const QString& folder, QWidget* parent = nullptr);

  // Starts the setup program and returns once it has ended: Accepted when the
  // folder was built and recorded, Rejected when it was stopped or failed
  // (Failure() then says why, empty after a stop asked by the person).
  int exec() override;
  QString Failure() const { return failure_; }

  // Texts shown, for tests: "Étape 2 sur 7 : Définitions", the time left.
  static QString StepText(int step, int steps, const QString& label);
  // Time left after elapsedMs for perMille done: "Temps restant : environ 3 min",
  // "Temps restant : moins d'une minute", or "Temps restant : calcul en cours…"
  // while too little is done to tell.
  static QString TimeLeftText(qint64 elapsedMs, int perMille);

 protected:
  void reject() override;  // Annuler, Escape and the window's close button

 private:
  void ReadProgress();
  void CopyErrors();
  void Ended(int exitCode, QProcess::ExitStatus status);

  QString program_;
  QStringList arguments_;
  QProcess process_;
  QElapsedTimer clock_;
  QLabel* step_;
  QLabel* timeLeft_;
  QProgressBar* bar_;
  QPushButton* cancel_;
  QString lastError_;   // the setup program's last line on its error stream
  QString failure_;
  bool stopping_ = false;
};

}  // namespace wl
