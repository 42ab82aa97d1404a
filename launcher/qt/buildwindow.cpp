/*
 * Runs the setup program as a child process and turns its output into a modal progress dialog.
 * Standard output drives the step text, bar and time left; standard error supplies the failure
 * message. exec() starts the child before entering the dialog's event loop, and the process
 * signals then call back into the window. A stop request only signals the child, so the dialog
 * normally closes from Ended(), which drains both streams before choosing the result. stopping_
 * links the request to that choice.
 */
#include "launcher/qt/buildwindow.h"

#include <cstdio>

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/commandline.h"

namespace wl {
namespace {

constexpr int kStoppedCode = 5;  // the setup program's code for an install that was stopped

}  // namespace

BuildWindow::BuildWindow(const QString& setupProgram, const QString& folder, QWidget* parent)
    : QDialog(parent),
      program_(setupProgram),
      arguments_{QStringLiteral("install"), QStringLiteral("--progress")},
      step_(new QLabel(QStringLiteral("Démarrage de la construction…"), this)),
      timeLeft_(new QLabel(TimeLeftText(0, 0), this)),
      bar_(new QProgressBar(this)),
      cancel_(new QPushButton(QStringLiteral("Annuler"), this)) {
  if (!folder.isEmpty()) arguments_ << QStringLiteral("--folder") << folder;
  setWindowTitle(QStringLiteral("Wordlark : construction des données"));
  setObjectName(QStringLiteral("BuildWindow"));
  auto* intro = new QLabel(QStringLiteral("Wordlark construit ses données à partir des dictionnaires français "
                                          "installés. Annuler ne laisse rien derrière."),
                           this);
  intro->setWordWrap(true);
  bar_->setRange(0, 1000);
  // A new QProgressBar reads -1 until a value is set, so this makes the bar start at a real 0 per
  // mille.
  bar_->setValue(0);
  bar_->setTextVisible(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addWidget(step_);
  layout->addWidget(bar_);
  layout->addWidget(timeLeft_);
  layout->addLayout(buttons);
  setMinimumWidth(460);
  connect(cancel_, &QPushButton::clicked, this, &BuildWindow::reject);
  connect(&process_, &QProcess::readyReadStandardOutput, this, &BuildWindow::ReadProgress);
  connect(&process_, &QProcess::readyReadStandardError, this, &BuildWindow::CopyErrors);
  connect(&process_, &QProcess::finished, this, &BuildWindow::Ended);
  // QProcess emits no finished signal when the program cannot start, so this case must close the
  // dialog itself. A crash is followed by finished, hence the other errors are left to Ended().
  connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    failure_ = QStringLiteral("Impossible de démarrer %1 : %2.").arg(program_, process_.errorString());
    done(QDialog::Rejected);
  });
}

int BuildWindow::exec() {
  clock_.start();
  process_.start(program_, arguments_);
  return QDialog::exec();
}

QString BuildWindow::StepText(int step, int steps, const QString& label) {
  return QStringLiteral("Étape %1 sur %2 : %3").arg(step).arg(steps).arg(label);
}

// Assumes the rest advances at the average pace so far: 30000 ms for 100 per mille leaves 270000
// ms, and adding 30000 before dividing rounds 4.5 up to 5 min. The first test also keeps a
// perMille of 0 away from the division.
QString BuildWindow::TimeLeftText(qint64 elapsedMs, int perMille) {
  constexpr int kEnoughToTell = 30;     // per mille done before a guess is shown
  constexpr qint64 kEnoughTimeMs = 3000;
  if (perMille < kEnoughToTell || elapsedMs < kEnoughTimeMs) return QStringLiteral("Temps restant : calcul en cours…");
  const qint64 leftMs = elapsedMs * (1000 - perMille) / perMille;
  const qint64 minutes = (leftMs + 30000) / 60000;
  if (minutes < 1) return QStringLiteral("Temps restant : moins d'une minute");
  return QStringLiteral("Temps restant : environ %1 min").arg(minutes);
}

void BuildWindow::reject() {
  if (process_.state() == QProcess::NotRunning) {
    QDialog::reject();
    return;
  }
  // A second Annuler or Escape while the child is still ending must not signal it again.
  if (stopping_) return;
  stopping_ = true;
  cancel_->setEnabled(false);
  step_->setText(QStringLiteral("Arrêt de la construction…"));
  process_.terminate();  // the setup program removes what it had built, then ends
}

void BuildWindow::ReadProgress() {
  // An incomplete line stays in QProcess's buffer until its newline arrives, so a step or number
  // is not parsed half-read.
  while (process_.canReadLine()) {
    QString line = QString::fromUtf8(process_.readLine());
    if (line.endsWith(QLatin1Char('\n'))) line.chop(1);
    const QStringList words = line.split(QLatin1Char(' '));
    if (words.size() >= 4 && words[0] == QStringLiteral("étape")) {
      // Labels may contain spaces, so the words from index 3 on are joined again. Once a stop is
      // asked, late steps must not overwrite its message.
      if (!stopping_) step_->setText(StepText(words[1].toInt(), words[2].toInt(), words.mid(3).join(QLatin1Char(' '))));
    } else if (words.size() == 2 && words[0] == QStringLiteral("avance")) {
      const int perMille = words[1].toInt();
      bar_->setValue(perMille);
      timeLeft_->setText(TimeLeftText(clock_.elapsed(), perMille));
    } else {
      wl::PrintText(stdout, "%s\n", line.toUtf8().constData());  // the setup program's report
      std::fflush(stdout);
    }
  }
}

void BuildWindow::CopyErrors() {
  const QByteArray text = process_.readAllStandardError();
  std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
  std::fflush(stderr);
  for (const QByteArray& line : text.split('\n')) {
    // The prefix is 17 bytes long. Lines without it are copied through but do not replace
    // lastError_, and a later prefixed line wins.
    if (line.startsWith("wordlark-setup : ")) lastError_ = QString::fromUtf8(line.mid(17)).trimmed();
  }
}

void BuildWindow::Ended(int exitCode, QProcess::ExitStatus status) {
  ReadProgress();
  CopyErrors();
  if (status == QProcess::NormalExit && exitCode == 0) {
    done(QDialog::Accepted);
    return;
  }
  // The stop code counts as a requested stop only if this window asked for it; otherwise failure_
  // is filled so the caller has something to show.
  if (!(stopping_ && exitCode == kStoppedCode)) {
    failure_ = lastError_.isEmpty() ? QStringLiteral("le programme d'installation s'est arrêté (code %1).").arg(exitCode)
                                    : lastError_;
  }
  done(QDialog::Rejected);
}

}  // namespace wl
