// A sheet (print/sheet.h) painted on a printer or any paged device: each
// sheet page on one page of the device, which must be A4 with the whole page
// as its paint area (PrepareA4 does it). Text in DejaVu Sans, grid letters in
// DejaVu Sans Mono Bold.
#pragma once

#include <QPagedPaintDevice>
#include <QPrinter>

#include "print/sheet.h"

namespace wl {

// Sets printer to A4 portrait, the whole page as paint area (no margins),
// and the document's name to title.
void PrepareA4(QPrinter& printer, const std::string& title);

// Paints every page of sheet on device, starting on its current page.
void PaintSheet(const Sheet& sheet, QPagedPaintDevice& device);

}  // namespace wl
