// The one boundary between Qt's QString and the engines' Windows-1252 bytes.
#pragma once

#include <QString>
#include <string_view>

#include "platform/cp1252.h"

namespace wl {

QString FromText1252(std::string_view text);
// Characters that Windows-1252 lacks become '?'.
Text1252 ToText1252(const QString& text);
// UTF-8 (messages, file names) to QString.
QString FromUtf8(std::string_view text);

}  // namespace wl
