#include "platform/qt/helpwindow.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "platform/messages.h"
#include "platform/qt/qtext.h"

namespace wl {
namespace {

QPointer<QTextBrowser>& Viewer() {
  static QPointer<QTextBrowser> viewer;
  return viewer;
}

}  // namespace

void WinHelp(QWidget*, const std::string& file, int command, int data) {
  QPointer<QTextBrowser>& viewer = Viewer();
  if (command == HELP_QUIT) {
    if (viewer) viewer->close();
    delete viewer.data();
    return;
  }
  const QString path = FromUtf8(file);
  if (!QFileInfo(path).isReadable()) {
    AppMessageBox("Impossible d'ouvrir le fichier d'aide " + file);
    return;
  }
  if (!viewer) {
    viewer = new QTextBrowser;  // a top-level window, deleted by HELP_QUIT
    viewer->setObjectName(QStringLiteral("HelpWindow"));
    viewer->setWindowTitle(QStringLiteral("Aide de Wordlark"));
    viewer->setOpenExternalLinks(true);
    viewer->resize(640, 560);
  }
  QUrl url = QUrl::fromLocalFile(path);
  if (command == HELP_CONTEXT) url.setFragment(QStringLiteral("sujet%1").arg(data));
  viewer->setSource(url);
  if (command == HELP_CONTEXT) viewer->scrollToAnchor(url.fragment());
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

QWidget* HelpWindow() { return Viewer().data(); }

}  // namespace wl
