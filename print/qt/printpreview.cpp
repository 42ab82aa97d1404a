/*
 * Shows a sheet in Qt's preview dialog and offers to save it as PDF. The preview and the printer
 * are drawn by PaintSheet, whereas saving goes through WritePdf, so both paths start from the same
 * sheet. The call blocks until the dialog closes, which lets the handlers hold the sheet by
 * reference.
 */
#include "print/qt/printpreview.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

#include "platform/messages.h"
#include "print/pdfwriter.h"
#include "print/qt/sheetpainter.h"

namespace wl {
namespace {

// Asks for a file name and writes the sheet there; a failure is shown.
void SaveAsPdf(const Sheet& sheet, QWidget* parent, const QString& suggestedFile) {
  QString path = QFileDialog::getSaveFileName(parent, "Enregistrer en PDF", QDir::home().filePath(suggestedFile),
                                              "Documents PDF (*.pdf)", nullptr, QFileDialog::DontUseNativeDialog);
  // An empty path means the player cancelled.
  if (path.isEmpty()) return;
  if (!path.endsWith(".pdf", Qt::CaseInsensitive)) path += ".pdf";
  if (Status written = WritePdf(sheet, path.toStdString()); !written.ok()) AppMessageBox(written.message());
}

}  // namespace

void ShowPrintPreview(const Sheet& sheet, QWidget* parent, const QString& suggestedFile) {
  QPrinter printer(QPrinter::HighResolution);
  PrepareA4(printer, sheet.title);
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setObjectName("ApercuImpression");
  dialog.setWindowTitle("Aperçu avant impression");
  // The dialog asks for painting again whenever it needs its pages, so the handler must be
  // connected before exec.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&sheet](QPrinter* target) {
    PaintSheet(sheet, *target);
  });
  auto* save = new QAction("Enregistrer en PDF…", &dialog);
  save->setObjectName("EnregistrerPdf");
  save->setShortcut(QKeySequence("Ctrl+S"));
  save->setToolTip("Enregistrer ces pages dans un fichier PDF (Ctrl+S)");
  QObject::connect(save, &QAction::triggered, &dialog, [&] { SaveAsPdf(sheet, &dialog, suggestedFile); });
  dialog.addAction(save);
  // The toolbar belongs to Qt's dialog and is looked up by type. Without one, the shortcut still
  // works because the action is also added to the dialog.
  if (auto* toolbar = dialog.findChild<QToolBar*>()) {
    toolbar->addSeparator();
    toolbar->addAction(save);
  }
  dialog.resize(900, 700);
  dialog.exec();
}

}  // namespace wl
