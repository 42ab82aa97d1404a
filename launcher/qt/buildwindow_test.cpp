/*
 * Checks the window's text functions directly, then the whole dialog against small shell scripts
 * standing in for the setup program. Each script is written to a temporary folder, run through
 * exec(), and judged by the dialog's result, failure text, labels and bar. The scripts also record
 * their arguments, which shows what command line the window built.
 */
#include "launcher/qt/buildwindow.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace wl {
namespace {

// The cases sit on both sides of the two thresholds: 20 per mille is under 30 despite a long wait,
// and 2000 ms is under 3000 despite half the work being done. With 900 per mille after 60000 ms,
// about 6.7 s remain, which rounds to 0 minutes.
TEST(BuildWindow, TimeLeftIsGuessedFromTheShareDone) {
  const std::tuple<qint64, int, const char*> cases[] = {
      {0, 0, "Temps restant : calcul en cours…"},
      {60000, 20, "Temps restant : calcul en cours…"},   // too little done to tell
      {2000, 500, "Temps restant : calcul en cours…"},   // too soon to tell
      {30000, 100, "Temps restant : environ 5 min"},     // 270 s left
      {60000, 500, "Temps restant : environ 1 min"},
      {60000, 900, "Temps restant : moins d'une minute"},
      {60000, 1000, "Temps restant : moins d'une minute"},
  };
  for (const auto& [elapsed, perMille, text] : cases) {
    EXPECT_EQ(BuildWindow::TimeLeftText(elapsed, perMille).toStdString(), text) << elapsed << " " << perMille;
  }
  EXPECT_EQ(BuildWindow::StepText(2, 7, QStringLiteral("Définitions")).toStdString(), "Étape 2 sur 7 : Définitions");
}

// Whether a label of window shows text.
bool Shows(const BuildWindow& window, const QString& text) {
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text() == text) return true;
  }
  return false;
}

// The window runs the setup program (here a script that records its
// arguments), follows its lines, and ends as it ends; Annuler stops it.
TEST(BuildWindow, FollowsTheSetupProgramAndEndsAsItEnds) {
  struct Case {
    const char* name;
    const char* script;  // nullptr: no program
    const char* folder;
    bool stop;           // Annuler once the first step shows
    int result;
    const char* failure;
    const char* step;    // the step shown at the end
    int bar;
  };
  // In "failed", the unprefixed line on standard error must not become the failure text. In
  // "stopped", the trap is set before the step is printed, so the signal cannot arrive before the
  // script can answer it with code 5.
  const Case cases[] = {
      {"built", "echo 'étape 1 7 Analyse morphologique'; echo 'avance 456'; echo '  mots lus : 3'\n"
                "echo 'étape 7 7 Vérification'; echo 'avance 1000'; exit 0",
       "", false, QDialog::Accepted, "", "Étape 7 sur 7 : Vérification", 1000},
      {"rebuilt", "exit 0", "/dossier à refaire", false, QDialog::Accepted, "", "", 0},
      {"failed", "echo 'étape 1 7 Analyse morphologique'; echo 'Analyse morphologique…' >&2\n"
                 "echo 'wordlark-setup : La liste de mots /x est illisible.' >&2; exit 1",
       "", false, QDialog::Rejected, "La liste de mots /x est illisible.", "Étape 1 sur 7 : Analyse morphologique", 0},
      {"died", "exit 9", "", false, QDialog::Rejected, "le programme d'installation s'est arrêté (code 9).", "", 0},
      {"stopped", "trap 'exit 5' TERM; echo 'étape 1 7 Analyse morphologique'; while :; do sleep 0.05; done",
       "", true, QDialog::Rejected, "", "Arrêt de la construction…", 0},
      {"missing", nullptr, "", false, QDialog::Rejected, "Impossible de démarrer", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("wordlark-setup")), args = dir.filePath(QStringLiteral("args"));
    if (c.script) {
      QFile file(program);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      // printf repeats its format for each argument, so the file holds every argument followed by
      // a bar, and a folder with spaces still shows as one argument.
      file.write(("#!/bin/sh\nprintf '%s|' \"$@\" > '" + args.toStdString() + "'\n" + c.script + "\n").c_str());
      file.close();
      file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    BuildWindow window(program, QString::fromUtf8(c.folder));
    // exec() blocks, so the click has to come from a timer running inside its event loop. After
    // the click the step label changes, and later ticks no longer find the text they wait for.
    QTimer annuler;
    if (c.stop) {
      QObject::connect(&annuler, &QTimer::timeout, &window, [&] {
        if (Shows(window, QStringLiteral("Étape 1 sur 7 : Analyse morphologique"))) {
          window.findChild<QPushButton*>()->click();  // Annuler
        }
      });
      annuler.start(20);
    }
    EXPECT_EQ(window.exec(), c.result);
    // Only the start is compared, because the "missing" failure goes on with a temporary path and
    // a system message. An empty expectation would match any text, so the next check compares
    // emptiness separately.
    EXPECT_EQ(window.Failure().toStdString().rfind(c.failure, 0), 0u) << window.Failure().toStdString();
    EXPECT_EQ(window.Failure().isEmpty(), !*c.failure);
    // An empty step means the label is not checked for that case.
    if (*c.step) {
      EXPECT_TRUE(Shows(window, QString::fromUtf8(c.step)));
    }
    EXPECT_EQ(window.findChild<QProgressBar*>()->value(), c.bar);
    if (c.script) {
      QFile recorded(args);
      ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
      EXPECT_EQ(recorded.readAll().toStdString(),
                *c.folder ? std::string("install|--progress|--folder|") + c.folder + "|" : "install|--progress|");
    }
  }
}

}  // namespace
}  // namespace wl
