// ShowDefinition: a definition's paragraphs in a game panel's rich-text box.
#pragma once

#include <QTextEdit>
#include <string_view>

namespace wl {

// Clears richEdit and writes the paragraphs of numot's entry into it, each in
// its colour (blue, red or black), left-aligned, word-wrapped, never bold.
void ShowDefinition(std::string_view numot, QTextEdit* richEdit);

}  // namespace wl
