#include "platform/qt/helpwindow.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "platform/messages.h"
#include "platform/qt/qtext.h"

namespace wl {
namespace {

// The help window: Escape closes it, as it closes a dialog.
class HelpBrowser : public QTextBrowser {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) {
      close();
      return;
    }
    QTextBrowser::keyPressEvent(event);
  }
};

// Process-wide on purpose: the program has one help window, which every
// request opens again or brings to the front, and which closing the program
// closes.
QPointer<QTextBrowser>& Viewer() {
  static QPointer<QTextBrowser> viewer;
  return viewer;
}

// The help's look: the program's cream paper and brown ink, titles in the
// score colour.
void StyleViewer(QTextBrowser* viewer) {
  viewer->setStyleSheet(QStringLiteral(
      "QTextBrowser { background: #fffbf2; color: #46281a; border: 2px solid #7a3b10; padding: 6px; }"));
  viewer->document()->setDefaultStyleSheet(QStringLiteral(
      "body { font-family: 'DejaVu Sans'; font-size: 13px; color: #46281a; }"
      "h1, h2 { color: #b44e00; } th { background: #f3e2c2; } td, th { padding: 2px 10px; }"));
}

}  // namespace

void WinHelp(QWidget* owner, const std::string& file, int command, int data) {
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
    viewer = new HelpBrowser;  // a top-level window, deleted by HELP_QUIT
    viewer->setObjectName(QStringLiteral("HelpWindow"));
    viewer->setWindowTitle(QStringLiteral("Aide de Wordlark"));
    viewer->setAccessibleName(viewer->windowTitle());
    viewer->setOpenExternalLinks(true);
    viewer->resize(640, 560);
    StyleViewer(viewer);
    // Centred on the program's window, where the player is looking.
    if (owner) {
      const QRect area = owner->window()->frameGeometry();
      viewer->move(area.center() - QPoint(viewer->width() / 2, viewer->height() / 2));
    }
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
