// The print preview of a sheet: the pages as they will be printed, the
// system's print dialog from its print button, and « Enregistrer en PDF… »
// (Ctrl+S), which saves the same pages as a PDF file through the one PDF
// writer (print/pdfwriter.h) in a file the player chooses.
#pragma once

#include <QString>
#include <QWidget>

#include "print/sheet.h"

namespace wl {

// Shows the preview of sheet, modal to parent, until the player closes it.
// The dialog's object name is "ApercuImpression"; its save action's,
// "EnregistrerPdf". suggestedFile is the name the save dialog proposes.
void ShowPrintPreview(const Sheet& sheet, QWidget* parent, const QString& suggestedFile);

}  // namespace wl
