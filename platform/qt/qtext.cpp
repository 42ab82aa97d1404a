/*
 * Converts between QString and Windows-1252 with UTF-8 as the step between, passing lengths
 * explicitly because a string_view need not end in a null.
 */
#include "platform/qt/qtext.h"

namespace wl {

QString FromText1252(std::string_view text) { return FromUtf8(Cp1252ToUtf8(text)); }

Text1252 ToText1252(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return Utf8ToCp1252(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace wl
