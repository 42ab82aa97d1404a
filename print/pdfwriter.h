// Writes a sheet (print/sheet.h) as a PDF file without Qt, for the
// command-line tool: PDF 1.4, one A4 page per sheet page, text in the
// standard Helvetica, Helvetica-Bold and Courier-Bold faces with the
// WinAnsiEncoding (Windows-1252, the engines' own text), so that text
// extractors read the words back; boxes as filled and stroked rectangles.
// Streams are not compressed.
#pragma once

#include <string>

#include "platform/status.h"
#include "print/sheet.h"

namespace wl {

// The bytes of the PDF document of sheet.
std::string PdfDocument(const Sheet& sheet);

// Writes PdfDocument(sheet) to path (created or replaced); fails with the
// reason when the file cannot be written.
Status WritePdf(const Sheet& sheet, const std::string& path);

}  // namespace wl
