/*
 * Writes a Sheet as a PDF 1.4 file put together in memory. BoxOps and TextOps turn a page's boxes
 * and texts into drawing operators, PdfBuilder numbers the objects and writes the cross-reference
 * table, and PdfDocument ties pages, fonts and catalog together. Sheet measures are millimetres
 * from the top left, while PDF counts points from the bottom left; the conversion is made as the
 * operators are written. The texts are expected in Windows-1252, to match the encoding declared
 * for the fonts.
 */
#include "print/pdfwriter.h"

#include <cstdio>
#include <vector>

#include "platform/cp1252.h"
#include "writers/filewriter.h"

namespace wl {
namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kCourierAdvance = 0.6;  // of the font size: every glyph of Courier

// Fixed notation, because PDF numbers have no exponent form.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

double X(double mm) { return mm * kPointsPerMm; }
// Flips the axis: 0 mm, the top of the sheet, becomes the full page height in points.
double Y(double mm) { return (kPageHeightMm - mm) * kPointsPerMm; }

// op is "rg" for the fill colour, which text uses too, or "RG" for the stroke. Components go from
// 0-255 to 0-1, so 51 is written 0.20.
std::string Colour(const SheetColour& c, const char* op) {
  return Number(c.r / 255.0) + " " + Number(c.g / 255.0) + " " + Number(c.b / 255.0) + " " + op + "\n";
}

// A PDF string literal of Windows-1252 text: parentheses and backslashes
// escaped, bytes outside printable ASCII in octal.
std::string Literal(const std::string& text) {
  std::string out = "(";
  for (unsigned char c : text) {
    if (c == '(' || c == ')' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 32 || c > 126) {
      char octal[8];
      // Three digits are written each time, so that a digit following in the text is not read as
      // part of the escape. Byte 0x97 becomes \227.
      std::snprintf(octal, sizeof octal, "\\%03o", c);
      out += octal;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + ")";
}

std::string BoxOps(const SheetBox& b) {
  std::string ops;
  // "re" starts from the lower left corner, hence the Y of the box's bottom edge.
  const std::string rect = Number(X(b.x)) + " " + Number(Y(b.y + b.height)) + " " + Number(b.width * kPointsPerMm) +
                           " " + Number(b.height * kPointsPerMm) + " re ";
  // Painting uses up the path, so the rectangle is given again for the stroke. The fill goes
  // first, or it would cover the inner half of the line.
  if (b.filled) ops += Colour(b.fill, "rg") + rect + "f\n";
  if (b.stroke > 0) ops += Colour(b.line, "RG") + Number(b.stroke * kPointsPerMm) + " w " + rect + "S\n";
  return ops;
}

std::string TextOps(const SheetText& t) {
  const char* font = t.font == SheetFont::Bold ? "/F2" : t.font == SheetFont::Letters ? "/F3" : "/F1";
  double x = t.x;
  // Character spacing outlives the text object, so it is set back to 0 for texts without a pitch.
  std::string spacing = "0 Tc ";
  if (t.pitch > 0) {
    // Each glyph centred in its cell: the fixed advance, then the rest of
    // the pitch as character spacing.
    const double advanceMm = kCourierAdvance * t.size / kPointsPerMm;
    // At 22 points a glyph advances 13.2 points, or 4.66 mm. In a 13 mm cell the text starts 4.17
    // mm further right, and 23.65 points are added after each glyph. This holds for Courier alone,
    // so a pitch belongs with SheetFont::Letters.
    x += (t.pitch - advanceMm) / 2;
    spacing = Number((t.pitch - advanceMm) * kPointsPerMm) + " Tc ";
  }
  return "BT " + Colour(t.colour, "rg") + std::string(font) + " " + Number(t.size) + " Tf " + spacing +
         Number(X(x)) + " " + Number(Y(t.baseline)) + " Td " + Literal(t.text) + " Tj ET\n";
}

class PdfBuilder {
 public:
  // Adds an object whose body is given; returns its number.
  int Add(const std::string& body) {
    objects_.push_back(body);
    return static_cast<int>(objects_.size());
  }
  // Fills in an object whose number had to be known before its body.
  void Set(int number, const std::string& body) { objects_[size_t(number - 1)] = body; }
  std::string Bytes(int root, int info) const {
    // The comment with bytes above 127 tells tools that transfer files to treat this one as
    // binary.
    std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects_.size(); ++i) {
      offsets.push_back(out.size());
      out += std::to_string(i + 1) + " 0 obj\n" + objects_[i] + "\nendobj\n";
    }
    const size_t xref = out.size();
    // Object 0 is the head of the free list that the format requires, which is why the counts are
    // one more than the number of objects.
    out += "xref\n0 " + std::to_string(objects_.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
      char line[24];
      // An entry has to be exactly 20 bytes, the space before the line end included, because
      // readers compute its position.
      std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
      out += line;
    }
    out += "trailer\n<< /Size " + std::to_string(objects_.size() + 1) + " /Root " + std::to_string(root) +
           " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return out;
  }

 private:
  std::vector<std::string> objects_;
};

std::string Stream(const std::string& content) {
  return "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream";
}

}  // namespace

std::string PdfDocument(const Sheet& sheet) {
  PdfBuilder pdf;
  // The first two objects are reserved empty: each page names its parent, and the list of pages is
  // known only after the loop. The fonts take 3 to 5, and then each page takes two numbers, its
  // content first: 6 and 7 for the first page.
  const int catalog = pdf.Add("");
  const int pages = pdf.Add("");
  const auto font = [&](const char* base) {
    return pdf.Add(std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + base + " /Encoding /WinAnsiEncoding >>");
  };
  const int text = font("Helvetica"), bold = font("Helvetica-Bold"), letters = font("Courier-Bold");
  const std::string resources = "<< /Font << /F1 " + std::to_string(text) + " 0 R /F2 " + std::to_string(bold) +
                                " 0 R /F3 " + std::to_string(letters) + " 0 R >> >>";
  std::string kids;
  for (const SheetPage& page : sheet.pages) {
    std::string content;
    // Boxes come before texts so that the shading lies under the letters.
    for (const SheetBox& b : page.boxes) content += BoxOps(b);
    for (const SheetText& t : page.texts) content += TextOps(t);
    const int stream = pdf.Add(Stream(content));
    const int number = pdf.Add("<< /Type /Page /Parent " + std::to_string(pages) + " 0 R /MediaBox [0 0 " +
                               Number(X(kPageWidthMm)) + " " + Number(kPageHeightMm * kPointsPerMm) + "] /Resources " +
                               resources + " /Contents " + std::to_string(stream) + " 0 R >>");
    kids += std::to_string(number) + " 0 R ";
  }
  pdf.Set(catalog, "<< /Type /Catalog /Pages " + std::to_string(pages) + " 0 R >>");
  pdf.Set(pages, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(sheet.pages.size()) + " >>");
  const int info = pdf.Add("<< /Title " + Literal(Utf8ToCp1252(sheet.title)) + " /Producer (Wordlark) >>");
  return pdf.Bytes(catalog, info);
}

Status WritePdf(const Sheet& sheet, const std::string& path) { return WriteWholeFile(path, PdfDocument(sheet)); }

}  // namespace wl
